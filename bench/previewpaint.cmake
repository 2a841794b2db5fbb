# The preview painting the deep boring's chart: its own records against the recorded picture and direct painting.
grundora_bench(previewpaint_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/previewpaint_bench.cpp LIBS chart)
target_compile_definitions(previewpaint_bench PRIVATE
  GRUNDORA_SHIPPED_DATA_DIR="${PROJECT_SOURCE_DIR}/data/org/Grundora")
