# Our XML load and save over the boring exchange files, beside two established parsers on the same UTF-8 bytes.
find_package(pugixml REQUIRED)
find_package(LibXml2 REQUIRED)
grundora_bench(xml_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/xml_bench.cpp
  LIBS foundation pugixml::pugixml LibXml2::LibXml2)
