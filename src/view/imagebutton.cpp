#include "view/imagebutton.h"

#include <QEnterEvent>
#include <QHideEvent>
#include <QPainter>

namespace {
constexpr int kButtonSide = 50;
}

ImageButton::ImageButton(QWidget* parent) : QAbstractButton(parent) {
  setFixedSize(kButtonSide, kButtonSide);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
  // The faces' own transparency decides what shows; nothing of the button's ground is painted.
  setAttribute(Qt::WA_NoSystemBackground);
}

void ImageButton::SetFaces(const QPixmap& normal, const QPixmap& over, const QPixmap& disabled) {
  normal_ = normal;
  over_ = over;
  disabled_ = disabled;
  update();
}

const QPixmap& ImageButton::CurrentFace() const {
  if (!isEnabled()) return disabled_.isNull() ? normal_ : disabled_;
  // A pressed button shows its normal face, as a sign that it took the press.
  if ((pointerOver_ || keyLit_) && !isDown() && !over_.isNull()) return over_;
  return normal_;
}

void ImageButton::SetLit(bool lit) {
  if (keyLit_ == lit) return;
  keyLit_ = lit;
  update();
}

QSize ImageButton::sizeHint() const { return {kButtonSide, kButtonSide}; }

void ImageButton::paintEvent(QPaintEvent*) {
  const QPixmap& face = CurrentFace();
  if (face.isNull()) return;
  QPainter painter(this);
  // A face made for a finer screen than this one is shrunk smoothly, not by dropping pixels.
  if (!qFuzzyCompare(face.devicePixelRatio(), devicePixelRatioF()))
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(0, 0, face);
}

void ImageButton::enterEvent(QEnterEvent* event) {
  pointerOver_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent* event) {
  pointerOver_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

void ImageButton::changeEvent(QEvent* event) {
  // A button disabled under the pointer must not come back lit when enabled elsewhere.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) pointerOver_ = false;
  QAbstractButton::changeEvent(event);
}

void ImageButton::hideEvent(QHideEvent* event) {
  // Hidden under the pointer (its dialog closed by a click on it), the button hears of no leave;
  // it comes back unlit, and lights again only when the pointer enters it.
  pointerOver_ = false;
  keyLit_ = false;
  update();
  QAbstractButton::hideEvent(event);
}
