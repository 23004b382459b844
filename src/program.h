#pragma once

#include "shell/settingsstore.h"

#include <memory>

class Music;
class Sound;
class TChiffre;
class RandomSource;
class THighscoreDlg;
class TInfoDlg;
class TOptionDlg;
class TTongueDlg;
class TYesNoDlg;
class TickCounter;
class Tmainform;

// The program's windows, made in their fixed order when the process starts, all hidden but
// the main window, and destroyed in the reverse order, the main window last. The services some
// of them share (sound, music, the score scrambler) are the program's, made before the windows
// and handed to the ones that use them.
class Program {
 public:
  // `random` and `ticks` replace the clock-seeded generator and the system's counter (tests).
  explicit Program(SettingsStore& store, RandomSource* random = nullptr,
                   TickCounter* ticks = nullptr);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The main window's one showing: its stored place, its show handler and the opening
  // flourish from the mouse pointer.
  void Show();

  Tmainform& MainForm() { return *mainform_; }
  TYesNoDlg& YesNoDlg() { return *yesNoDlg_; }
  TTongueDlg& TongueDlg() { return *tongueDlg_; }
  TInfoDlg& InfoDlg() { return *infoDlg_; }
  TOptionDlg& OptionDlg() { return *optionDlg_; }
  THighscoreDlg& HighscoreDlg() { return *highscoreDlg_; }
  Sound& Sounds() { return *sound_; }
  Music& MusicPlayer() { return *music_; }
  const TChiffre& Chiffre() const { return *chiffre_; }

 private:
  void Wire();
  // The first save of a run that fails is told; later ones would only repeat it.
  void TellSaveFailed(SavedData what, SaveFailure why);

  SettingsStore& store_;
  bool saveFailureTold_ = false;

  // Declared in the order of creation, so they go in the reverse order.
  std::unique_ptr<Sound> sound_;
  std::unique_ptr<Music> music_;
  std::unique_ptr<TChiffre> chiffre_;
  std::unique_ptr<Tmainform> mainform_;
  std::unique_ptr<TYesNoDlg> yesNoDlg_;
  std::unique_ptr<TTongueDlg> tongueDlg_;
  std::unique_ptr<TInfoDlg> infoDlg_;
  std::unique_ptr<TOptionDlg> optionDlg_;
  std::unique_ptr<THighscoreDlg> highscoreDlg_;
};
