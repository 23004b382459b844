#pragma once

#include <QString>

// German exactly when Tongue is 1; every other value, the unchosen -1 included, is English.
inline bool IsGerman(int tongue) { return tongue == 1; }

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
