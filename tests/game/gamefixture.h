#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "support/faketicks.h"
#include "support/recordinghost.h"
#include "support/scriptedrandom.h"
#include "view/layout.h"

using Lines = std::vector<std::string>;

// A game on the designed 701 x 405 surface, with its waits written into the host's log.
class GameFixture : public testing::Test {
 protected:
  GameFixture() {
    host.AttachState(&s);
    ticks.LogWaitsTo(&host.Log());
    host.OnResize = [this] { ComputeLayout(s, 701, 405); };
  }

  // A running 8 x 8 level-1 game without any random draw: TileOrder is the identity, the board
  // holds (col + 2 * row) % 7 + 10, the frame stands at (2, 2) and the pattern is the block
  // under it. Nothing is logged.
  void SetUpRunningGame() {
    random.Repeat(0, 10000).Repeat(0, 64).Then({0, 0});  // swaps a = b, deal, target (1, 1)
    game.NewGame();
    for (int col = 0; col < 8; ++col)
      for (int row = 0; row < 8; ++row) s.Board[col][row] = (col + 2 * row) % 7 + 10;
    s.CursorX = 2;
    s.CursorY = 2;
    s.TargetX = 2;
    s.TargetY = 2;
    CopyPatternFrom(2, 2);
    s.GameMode = Mode::Running;
    host.Take();
    random.ClearRequests();
  }

  void CopyPatternFrom(int col, int row) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) s.Pattern(dx, dy) = s.Board[col + dx][row + dy];
  }

  // A click in the middle of board cell (col, row).
  void ClickCell(int col, int row) {
    game.boxMouseDown(s.OriginX + col * s.CellSize + s.CellSize / 2,
                      s.OriginY + row * s.CellSize + s.CellSize / 2);
  }

  RecordingHost host;
  ScriptedRandom random;
  FakeTicks ticks;
  Game game{host, random, ticks};
  GameState& s = game.State();
};
