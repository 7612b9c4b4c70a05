# A test program for each folder of tests/, and a benchmark program for each file of bench/.

include(GoogleTest)
# The loopback servers make their own certificates.
find_package(OpenSSL REQUIRED)

file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${support_sources} ${CMAKE_BINARY_DIR}/empty.cpp)
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC levels_lib GTest::gmock PkgConfig::HTTPLIB OpenSSL::Crypto SQLite::SQLite3 stb)
target_precompile_headers(test_support PRIVATE ${COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>)

foreach(folder IN LISTS FOLDERS ITEMS tools fuzz)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
  if(sources)
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE test_support GTest::gmock_main)
    target_precompile_headers(${folder}_tests REUSE_FROM test_support)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)
  endif()
endforeach()

# The window tests draw with SDL themselves as well.
target_link_libraries(tools_tests PRIVATE X11 PkgConfig::SDL)
# Blending is checked against SDL's own.
target_link_libraries(platform_tests PRIVATE PkgConfig::SDL)
add_dependencies(tools_tests crumbtrail playtest)

# The advertising tests under ThreadSanitizer, for which the code that the ad thread meets is compiled anew.
file(GLOB race_sources CONFIGURE_DEPENDS src/platform/core/*.cpp src/platform/ads/*.cpp src/services/ads/*.cpp)
add_executable(race_tests EXCLUDE_FROM_ALL ${race_sources} tests/services/mobile_ads_test.cpp tests/support/logged.cpp)
target_include_directories(race_tests PRIVATE tests)
target_compile_options(race_tests PRIVATE -fsanitize=thread -O0 -g1)
target_link_options(race_tests PRIVATE -fsanitize=thread)
target_link_libraries(race_tests PRIVATE platform GTest::gmock_main)
add_dependencies(race_tests art)

file(GLOB benchmarks CONFIGURE_DEPENDS bench/*.cpp)
list(FILTER benchmarks EXCLUDE REGEX "/main\\.cpp$")
add_library(bench_main OBJECT bench/main.cpp)
target_link_libraries(bench_main PUBLIC test_support benchmark::benchmark PkgConfig::SDL)
foreach(source IN LISTS benchmarks)
  cmake_path(GET source STEM name)
  add_executable(bench_${name} ${source})
  target_link_libraries(bench_${name} PRIVATE bench_main)
endforeach()

set_source_files_properties(tests/tools/levels_test.cpp tests/tools/shipped_levels_test.cpp tests/tools/house_test.cpp
  PROPERTIES COMPILE_DEFINITIONS SOURCE_FOLDER="${CMAKE_SOURCE_DIR}")
