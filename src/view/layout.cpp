#include "layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSheetTilesAcross = 10;
// The right and bottom pixels of every cell are the black gap between tiles.
constexpr int kCellGap = 2;

int TileSide(int cellSize) { return std::max(cellSize - kCellGap, 0); }

// Truncates toward zero after holding the value inside [low, high], so no out-of-range
// float ever reaches an integer conversion.
int TruncateWithin(double value, int low, int high) {
  if (std::isnan(value)) return low;
  return static_cast<int>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
}

}  // namespace

void ComputeLayout(GameState& state, int width, int height) {
  // A minimised or not yet shown surface may report nothing, or less; lay out for nothing then.
  width = std::max(width, 0);
  height = std::max(height, 0);
  const int across = std::max(state.BoardWidth + 6, 1);
  const int down = std::max(state.BoardHeight + 2, 1);
  state.CellSize = std::min(width / across, height / down);
  state.OriginX = (width - (state.BoardWidth + 4) * state.CellSize) / 2;
  state.OriginY = (height - state.BoardHeight * state.CellSize) / 2;
}

PixelRect BoardRect(const GameState& state) {
  return {state.OriginX, state.OriginY, state.OriginX + state.BoardWidth * state.CellSize,
          state.OriginY + state.BoardHeight * state.CellSize};
}

PixelRect TargetAreaRect(const GameState& state) {
  return {state.OriginX + (state.BoardWidth + 1) * state.CellSize, state.OriginY,
          state.OriginX + (state.BoardWidth + 4) * state.CellSize,
          state.OriginY + 3 * state.CellSize};
}

PixelRect TimeBarAreaRect(const GameState& state) {
  return {
      state.OriginX + (state.BoardWidth + 1) * state.CellSize, state.OriginY + 4 * state.CellSize,
      state.OriginX + (state.BoardWidth + 4) * state.CellSize, state.OriginY + 5 * state.CellSize};
}

PixelPoint CellOrigin(const GameState& state, int col, int row) {
  return {state.OriginX + col * state.CellSize, state.OriginY + row * state.CellSize};
}

PixelPoint TargetCellOrigin(const GameState& state, int dx, int dy) {
  return CellOrigin(state, state.BoardWidth + 2 + dx, 1 + dy);
}

PixelRect CursorFrameRect(const GameState& state) {
  return {(state.CursorX - 1) * state.CellSize + state.OriginX,
          (state.CursorY - 1) * state.CellSize + state.OriginY,
          (state.CursorX + 2) * state.CellSize + state.OriginX,
          (state.CursorY + 2) * state.CellSize + state.OriginY};
}

int TileSheetSide(int cellSize) { return kSheetTilesAcross * TileSide(cellSize) + kCellGap; }

PixelRect TileSource(int tile, int cellSize) {
  const int side = TileSide(cellSize);
  const int left = (tile % kSheetTilesAcross) * side;
  const int top = (tile / kSheetTilesAcross) * side;
  return {left, top, left + side, top + side};
}

int TimeBarEnd(const PixelRect& area, float timeLeft) {
  // The clock stops the game within one step below zero, where the bar truncates to empty; the
  // lower bound only keeps a larger overshoot from painting left of the bar.
  const int width = std::max(area.Width(), 0);
  return area.Left + TruncateWithin(static_cast<double>(width) * timeLeft, 0, width);
}

Rgb TimeBarColour(float timeLeft) {
  const double t = timeLeft;
  return {TruncateWithin((1.0 - t) * 512.0, 0, 255), TruncateWithin(t * 512.0, 0, 255), 0};
}
