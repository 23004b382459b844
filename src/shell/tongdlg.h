#pragma once

#include <QDialog>

#include <functional>

class ImageButton;
class PicturePanel;
class QLabel;

// The language question of the first start: two flags, one line in each language. A flag, its
// line of text, D or E, or an arrow to light a flag and Return answer it; nothing else does,
// Escape included. It gives nothing back; the caller looks at Tongue afterwards, which stays -1
// when the window was closed without a choice.
class TTongueDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 408;
  static constexpr int kHeight = 162;

  // setTongue receives 1 for German, 0 for English; it is not called without a choice.
  explicit TTongueDlg(std::function<void(int)> setTongue, QWidget* parent = nullptr);

  void GermanBtnClick();
  void EnglishBtnClick();

  // The flag lit by the arrows, which Return answers; none until an arrow is pressed.
  ImageButton* KeyChoice() const { return keyChoice_; }

  PicturePanel* p10 = nullptr;
  ImageButton* GermanBtn = nullptr;
  ImageButton* EnglishBtn = nullptr;
  QLabel* TongueLabel = nullptr;
  QLabel* Label1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ChooseByKey(ImageButton* flag);

  std::function<void(int)> setTongue_;
  ImageButton* keyChoice_ = nullptr;
  // The line of text a press began on; the release answers only over that same line.
  QLabel* pressedLine_ = nullptr;
};
