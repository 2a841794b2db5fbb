# Boring exchange documents in memory beside the XML layer's own load and save of the same files.
grundora_bench(exchange_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/exchange_bench.cpp LIBS exchange)
target_compile_definitions(exchange_bench PRIVATE GRUNDORA_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
