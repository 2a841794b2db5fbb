if(TARGET graph_widgets)
  grundora_bench(settingsheet_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/settingsheet_bench.cpp LIBS graph_widgets)
endif()
