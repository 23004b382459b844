#pragma once

#include "game/gamestate.h"
#include "view/boardsurface.h"
#include "view/layout.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>

// The board as the player's mouse meets it: the centre of a cell in the board's pixels, and
// moves and presses sent to the real board surface.
inline QPoint CellCentre(const GameState& state, int col, int row) {
  const PixelPoint at = CellOrigin(state, col, row);
  return {at.X + state.CellSize / 2, at.Y + state.CellSize / 2};
}

inline void SendMouseMove(BoardSurface& box, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, box.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&box, &move);
}

inline void SendMousePress(BoardSurface& box, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QMouseEvent press(QEvent::MouseButtonPress, at, box.mapToGlobal(at), button, button,
                    Qt::NoModifier);
  QApplication::sendEvent(&box, &press);
}

// Whether the 3 x 3 block centred on (cx, cy) shows the target pattern.
inline bool BlockMatchesPattern(const GameState& state, int cx, int cy) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (state.Board[cx + dx][cy + dy] != state.Pattern(dx, dy)) return false;
    }
  }
  return true;
}
