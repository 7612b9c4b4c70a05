# Bakes each drawing under assets/art into an atlas page of compressed sprites, and copies the font, the settings and the default data.

set(baked ${CMAKE_BINARY_DIR}/assets)

add_executable(bake tools/bake/main.cpp tools/bake/drawing.cpp tools/bake/page.cpp src/platform/assets/page_file.cpp)
target_include_directories(bake PRIVATE src)
target_link_libraries(bake PRIVATE pugixml stb PkgConfig::ZSTD)
target_compile_options(bake PRIVATE -O2)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets/art assets/art/*.svg)
foreach(drawing ${drawings})
  string(REGEX REPLACE "\\.svg$" "" name ${drawing})
  set(source ${CMAKE_SOURCE_DIR}/assets/art/${drawing})
  set(index ${CMAKE_BINARY_DIR}/art/${name}.txt)
  add_custom_command(
    OUTPUT ${index} ${baked}/art/${name}.page
    COMMAND bake ${source} ${name} ${baked}/art/${name}.page ${index}
    DEPENDS bake ${source}
    DEPFILE ${index}.d
    COMMENT "Baking ${drawing}"
    VERBATIM)
  list(APPEND page_indexes ${index})
endforeach()

add_custom_command(
  OUTPUT ${baked}/art/index.txt
  COMMAND ${CMAKE_COMMAND} -E cat ${page_indexes} > ${baked}/art/index.txt
  DEPENDS ${page_indexes}
  COMMENT "Indexing the sprites"
  VERBATIM)

find_file(GAME_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand TTF quicksand REQUIRED)
file(GLOB data_files CONFIGURE_DEPENDS assets/*.json)
foreach(source ${data_files} ${GAME_FONT})
  cmake_path(GET source FILENAME name)
  add_custom_command(
    OUTPUT ${baked}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${baked}/${name}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND copies ${baked}/${name})
endforeach()

add_custom_target(art DEPENDS ${baked}/art/index.txt ${copies})
add_dependencies(assets art)
