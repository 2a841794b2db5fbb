# grundora_library(<name> DIR <folder> [EXCLUDE files...] [PUBLIC libs...] [PRIVATE libs...])
# A library made of every .cpp/.h directly in <folder> (not its subfolders), so that adding a file needs
# no edit here; EXCLUDE leaves out files (names inside <folder>) that a library of their own holds. Headers are
# included by folder: #include "foundation/xml/xmlnode.h".
function(grundora_library name)
  cmake_parse_arguments(ARG "" "DIR" "EXCLUDE;PUBLIC;PRIVATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
  foreach(file ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${ARG_DIR}/${file})
  endforeach()
  add_library(${name} ${GRUNDORA_LIBRARY_TYPE} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# The sanitizer test build links its libraries as shared objects (GRUNDORA_SHARED_LIBS): each of its twenty-odd
# test programs would otherwise carry its own copy of everything below it, about 150-250 MB apiece under the
# sanitizers. The program's own build stays static.
if(GRUNDORA_SHARED_LIBS)
  set(GRUNDORA_LIBRARY_TYPE SHARED)
else()
  set(GRUNDORA_LIBRARY_TYPE STATIC)
endif()
