# Sound effects and music: the shared audio device, the effect player, the music player and its
# folder search, the generators of the effects and the pieces, and their tests.

# Generators. They write into a folder given on the command line; the committed files under
# assets/ are what they made, and a test checks that they still make exactly that.
add_library(tessary_midiwriter STATIC assets/tools/midiwriter.cpp)
target_include_directories(tessary_midiwriter PUBLIC ${CMAKE_SOURCE_DIR}/assets/tools)

add_executable(make_sounds assets/tools/make_sounds.cpp)
add_executable(make_music assets/tools/make_music.cpp)
target_link_libraries(make_music PRIVATE tessary_midiwriter)

# The music is rendered by FluidSynth straight into the mixer's output, with settings of our own.
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)

# SDL, its mixer and FluidSynth are opened by the game when something is first to be heard
# (src/view/audiolibrary.h): their headers are needed to build, but nothing links against them.
add_library(tessary_audio_headers INTERFACE)
target_include_directories(tessary_audio_headers INTERFACE
  ${SDL2_INCLUDE_DIRS} ${FLUIDSYNTH_INCLUDE_DIRS})
target_compile_options(tessary_audio_headers INTERFACE ${SDL2_CFLAGS_OTHER})

tessary_add_library(tessary_sound
  SOURCES src/view/audiolibrary.cpp src/view/audiodevice.cpp src/view/sound.cpp
          src/view/music.cpp src/view/musicsearch.cpp
  LIBS Qt6::Core)
target_link_libraries(tessary_sound PRIVATE tessary_audio_headers ${CMAKE_DL_LIBS})
# The waves are embedded and played from memory.
qt_add_resources(tessary_sound tessary_waves
  PREFIX /sounds
  BASE ${CMAKE_SOURCE_DIR}/assets/sounds
  FILES ${CMAKE_SOURCE_DIR}/assets/sounds/correct.wav
        ${CMAKE_SOURCE_DIR}/assets/sounds/wrong.wav
        ${CMAKE_SOURCE_DIR}/assets/sounds/gameover.wav
        ${CMAKE_SOURCE_DIR}/assets/sounds/level.wav
        ${CMAKE_SOURCE_DIR}/assets/sounds/ringside.wav
        ${CMAKE_SOURCE_DIR}/assets/sounds/dealt.wav)

# The music lies beside the built program, where the game looks for it.
file(GLOB tessary_music_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/music/*.mid)
set(tessary_music_copies)
foreach(piece IN LISTS tessary_music_sources)
  get_filename_component(pieceName "${piece}" NAME)
  add_custom_command(
    OUTPUT "${CMAKE_BINARY_DIR}/${pieceName}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${piece}" "${CMAKE_BINARY_DIR}/${pieceName}"
    DEPENDS "${piece}"
    COMMENT "Copying ${pieceName} beside the program"
    VERBATIM)
  list(APPEND tessary_music_copies "${CMAKE_BINARY_DIR}/${pieceName}")
endforeach()
add_custom_target(tessary_music ALL DEPENDS ${tessary_music_copies})

tessary_add_test(test_sound PLAIN
  SOURCES tests/view/sound_test.cpp tests/support/audiocapture.cpp
  LIBS tessary_sound)
tessary_add_test(test_music PLAIN
  SOURCES tests/view/music_test.cpp tests/support/audiocapture.cpp
  LIBS tessary_sound tessary_midiwriter)
tessary_add_test(test_audiolibrary PLAIN
  SOURCES tests/view/audiolibrary_test.cpp tests/support/audiocapture.cpp
  LIBS tessary_sound tessary_midiwriter tessary_audio_headers)
tessary_add_test(test_audioloading PLAIN
  SOURCES tests/view/audioloading_test.cpp tests/support/audiocapture.cpp
  LIBS tessary_sound tessary_midiwriter tessary_audio_headers)
# The game, and a test program that has the sound library without SDL of its own, are linked to
# none of the audio libraries.
if(BUILD_TESTING)
  add_test(NAME audio_libraries_not_linked
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/view/audiolinks_test.sh
            $<TARGET_FILE:tessary> $<TARGET_FILE:test_sound>)
endif()
tessary_add_test(test_sound_assets PLAIN
  SOURCES tests/view/soundassets_test.cpp)
if(BUILD_TESTING)
  target_compile_definitions(test_sound_assets PRIVATE SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    MAKE_SOUNDS="$<TARGET_FILE:make_sounds>" MAKE_MUSIC="$<TARGET_FILE:make_music>")
  add_dependencies(test_sound_assets make_sounds make_music)
endif()

# Renders the players' output to a WAV file for listening and measuring; run by hand.
tessary_add_test_program(render_audio SOURCES tests/view/render_audio.cpp LIBS tessary_sound)

# Measures the start latency of an effect; run by hand.
# It listens to the mixer itself, so it links SDL.
tessary_add_test_program(measure_effect_latency SOURCES tests/view/measure_latency.cpp
  LIBS tessary_sound PkgConfig::SDL2)

# Measures what the first effect of a run costs, the device's opening included; run by hand.
tessary_add_test_program(measure_first_effect SOURCES tests/view/measure_first_effect.cpp
  LIBS tessary_sound)

# What the music costs to synthesize, against the synthesizer's defaults: bench_music <folder>
tessary_add_bench(bench_music SOURCES bench/bench_music.cpp LIBS tessary_sound benchmark::benchmark)
