#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// The toolbar strip `ToolBox` along the top of the main window: darker pieces of the present
// background laid side by side. The buttons and labels are its children and show over it.
class ToolBox : public QWidget {
  Q_OBJECT

 public:
  explicit ToolBox(QWidget* parent = nullptr);

  void SetBackdrop(const QImage& backdropSheet) { backdrop_ = backdropSheet; }
  void SetBackMode(int backMode) { backMode_ = backMode; }
  // Runs at the end of every paint of the strip (the labels are brought up to date there).
  std::function<void()> AfterPaint;

  static constexpr int kHeight = 57;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage backdrop_;
  int backMode_ = 0;
};
