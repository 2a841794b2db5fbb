# The preview beside the main window: opening it, and an edit or a keystroke in the main window until the preview
# has painted, offscreen, on GRUNDORA_BENCH_BORINGS borings.
grundora_bench(previewedit_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/previewedit_bench.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/surveybuilder.cpp ${PROJECT_SOURCE_DIR}/tests/support/testenvironment.cpp
  LIBS app_mainwindow)
target_include_directories(previewedit_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(previewedit_bench PRIVATE GRUNDORA_SHIPPED_DATA_DIR="${PROJECT_SOURCE_DIR}/data/org/Grundora")
