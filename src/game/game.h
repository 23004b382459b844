#pragma once

#include <array>
#include <cstdint>

#include "gamehost.h"
#include "gamestate.h"
#include "randomsource.h"
#include "tickcounter.h"

// The rules of play. Owns the GameState and TileOrder and runs every sequence in its designed
// order; everything outside the rules goes through the host.
class Game {
 public:
  Game(GameHost& host, RandomSource& random, TickCounter& ticks);

  GameState& State() { return state_; }
  const GameState& State() const { return state_; }
  const std::array<std::int32_t, kTileKinds>& TileOrder() const { return tileOrder_; }

  // Ticks between two decrements of TimeLeft at a level; never below 1.
  static int TickPeriod(int level);

  void NewGame();
  void StartBtnClick();
  void UpdateLabels();
  void Delay(int ms);
  void NewTarget();
  int LevelTile();
  void CompleteLevel();
  void GrowBoard();
  // A press on the board surface at pixel (x, y); every mouse button picks alike.
  void boxMouseDown(int x, int y);
  // The pointer is over board cell (col, row): the cursor frame follows, held one cell inside.
  void MoveFrame(int col, int row);
  // A press on the centre cell of the frame, in the same pixels the board is laid out in: the
  // keyboard's pick, which must not differ from the mouse's in anything.
  void PickUnderFrame();
  void TimerTimer();
  // How many of the coming ticks, from the next one on, only count, up to `limit`: they draw
  // nothing, change neither the points nor the game's course, and so may come late, together.
  // Music is the clock's own concern.
  int QuietTicks(int limit) const;
  // Whether the game takes ticks, presses and frame moves now: it takes none while it is over
  // or paused.
  bool InPlay() const { return state_.GameMode != Mode::Over && state_.GameMode != Mode::Paused; }
  void TimeOut();
  void PauseBtnClick();
  // The high-score list from the toolbar, shown only.
  void HighScoreBtnClick();
  // The window is asked to close: asks, and answers whether it may close.
  bool CloseQuery();

 private:
  // Every message dialog and high-score dialog goes through these two, so the rules always know
  // which one is showing and never open a dialog that is already open.
  DialogResult AskMessage(MessageId messageId, bool runDueTimeOut = true);
  void OfferHighscore(bool showOnly);
  // A time-out that fell due under an open dialog runs once no dialog is showing any more.
  void RunDueTimeOut();
  bool DialogShowing() const { return messageShowing_ || highscoreShowing_; }
  bool FrameOnBoard() const;
  bool PickIsCorrect() const;
  void RedealBlock();
  void AddToScore(std::int64_t points);

  GameHost& host_;
  RandomSource& random_;
  TickCounter& ticks_;
  GameState state_;
  std::array<std::int32_t, kTileKinds> tileOrder_{};
  bool messageShowing_ = false;
  bool highscoreShowing_ = false;
  bool timeOutDue_ = false;
  // Counts the games dealt, so a due time-out knows whether its game is still the one on the board.
  std::uint64_t gameNumber_ = 0;
  std::uint64_t timeOutGame_ = 0;
};
