# The game's pictures: the generator that draws them, the library that embeds the committed
# files and looks them up by list and position, the contact sheet, tests and benchmark.

add_executable(make_pictures
  assets/tools/make_pictures.cpp
  assets/tools/tilesvg.cpp
  assets/tools/textures.cpp
  assets/tools/faces.cpp
  assets/tools/paintkit.cpp)
target_link_libraries(make_pictures PRIVATE Qt6::Gui Qt6::Svg)

set(tessary_picture_files
  pats.svg backdrop.png
  start.png start_over.png start_off.png
  highscore.png highscore_over.png highscore_off.png
  pause.png pause_over.png pause_off.png
  exit.png exit_over.png info.png info_over.png
  rules.png rules_over.png options.png options_over.png
  dialog_back.png panel_back.png logo.png
  tick.png tick_lit.png cross.png cross_lit.png
  flag_german.png flag_german_lit.png flag_english.png flag_english_lit.png
  opt_language.png opt_language_lit.png opt_music.png opt_music_lit.png
  opt_sound.png opt_sound_lit.png opt_background.png opt_background_lit.png
  icon.svg icon_16.png icon_24.png icon_32.png icon_48.png icon_64.png icon_128.png icon_256.png)
# Every raster picture but the icons has a twice-as-fine copy, name@2x.png, for scaled screens.
set(tessary_fine_picture_files ${tessary_picture_files})
list(FILTER tessary_fine_picture_files INCLUDE REGEX "\\.png$")
list(FILTER tessary_fine_picture_files EXCLUDE REGEX "^icon_")
list(TRANSFORM tessary_fine_picture_files REPLACE "\\.png$" "@2x.png")
list(APPEND tessary_picture_files ${tessary_fine_picture_files})
list(TRANSFORM tessary_picture_files PREPEND ${CMAKE_SOURCE_DIR}/assets/pictures/
  OUTPUT_VARIABLE tessary_picture_paths)

# What the program embeds: the same pictures, repacked so that they unpack quickly at start-up
# (the committed files are the generators' and stay as they are).
add_executable(pack_pictures assets/tools/pack_pictures.cpp src/shell/packedpicture.cpp)
target_include_directories(pack_pictures PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pack_pictures PRIVATE Qt6::Gui)
set_target_properties(pack_pictures PROPERTIES AUTOMOC OFF)
set(tessary_packed_picture_folder ${CMAKE_BINARY_DIR}/packed-pictures)
list(TRANSFORM tessary_picture_files REPLACE "\\.png$" ".pixels"
  OUTPUT_VARIABLE tessary_packed_picture_files)
list(TRANSFORM tessary_packed_picture_files PREPEND ${tessary_packed_picture_folder}/
  OUTPUT_VARIABLE tessary_packed_picture_paths)
add_custom_command(
  OUTPUT ${tessary_packed_picture_paths}
  COMMAND pack_pictures ${tessary_packed_picture_folder} ${tessary_picture_paths}
  DEPENDS pack_pictures ${tessary_picture_paths}
  COMMENT "Repacking the pictures for embedding"
  VERBATIM)

# The kept tile sheet's sum is zlib's CRC-32.
find_package(ZLIB REQUIRED)
tessary_add_library(tessary_pictures
  SOURCES src/shell/pictures.cpp src/shell/packedpicture.cpp src/shell/keptsheet.cpp
          src/shell/dlgres.cpp
  LIBS Qt6::Gui Qt6::Widgets Qt6::Svg ZLIB::ZLIB)
qt_add_resources(tessary_pictures tessary_pictures_data
  PREFIX /pictures
  BASE ${tessary_packed_picture_folder}
  FILES ${tessary_packed_picture_paths})

# Every picture of every list with its list and position under it, and the tile sheet at 16
# and 38 pixels: contact_sheet [file.png]
add_executable(contact_sheet assets/tools/contact_sheet.cpp)
target_link_libraries(contact_sheet PRIVATE tessary_pictures)

tessary_add_test(pictures_test QT
  SOURCES tests/shell/pictures_test.cpp
  LIBS tessary_pictures)
if(BUILD_TESTING)
  add_dependencies(pictures_test make_pictures)
  target_compile_definitions(pictures_test PRIVATE
    TESSARY_MAKE_PICTURES="$<TARGET_FILE:make_pictures>"
    TESSARY_PICTURES_DIR="${CMAKE_SOURCE_DIR}/assets/pictures")
endif()

tessary_add_test(logo_test QT
  SOURCES tests/shell/logo_test.cpp
  LIBS tessary_pictures)

tessary_add_bench(bench_tilesheet SOURCES bench/bench_tilesheet.cpp
  LIBS tessary_pictures tessary_mainform benchmark::benchmark)

# Unpacking the pictures of a launch as PNGs against the packed pixels:
# bench_pictures assets/pictures
tessary_add_bench(bench_pictures SOURCES bench/bench_pictures.cpp
  LIBS tessary_pictures benchmark::benchmark)
