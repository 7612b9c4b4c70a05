# The system libraries, and `common`: what every one of our targets compiles with.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# Its feature macros are not needed, and would not match the precompiled header.
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(ZSTD REQUIRED IMPORTED_TARGET libzstd)
foreach(package CURL SQLite3 Threads benchmark fmt glm GTest nlohmann_json pugixml spdlog)
  find_package(${package} REQUIRED)
endforeach()

file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(common STATIC ${CMAKE_BINARY_DIR}/empty.cpp)
target_include_directories(common PUBLIC src tools)
target_link_libraries(common PUBLIC fmt::fmt spdlog::spdlog pugixml::pugixml nlohmann_json::nlohmann_json Threads::Threads)

set(COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <random> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)
target_precompile_headers(common PRIVATE ${COMMON_HEADERS})
