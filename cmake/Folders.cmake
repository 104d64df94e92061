# The architecture: a folder of src/ uses only those before it. scripts/check-includes.py reads this list.
set(TOLVO_FOLDERS engine core shell resources platform net input audio render ui scene worldmap diagnostics app)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(tolvo_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(tolvo_precompiled PRIVATE
  <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
  <memory> <mutex> <optional> <span> <string> <thread> <unordered_map> <unordered_set> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(tolvo_find_sources variable directory)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A program made of the given sources, `folder` and every folder below it. The libraries are linked
# whole, because a class that only scripts and templates name is referred to by no C++ code.
function(tolvo_add_program name folder)
  add_executable(${name} ${ARGN})
  target_precompile_headers(${name} REUSE_FROM tolvo_precompiled)
  foreach(lower IN LISTS TOLVO_FOLDERS)
    if(TARGET tolvo_${lower})
      target_link_libraries(${name} PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,tolvo_${lower}>)
    endif()
    if(lower STREQUAL folder)
      break()
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE tolvo_libraries)
endfunction()
