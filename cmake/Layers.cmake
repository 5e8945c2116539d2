# Every target is compiled with the same options, so that all of them can share one precompiled header.
add_library(quimbor_options INTERFACE)
target_compile_options(quimbor_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers -pthread)
target_compile_definitions(quimbor_options INTERFACE _GLIBCXX_ASSERTIONS _REENTRANT)
target_link_libraries(quimbor_options INTERFACE fmt::fmt spdlog::spdlog nlohmann_json::nlohmann_json Threads::Threads)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(quimbor_options INTERFACE "SHELL:-Xclang -fno-pch-timestamp")
  # The std::stable_sort of libstdc++ 12 calls a function that the library itself marks as deprecated.
  target_compile_options(quimbor_options INTERFACE -Wno-deprecated-declarations)
endif()

file(CONFIGURE OUTPUT pch.cpp CONTENT "")
add_library(quimbor_pch OBJECT ${CMAKE_BINARY_DIR}/pch.cpp)
target_link_libraries(quimbor_pch PRIVATE quimbor_options)
target_precompile_headers(quimbor_pch PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <random>
  <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

function(quimbor_defaults target)
  target_link_libraries(${target} PUBLIC quimbor_options)
  target_precompile_headers(${target} REUSE_FROM quimbor_pch)
endfunction()

# The .cpp files below `folder`, without a program's main.cpp.
function(quimbor_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Makes src/<name> a layer on top of those declared before it. Its headers are reached through a link in a
# folder of its own, so including a later layer does not compile. Layers are object libraries because components
# and activities register themselves, and a linker would drop them from an archive.
function(quimbor_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" LIBRARIES)
  quimbor_sources(sources ${CMAKE_SOURCE_DIR}/src/${name})
  add_library(${name} OBJECT ${sources} ${CMAKE_BINARY_DIR}/pch.cpp)
  quimbor_defaults(${name})

  set(headers ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${headers})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${headers}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${headers})

  target_link_libraries(${name} PUBLIC ${QUIMBOR_LAYERS} PRIVATE ${arg_LIBRARIES})
  set(QUIMBOR_LAYERS ${QUIMBOR_LAYERS} ${name} PARENT_SCOPE)
endfunction()

# Gives `target` the layer `top` and all below it.
function(quimbor_link_layers target top)
  list(FIND QUIMBOR_LAYERS ${top} index)
  math(EXPR count "${index} + 1")
  list(SUBLIST QUIMBOR_LAYERS 0 ${count} layers)
  quimbor_defaults(${target})
  target_link_libraries(${target} PUBLIC ${layers})
endfunction()
