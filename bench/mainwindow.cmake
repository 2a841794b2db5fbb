# The main window opening and saving the tests' 100-boring example survey, measuring how long the event loop
# stands still (the builder and the home isolation of the tests are compiled in).
grundora_bench(mainwindow_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow_bench.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/surveybuilder.cpp ${PROJECT_SOURCE_DIR}/tests/support/testenvironment.cpp
  LIBS app_mainwindow)
target_include_directories(mainwindow_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(mainwindow_bench PRIVATE GRUNDORA_SHIPPED_DATA_DIR="${PROJECT_SOURCE_DIR}/data/org/Grundora")
