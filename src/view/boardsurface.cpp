#include "view/boardsurface.h"

#include "view/backmode.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBackdropSquare = 100;
// The smallest cell that the board is copied for without a painter.
constexpr int kDirectCellSize = 8;
const QColor kSilver(192, 192, 192);

QRect ToQRect(const PixelRect& rect) {
  return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

// Outlines (L, T, R, B) the way the game's drawing was designed: a 1-pixel outline covers
// columns L and R - 1 and rows T and B - 1, and a wider pen is centred on those lines, an even
// width leaning one pixel up and left (a 2-pixel pen covers L - 1 and L, R - 2 and R - 1).
// Filled strips give exactly those pixels, which a QPainter pen stroke would not.
void Outline(QPainter& painter, const PixelRect& rect, int width, const QColor& colour) {
  const int before = width / 2;
  const int left = rect.Left - before;
  const int top = rect.Top - before;
  const int right = rect.Right - 1 - before + width;  // excluded
  const int bottom = rect.Bottom - 1 - before + width;
  if (right <= left || bottom <= top) return;
  painter.fillRect(QRect(left, top, right - left, width), colour);
  painter.fillRect(QRect(left, bottom - width, right - left, width), colour);
  painter.fillRect(QRect(left, top, width, bottom - top), colour);
  painter.fillRect(QRect(right - width, top, width, bottom - top), colour);
}

PixelRect Grown(const PixelRect& rect, int by) {
  return {rect.Left - by, rect.Top - by, rect.Right + by, rect.Bottom + by};
}

// The pixels of `image` under a rectangle given in the game's pixels.
QRectF ImagePixels(const QImage& image, const QRect& rect) {
  const qreal ratio = image.devicePixelRatio();
  return QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio);
}

PixelRect CursorFrameExtent(const GameState& state) {
  // The 2-pixel frame reaches one pixel above and left of its rectangle.
  return Grown(CursorFrameRect(state), 1);
}

}  // namespace

BoardSurface::BoardSurface(const GameState& state, QWidget* parent)
    : QWidget(parent), state_(state) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
}

void BoardSurface::EnsureCanvas() {
  const QSize wanted = size().expandedTo(QSize(1, 1));
  const qreal ratio = devicePixelRatioF();
  if (canvasSize_ == wanted && canvas_.devicePixelRatio() == ratio) return;
  // A ratio that gives no whole number of pixels rounds up, so the surface is always covered.
  const QSize pixels(static_cast<int>(std::ceil(wanted.width() * ratio)),
                     static_cast<int>(std::ceil(wanted.height() * ratio)));
  if (canvasSize_ == wanted && !canvas_.isNull()) {
    // Only the screen's ratio changed: the board drawn so far stays, rescaled, until the next
    // Paint draws it at the new ratio; a small drawing in between must not blank it.
    canvas_ = canvas_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_RGB32);
  } else {
    canvas_ = QImage(pixels, QImage::Format_RGB32);
    canvas_.fill(kSilver);
  }
  canvas_.setDevicePixelRatio(ratio);
  canvasSize_ = wanted;
}

void BoardSurface::Paint() {
  EnsureCanvas();
  const int w = canvasSize_.width();
  const int h = canvasSize_.height();
  // The background and the board, by far the most pixels, are copied row by row without a
  // painter: a painter's call per tile costs more than the tile's pixels.
  const bool direct = DirectPaintPossible();
  if (direct) {
    PaintBackgroundDirect();
    PaintBoardDirect();
  }
  {
    QPainter painter(&canvas_);
    if (!direct) PaintBackground(painter);

    Outline(painter, {0, 0, w, h}, 1, Qt::black);
    Outline(painter, {6, 6, w - 6, h - 6}, 1, Qt::black);
    Outline(painter, {3, 3, w - 3, h - 3}, 3, Qt::black);

    bool board = true;
    for (const PixelRect& region :
         {BoardRect(state_), TargetAreaRect(state_), TimeBarAreaRect(state_)}) {
      Outline(painter, Grown(region, 4), 3, Qt::black);
      Outline(painter, Grown(region, 7), 1, Qt::black);
      if (!(board && direct)) painter.fillRect(ToQRect(Grown(region, 1)), Qt::black);
      board = false;
    }

    const bool paused = state_.GameMode == Mode::Paused;
    if (!direct) {
      for (int col = 0; col < state_.BoardWidth; ++col) {
        for (int row = 0; row < state_.BoardHeight; ++row) {
          PaintTile(painter, CellOrigin(state_, col, row), paused ? 0 : state_.Board[col][row]);
        }
      }
    }
    if (paused) {
      PaintCursorFrame(painter, false);
    } else {
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) PaintTargetCell(painter, dx, dy);
      }
      PaintCursorFrame(painter, true);
    }
    PaintTimeBar(painter);
  }
  Present(rect());
}

bool BoardSurface::DirectPaintPossible() const {
  // Cells this large keep the board's ground clear of the surface's border lines, which are
  // drawn later; smaller ones, and pictures of other formats, go through the painter. So do
  // pictures at a scaled screen's pixels: the copies here count in the game's pixels.
  if (canvas_.devicePixelRatio() != 1 || tileSheet_.devicePixelRatio() != 1 ||
      backdrop_.devicePixelRatio() != 1)
    return false;
  return state_.CellSize >= kDirectCellSize && canvas_.format() == QImage::Format_RGB32 &&
         tileSheet_.format() == QImage::Format_RGB32 &&
         backdrop_.format() == QImage::Format_RGB32 && backdrop_.width() >= kBackdropSquare &&
         backdrop_.height() >= kBackdropSquare * kBackModes;
}

void BoardSurface::PaintBackgroundDirect() {
  const int backMode = ShownBackMode(backMode_);
  const int w = canvas_.width();
  const int h = canvas_.height();
  const QSize outer = outerSize_.expandedTo(canvas_.size());
  // Whole squares as far as the window's outer size reaches, as the painter lays them.
  const int right = std::min(w, (outer.width() / kBackdropSquare + 1) * kBackdropSquare);
  const int bottom = std::min(h, (outer.height() / kBackdropSquare + 1) * kBackdropSquare);
  // The board's black ground is drawn over this at once; the background beneath it is skipped.
  const PixelRect ground = Grown(BoardRect(state_), 1);
  for (int y = 0; y < bottom; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(canvas_.scanLine(y));
    const QRgb* source = reinterpret_cast<const QRgb*>(
        backdrop_.constScanLine(kBackdropSquare * backMode + y % kBackdropSquare));
    const bool onGround = y >= ground.Top && y < ground.Bottom;
    for (int x = 0; x < right;) {
      if (onGround && x >= ground.Left && x < ground.Right) {
        x = ground.Right;
        continue;
      }
      int end = std::min((x / kBackdropSquare + 1) * kBackdropSquare, right);
      if (onGround && x < ground.Left) end = std::min(end, ground.Left);
      std::copy(source + x % kBackdropSquare, source + x % kBackdropSquare + (end - x), line + x);
      x = end;
    }
  }
}

void BoardSurface::PaintBoardDirect() {
  const int w = canvas_.width();
  const int h = canvas_.height();
  const int cell = state_.CellSize;
  const int side = cell - 2;
  const PixelRect board = BoardRect(state_);
  const PixelRect ground = Grown(board, 1);
  const bool paused = state_.GameMode == Mode::Paused;
  const QRgb black = qRgb(0, 0, 0);
  // Every span clipped to the canvas.
  auto fill = [w, black](QRgb* line, int from, int to) {
    from = std::clamp(from, 0, w);
    to = std::clamp(to, 0, w);
    if (from < to) std::fill(line + from, line + to, black);
  };
  for (int y = std::max(ground.Top, 0); y < std::min(ground.Bottom, h); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(canvas_.scanLine(y));
    const int inBoard = y - board.Top;
    const int row = inBoard >= 0 ? inBoard / cell : -1;
    const int tileY = inBoard - row * cell;
    // The ring around the board and the gaps below each row of tiles are black.
    if (row < 0 || row >= state_.BoardHeight || tileY >= side) {
      fill(line, ground.Left, ground.Right);
      continue;
    }
    fill(line, ground.Left, board.Left);
    for (int col = 0; col < state_.BoardWidth; ++col) {
      const int x = board.Left + col * cell;
      const int tile = paused ? 0 : state_.Board[col][row];
      if (tile >= 0 && tile < kTileKinds) {
        const PixelRect source = TileSource(tile, cell);
        const QRgb* from =
            reinterpret_cast<const QRgb*>(tileSheet_.constScanLine(source.Top + tileY)) +
            source.Left;
        const int first = std::max(x, 0);
        const int last = std::min(x + side, w);
        if (first < last) std::copy(from + (first - x), from + (last - x), line + first);
      } else {
        fill(line, x, x + side);
      }
      fill(line, x + side, x + cell);
    }
    fill(line, board.Right, ground.Right);
  }
}

void BoardSurface::PaintBackground(QPainter& painter) {
  const int backMode = ShownBackMode(backMode_);
  if (backdrop_.isNull()) {
    painter.fillRect(QRect(QPoint(0, 0), canvasSize_), kSilver);
    return;
  }
  const QSize outer = outerSize_.expandedTo(canvasSize_);
  const QRectF square = ImagePixels(
      backdrop_, QRect(0, kBackdropSquare * backMode, kBackdropSquare, kBackdropSquare));
  // Squares that start beyond the canvas would only be clipped away.
  const int across =
      std::min(outer.width() / kBackdropSquare, canvasSize_.width() / kBackdropSquare);
  const int down =
      std::min(outer.height() / kBackdropSquare, canvasSize_.height() / kBackdropSquare);
  // A sheet made for a finer screen than this one is shrunk smoothly; the tiles after it keep
  // their sharp copy.
  const bool shrink = backdrop_.devicePixelRatio() != canvas_.devicePixelRatio();
  if (shrink) painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int i = 0; i <= across; ++i) {
    for (int j = 0; j <= down; ++j) {
      painter.drawImage(QPointF(kBackdropSquare * i, kBackdropSquare * j), backdrop_, square);
    }
  }
  if (shrink) painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void BoardSurface::PaintTile(QPainter& painter, PixelPoint at, int tile) {
  const int side = state_.CellSize - 2;
  if (side <= 0 || tileSheet_.isNull() || tile < 0 || tile >= kTileKinds) return;
  painter.drawImage(QPointF(at.X, at.Y), tileSheet_,
                    ImagePixels(tileSheet_, ToQRect(TileSource(tile, state_.CellSize))));
}

void BoardSurface::PaintTargetCell(QPainter& painter, int dx, int dy) {
  PaintTile(painter, TargetCellOrigin(state_, dx, dy), state_.Pattern(dx, dy));
}

void BoardSurface::PaintCursorFrame(QPainter& painter, bool show) {
  Outline(painter, CursorFrameRect(state_), 2, show ? Qt::white : Qt::black);
}

void BoardSurface::PaintTimeBar(QPainter& painter) {
  const PixelRect area = TimeBarAreaRect(state_);
  const int end = TimeBarEnd(area, state_.TimeLeft);
  const Rgb colour = TimeBarColour(state_.TimeLeft);
  painter.fillRect(ToQRect({end, area.Top, area.Right, area.Bottom}), Qt::black);
  painter.fillRect(ToQRect({area.Left, area.Top, end, area.Bottom}),
                   QColor(colour.Red, colour.Green, colour.Blue));
}

void BoardSurface::DrawTile(int col, int row, int tile) {
  EnsureCanvas();
  const PixelPoint at = CellOrigin(state_, col, row);
  {
    QPainter painter(&canvas_);
    PaintTile(painter, at, tile);
  }
  Present(QRect(at.X, at.Y, state_.CellSize, state_.CellSize));
}

void BoardSurface::DrawTargetCell(int dx, int dy) {
  EnsureCanvas();
  const PixelPoint at = TargetCellOrigin(state_, dx, dy);
  {
    QPainter painter(&canvas_);
    PaintTargetCell(painter, dx, dy);
  }
  Present(QRect(at.X, at.Y, state_.CellSize, state_.CellSize));
}

void BoardSurface::DrawCursorFrame(bool show) {
  EnsureCanvas();
  {
    QPainter painter(&canvas_);
    PaintCursorFrame(painter, show);
  }
  Present(ToQRect(CursorFrameExtent(state_)));
}

void BoardSurface::DrawTimeBar() {
  EnsureCanvas();
  {
    QPainter painter(&canvas_);
    PaintTimeBar(painter);
  }
  const PixelRect area = TimeBarAreaRect(state_);
  // A bar end left of the area (time just run out) still lies within the black ground.
  const int end = std::min(TimeBarEnd(area, state_.TimeLeft), area.Left);
  Present(ToQRect({end, area.Top, area.Right, area.Bottom}));
}

void BoardSurface::Present(const QRect& changed) {
  if (painting_ || !isVisible() || changed.isEmpty()) return;
  painting_ = true;
  repaint(changed);
  painting_ = false;
}

void BoardSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  painter.drawImage(QPointF(area.topLeft()), canvas_, ImagePixels(canvas_, area));
  // A canvas not yet grown to a new size leaves the rest black until the next Paint.
  const QRegion uncovered = QRegion(area).subtracted(QRegion(QRect(QPoint(0, 0), canvasSize_)));
  for (const QRect& part : uncovered) painter.fillRect(part, Qt::black);
}

bool BoardSurface::event(QEvent* event) {
  const bool result = QWidget::event(event);
  bool screenChange = event->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  screenChange = screenChange || event->type() == QEvent::DevicePixelRatioChange;
#endif
  if (screenChange && !canvas_.isNull() && canvas_.devicePixelRatio() != devicePixelRatioF()) {
    EnsureCanvas();
    if (RatioChanged) RatioChanged();
  }
  return result;
}

void BoardSurface::resizeEvent(QResizeEvent* event) {
  EnsureCanvas();
  QWidget::resizeEvent(event);
}

void BoardSurface::mousePressEvent(QMouseEvent* event) {
  if (MouseDown) MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void BoardSurface::mouseMoveEvent(QMouseEvent* event) {
  if (MouseMoved) MouseMoved(event->position().toPoint().x(), event->position().toPoint().y());
}
