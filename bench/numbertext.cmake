grundora_bench(numbertext_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/numbertext_bench.cpp LIBS foundation)
