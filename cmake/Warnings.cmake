# Contracting a*b+c into one fused step changes float results between machines and build
# types; terrain maths and repeatable headless runs need the same bits everywhere.
add_compile_options(-ffp-contract=off)

# Every target of ours calls digfall_warnings(); CI turns warnings into errors. Shadowed names
# and hidden virtual overloads are the quiet faults these two catch.
function(digfall_warnings target)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Woverloaded-virtual)
  if(DIGFALL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A layer's library is every .cpp below its folder, so adding a file needs no list edit.
# A layer with no sources yet is a header-only (interface) library.
function(digfall_layer name)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(found)
    add_library(${name} STATIC ${found})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    set(scope INTERFACE)
  endif()
  target_link_libraries(${name} ${scope} ${ARGN})
  digfall_warnings(${name})
endfunction()
