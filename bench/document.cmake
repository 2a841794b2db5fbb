# Opening and saving the tests' 100-boring example survey as a document file (the builder is compiled in, as the
# benchmarks may be built without the tests).
grundora_bench(document_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/document_bench.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/surveybuilder.cpp LIBS document)
target_include_directories(document_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(document_bench PRIVATE GRUNDORA_SHIPPED_DATA_DIR="${PROJECT_SOURCE_DIR}/data/org/Grundora")
