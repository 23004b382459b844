#pragma once

#include "game/gamestate.h"
#include "view/layout.h"

#include <QImage>
#include <QSize>
#include <QWidget>

#include <functional>

class QPainter;

// The board surface `box`. It keeps an off-screen canvas that always holds what the screen
// shows: every drawing operation paints into the canvas and puts the changed rectangle on the
// screen at once, because the rules draw in the middle of blocking waits and under modal
// dialogs, where no paint request would be served in time. Qt's own paint events only copy the
// canvas out. On a scaled screen the canvas holds the screen's own pixels (its devicePixelRatio
// is the surface's), while every position and size stays in the game's pixels.
class BoardSurface : public QWidget {
  Q_OBJECT

 public:
  explicit BoardSurface(const GameState& state, QWidget* parent = nullptr);

  // The pictures and choices the drawing reads; set before drawing.
  void SetTileSheet(const QImage& sheet) { tileSheet_ = sheet; }
  void SetBackdrop(const QImage& backdropSheet) { backdrop_ = backdropSheet; }
  void SetBackMode(int backMode) { backMode_ = backMode; }
  // The background is laid over the whole window's outer size, which exceeds the surface.
  void SetOuterSize(QSize outer) { outerSize_ = outer; }

  // The full redraw from the game state, presented as one rectangle.
  void Paint();
  void DrawTile(int col, int row, int tile);
  void DrawTargetCell(int dx, int dy);
  void DrawCursorFrame(bool show);
  void DrawTimeBar();

  // In device pixels: the surface's size times its devicePixelRatio.
  const QImage& Canvas() const { return canvas_; }

  // The pointer's pixel on the surface; every button presses alike.
  std::function<void(int x, int y)> MouseDown;
  std::function<void(int x, int y)> MouseMoved;
  // The surface has come to a screen of another pixel ratio: the tile sheet is due for that
  // ratio and the whole surface for a Paint. Until then what was drawn is kept, rescaled.
  std::function<void()> RatioChanged;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void EnsureCanvas();
  void PaintBackground(QPainter& painter);
  bool DirectPaintPossible() const;
  void PaintBackgroundDirect();
  void PaintBoardDirect();
  void PaintTile(QPainter& painter, PixelPoint at, int tile);
  void PaintTargetCell(QPainter& painter, int dx, int dy);
  void PaintCursorFrame(QPainter& painter, bool show);
  void PaintTimeBar(QPainter& painter);
  // Puts a changed part of the canvas on the screen now, unless a full Paint is under way.
  void Present(const QRect& changed);

  const GameState& state_;
  QImage canvas_;
  // The canvas's size in the game's pixels.
  QSize canvasSize_;
  QImage tileSheet_;
  QImage backdrop_;
  int backMode_ = 0;
  QSize outerSize_;
  bool painting_ = false;
};
