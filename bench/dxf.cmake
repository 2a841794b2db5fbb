if(TARGET draw)
  grundora_bench(dxf_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/dxf_bench.cpp LIBS draw)
endif()
