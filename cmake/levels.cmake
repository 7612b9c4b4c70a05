# Turns the recipes under assets/levels into the game's level files. A bad recipe stops the build.

file(GLOB recipes CONFIGURE_DEPENDS assets/levels/*.txt)
set(level_data ${CMAKE_BINARY_DIR}/assets/LevelData)

add_custom_command(
  OUTPUT ${level_data}/index.json
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${level_data}
  COMMAND levels make ${CMAKE_SOURCE_DIR}/assets/levels ${level_data}
  DEPENDS levels ${recipes}
  COMMENT "Making the levels"
  VERBATIM)

add_custom_target(level_data DEPENDS ${level_data}/index.json)
add_dependencies(assets level_data)
add_dependencies(levels art)
