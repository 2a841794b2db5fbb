# Whole rows pasted in the main window's layer sheet, with the records they carry, offscreen.
grundora_bench(sheetpaste_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/sheetpaste_bench.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/testenvironment.cpp
  LIBS app_mainwindow)
target_include_directories(sheetpaste_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(sheetpaste_bench PRIVATE GRUNDORA_SHIPPED_DATA_DIR="${PROJECT_SOURCE_DIR}/data/org/Grundora")
