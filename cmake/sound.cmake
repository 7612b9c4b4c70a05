# Bakes each tune of the ABC books under assets/sound into an Ogg file named after its title.

find_file(SOUNDFONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 /usr/share/soundfonts REQUIRED)
set(bake_sound ${CMAKE_SOURCE_DIR}/tools/bake/sound.sh)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/assets/sound)

file(GLOB_RECURSE books CONFIGURE_DEPENDS assets/sound/*.abc)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${books})
foreach(book IN LISTS books)
  file(STRINGS ${book} titles REGEX "^T:")
  list(TRANSFORM titles REPLACE "^T:" "")
  foreach(title IN LISTS titles)
    set(sound ${CMAKE_BINARY_DIR}/assets/sound/${title}.ogg)
    add_custom_command(
      OUTPUT ${sound}
      COMMAND ${bake_sound} ${book} ${title} ${SOUNDFONT} ${sound}
      DEPENDS ${bake_sound} ${book}
      COMMENT "Baking the sound ${title}"
      VERBATIM)
    list(APPEND sounds ${sound})
  endforeach()
endforeach()

add_custom_target(sounds DEPENDS ${sounds})
add_dependencies(assets sounds)
