#pragma once

#include "view/activateddialog.h"

#include <QDialog>
#include <QRect>

#include <functional>

class ImageButton;
class PicturePanel;
class RaisedLabel;

// The frame the options and the info dialog share: a borderless window of 497 x 416 pixels,
// the background picture with its black bevelled edge, the logo, the program name and version
// written upwards, and the tick button that closes it; Return, keypad Enter and Escape close it
// too. Each showing places it over the main window, but only while that window is visible.
class DialogFrame : public ActivatedDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 497;
  static constexpr int kHeight = 416;

  // The program name's box and character height differ between the two dialogs.
  // tongue tells the present language whenever the texts are set.
  DialogFrame(QWidget* mainWindow, std::function<int()> tongue, const QRect& progLabelGeometry,
              int progLabelPixelHeight);

  PicturePanel* Background = nullptr;
  RaisedLabel* ProgLabel = nullptr;
  RaisedLabel* VersionLabel = nullptr;
  ImageButton* OKBtn = nullptr;

  void exitClick();

 protected:
  // Program name, version and the close button's hint in the present language.
  void SetFrameTexts();
  void FormActivate() override;
  void keyPressEvent(QKeyEvent* event) override;

  QWidget* mainWindow_;

 private:
  std::function<int()> frameTongue_;
};
