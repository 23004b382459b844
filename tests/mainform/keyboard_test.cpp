// The board played from the keyboard, with keys that go the way a player's keys go: into the
// main window's platform window, where a modal dialog blocks them.
#include "mainform.h"
#include "program.h"
#include "support/boardinput.h"
#include "support/dialoghelper.h"
#include "scores/chiffre.h"
#include "scores/highscoredlg.h"
#include "scores/yesno.h"
#include "shell/hh_funcs.h"
#include "shell/helpbrowser.h"
#include "shell/helpwindow.h"
#include "support/faketicks.h"
#include "support/memorystore.h"
#include "support/scriptedrandom.h"
#include "view/boardsurface.h"
#include "view/imagebutton.h"
#include "view/layout.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using CellPair = std::pair<int, int>;

// Where no dialog should come: a watcher that answers one if it does come all the same (so the
// test cannot hang), and a wait long enough for it to give up before the next step.
constexpr int kShortPolls = 20;
constexpr int kShortPollsWait = 300;

// One run of the program with a scripted generator and counter, so two runs can be compared.
struct GameRun {
  explicit GameRun(int tongue = 0) {
    store.Put(kCommonSection, "tongue", std::to_string(tongue));
    ticks.LogWaitsTo(&waits);
    program = std::make_unique<Program>(store, &random, &ticks);
    form = &program->MainForm();
    form->show();
    // The clock is real time; a tick between two steps would make the runs differ.
    form->Timer().stop();
  }

  GameState& State() { return form->GameCore().State(); }
  CellPair Cursor() { return {State().CursorX, State().CursorY}; }
  QPoint CellCentre(int col, int row) { return ::CellCentre(State(), col, row); }
  void MouseTo(int col, int row) { SendMouseMove(*form->box, CellCentre(col, row)); }
  void PressAt(QPoint at) { SendMousePress(*form->box, at); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form->windowHandle(), key, modifiers);
  }
  void Keys(std::initializer_list<Qt::Key> keys) {
    for (Qt::Key key : keys) Key(key);
  }
  bool BlockMatchesPattern(int cx, int cy) { return ::BlockMatchesPattern(State(), cx, cy); }

  MemoryStore store;
  ScriptedRandom random;
  FakeTicks ticks;
  std::vector<std::string> waits;
  std::unique_ptr<Program> program;
  Tmainform* form = nullptr;
};

// Everything a pick can change, as a player and the rules see it.
struct Outcome {
  GameState State;
  QImage Canvas;
  std::vector<std::string> Waits;
  std::vector<int> Draws;
  std::vector<MessageId> Messages;
  bool PauseEnabled = false;
  QString ScoreText;
  QString LevelText;
};

void ExpectSame(const Outcome& key, const Outcome& mouse) {
  const GameState& k = key.State;
  const GameState& m = mouse.State;
  EXPECT_EQ(k.GameMode, m.GameMode);
  EXPECT_EQ(k.Score, m.Score);
  EXPECT_EQ(k.Level, m.Level);
  EXPECT_EQ(k.TimeLeft, m.TimeLeft);
  EXPECT_EQ(k.ScoreFactor, m.ScoreFactor);
  EXPECT_EQ(k.Board, m.Board);
  EXPECT_EQ(k.TargetPattern, m.TargetPattern);
  EXPECT_EQ(std::make_pair(k.TargetX, k.TargetY), std::make_pair(m.TargetX, m.TargetY));
  EXPECT_EQ(std::make_pair(k.CursorX, k.CursorY), std::make_pair(m.CursorX, m.CursorY));
  EXPECT_EQ(std::make_pair(k.BoardWidth, k.CellSize), std::make_pair(m.BoardWidth, m.CellSize));
  EXPECT_TRUE(key.Canvas == mouse.Canvas) << "the board looks different";
  EXPECT_EQ(key.Waits, mouse.Waits);
  EXPECT_EQ(key.Draws, mouse.Draws);
  EXPECT_EQ(key.Messages, mouse.Messages);
  EXPECT_EQ(key.PauseEnabled, mouse.PauseEnabled);
  EXPECT_EQ(key.ScoreText, mouse.ScoreText);
  EXPECT_EQ(key.LevelText, mouse.LevelText);
}

TEST(KeyboardTest, ArrowsMoveTheFrameACellHeldOneCellInsideTheBoard) {
  GameRun run;
  ASSERT_EQ(run.State().BoardWidth, 8);
  ASSERT_EQ(run.Cursor(), CellPair(1, 1));
  struct Case {
    std::vector<Qt::Key> Keys;
    CellPair After;
  };
  const std::vector<Case> cases{
      {{Qt::Key_Right}, {2, 1}},
      {{Qt::Key_Down, Qt::Key_Down}, {2, 3}},
      {{Qt::Key_Left, Qt::Key_Up}, {1, 2}},
      // Against the edges the frame stays one cell inside, as over the outermost ring.
      {{Qt::Key_Left, Qt::Key_Up, Qt::Key_Up}, {1, 1}},
      {std::vector<Qt::Key>(9, Qt::Key_Right), {6, 1}},
      {std::vector<Qt::Key>(9, Qt::Key_Down), {6, 6}},
  };
  for (const Case& c : cases) {
    for (Qt::Key key : c.Keys) run.Key(key);
    EXPECT_EQ(run.Cursor(), c.After) << c.Keys.size() << " keys";
  }
  // Keypad arrows and a held Shift move it alike.
  run.Key(Qt::Key_Left, Qt::KeypadModifier);
  run.Key(Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(run.Cursor(), CellPair(5, 5));
  // Ctrl and Alt combinations are the desktop's.
  run.Key(Qt::Key_Left, Qt::ControlModifier);
  run.Key(Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(run.Cursor(), CellPair(5, 5));
  // Moving does not start the game: only a press does.
  EXPECT_EQ(run.State().GameMode, Mode::Dealt);
  EXPECT_FALSE(run.form->PauseBtn->isEnabled());
}

TEST(KeyboardTest, AnArrowDrawsWhatTheMouseOverTheNextCellDraws) {
  // From the same frame, one run steps by keys and the other points at the same cells.
  GameRun byKey;
  GameRun byMouse;
  const std::vector<std::pair<Qt::Key, CellPair>> steps{{Qt::Key_Right, {2, 1}},
                                                        {Qt::Key_Down, {2, 2}},
                                                        {Qt::Key_Up, {2, 1}},
                                                        {Qt::Key_Up, {2, 1}},  // no change
                                                        {Qt::Key_Left, {1, 1}}};
  for (const auto& [key, cell] : steps) {
    byKey.Key(key);
    byMouse.MouseTo(cell.first, cell.second);
    ASSERT_EQ(byKey.Cursor(), byMouse.Cursor());
    ASSERT_TRUE(byKey.form->box->Canvas() == byMouse.form->box->Canvas())
        << "after the step to " << cell.first << "," << cell.second;
  }
}

TEST(KeyboardTest, AMouseMoveTakesTheFrameBackToThePointer) {
  GameRun run;
  run.MouseTo(4, 4);
  run.Keys({Qt::Key_Right, Qt::Key_Down});
  ASSERT_EQ(run.Cursor(), CellPair(5, 5));
  // The pointer moves on within its cell: the frame comes back to it.
  const QPoint at = run.CellCentre(4, 4) + QPoint(3, 2);
  QMouseEvent move(QEvent::MouseMove, at, run.form->box->mapToGlobal(at), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(run.form->box, &move);
  EXPECT_EQ(run.Cursor(), CellPair(4, 4));
}

TEST(KeyboardTest, ReturnAndSpacePickExactlyAsAPressOnTheFramesCentreCell) {
  struct Case {
    const char* What;
    Qt::Key Key;
    // Puts the frame somewhere and the game in some state, identically in both runs.
    std::function<void(GameRun&)> Prepare;
    bool Notice = false;
  };
  auto onTarget = [](GameRun& run) { run.MouseTo(run.State().TargetX, run.State().TargetY); };
  auto offTarget = [](GameRun& run) {
    int cx = 1;
    while (run.BlockMatchesPattern(cx, 1)) ++cx;
    run.MouseTo(cx, 1);
    run.PressAt({3, 3});  // the game is running
  };
  const std::vector<Case> cases{
      {"first press of a dealt game, on the pattern", Qt::Key_Return, onTarget},
      {"a wrong pick while running", Qt::Key_Space, offTarget},
      {"keypad Enter on the pattern", Qt::Key_Enter, onTarget},
      {"the pick that ends the level", Qt::Key_Space,
       [&](GameRun& run) {
         run.State().TimeLeft = 0.95f;
         onTarget(run);
       },
       true},
      {"after the game is over", Qt::Key_Return,
       [&](GameRun& run) {
         onTarget(run);
         run.State().GameMode = Mode::Over;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    auto play = [&](bool withKey) {
      GameRun run;
      c.Prepare(run);
      run.waits.clear();
      run.random.ClearRequests();
      Outcome outcome;
      if (c.Notice) {
        WhenModalShows([&](QWidget* dialog) {
          outcome.Messages.push_back(run.program->YesNoDlg().ShownMessage());
          QTest::keyClick(dialog, Qt::Key_Return);
        });
      }
      if (withKey) {
        run.Key(c.Key);
      } else {
        run.PressAt(run.CellCentre(run.State().CursorX, run.State().CursorY));
      }
      outcome.State = run.State();
      outcome.Canvas = run.form->box->Canvas().copy();
      // Only the paced waits count: a key click is two events and the clock reads the counter
      // before each input, so bare readings ("Delay ?") differ between the two paths.
      std::copy_if(run.waits.begin(), run.waits.end(), std::back_inserter(outcome.Waits),
                   [](const std::string& line) { return line != "Delay ?"; });
      outcome.Draws = run.random.Requests();
      outcome.PauseEnabled = run.form->PauseBtn->isEnabled();
      outcome.ScoreText = run.form->ScoreLabel->text();
      outcome.LevelText = run.form->LevelLabel->text();
      return outcome;
    };
    const Outcome mouse = play(false);
    const Outcome key = play(true);
    ExpectSame(key, mouse);
  }
}

TEST(KeyboardTest, AHeldPickKeyPicksOnce) {
  GameRun run;
  run.PressAt({3, 3});
  int cx = 1;
  while (run.BlockMatchesPattern(cx, 1)) ++cx;
  run.MouseTo(cx, 1);
  run.Key(Qt::Key_Space);
  ASSERT_EQ(run.State().Score, -11);
  // The repeats a held key sends change nothing.
  for (int i = 0; i < 3; ++i) {
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(run.form, &repeat);
  }
  EXPECT_EQ(run.State().Score, -11);
}

TEST(KeyboardTest, PPausesOnlyWhenThePauseButtonCouldAndKeysStayOffTheBoardUnderTheNotice) {
  GameRun run;
  bool shown = false;
  WhenModalShows(
      [&](QWidget* dialog) {
        shown = true;
        QTest::keyClick(dialog, Qt::Key_Return);
      },
      kShortPolls);
  run.Key(Qt::Key_P);  // dealt: the button is disabled, so the key does nothing either
  QTest::qWait(kShortPollsWait);
  EXPECT_FALSE(shown);
  EXPECT_EQ(run.State().GameMode, Mode::Dealt);

  run.Key(Qt::Key_Right);
  int cx = 2;
  while (run.BlockMatchesPattern(cx, 1)) ++cx;
  run.MouseTo(cx, 1);
  run.Key(Qt::Key_Return);  // a wrong pick starts the game
  ASSERT_EQ(run.State().GameMode, Mode::Running);
  ASSERT_TRUE(run.form->PauseBtn->isEnabled());
  const int score = run.State().Score;
  const CellPair cursor = run.Cursor();

  MessageId message{};
  Mode during = Mode::Running;
  WhenModalShows([&](QWidget* dialog) {
    message = run.program->YesNoDlg().ShownMessage();
    during = run.State().GameMode;
    // Keys for the board do not reach it while the notice is up.
    run.Keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Space, Qt::Key_P, Qt::Key_F2});
    EXPECT_EQ(run.Cursor(), cursor);
    EXPECT_EQ(run.State().Score, score);
    EXPECT_EQ(run.State().GameMode, Mode::Paused);
    EXPECT_TRUE(dialog->isVisible());
    // Return closes the notice, and play goes on.
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  run.Key(Qt::Key_P);
  EXPECT_EQ(message, MessageId::Paused);
  EXPECT_EQ(during, Mode::Paused);
  EXPECT_EQ(run.State().GameMode, Mode::Running);
  run.Key(Qt::Key_Left);
  EXPECT_EQ(run.Cursor(), CellPair(cursor.first - 1, cursor.second));
}

TEST(KeyboardTest, F2DealsANewGameAsTheRocketDoes) {
  struct Case {
    int Score;
    Qt::Key Answer;  // to the give-up question, when it comes
    int Asked;
    bool NewGame;
  };
  for (const Case& c :
       {Case{0, Qt::Key_N, 0, true}, Case{40, Qt::Key_N, 4, false}, Case{40, Qt::Key_J, 4, true}}) {
    GameRun run;
    int highscoreOffers = 0;
    run.form->ShowHighscoreHook = [&](int, bool) { ++highscoreOffers; };
    run.PressAt({3, 3});
    run.Keys({Qt::Key_Right, Qt::Key_Down});
    run.State().Score = c.Score;
    int asked = 0;
    WhenModalShows(
        [&](QWidget* dialog) {
          asked = static_cast<int>(run.program->YesNoDlg().ShownMessage());
          QTest::keyClick(dialog, c.Answer);
        },
        c.Asked == 0 ? kShortPolls : 2000);
    run.Key(Qt::Key_F2);
    // Where no question should come, the helper is let run out before the next case.
    if (c.Asked == 0) QTest::qWait(kShortPollsWait);
    EXPECT_EQ(asked, c.Asked) << c.Score;
    EXPECT_EQ(run.State().GameMode, c.NewGame ? Mode::Dealt : Mode::Running) << c.Score;
    EXPECT_EQ(run.Cursor(), c.NewGame ? CellPair(1, 1) : CellPair(2, 2)) << c.Score;
    EXPECT_EQ(run.form->PauseBtn->isEnabled(), !c.NewGame) << c.Score;
    EXPECT_EQ(highscoreOffers, c.Score > 0 && c.NewGame ? 1 : 0) << c.Score;
    EXPECT_TRUE(run.form->Timer().isActive()) << "the rocket starts the clock again";
  }
}

TEST(KeyboardTest, AGameEndsAndItsScoreIsNamedWithoutTheMouse) {
  struct Case {
    const char* What;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    bool Stored;
  };
  for (const Case& c : {Case{"Return", Qt::Key_Return, Qt::NoModifier, true},
                        Case{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
                        Case{"Escape", Qt::Key_Escape, Qt::NoModifier, false}}) {
    SCOPED_TRACE(c.What);
    GameRun run;
    run.PressAt({3, 3});
    run.State().Score = 321;
    run.State().TimeLeft = 0.001f;
    std::vector<std::string> seen;
    WhenModalShows([&](QWidget* notice) {
      seen.push_back("message " +
                     std::to_string(static_cast<int>(run.program->YesNoDlg().ShownMessage())));
      QTest::keyClick(notice->windowHandle(), Qt::Key_Return);
      WhenModalShows([&](QWidget* list) {
        seen.push_back(list == &run.program->HighscoreDlg() ? "list" : "another dialog");
        // Everything through the list's window, as the keys of a player come.
        QWindow* window = list->windowHandle();
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (char letter : std::string("Kim")) QTest::keyClick(window, letter);
        QTest::keyClick(window, c.Key, c.Modifiers);
        if (list->isVisible()) {
          ADD_FAILURE() << "the list is still open";
          list->close();
        }
      });
    });
    // The clock steps the time once every few ticks.
    for (int tick = 0; tick < 100 && run.State().GameMode != Mode::Over; ++tick) {
      run.form->TimerTimer();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"message 7", "list"}));
    const std::string stored =
        run.program->Chiffre().Decode(run.store.Value(kCommonSection, "hs0").value_or(""));
    EXPECT_EQ(stored, c.Stored ? "321,Kim" : "");
    EXPECT_EQ(run.store.Value(kCommonSection, "player").value_or(""), c.Stored ? "Kim" : "");
  }
}

TEST(KeyboardTest, F1OpensTheRulesInTheLanguageOfTongue) {
  struct Case {
    int Tongue;
    const char* Page;
  };
  HelpKitStart();
  ASSERT_TRUE(HelpInstalled());
  for (const Case& c : {Case{1, "de/regeln.html"}, Case{0, "en/rules.html"}}) {
    {
      GameRun run(c.Tongue);
      bool warned = false;
      WhenModalShows(
          [&](QWidget* dialog) {
            warned = true;
            dialog->close();
          },
          kShortPolls);
      run.Key(Qt::Key_F1);
      QTest::qWait(kShortPollsWait);
      EXPECT_FALSE(warned) << "the help kit could not show the rules";
      ASSERT_EQ(HelpWindow::Windows().size(), 1) << c.Tongue;
      HelpWindow* help = HelpWindow::Windows().front();
      EXPECT_TRUE(help->TopicShown()) << help->Problem().toStdString();
      EXPECT_TRUE(help->Browser()->source().path().endsWith(c.Page)) << c.Tongue;
      // The rules list the keys they are opened with.
      EXPECT_TRUE(help->Browser()->toPlainText().contains("F1")) << c.Tongue;
    }
    EXPECT_TRUE(HelpWindow::Windows().isEmpty()) << "closed with the main window";
  }
  HelpKitEnd();
}

}  // namespace
