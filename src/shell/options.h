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
  // What the options read and change on the main window. The four values are required; the
  // two actions may be left empty.
  struct Hooks {
    std::function<int()> Tongue;
    std::function<void(int)> SetTongue;
    std::function<int()> BackMode;
    std::function<void(int)> SetBackMode;
    // Sets the main window's hints and toolbar words from Tongue.
    std::function<void()> ApplyLanguage;
    // Repaints the whole main window at once, in the present background.
    std::function<void()> RepaintAll;
  };

  TOptionDlg(QWidget* mainWindow, Hooks hooks, Sound& sound, Music& music);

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
  Hooks hooks_;
  Sound& sound_;
  Music& music_;
};
