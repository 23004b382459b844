# The rules of play: standard C++ only, so nothing of Qt or SDL is even on its include path.
add_library(tessary_game STATIC
  src/game/game.cpp
  src/game/boardhit.cpp
  src/game/gameclock.cpp
  src/game/clockrandom.cpp
  src/game/systemtickcounter.cpp)
target_include_directories(tessary_game PUBLIC ${CMAKE_SOURCE_DIR}/src)
set_target_properties(tessary_game PROPERTIES AUTOMOC OFF)

# Where everything lies on the board surface, as pure arithmetic.
add_library(tessary_layout STATIC src/view/layout.cpp)
target_include_directories(tessary_layout PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(tessary_layout PUBLIC tessary_game)
set_target_properties(tessary_layout PROPERTIES AUTOMOC OFF)

# Shared fakes: a recording host, scripted random values and a tick counter that moves on demand.
add_library(tessary_test_fakes STATIC
  tests/support/recordinghost.cpp
  tests/support/scriptedrandom.cpp
  tests/support/faketicks.cpp)
target_include_directories(tessary_test_fakes PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(tessary_test_fakes PUBLIC tessary_game)
set_target_properties(tessary_test_fakes PROPERTIES AUTOMOC OFF)

tessary_add_test(test_game PLAIN
  SOURCES tests/game/game_test.cpp tests/game/clock_test.cpp tests/game/gameclock_test.cpp
  LIBS tessary_game tessary_layout tessary_test_fakes)
set_target_properties(test_game PROPERTIES AUTOMOC OFF)

tessary_add_test(test_layout PLAIN
  SOURCES tests/view/layout_test.cpp
  LIBS tessary_layout)
set_target_properties(test_layout PROPERTIES AUTOMOC OFF)
