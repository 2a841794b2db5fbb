# The soil property chart of a deep boring and of an empty one, drawn whole onto the metafile and DXF targets.
grundora_bench(chartdraw_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/chartdraw_bench.cpp LIBS chart)
target_compile_definitions(chartdraw_bench PRIVATE
  GRUNDORA_SHIPPED_DATA_DIR="${PROJECT_SOURCE_DIR}/data/org/Grundora")
