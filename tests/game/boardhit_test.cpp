#include "game/boardhit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

GameState Laid(int side, int cellSize, int originX, int originY) {
  GameState state;
  state.BoardWidth = side;
  state.BoardHeight = side;
  state.CellSize = cellSize;
  state.OriginX = originX;
  state.OriginY = originY;
  return state;
}

// The pointer and the press read the same rectangle: wherever there is a cell a press counts,
// and the press alone takes the board's right and bottom edge lines.
TEST(BoardHit, ThePressCoversEveryCellAndTheClosingEdgesOnly) {
  const GameState s = Laid(8, 40, 110, 42);  // the board covers (110, 42) .. (430, 362)
  for (int y = 30; y <= 370; ++y) {
    for (int x = 100; x <= 440; ++x) {
      const bool cell = CellAt(s, x, y).has_value();
      const bool closingEdge =
          (x == 430 && y >= 42 && y <= 362) || (y == 362 && x >= 110 && x <= 430);
      ASSERT_EQ(PressOnBoard(s, x, y), cell || closingEdge) << x << "," << y;
      ASSERT_FALSE(cell && closingEdge) << x << "," << y;
    }
  }
}

// On a surface too small for cells the pointer finds none, while a press on the origin itself
// still lands on the (empty) board.
TEST(BoardHit, WithoutCellsOnlyTheOriginTakesAPress) {
  for (const GameState& s : {Laid(8, 0, 3, 2), Laid(0, 40, 3, 2)}) {
    SCOPED_TRACE(std::to_string(s.BoardWidth) + " cells of " + std::to_string(s.CellSize));
    for (int y = 0; y <= 5; ++y) {
      for (int x = 0; x <= 5; ++x) {
        EXPECT_FALSE(CellAt(s, x, y).has_value()) << x << "," << y;
        EXPECT_EQ(PressOnBoard(s, x, y), x == 3 && y == 2) << x << "," << y;
      }
    }
  }
}

// A board reaching past the largest pixel number is measured without overflow.
TEST(BoardHit, ABoardPastTheLargestPixelStillAnswers) {
  const GameState s = Laid(20, 100000, 2147000000, 2147000000);  // ends at 2149000000
  EXPECT_EQ(CellAt(s, 2147483647, 2147483647), (Cell{4, 4}));
  EXPECT_TRUE(PressOnBoard(s, 2147483647, 2147483647));
  EXPECT_FALSE(CellAt(s, -2147483647 - 1, 2147100000).has_value());
  EXPECT_FALSE(PressOnBoard(s, -2147483647 - 1, 2147100000));
}

}  // namespace
