# The library's rooms (platform/, orvex/, texture/) each compile once into an
# object library. Of those objects the rooms make the tree's own static
# libraries, which the tests, benchmarks and the demo link with every symbol
# reachable, and package/ makes the libraries that are installed, shared or
# static as BUILD_SHARED_LIBS says, which show the public interface only.

set(ORVEX_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)

# An object library of the room, ready to go into a shared library: hidden
# symbols unless a public header marks them, position-independent code.
function(orvex_add_objects target)
  add_library(${target} OBJECT ${ARGN})
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    POSITION_INDEPENDENT_CODE ON)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/OrvexPublicHeaders.cmake)

# Copies the public headers flat into the build's include/orvex/, so that
# <orvex/Orvex.h> works for a project that adds this tree, writes the
# version header beside them, and removes the copies of headers that are no
# longer public, so that the build tree offers exactly what an install
# would. The headers include one another with quotes, which holds in one
# flat folder. Needs no compiler: the reference is made from these alone.
function(orvex_gather_public_headers)
  set(names OrvexVersion.h)
  foreach(header IN LISTS ORVEX_PUBLIC_HEADERS)
    get_filename_component(name ${header} NAME)
    configure_file(${PROJECT_SOURCE_DIR}/${header} ${ORVEX_INCLUDE_DIR}/orvex/${name} COPYONLY)
    list(APPEND names ${name})
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/OrvexVersion.h.in ${ORVEX_INCLUDE_DIR}/orvex/OrvexVersion.h @ONLY)
  file(GLOB copies ${ORVEX_INCLUDE_DIR}/orvex/*)
  foreach(copy IN LISTS copies)
    get_filename_component(name ${copy} NAME)
    if(NOT name IN_LIST names)
      file(REMOVE ${copy})
    endif()
  endforeach()
endfunction()

# One of the tree's own static libraries. A parent project builds only the
# installed ones (package/), unless it asks for these by name.
function(orvex_add_tree_library target)
  add_library(${target} STATIC)
  if(NOT PROJECT_IS_TOP_LEVEL)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()
