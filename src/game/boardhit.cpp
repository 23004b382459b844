#include "boardhit.h"

#include <cstdint>

namespace {

// The board rectangle, right and bottom excluded, wide enough that no sum overflows.
struct BoardSpan {
  std::int64_t Left;
  std::int64_t Top;
  std::int64_t Right;
  std::int64_t Bottom;
};

BoardSpan Span(const GameState& state) {
  const std::int64_t cellSize = state.CellSize;
  return {state.OriginX, state.OriginY, state.OriginX + state.BoardWidth * cellSize,
          state.OriginY + state.BoardHeight * cellSize};
}

}  // namespace

std::optional<Cell> CellAt(const GameState& state, int x, int y) {
  // A surface too small for any cell has no cells to point at.
  if (state.CellSize <= 0) return std::nullopt;
  const BoardSpan board = Span(state);
  if (x < board.Left || y < board.Top || x >= board.Right || y >= board.Bottom) return std::nullopt;
  return Cell{static_cast<int>((x - board.Left) / state.CellSize),
              static_cast<int>((y - board.Top) / state.CellSize)};
}

bool PressOnBoard(const GameState& state, int x, int y) {
  const BoardSpan board = Span(state);
  return x >= board.Left && x <= board.Right && y >= board.Top && y <= board.Bottom;
}
