# Precompiled headers for every library and program of the tree (the standard library, Qt, GoogleTest), so that
# their headers are parsed once a target instead of once a source file. Applied at the end of the configuration
# to every target with C++ sources, wherever it was made, so a new library or test program needs no edit here.
# A test program, or a library that links the test support, gets the test set (cmake/pch/tests.h); every other
# target the common set (cmake/pch/common.h).
# Off by default (the option is declared with the others in CMakeLists.txt): loading the 160-200 MB precompiled
# header costs each source much system time; what it saves in all differs by build (figures in cmake/README.md).

set(GRUNDORA_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

# Whether <target> links the test support or GoogleTest itself (directly, or as the test mains do).
function(_grundora_is_test_target target out)
  get_target_property(libs ${target} LINK_LIBRARIES)
  set(result FALSE)
  foreach(lib IN LISTS libs)
    if(lib MATCHES "^(testsupport|testmain_|GTest::)")
      set(result TRUE)
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(_grundora_precompile_directory dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(own OR reused)
      continue()
    endif()
    _grundora_is_test_target(${target} is_test)
    if(is_test)
      target_precompile_headers(${target} PRIVATE ${GRUNDORA_PCH_DIR}/tests.h)
    else()
      target_precompile_headers(${target} PRIVATE ${GRUNDORA_PCH_DIR}/common.h)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _grundora_precompile_directory(${sub})
  endforeach()
endfunction()

function(grundora_precompile_all)
  if(GRUNDORA_PCH)
    _grundora_precompile_directory(${PROJECT_SOURCE_DIR})
  endif()
endfunction()
