# Drives the game clock in the event loop: its timer, its plan before the thread sleeps, and
# the ticks that every input lets fall due first.
tessary_add_library(tessary_clockdriver
  SOURCES src/view/clockdriver.cpp
  LIBS tessary_game Qt6::Core)

tessary_add_test(test_clockdriver QT
  SOURCES tests/view/clockdriver_test.cpp
  LIBS tessary_clockdriver tessary_layout tessary_test_fakes GTest::gmock)

# The main window with its board surface, toolbar, tile sheet and message dialog; the program.
# Everything but the process start is a library, so tests and benchmarks drive the real window.
tessary_add_library(tessary_mainform
  SOURCES src/mainform.cpp
          src/view/tilesheet.cpp
          src/view/boardsurface.cpp
          src/view/toolbox.cpp
          src/view/hintstyle.cpp
          src/scores/yesno.cpp
  LIBS tessary_game tessary_clockdriver tessary_layout tessary_pictures tessary_sound tessary_settings
       tessary_widgets tessary_language tessary_chiffre tessary_formplacement tessary_help
       Qt6::Widgets Qt6::Svg)

# The program's windows in their order of creation, wired together.
tessary_add_library(tessary_program
  SOURCES src/program.cpp
  LIBS tessary_mainform tessary_dialogs tessary_showeffect)

add_executable(tessary src/main.cpp)
target_link_libraries(tessary PRIVATE tessary_program)

tessary_add_test(test_mainform QT
  SOURCES tests/mainform/mainform_test.cpp tests/scores/yesno_test.cpp
          tests/view/tilesheet_test.cpp tests/mainform/clock_test.cpp
  LIBS tessary_program tessary_test_fakes tessary_memorystore Qt6::Test)

# Benchmarks: built with the project, run by hand.
tessary_add_bench(bench_paint SOURCES bench/bench_paint.cpp
  LIBS tessary_mainform benchmark::benchmark)

# The real window's clock rate and idle load, measured on a display; run by hand.
tessary_add_bench(bench_mainform_ticks SOURCES bench/bench_mainform_ticks.cpp
  LIBS tessary_mainform)

# The game plays the music files that lie beside it; building the program puts them there.
add_dependencies(tessary tessary_music)

# Starts the program and reports when its windows are mapped; bench/startup runs it.
pkg_check_modules(XCB QUIET IMPORTED_TARGET xcb)
if(XCB_FOUND AND TESSARY_BENCHMARKS)
  add_executable(bench_mapprobe bench/mapprobe.cpp)
  target_link_libraries(bench_mapprobe PRIVATE PkgConfig::XCB)
  set_target_properties(bench_mapprobe PROPERTIES AUTOMOC OFF)
endif()

# How late an ended piece of music starts again in the real window; run by hand.
tessary_add_bench(bench_music_restart SOURCES bench/bench_music_restart.cpp
  LIBS tessary_mainform tessary_midiwriter)
