#pragma once

#include "game/game.h"
#include "game/gamehost.h"
#include "game/tongue.h"
#include "view/clockdriver.h"
#include "view/tilesheet.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class BoardSurface;
class FormPlacement;
class KeptSheet;
class THookHelpSystem;
class ImageButton;
class Music;
class QLabel;
class QTimer;
class RandomSource;
class SettingsStore;
class Sound;
class TickCounter;
class ToolBox;
class TYesNoDlg;

// The main window: owns the game, its clock and the tile sheet, plays through the program's
// sound and music, and routes the mouse and the toolbar to the rules. It is the rules' host:
// everything they draw, ask or play goes through here.
class Tmainform : public QWidget, public GameHost {
  Q_OBJECT

 public:
  // `sound` and `music` are the program's players, which this window sets from the stored
  // choices and writes back at the close. `random` and `ticks` replace the clock-seeded
  // generator and the system's millisecond counter (tests script them); null takes the real
  // ones.
  Tmainform(SettingsStore& store, Sound& sound, Music& music, RandomSource* random = nullptr,
            TickCounter* ticks = nullptr, QWidget* parent = nullptr);
  ~Tmainform() override;

  // --- the rules' host
  void DrawTile(int col, int row, int tile) override;
  void DrawTargetCell(int dx, int dy) override;
  void DrawCursorFrame(bool show) override;
  void DrawTimeBar() override;
  void Resize() override;
  void RepaintBox() override;
  void RepaintAll() override;
  void SetLevelCaption(const std::string& text) override;
  void SetScoreCaption(const std::string& text) override;
  void SetPauseEnabled(bool enabled) override;
  void SetClock(bool on) override;
  bool BoardVisible() override;
  void WaitEnded(std::uint32_t ms) override;
  void PlaySound(SoundId soundId) override;
  void KeepMusicPlaying() override;
  DialogResult Execute(MessageId messageId) override;
  void ShowHighscore(int score, bool showOnly) override;

  // --- handlers
  void MouseMove(int x, int y);
  void boxMouseDown(int x, int y);
  // The board without a mouse: the arrows move the frame a cell, Return or Space picks under
  // it, P pauses, F2 deals anew, F1 opens the rules. Answers whether the key is one of these.
  bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);
  // One tick of the game clock.
  void TimerTimer();
  void ExitBtnClick();
  // Opens the rules in the language of Tongue.
  void RulesBtnClick();
  // The hints of the seven buttons and the two toolbar words, in the language of Tongue.
  void ApplyLanguage();
  // The show handler: its steps run at the first showing only.
  void FormShow();
  // The first showing restores the stored placement before the window is made.
  void setVisible(bool visible) override;
  // The desktop session is ending: asks as for any close when the session allows it, and
  // answers whether the program may end. On yes the settings are written as at a close.
  bool SessionEnding(bool mayAsk);
  // The message dialog, made after this window; Execute answers Cancel until it is there.
  void SetYesNoDlg(TYesNoDlg* dialog) { yesNoDlg_ = dialog; }
  // True once the close handler has run: timer stopped, settings and placement written as one
  // change, tile sheet released.
  bool Closed() const { return closed_; }

  // --- the process-wide choices the dialogs change
  int Tongue() const { return tongue_; }
  void SetTongue(int tongue) { tongue_ = tongue; }
  // A new background shows at the next RepaintAll.
  int BackMode() const { return backMode_; }
  void SetBackMode(int backMode) { backMode_ = backMode; }

  // --- what the window owns: the rules with their GameState, the TileSheet, the periodic timer
  Game& GameCore() { return *game_; }
  TileSheet& Tiles() { return tileSheet_; }
  // The timer that wakes the game clock: active exactly while the clock runs.
  QTimer& Timer() { return clock_->Timer(); }
  ClockDriver& Clock() { return *clock_; }

  // --- the other windows, wired in by whoever creates them; each does nothing while unset.
  std::function<void(int score, bool showOnly)> ShowHighscoreHook;
  std::function<void()> OptionBtnHook;
  std::function<void()> InfoBtnHook;
  // Asks the language at the first showing; it sets Tongue through SetTongue.
  std::function<void()> TongueQuestionHook;

  BoardSurface* box = nullptr;
  ToolBox* toolBox = nullptr;
  ImageButton* StartBtn = nullptr;
  ImageButton* PauseBtn = nullptr;
  ImageButton* HighScoreBtn = nullptr;
  ImageButton* OptionBtn = nullptr;
  ImageButton* InfoBtn = nullptr;
  ImageButton* RulesBtn = nullptr;
  ImageButton* ExitBtn = nullptr;
  QLabel* LevLabel = nullptr;
  QLabel* ScoLabel = nullptr;
  QLabel* LevelLabel = nullptr;
  QLabel* ScoreLabel = nullptr;

  static constexpr int kClientWidth = 701;
  static constexpr int kClientHeight = 462;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateComponents();
  void PlaceSurfaces();
  void PlaceRightButtons();
  // Hands the present pictures and choices to the two surfaces before they paint.
  void SyncSurfaces();
  // The close handler: runs once the close request was answered yes.
  void Leave();

  SettingsStore& store_;
  std::unique_ptr<THookHelpSystem> helpHook_;
  std::unique_ptr<FormPlacement> placement_;
  std::unique_ptr<RandomSource> ownRandom_;
  RandomSource* random_ = nullptr;
  std::unique_ptr<TickCounter> ownTicks_;
  TickCounter* ticks_ = nullptr;
  std::unique_ptr<Game> game_;
  // Goes before the game it ticks.
  std::unique_ptr<ClockDriver> clock_;
  Sound& sound_;
  Music& music_;
  TileSheet tileSheet_;
  // The sheets the window opens with, for the next start.
  std::unique_ptr<KeptSheet> keptSheet_;
  QImage backdrop_;
  // Gives back the sheets of other sizes once the window has stopped changing size.
  QTimer* trimTimer_ = nullptr;
  TYesNoDlg* yesNoDlg_ = nullptr;
  int tongue_ = kTongueUnchosen;
  int backMode_ = 0;
  bool firstShowPending_ = true;
  // The first showing asks the language before the window is on the screen.
  bool askingFirstQuestion_ = false;
  bool closed_ = false;
};
