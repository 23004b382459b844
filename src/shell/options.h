#pragma once

#include "shell/dialogframe.h"

#include <functional>

class ImageButton;
class Music;
class PicturePanel;
class QLabel;
class Sound;

// The options: language, sound effects, music and the background, each a button with a line
// that tells its state. Every change takes effect at once and stays in memory; the main window
// writes the settings when it closes.
class TOptionDlg : public DialogFrame {
  Q_OBJECT

 public:
  // tongue and backMode are the process's values, changed in place. applyLanguage sets the main
  // window's texts; repaintMainWindow repaints the whole main window at once.
  TOptionDlg(QWidget* mainWindow, int& tongue, int& backMode, Sound& sound, Music& music,
             std::function<void()> applyLanguage, std::function<void()> repaintMainWindow);

  // Texts set, then shown modally; returns when it is closed.
  void ShowModal();
  void UpdateTexts();

  void TongueBtnClick();
  void SoundBtnClick();
  void MusicBtnClick();
  void BackBtnClick();

  PicturePanel* p7 = nullptr;
  QLabel* OptLabel = nullptr;
  ImageButton* TongueBtn = nullptr;
  QLabel* TongueLabel = nullptr;
  ImageButton* SoundBtn = nullptr;
  QLabel* SoundLabel = nullptr;
  ImageButton* MusicBtn = nullptr;
  QLabel* MusicLabel = nullptr;
  ImageButton* BackBtn = nullptr;
  QLabel* BackLabel = nullptr;

 private:
  int& tongue_;
  int& backMode_;
  Sound& sound_;
  Music& music_;
  std::function<void()> applyLanguage_;
  std::function<void()> repaintMainWindow_;
};
