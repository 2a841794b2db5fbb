# The layer-name analysis over the names of the public boring files and over very long names, with the shipped
# rock-form database.
grundora_bench(nameanalysis_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/nameanalysis_bench.cpp LIBS classification)
target_compile_definitions(nameanalysis_bench PRIVATE GRUNDORA_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
