#pragma once

#include <cstdint>
#include <string>

#include "messageid.h"
#include "soundid.h"

// How a modal dialog ended: its own yes or no, or closed some other way.
enum class DialogResult { Yes, No, Cancel };

// Everything the rules need from the window around them. The rules call these in the middle of
// their sequences; each drawing call must be on screen before it returns.
class GameHost {
 public:
  virtual ~GameHost() = default;

  virtual void DrawTile(int col, int row, int tile) = 0;
  virtual void DrawTargetCell(int dx, int dy) = 0;
  virtual void DrawCursorFrame(bool show) = 0;
  virtual void DrawTimeBar() = 0;
  // Lays the board out for its present size, renders the tile sheet at the new cell size and
  // repaints the whole window before returning.
  virtual void Resize() = 0;
  // Repaints the board surface now (a full Paint from the state).
  virtual void RepaintBox() = 0;
  // Repaints the whole window now: toolbar strip and board surface.
  virtual void RepaintAll() = 0;

  virtual void SetLevelCaption(const std::string& text) = 0;
  virtual void SetScoreCaption(const std::string& text) = 0;
  virtual void SetPauseEnabled(bool enabled) = 0;
  // Switches the 10 ms game clock on or off.
  virtual void SetClock(bool on) = 0;
  // Whether anyone can see the board; an animation nobody sees is not paced.
  virtual bool BoardVisible() { return true; }
  // A blocking wait of `ms` milliseconds has just ended: no tick ran during it, and the game is
  // not charged for the time.
  virtual void WaitEnded(std::uint32_t ms) { (void)ms; }

  virtual void PlaySound(SoundId soundId) = 0;
  virtual void KeepMusicPlaying() = 0;

  // The message dialog, shown modally; returns when it has closed.
  virtual DialogResult Execute(MessageId messageId) = 0;
  // The high-score dialog, shown modally (or not at all in entry mode when the score does not
  // qualify); returns when it has closed.
  virtual void ShowHighscore(int score, bool showOnly) = 0;
};
