# Whole rows copied and pasted in a bare grid, each carrying a value of its own.
if(TARGET platform_widgets)
  grundora_bench(gridpaste_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/gridpaste_bench.cpp LIBS platform_widgets)
endif()
