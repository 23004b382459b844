# The score scrambler, the high-score table, the settings file and the window placement text.

# The scrambler's key stream must round exactly as stored entries were made: no contraction of
# multiply and add into one instruction, and (globally) never fast-math.
add_library(tessary_chiffre STATIC src/scores/chiffre.cpp)
target_include_directories(tessary_chiffre PUBLIC ${CMAKE_SOURCE_DIR}/src)
set_source_files_properties(src/scores/chiffre.cpp PROPERTIES
  COMPILE_OPTIONS "-ffp-contract=off;-fno-fast-math")

add_library(tessary_highscores STATIC src/scores/highscor.cpp)
target_include_directories(tessary_highscores PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(tessary_highscores PUBLIC tessary_chiffre)

add_library(tessary_settings STATIC src/shell/inisettingsstore.cpp)
target_include_directories(tessary_settings PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(tessary_settings PUBLIC Qt6::Core)

add_library(tessary_placement STATIC src/shell/placement.cpp)
target_include_directories(tessary_placement PUBLIC ${CMAKE_SOURCE_DIR}/src)

# An in-memory settings store for every test that needs one.
add_library(tessary_memorystore STATIC tests/support/memorystore.cpp)
target_include_directories(tessary_memorystore PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)

tessary_add_test(test_chiffre PLAIN
  SOURCES tests/scores/chiffre_test.cpp
  LIBS tessary_chiffre)

tessary_add_test(test_highscores PLAIN
  SOURCES tests/scores/highscor_test.cpp
  LIBS tessary_highscores tessary_memorystore)

tessary_add_test(test_placement PLAIN
  SOURCES tests/shell/placement_test.cpp
  LIBS tessary_placement)

# A process that does nothing but write large values, for the test that kills it mid-write.
add_executable(tessary_settings_writer tests/shell/settingswriter_main.cpp)
target_link_libraries(tessary_settings_writer PRIVATE tessary_settings)

tessary_add_test(test_settings QT
  SOURCES tests/shell/settings_test.cpp
  LIBS tessary_settings tessary_memorystore tessary_chiffre Qt6::Test)
target_compile_definitions(test_settings PRIVATE
  TESSARY_SETTINGS_WRITER="$<TARGET_FILE:tessary_settings_writer>")
add_dependencies(test_settings tessary_settings_writer)

# Standard C++ only: nothing for moc to look at.
set_target_properties(tessary_chiffre tessary_highscores tessary_placement tessary_memorystore
  PROPERTIES AUTOMOC OFF)

# A process that saves the high-score list and the settings in a loop, for the test that kills
# it at random moments.
add_executable(tessary_score_writer tests/shell/scorewriter_main.cpp)
target_link_libraries(tessary_score_writer PRIVATE tessary_settings tessary_highscores)

tessary_add_test(test_scoresave_kill QT
  SOURCES tests/shell/scoresave_kill_test.cpp
  LIBS tessary_settings tessary_highscores)
target_compile_definitions(test_scoresave_kill PRIVATE
  TESSARY_SCORE_WRITER="$<TARGET_FILE:tessary_score_writer>")
add_dependencies(test_scoresave_kill tessary_score_writer)

# The settings as the program reads and writes them.
tessary_add_test(test_storedsettings QT
  SOURCES tests/shell/storedsettings_test.cpp
  LIBS tessary_program tessary_test_fakes tessary_memorystore Qt6::Test)

# Benchmark: built with the project, run by hand.
add_executable(bench_settings bench/bench_settings.cpp)
target_link_libraries(bench_settings PRIVATE tessary_settings tessary_highscores
  benchmark::benchmark)
