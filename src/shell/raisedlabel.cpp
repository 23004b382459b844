#include "shell/raisedlabel.h"

#include <QFont>
#include <QPainter>

RaisedLabel::RaisedLabel(QWidget* parent, int pixelHeight, bool bold) : QWidget(parent) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  setFont(font);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RaisedLabel::SetText(const QString& text) {
  text_ = text;
  update();
}

void RaisedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  // Turned a quarter to the left, the box's height becomes the run of the text and its left
  // side becomes the top of the letters. The light and shadow copies need room on both sides.
  const QRect textBox(depth_, depth_, height() - 2 * depth_, width() - 2 * depth_);
  const auto drawAt = [&](int dx, int dy, const QColor& colour) {
    painter.save();
    painter.translate(dx, height() + dy);
    painter.rotate(-90);
    painter.setPen(colour);
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignTop, text_);
    painter.restore();
  };
  drawAt(-depth_, -depth_, light_);
  drawAt(depth_, depth_, shadow_);
  drawAt(0, 0, colour_);
}
