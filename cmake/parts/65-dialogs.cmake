# The game's dialogs: the high-score list, the language question, the options and the info page.
tessary_add_library(tessary_dialogs
  SOURCES src/shell/raisedlabel.cpp
          src/shell/dialogframe.cpp
          src/shell/tongdlg.cpp
          src/shell/options.cpp
          src/shell/infodlg.cpp
          src/scores/highscoredlg.cpp
  LIBS Qt6::Widgets tessary_widgets tessary_language tessary_pictures tessary_sound
       tessary_highscores)

tessary_add_test(test_dialogs QT
  SOURCES tests/scores/highscoredlg_test.cpp tests/shell/options_test.cpp
          tests/shell/infodlg_test.cpp tests/shell/tongdlg_test.cpp
          tests/shell/dialogparts_test.cpp
  LIBS tessary_dialogs tessary_memorystore Qt6::Test)
if(BUILD_TESTING)
  target_compile_definitions(test_dialogs PRIVATE
    TESSARY_MUSIC_DIR="${CMAKE_SOURCE_DIR}/assets/music")
endif()

# The list together with the real main window and its clock.
tessary_add_test(test_dialogs_game QT
  SOURCES tests/mainform/dialogs_test.cpp
  LIBS tessary_program tessary_test_fakes tessary_memorystore)

# Draws every dialog in both languages into PNG files, for looking at them; run by hand.
tessary_add_test_program(dialog_snapshots SOURCES tests/shell/dialog_snapshots.cpp
  LIBS tessary_dialogs tessary_memorystore)
