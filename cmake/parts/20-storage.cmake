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

# Another copy of the game on the same file, doing one save job: the writers the kill tests
# kill at random moments, and the other copy of the tests of two copies.
tessary_add_test_program(tessary_store_writer SOURCES tests/shell/storewriter_main.cpp
  LIBS tessary_settings tessary_highscores)

tessary_add_test(test_settings QT
  SOURCES tests/shell/settings_test.cpp
  LIBS tessary_settings tessary_memorystore tessary_chiffre Qt6::Test)
tessary_add_test(test_scoresave_kill QT
  SOURCES tests/shell/scoresave_kill_test.cpp
  LIBS tessary_settings tessary_highscores)
tessary_add_test(test_twocopies QT
  SOURCES tests/shell/twocopies_test.cpp
  LIBS tessary_dialogs tessary_settings)
if(BUILD_TESTING)
  foreach(test test_settings test_scoresave_kill test_twocopies)
    target_compile_definitions(${test} PRIVATE
      TESSARY_STORE_WRITER="$<TARGET_FILE:tessary_store_writer>")
    add_dependencies(${test} tessary_store_writer)
  endforeach()
endif()

# The settings as the program reads and writes them.
tessary_add_test(test_storedsettings QT
  SOURCES tests/shell/storedsettings_test.cpp
  LIBS tessary_program tessary_test_fakes tessary_memorystore Qt6::Test)

# Benchmark: built with the project, run by hand.
tessary_add_bench(bench_settings SOURCES bench/bench_settings.cpp
  LIBS tessary_settings tessary_highscores benchmark::benchmark)

# The notice the player gets when a save fails.
tessary_add_test(test_savenotice QT
  SOURCES tests/shell/savenotice_test.cpp
  LIBS tessary_program tessary_test_fakes tessary_memorystore)
