# The container file in memory beside zlib alone on the same bytes.
grundora_bench(container_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/container_bench.cpp LIBS exchange ZLIB::ZLIB)
