# The log column of a 100 m boring hatched with the shipped default hatch set, onto the recording back-end of the
# tests and onto the picture targets.
grundora_bench(hatch_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/hatch_bench.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/drawrecorder.cpp ${PROJECT_SOURCE_DIR}/tests/support/countingrecorder.cpp
  LIBS chart)
target_include_directories(hatch_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(hatch_bench PRIVATE GRUNDORA_SHIPPED_DATA_DIR="${PROJECT_SOURCE_DIR}/data/org/Grundora")
