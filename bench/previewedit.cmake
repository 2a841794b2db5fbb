# An edit in the main window's layer sheet until the preview beside it has painted the new chart, offscreen.
grundora_bench(previewedit_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/previewedit_bench.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/surveybuilder.cpp ${PROJECT_SOURCE_DIR}/tests/support/testenvironment.cpp
  LIBS app_mainwindow)
target_include_directories(previewedit_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(previewedit_bench PRIVATE GRUNDORA_SHIPPED_DATA_DIR="${PROJECT_SOURCE_DIR}/data/org/Grundora")
