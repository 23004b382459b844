# The score scrambler, the high-score table, the settings file and the window placement text.

# The scrambler's key stream must round exactly as stored entries were made: no contraction of
# multiply and add into one instruction, and (globally) never fast-math.
tessary_add_library(tessary_chiffre PURE SOURCES src/scores/chiffre.cpp)
set_source_files_properties(src/scores/chiffre.cpp PROPERTIES
  COMPILE_OPTIONS "-ffp-contract=off;-fno-fast-math")

tessary_add_library(tessary_highscores PURE
  SOURCES src/scores/highscor.cpp
  LIBS tessary_chiffre)

tessary_add_library(tessary_settings
  SOURCES src/shell/inisettingsstore.cpp
  LIBS Qt6::Core)

tessary_add_library(tessary_placement PURE SOURCES src/shell/placement.cpp)

# An in-memory settings store for every test that needs one.
tessary_add_library(tessary_memorystore PURE SUPPORT SOURCES tests/support/memorystore.cpp)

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
tessary_add_bench(bench_settings SOURCES bench/bench_settings.cpp
  LIBS tessary_settings tessary_highscores benchmark::benchmark)

# Another copy of the game doing one save job, for the tests of two copies on one file.
add_executable(tessary_store_copy tests/shell/storecopy_main.cpp)
target_link_libraries(tessary_store_copy PRIVATE tessary_settings tessary_highscores)

tessary_add_test(test_twocopies QT
  SOURCES tests/shell/twocopies_test.cpp
  LIBS tessary_dialogs tessary_settings)
target_compile_definitions(test_twocopies PRIVATE
  TESSARY_STORE_COPY="$<TARGET_FILE:tessary_store_copy>")
add_dependencies(test_twocopies tessary_store_copy)

# The notice the player gets when a save fails.
tessary_add_test(test_savenotice QT
  SOURCES tests/shell/savenotice_test.cpp
  LIBS tessary_program tessary_test_fakes tessary_memorystore)
