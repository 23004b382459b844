#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/gamehost.h"
#include "game/gamestate.h"

// A GameHost that writes every call as one short line, e.g. "DrawTile 3 4 17", "Execute 8",
// "Clock off", "ShowHighscore 40 entry". With a GameState attached, the cursor frame lines also
// say where the frame stands: "DrawCursorFrame show 4 5".
class RecordingHost : public GameHost {
 public:
  void AttachState(const GameState* state) { state_ = state; }

  std::vector<std::string>& Log() { return log_; }
  // The lines so far, and a fresh log from here on.
  std::vector<std::string> Take();
  // How many lines start with `prefix`.
  int Count(const std::string& prefix) const;

  // Answers of the message dialog in order; once they run out every call gets DefaultAnswer.
  std::deque<DialogResult> Answers;
  DialogResult DefaultAnswer = DialogResult::Yes;

  // Run while the dialog is showing, after its line is logged (a tick, a click, ...).
  std::function<void(MessageId messageId)> OnExecute;
  std::function<void(int score, bool showOnly)> OnShowHighscore;
  // Run inside Resize, e.g. to lay the board out.
  std::function<void()> OnResize;

  // Counts calls that opened a dialog while the same dialog was already showing.
  int DialogsOpenedTwice = 0;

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
  void PlaySound(SoundId soundId) override;
  void KeepMusicPlaying() override;
  DialogResult Execute(MessageId messageId) override;
  void ShowHighscore(int score, bool showOnly) override;

 private:
  void Add(std::string line) { log_.push_back(std::move(line)); }

  const GameState* state_ = nullptr;
  std::vector<std::string> log_;
  bool messageShowing_ = false;
  bool highscoreShowing_ = false;
};
