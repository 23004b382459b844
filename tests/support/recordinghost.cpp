/*
 * Turns each GameHost call into one text line in log_, which tests read back through Take and
 * Count. The two dialog calls also run the test's hooks while marked as showing, and Execute hands
 * out queued answers.
 */
#include "recordinghost.h"

#include <utility>

// std::exchange returns the whole log and leaves log_ empty, so a later Take sees only lines added
// since.
std::vector<std::string> RecordingHost::Take() { return std::exchange(log_, {}); }

int RecordingHost::Count(const std::string& prefix) const {
  int count = 0;
  // rfind(prefix, 0) can only match at position 0, so this is a starts-with test; an empty prefix
  // counts every line.
  for (const std::string& line : log_) count += line.rfind(prefix, 0) == 0 ? 1 : 0;
  return count;
}

void RecordingHost::DrawTile(int col, int row, int tile) {
  Add("DrawTile " + std::to_string(col) + " " + std::to_string(row) + " " + std::to_string(tile));
}

void RecordingHost::DrawTargetCell(int dx, int dy) {
  Add("DrawTargetCell " + std::to_string(dx) + " " + std::to_string(dy));
}

void RecordingHost::DrawCursorFrame(bool show) {
  std::string line = show ? "DrawCursorFrame show" : "DrawCursorFrame hide";
  if (state_ != nullptr)
    line += " " + std::to_string(state_->CursorX) + " " + std::to_string(state_->CursorY);
  Add(std::move(line));
}

void RecordingHost::DrawTimeBar() { Add("DrawTimeBar"); }

void RecordingHost::Resize() {
  Add("Resize");
  if (OnResize) OnResize();
}

void RecordingHost::RepaintBox() { Add("RepaintBox"); }
void RecordingHost::RepaintAll() { Add("RepaintAll"); }
void RecordingHost::SetLevelCaption(const std::string& text) { Add("LevelCaption " + text); }
void RecordingHost::SetScoreCaption(const std::string& text) { Add("ScoreCaption " + text); }
void RecordingHost::SetPauseEnabled(bool enabled) {
  Add(enabled ? "PauseEnabled on" : "PauseEnabled off");
}
void RecordingHost::SetClock(bool on) { Add(on ? "Clock on" : "Clock off"); }
void RecordingHost::PlaySound(SoundId soundId) {
  Add("PlaySound " + std::to_string(static_cast<int>(soundId)));
}
void RecordingHost::KeepMusicPlaying() { Add("KeepMusicPlaying"); }

DialogResult RecordingHost::Execute(MessageId messageId) {
  Add("Execute " + std::to_string(static_cast<int>(messageId)));
  // A call made from inside an OnExecute hook finds messageShowing_ still set and is counted;
  // restoring wasShowing afterwards lets nested calls unwind to the outer state.
  if (messageShowing_) ++DialogsOpenedTwice;
  const bool wasShowing = std::exchange(messageShowing_, true);
  if (OnExecute) OnExecute(messageId);
  messageShowing_ = wasShowing;
  // Answers are used front first; e.g. with {No} queued, the first call returns No and every later
  // call DefaultAnswer.
  if (Answers.empty()) return DefaultAnswer;
  const DialogResult answer = Answers.front();
  Answers.pop_front();
  return answer;
}

void RecordingHost::ShowHighscore(int score, bool showOnly) {
  Add("ShowHighscore " + std::to_string(score) + (showOnly ? " show" : " entry"));
  if (highscoreShowing_) ++DialogsOpenedTwice;
  const bool wasShowing = std::exchange(highscoreShowing_, true);
  if (OnShowHighscore) OnShowHighscore(score, showOnly);
  highscoreShowing_ = wasShowing;
}
