/*
 * Picks the main window's toolbar hints and its score and level words for a language: German
 * wherever IsGerman says so, English for every other tongue value.
 */
#include "shell/language.h"

ToolbarTexts ToolbarTextsFor(int tongue) {
  if (IsGerman(tongue)) {
    return {QStringLiteral("Ich möchte eine neue Auslage."),
            QStringLiteral("Wer sind die Besten?"),
            QStringLiteral("Ich brauch eine kurze Pause."),
            QStringLiteral("Worum geht's da eigentlich?"),
            QStringLiteral("Ich möchte die Einstellungen ändern."),
            QStringLiteral("Ich hab genug!"),
            QStringLiteral("Wer hat diese Spiele nur verbrochen?"),
            QStringLiteral("Punkte:"),
            QStringLiteral("Stufe:")};
  }
  // The braces fill ToolbarTexts in its declaration order, from StartHint to LevelWord, so a new
  // field needs its text at the same place in both lists.
  return {QStringLiteral("I want an new \"tableau\"."),
          QStringLiteral("Who are the best?"),
          QStringLiteral("I need a break."),
          QStringLiteral("What's to do here?"),
          QStringLiteral(" I want to change the options."),
          QStringLiteral("I have enough!"),
          QStringLiteral("Who did these BLUVANE?"),
          QStringLiteral("Score:"),
          QStringLiteral("Level:")};
}
