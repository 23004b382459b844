// The whole program as the process builds it: its windows, the close question, the end of a
// desktop session, the rules, and what is left in the store when it is gone.
#include "program.h"

#include "mainform.h"
#include "support/dialoghelper.h"
#include "scores/highscoredlg.h"
#include "scores/yesno.h"
#include "shell/dlgres.h"
#include "shell/hh_funcs.h"
#include "shell/helpwindow.h"
#include "shell/infodlg.h"
#include "shell/options.h"
#include "shell/tongdlg.h"
#include "support/faketicks.h"
#include "support/memorystore.h"
#include "support/programfixture.h"
#include "support/scriptedrandom.h"
#include "view/imagebutton.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The four settings every accepted close writes, in the order it writes them.
const std::vector<std::string> kSettingsWritten{"sound", "music", "tongue", "backmode"};

// Keeps only the four setting keys, in the order they were written, so window placement and
// highscore writes don't affect the comparison.
std::vector<std::string> SettingsKeysWritten(const MemoryStore& store) {
  std::vector<std::string> keys;
  for (const MemoryStore::Write& write : store.Writes()) {
    if (write.Key == "sound" || write.Key == "music" || write.Key == "tongue" ||
        write.Key == "backmode") {
      keys.push_back(write.Key);
    }
  }
  return keys;
}

class ProgramTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // Writes made while the program started are dropped, so each test sees only its own.
    store.ClearWrites();
  }
};

TEST_F(ProgramTest, CloseQuestionDecidesWhetherTheWindowClosesAndWhatIsKept) {
  struct Case {
    const char* name;
    Mode mode;
    int score;
    Qt::Key answer;  // J yes, N no, Escape closes it another way (counts as no)
    MessageId asked;
    bool closes;
    bool entryOffered;
  };
  const Case cases[] = {
      {"dealt, yes", Mode::Dealt, 0, Qt::Key_J, MessageId::ReallyGo, true, false},
      {"dealt, no", Mode::Dealt, 0, Qt::Key_N, MessageId::ReallyGo, false, false},
      {"over, yes", Mode::Over, 50, Qt::Key_J, MessageId::ReallyGo, true, false},
      {"running, yes, score", Mode::Running, 50, Qt::Key_J, MessageId::GiveUpGame, true, true},
      {"running, yes, no score", Mode::Running, 0, Qt::Key_J, MessageId::GiveUpGame, true, false},
      {"running, no", Mode::Running, 50, Qt::Key_N, MessageId::GiveUpGame, false, false},
      {"running, escape", Mode::Running, 50, Qt::Key_Escape, MessageId::GiveUpGame, false, false},
  };
  for (const Case& c : cases) {
    // Reruns the fixture so each case starts with a fresh program, store and window.
    SetUp();
    GameState& state = form->GameCore().State();
    state.GameMode = c.mode;
    state.Score = c.score;
    MessageId asked{};
    bool entryOffered = false;
    WhenModalShows([&](QWidget* dialog) {
      asked = program->YesNoDlg().ShownMessage();
      // The entry dialog comes after the yes, so its handler is registered from inside the first
      // one.
      if (c.entryOffered) {
        // The entry dialog follows the yes; it is confirmed with the name it offers.
        WhenModalShows([&](QWidget*) {
          THighscoreDlg& list = program->HighscoreDlg();
          // The entry is offered only if the list is visible with its name field shown.
          entryOffered = list.isVisible() && list.Edit1->isVisible();
          list.OkBtn->click();
        });
      }
      QTest::keyClick(dialog, c.answer);
    });
    form->ExitBtn->click();
    EXPECT_EQ(asked, c.asked) << c.name;
    EXPECT_EQ(!form->isVisible(), c.closes) << c.name;
    EXPECT_EQ(entryOffered, c.entryOffered) << c.name;
    // A refused close writes none of the settings.
    EXPECT_EQ(SettingsKeysWritten(store), c.closes ? kSettingsWritten : std::vector<std::string>())
        << c.name;
    // An accepted close of a running game ends it; every other case leaves the mode as it was.
    EXPECT_EQ(state.GameMode, c.closes && c.mode == Mode::Running ? Mode::Over : c.mode) << c.name;
    bool listStored = false;
    // An hs0 write shows the highscore list was stored after the entry.
    for (const MemoryStore::Write& write : store.Writes()) listStored |= write.Key == "hs0";
    EXPECT_EQ(listStored, c.entryOffered) << c.name;
  }
}

TEST_F(ProgramTest, EndOfTheDesktopSessionAsksAndKeepsTheSettingsOnYes) {
  // A yes lets the session end; this run's settings are written all the same.
  form->SetBackMode(4);
  WhenModalShows([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_J); });
  // With true the close question is asked, and a yes lets the session end.
  EXPECT_TRUE(form->SessionEnding(true));
  EXPECT_EQ(SettingsKeysWritten(store), kSettingsWritten);
  // The back mode changed during this run is the value written.
  EXPECT_EQ(store.Value(kCommonSection, "backmode"), "4");
  EXPECT_TRUE(form->Closed());
  EXPECT_FALSE(form->Timer().isActive());

  // The window closing afterwards asks nothing more.
  store.ClearWrites();
  // The window is already closed; closing it again asks nothing and writes nothing.
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(store.Writes().empty());
}

TEST_F(ProgramTest, EndOfTheDesktopSessionIsRefusedOnNoAndWritesNothing) {
  WhenModalShows([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_N); });
  // A no refuses the end of the session, and the clock keeps running.
  EXPECT_FALSE(form->SessionEnding(true));
  EXPECT_TRUE(store.Writes().empty());
  EXPECT_FALSE(form->Closed());
  EXPECT_TRUE(form->Timer().isActive());
}

TEST_F(ProgramTest, EndOfTheDesktopSessionWithoutLeaveToAskStillKeepsTheSettings) {
  // With false nothing is asked, and the settings are still written.
  EXPECT_TRUE(form->SessionEnding(false));
  EXPECT_EQ(SettingsKeysWritten(store), kSettingsWritten);
}

TEST_F(ProgramTest, AnEndOfTheSessionUnderTheCloseQuestionLeavesOnce) {
  // A stop signal ends the session while the question waits; the answer that follows, yes or
  // no, changes nothing more.
  for (const Qt::Key answer : {Qt::Key_J, Qt::Key_N}) {
    SetUp();
    WhenModalShows([&](QWidget* dialog) {
      // The session ends while the close question is still open.
      EXPECT_TRUE(form->SessionEnding(false));
      QTest::keyClick(dialog, answer);
    });
    form->ExitBtn->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(SettingsKeysWritten(store), kSettingsWritten);
    // Exactly one change reaches the store, whichever answer follows.
    EXPECT_EQ(store.Changes().size(), 1u);
  }
}

TEST(ProgramLifeTest, WindowsGoInReverseOrderAndThePlacementIsKept) {
  MemoryStore store;
  store.Put(kCommonSection, "tongue", "1");
  store.Put(kCommonSection, "MainFormColor", "old");
  ScriptedRandom random;
  FakeTicks ticks;
  std::vector<std::string> gone;
  {
    Program program(store, &random, &ticks);
    const std::pair<QObject*, const char*> windows[] = {
        {&program.MainForm(), "main"},     {&program.YesNoDlg(), "yesno"},
        {&program.TongueDlg(), "tongue"},  {&program.InfoDlg(), "info"},
        {&program.OptionDlg(), "options"}, {&program.HighscoreDlg(), "highscore"}};
    for (const auto& [window, name] : windows) {
      // Records each window's name as it is destroyed, to check the order of teardown.
      QObject::connect(window, &QObject::destroyed, [&gone, name = name] { gone.push_back(name); });
    }
    // Only the main window is ever shown by the start; the dialogs wait hidden.
    for (const auto& [window, name] : windows) {
      if (window != &program.MainForm()) {
        // Every dialog is still hidden after the program starts.
        EXPECT_FALSE(static_cast<QWidget*>(window)->isVisible()) << name;
      }
    }
    program.MainForm().move(30, 20);
  }
  const std::vector<std::string> order{"highscore", "options", "info", "tongue", "yesno", "main"};
  EXPECT_EQ(gone, order);
  // The stored placement carries the moved position 30, 20.
  EXPECT_TRUE(store.Value(kCommonSection, "MainForm").value_or("").starts_with("200,0,1,30,20,"));
  // The old colour key is removed when the program ends.
  EXPECT_FALSE(store.Contains(kCommonSection, "MainFormColor"));
}

TEST(ProgramLifeTest, AnEndDuringTheFirstLanguageQuestionKeepsTheSettingsAndTheOldPlace) {
  // The window is not on the screen yet: its rectangle is no place the player left it.
  for (const std::string placement : {"", "200,0,1,150,120,855,605"}) {
    SCOPED_TRACE(placement);
    MemoryStore store;
    if (!placement.empty()) store.Put(kCommonSection, "MainForm", placement);
    ScriptedRandom random;
    FakeTicks ticks;
    {
      Program program(store, &random, &ticks);
      Tmainform& form = program.MainForm();
      WhenModalShows([&](QWidget* question) {
        EXPECT_EQ(question, &program.TongueDlg());
        EXPECT_TRUE(form.SessionEnding(false));
        // Closes the language question without an answer.
        question->close();
      });
      form.show();
      EXPECT_TRUE(form.Closed());
    }
    // No language was chosen, so tongue is stored as -1.
    EXPECT_EQ(store.Value(kCommonSection, "tongue"), "-1");
    EXPECT_EQ(store.Value(kCommonSection, "sound"), "1");
    // The window was never shown, so any stored placement is left as it was.
    EXPECT_EQ(store.Value(kCommonSection, "MainForm").value_or(""), placement);
  }
}

TEST(ProgramLifeTest, RulesOpenInTheLanguageOfTongueAndCloseWithTheMainWindow) {
  // The help kit is started before the loop and ended after it, bracketing every help window the
  // program opens.
  HelpKitStart();
  ASSERT_TRUE(HelpInstalled());
  for (const char* tongue : {"1", "0"}) {
    MemoryStore store;
    store.Put(kCommonSection, "tongue", tongue);
    ScriptedRandom random;
    FakeTicks ticks;
    {
      Program program(store, &random, &ticks);
      program.MainForm().show();
      program.MainForm().RulesBtn->click();
      // One click opens one help window.
      ASSERT_EQ(HelpWindow::Windows().size(), 1) << tongue;
      HelpWindow* help = HelpWindow::Windows().front();
      EXPECT_TRUE(help->TopicShown()) << help->Problem().toStdString();
      // A second click brings the same window back rather than a new one.
      program.MainForm().RulesBtn->click();
      EXPECT_EQ(HelpWindow::Windows().size(), 1);
    }
    // Destroying the program closes the help window with it.
    EXPECT_TRUE(HelpWindow::Windows().isEmpty()) << tongue;
  }
  HelpKitEnd();
}

}  // namespace
