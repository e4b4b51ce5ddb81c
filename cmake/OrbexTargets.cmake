# Common settings for the project's own targets: warnings, unity builds and the
# shared precompiled header. Third-party headers are included as system headers.

add_library(orbex_warnings INTERFACE)
target_compile_options(orbex_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wcast-qual
  -Wno-missing-field-initializers)

set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)

# orbex_setup_target(<target> [NO_UNITY])
function(orbex_setup_target target)
  cmake_parse_arguments(ARG "NO_UNITY" "" "" ${ARGN})
  target_link_libraries(${target} PRIVATE orbex_warnings)
  if(NOT ARG_NO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_UNIQUE_ID ORBEX_UNIT_ID)
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()
