# Sets `out` to every .cpp file below the given folders of the current source directory.
function(ryx_sources out)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# ryx_add_layer(name DIRS folder... LINKS library...)
# A layer hands all its objects to whoever links it, so self-registering units are never dropped.
function(ryx_add_layer name)
  cmake_parse_arguments(layer "" "" "DIRS;LINKS" ${ARGN})
  ryx_sources(sources ${layer_DIRS})
  add_library(${name}_objects OBJECT ${sources})
  target_include_directories(${name}_objects PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_objects PUBLIC ${layer_LINKS})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
endfunction()
