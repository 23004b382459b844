#pragma once

#include <optional>

#include "gamestate.h"

struct Cell {
  int Col = 0;
  int Row = 0;
  bool operator==(const Cell&) const = default;
};

// The two questions a pixel of the board surface is asked, answered from the one board
// rectangle the layout values give.
//
// The board cell under pixel (x, y): none off the board and none on a surface too small for
// any cell. The pointer moves the frame by it.
std::optional<Cell> CellAt(const GameState& state, int x, int y);
// Whether a press at (x, y) is on the board. The press counts the board's right and bottom
// edge lines as its own, one pixel beyond the last cell CellAt finds.
bool PressOnBoard(const GameState& state, int x, int y);
