// The dialogs together with the real main window, wired as the program wires them.
#include "mainform.h"
#include "program.h"
#include "scores/chiffre.h"
#include "scores/highscoredlg.h"
#include "scores/yesno.h"
#include "shell/programfolder.h"
#include "shell/tongdlg.h"
#include "support/faketicks.h"
#include "support/lonemainform.h"
#include "support/memorystore.h"
#include "support/scriptedrandom.h"
#include "view/imagebutton.h"
#include "view/music.h"
#include "view/sound.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(HighscoreTimeOutTest, TimeRunningOutUnderTheListWaitsThenOffersTheScore) {
  MemoryStore store;
  store.Put(kCommonSection, "tongue", "0");
  ScriptedRandom random;
  FakeTicks ticks;
  Program program(store, &random, &ticks);
  Tmainform& form = program.MainForm();
  THighscoreDlg& list = program.HighscoreDlg();
  TYesNoDlg& message = program.YesNoDlg();
  const TChiffre& chiffre = program.Chiffre();
  form.show();

  GameState& state = form.GameCore().State();
  state.GameMode = Mode::Running;
  state.Score = 321;
  state.TimeLeft = 0.001f;

  // Answers whichever dialog is up, and notes what it was.
  std::vector<std::string> seen;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    if (message.isVisible()) {
      seen.push_back("message " + std::to_string(static_cast<int>(message.ShownMessage())));
      message.ByesClick();
    } else if (list.isVisible() && list.Edit1->isVisible()) {
      seen.push_back("entry at " + std::to_string(list.NewRow().value_or(-1)) + " " +
                     list.sco[0]->text().toStdString());
      list.OkBtn->click();
    } else if (list.isVisible()) {
      seen.push_back("list");
      // The clock runs out under the list; nothing may open over it.
      for (int tick = 0; tick < 100; ++tick) form.TimerTimer();
      seen.push_back(state.GameMode == Mode::Over ? "over" : "still running");
      if (message.isVisible()) seen.push_back("notice over the list");
      list.OkBtn->click();
    }
  });
  answerer.start(5);

  form.HighScoreBtn->click();
  answerer.stop();

  const std::vector<std::string> expected{"list", "still running", "message 7", "entry at 0 321"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(state.GameMode, Mode::Over);
  EXPECT_EQ(chiffre.Decode(store.Value(kCommonSection, "hs0").value_or("")), "321,Mr.Quibble");
}

// Nothing stored yet: the question comes alone, before the main window shows, and the main
// window speaks the chosen language once it does.
TEST(TongueQuestionTest, FirstShowingAsksBeforeTheWindowIsVisible) {
  struct Case {
    bool german;
    int tongue;
    QString scoreWord;
  };
  for (const Case& c : {Case{true, 1, "Punkte:"}, Case{false, 0, "Score:"}}) {
    LoneMainform lone;
    Tmainform& form = lone.form;
    TTongueDlg question([&form](int tongue) { form.SetTongue(tongue); });
    bool mainVisibleDuringQuestion = true;
    form.TongueQuestionHook = [&] {
      QTimer::singleShot(0, &question, [&] {
        // The widget counts as shown from its show handler on; the screen's window does not yet.
        mainVisibleDuringQuestion =
            form.windowHandle() != nullptr && form.windowHandle()->isVisible();
        (c.german ? question.GermanBtn : question.EnglishBtn)->click();
      });
      question.exec();
    };
    form.show();
    EXPECT_FALSE(mainVisibleDuringQuestion);
    EXPECT_TRUE(form.windowHandle()->isVisible());
    EXPECT_EQ(form.Tongue(), c.tongue);
    EXPECT_EQ(form.ScoLabel->text(), c.scoreWord);
  }
}

}  // namespace
