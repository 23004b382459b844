#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// Text written upwards (turned a quarter to the left), standing out from the dialog's picture in
// a raised style: a light copy up and to the left, a shadow copy down and to the right, the text
// itself on top. The text starts at the bottom of the box and hugs its left side.
class RaisedLabel : public QWidget {
  Q_OBJECT

 public:
  RaisedLabel(QWidget* parent, int pixelHeight, bool bold);

  void SetText(const QString& text);
  QString Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  int depth_ = 2;
  QColor light_ = Qt::black;
  QColor shadow_ = Qt::black;
  QColor colour_ = Qt::white;
};
