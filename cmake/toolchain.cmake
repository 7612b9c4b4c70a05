# Compiler settings, and the two functions that make a library or a program.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Designated initialisers leave fields at their defaults on purpose. g++ 12 sees overlaps in std::string that are none.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Most of a file's compile time goes on the templates that every file uses, so the sources of a directory are compiled
# as one. Names in their unnamed namespaces must therefore differ.
option(CRUMBTRAIL_JOIN_SOURCES "Compile each directory's sources together" ON)
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)

# Replaces the list of sources with one generated file a directory. Unlike CMake's own unity files these hold no
# absolute path, so that ccache knows them again in another checkout.
function(join_sources list)
  foreach(source IN LISTS ${list})
    file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${source})
    cmake_path(GET path PARENT_PATH directory)
    string(REGEX MATCH "/(.*)" ignored ${path})
    string(APPEND text_${directory} "#include \"${CMAKE_MATCH_1}\"\n")
    list(APPEND directories ${directory})
  endforeach()
  list(REMOVE_DUPLICATES directories)
  foreach(directory IN LISTS directories)
    file(CONFIGURE OUTPUT joined/${directory}.cpp CONTENT "${text_${directory}}")
    list(APPEND joined ${CMAKE_BINARY_DIR}/joined/${directory}.cpp)
  endforeach()
  set(${list} ${joined} PARENT_SCOPE)
endfunction()

# Every source below `directory` but its main.cpp, linked to the libraries named after it.
function(crumbtrail_library name directory)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(CRUMBTRAIL_JOIN_SOURCES)
    join_sources(sources)
  endif()
  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PUBLIC common ${ARGN})
  target_precompile_headers(${name} REUSE_FROM common)
endfunction()

function(crumbtrail_program name main library)
  file(GLOB source CONFIGURE_DEPENDS ${main})
  if(source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${library})
  endif()
endfunction()
