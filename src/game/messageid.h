#pragma once

// The fixed texts of the message dialog, by their numbers. 10 and 11 were never given a text.
enum class MessageId : int {
  LevelDone = 1,
  GiveUpLevel = 2,
  ReallyGo = 3,
  GiveUpGame = 4,
  TooSlow = 5,
  AllLevelsSolved = 6,
  GameOver = 7,
  NextLevel = 8,
  Lost = 9,
  Paused = 12,
  RepeatLevel = 13,
  ContinueWithNextLevel = 14,
  // Notices of a save that failed; the dialog names the file beneath the text.
  ScoresNotSaved = 20,
  SettingsNotSaved = 21,
  SettingsUnreadable = 22,
};
