#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// A panel filled with a tiled picture and edged like the game's dialogs: a raised outer bevel,
// a black border inside it and a lowered inner bevel; the picture shows within.
class PicturePanel : public QWidget {
  Q_OBJECT

 public:
  explicit PicturePanel(QWidget* parent = nullptr);

  void SetPicture(const QPixmap& picture);
  // Widths in pixels; 0 leaves that part out.
  void SetEdge(int outerBevel, int border, int innerBevel);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
  int outerBevel_ = 2;
  int border_ = 3;
  int innerBevel_ = 0;
};
