if(TARGET foundation_widgets)
  grundora_bench(gridundo_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/gridundo_bench.cpp LIBS foundation_widgets)
endif()
