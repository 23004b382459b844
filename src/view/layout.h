#pragma once

#include "game/boardhit.h"
#include "game/gamestate.h"
#include "view/pixelrect.h"

struct PixelPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const PixelPoint&) const = default;
};

struct Rgb {
  int Red = 0;
  int Green = 0;
  int Blue = 0;
  bool operator==(const Rgb&) const = default;
};

// Writes CellSize, OriginX and OriginY for a board surface of width x height pixels.
void ComputeLayout(GameState& state, int width, int height);

PixelRect BoardRect(const GameState& state);
PixelRect TargetAreaRect(const GameState& state);
PixelRect TimeBarAreaRect(const GameState& state);
// Top-left pixel of board cell (col, row).
PixelPoint CellOrigin(const GameState& state, int col, int row);
// Top-left pixel of the TargetArea cell that shows pattern offset (dx, dy).
PixelPoint TargetCellOrigin(const GameState& state, int dx, int dy);
// The 3 x 3 cursor frame's rectangle along the cell boundaries.
PixelRect CursorFrameRect(const GameState& state);

int TileSheetSide(int cellSize);
// The square of tile id `tile` in a TileSheet made for `cellSize`.
PixelRect TileSource(int tile, int cellSize);

// The time bar: where its coloured part ends within `area`, and its colour.
int TimeBarEnd(const PixelRect& area, float timeLeft);
Rgb TimeBarColour(float timeLeft);
