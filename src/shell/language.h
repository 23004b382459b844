#pragma once

#include "game/tongue.h"

#include <QString>

#include <array>

// A character key as the dialogs take it: 13 is Enter, others are the character's code.
inline constexpr int kEnterKey = 13;
// Enter, and the first letter of yes in either language, answer yes wherever a dialog asks.
inline constexpr std::array<int, 5> kYesKeys{kEnterKey, 'J', 'j', 'Y', 'y'};
inline bool IsYesKey(int key) {
  for (int yes : kYesKeys) {
    if (key == yes) return true;
  }
  return false;
}

// The texts ApplyLanguage puts on the main window: the seven toolbar hints and the two words
// before the level and the score.
struct ToolbarTexts {
  QString StartHint;
  QString HighScoreHint;
  QString PauseHint;
  QString RulesHint;
  QString OptionHint;
  QString ExitHint;
  QString InfoHint;
  QString ScoreWord;
  QString LevelWord;
};

ToolbarTexts ToolbarTextsFor(int tongue);
