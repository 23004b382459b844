#include "view/toolbox.h"

#include "view/backmode.h"

#include <QPainter>

namespace {
const QColor kNoPicture(64, 64, 64);
}  // namespace

ToolBox::ToolBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedHeight(kHeight);
}

void ToolBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Sizes in the game's pixels; a sheet made for a finer screen has more pixels to copy.
  const qreal ratio = backdrop_.devicePixelRatio();
  const QSizeF sheet = backdrop_.deviceIndependentSize();
  const int pieceWidth = static_cast<int>(sheet.width()) / 2;
  const int pieceHeight = static_cast<int>(sheet.height()) / kBackModes;
  if (pieceWidth <= 0 || pieceHeight <= 0) {
    painter.fillRect(rect(), kNoPicture);
  } else {
    const int backMode = ShownBackMode(backMode_);
    const QRectF piece(pieceWidth * ratio, pieceHeight * backMode * ratio, pieceWidth * ratio,
                       height() * ratio);
    // A sheet made for a finer screen than this one is shrunk smoothly.
    if (ratio != devicePixelRatioF()) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // One piece more than fits whole, so the strip is covered to its right edge.
    const int pieces = window()->width() / pieceWidth;
    for (int a = 0; a <= pieces; ++a)
      painter.drawImage(QPointF(pieceWidth * a, 0), backdrop_, piece);
  }
  if (AfterPaint) AfterPaint();
}
