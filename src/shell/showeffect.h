#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QTimer>
#include <QWidget>

// The opening flourish: 40 dotted rectangles grow in equal steps from a point (the mouse
// pointer) to the window's outer rectangle, then go again in the same order. Drawn on a
// frameless, input-transparent window shaped to the rectangles' outlines, in the inverted
// colours of the screen beneath, so it works without a compositor and never takes a click.
class ShowEffect : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSteps = 40;
  static constexpr int kDurationMs = 330;

  // The rectangle of step k (1..kSteps) between the point `from` and the rectangle `to`.
  static QRect StepRect(QPoint from, const QRect& to, int step);
  // How many rectangles have been drawn, and how many of them erased again, after `elapsedMs`.
  struct Progress {
    int Drawn = 0;
    int Erased = 0;
  };
  static Progress ProgressAt(qint64 elapsedMs);
  // The window's shape for `progress`: the dotted outlines of the rectangles drawn and not yet
  // erased, in coordinates relative to `origin`.
  static QRegion Shape(QPoint from, const QRect& to, QPoint origin, Progress progress);

  // Starts the effect and returns at once; the widget deletes itself when done.
  static ShowEffect* Start(QPoint from, const QRect& to);

 signals:
  void Finished();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ShowEffect(QPoint from, const QRect& to);
  void Step();
  void ApplyShape();

  QPoint from_;
  QRect to_;
  QRect area_;
  QImage inverted_;
  QElapsedTimer clock_;
  QTimer frames_;
  Progress progress_;
};
