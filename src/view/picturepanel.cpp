/*
 * Paints a widget as a tiled picture, or a dark ground when no picture is set, then draws its edge
 * over it from the outside in: a raised bevel, rings of black border, then a lowered bevel.
 * SetPicture and SetEdge only store their values and request a repaint; paintEvent redraws
 * everything each time.
 */
#include "view/picturepanel.h"

#include <QPainter>

namespace {
const QColor kHighlight(255, 255, 255);
const QColor kShadow(96, 96, 96);
const QColor kBorder(0, 0, 0);
const QColor kGround(64, 64, 64);

// Light on the top and left, dark on the bottom and right; swapped for a lowered bevel.
void DrawBevel(QPainter& painter, QRect rect, int width, bool raised) {
  const QColor& topLeft = raised ? kHighlight : kShadow;
  const QColor& bottomRight = raised ? kShadow : kHighlight;
  for (int i = 0; i < width; ++i) {
    painter.setPen(topLeft);
    painter.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
    painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
    painter.setPen(bottomRight);
    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    // Each pass moves one pixel inward, so a width of 2 gives two nested rings and a width of 0
    // draws nothing.
    rect.adjust(1, 1, -1, -1);
  }
}
}  // namespace

PicturePanel::PicturePanel(QWidget* parent) : QWidget(parent) {
  // Every paint covers the whole rectangle, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PicturePanel::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void PicturePanel::SetEdge(int outerBevel, int border, int innerBevel) {
  outerBevel_ = outerBevel;
  border_ = border;
  innerBevel_ = innerBevel;
  update();
}

void PicturePanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_.isNull()) {
    painter.fillRect(rect(), kGround);
  } else {
    if (!qFuzzyCompare(picture_.devicePixelRatio(), devicePixelRatioF()))
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawTiledPixmap(rect(), picture_);
  }
  QRect edge = rect();
  DrawBevel(painter, edge, outerBevel_, true);
  edge.adjust(outerBevel_, outerBevel_, -outerBevel_, -outerBevel_);
  for (int i = 0; i < border_; ++i) {
    painter.setPen(kBorder);
    // A one-pixel pen's drawRect reaches one pixel past the right and bottom edges, so the
    // rectangle is shrunk by one to keep the ring inside.
    painter.drawRect(edge.adjusted(0, 0, -1, -1));
    edge.adjust(1, 1, -1, -1);
  }
  DrawBevel(painter, edge, innerBevel_, false);
}
