# The rules of play: standard C++ only, so nothing of Qt or SDL is even on its include path.
tessary_add_library(tessary_game PURE
  SOURCES src/game/game.cpp
          src/game/boardhit.cpp
          src/game/gameclock.cpp
          src/game/clockrandom.cpp
          src/game/systemtickcounter.cpp)

# Where everything lies on the board surface, as pure arithmetic.
tessary_add_library(tessary_layout PURE
  SOURCES src/view/layout.cpp
  LIBS tessary_game)

# Shared fakes: a recording host, scripted random values and a tick counter that moves on demand.
tessary_add_library(tessary_test_fakes PURE SUPPORT
  SOURCES tests/support/recordinghost.cpp
          tests/support/scriptedrandom.cpp
          tests/support/faketicks.cpp
  LIBS tessary_game)

tessary_add_test(test_game PLAIN
  SOURCES tests/game/game_test.cpp tests/game/timertimer_test.cpp tests/game/gameclock_test.cpp
          tests/game/boardhit_test.cpp
  LIBS tessary_game tessary_layout tessary_test_fakes)

tessary_add_test(test_layout PLAIN
  SOURCES tests/view/layout_test.cpp
  LIBS tessary_layout)
