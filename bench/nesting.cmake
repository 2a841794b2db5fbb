grundora_bench(nesting_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/nesting_bench.cpp LIBS foundation)
