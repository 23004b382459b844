#include "view/clockdriver.h"

#include "game/game.h"
#include "support/faketicks.h"
#include "support/recordinghost.h"
#include "support/scriptedrandom.h"
#include "view/layout.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

std::string StateText(const GameState& s) {
  std::ostringstream text;
  text << "mode " << static_cast<int>(s.GameMode) << " score " << s.Score << " level " << s.Level
       << " time " << s.TimeLeft << " factor " << s.ScoreFactor << " ticks " << s.TickCount
       << " board " << s.BoardWidth << "x" << s.BoardHeight << " cursor " << s.CursorX << ","
       << s.CursorY << " target " << s.TargetX << "," << s.TargetY << " cell " << s.CellSize
       << " origin " << s.OriginX << "," << s.OriginY << " pattern";
  for (const auto& column : s.TargetPattern)
    for (int tile : column) text << " " << tile;
  text << " tiles";
  for (int col = 0; col < s.BoardWidth; ++col)
    for (int row = 0; row < s.BoardHeight; ++row) text << " " << s.Board[col][row];
  return text.str();
}

// A game on the designed surface whose time is simulated. Its waits take simulated time (a
// millisecond a nap, like the real counter), and its clock is either a 10 ms timer that never
// misses a tick, or the window's sleeping clock, woken only when its plan says. Its music is a
// piece that ends when the test says and that the next tick starts again.
class TimedGame : public RecordingHost, public TickCounter {
 public:
  explicit TimedGame(bool sleeping) : sleeping_(sleeping) {
    AttachState(&game.State());
    OnResize = [this] { ComputeLayout(game.State(), 701, 405); };
    OnExecute = [this](MessageId) { Answer(); };
    OnShowHighscore = [this](int, bool) { Answer(); };
    driver.Clock().MusicWaiting = [this] { return pieceEnded_; };
  }

  std::uint32_t Now() override { return static_cast<std::uint32_t>(now); }
  void Nap() override { ++now; }

  void SetClock(bool on) override {
    RecordingHost::SetClock(on);
    if (sleeping_) {
      driver.Switch(on);
    } else if (!on) {
      timerOn_ = false;
    } else if (!timerOn_) {
      timerOn_ = true;
      timerNext_ = now + GameClock::kTickMs;
    }
  }
  // What a player notices carries its time: it must come when single ticks bring it.
  void DrawTimeBar() override { Log().push_back("DrawTimeBar at " + std::to_string(now)); }
  void WaitEnded(std::uint32_t ms) override {
    if (sleeping_) {
      driver.Hold(ms);
    } else if (timerOn_) {
      timerNext_ += ms;
    }
  }

  void KeepMusicPlaying() override {
    RecordingHost::KeepMusicPlaying();
    if (!pieceEnded_) return;
    pieceEnded_ = false;
    Log().push_back("music again at " + std::to_string(now));
  }
  // The player tells the window that its piece has ended.
  void PieceEnds() {
    pieceEnded_ = true;
    if (sleeping_) driver.Plan();
  }

  // Lets time run to `until`, waking the clock whenever it asks. The thread plans before it
  // sleeps, and sleeps until the timer is due.
  void RunUntil(std::int64_t until) {
    if (sleeping_) {
      for (driver.Plan(); driver.Timer().isActive() && driver.PlannedWake() <= until;
           driver.Plan()) {
        now = std::max(now, driver.PlannedWake());
        ++Wakes;
        driver.Wake();
      }
    } else {
      while (timerOn_ && timerNext_ <= until) {
        now = std::max(now, timerNext_);
        timerNext_ += GameClock::kTickMs;
        ++Wakes;
        game.TimerTimer();
      }
    }
    now = std::max(now, until);
  }

  // An input is about to be handled at `at`: time runs to it, and like every input of the
  // program it passes the application's filters first.
  void Input(std::int64_t at) {
    RunUntil(at);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(&inputTarget_, &key);
    Snapshots.push_back(StateText(game.State()));
  }

  // Dialogs stay open for the next of these many milliseconds (then the default one).
  std::vector<int> AnswerAfter;
  std::vector<std::string> Snapshots;
  long long Wakes = 0;
  std::int64_t now = 0;
  ScriptedRandom random;
  Game game{*this, random, *this};
  ClockDriver driver{game, *this, [this] { game.TimerTimer(); }};

 private:
  void Answer() {
    int after = 1500;
    if (!AnswerAfter.empty()) {
      after = AnswerAfter.front();
      AnswerAfter.erase(AnswerAfter.begin());
    }
    Input(now + after);
  }

  bool sleeping_;
  QObject inputTarget_;
  bool pieceEnded_ = false;
  bool timerOn_ = false;
  std::int64_t timerNext_ = 0;
};

// The block under a frame centred on (col, row) equals the pattern.
bool Matches(const GameState& s, int col, int row) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (s.Board[col + dx][row + dy] != s.Pattern(dx, dy)) return false;
  return true;
}

void ClickCell(Game& game, int col, int row) {
  const GameState& s = game.State();
  game.MoveFrame(col, row);
  game.boxMouseDown(s.OriginX + col * s.CellSize + s.CellSize / 2,
                    s.OriginY + row * s.CellSize + s.CellSize / 2);
}

void PickRight(Game& game) { ClickCell(game, game.State().TargetX, game.State().TargetY); }

void PickWrong(Game& game) {
  const GameState& s = game.State();
  for (int col = 1; col < s.BoardWidth - 1; ++col)
    for (int row = 1; row < s.BoardHeight - 1; ++row)
      if (!Matches(s, col, row)) return ClickCell(game, col, row);
}

struct Step {
  // Milliseconds after the step before.
  int After;
  std::function<void(TimedGame&)> Do;
};

// The same game by single ticks and by the sleeping clock: whatever the player does, and however
// long the clock sleeps, the state before every input and every dialog answer, and everything
// the rules drew, played or asked, are the same.
TEST(SleepingClock, PlaysTheSameGameAsSingleTicks) {
  auto pieceEnds = [](TimedGame& g) { g.PieceEnds(); };
  auto right = [](TimedGame& g) { PickRight(g.game); };
  const std::vector<Step> steps = {
      {0, [](TimedGame& g) { g.game.NewGame(); }},
      {1234, right},  // the first click starts the game
      {777, [](TimedGame& g) { PickWrong(g.game); }},
      {5003, right},
      {61, [](TimedGame& g) { ClickCell(g.game, 0, 0); }},  // quick: over the old target
      {4999, [](TimedGame& g) { g.game.MoveFrame(5, 5); }},
      {1, right},
      {2, right},
      {3, right},
      {4, right},
      {5, right},
      {6, right},
      {7, right},
      {8, [](TimedGame& g) { g.game.State().TimeLeft = 0.95f; }},
      {9, right},  // the level completes under its notice
      {2100,
       [](TimedGame& g) {
         g.AnswerAfter = {3333};
         g.game.PauseBtnClick();
       }},
      {7, pieceEnds},
      {480,
       [](TimedGame& g) {
         g.AnswerAfter = {2345};
         g.game.HighScoreBtnClick();
       }},
      {10, pieceEnds},
      {3000, [](TimedGame& g) { PickWrong(g.game); }},
      {30000, right},
      {4,
       [](TimedGame& g) {
         g.PieceEnds();  // as the pause begins: the piece waits until the game goes on
         g.AnswerAfter = {1500};
         g.game.PauseBtnClick();
       }},
      // Untouched until the time runs out; the game-over notice and the score's entry are
      // answered late, and a click on the ended game changes nothing.
      {200000, [](TimedGame& g) { ClickCell(g.game, 3, 3); }},
      {3, pieceEnds},  // the game is over: silence until the next one is dealt
      {5, [](TimedGame& g) { g.game.StartBtnClick(); }},
      {10, [](TimedGame& g) { g.game.State().Level = 84; }},  // the fastest clock of the rules
      {999, right},
      {1, [](TimedGame& g) { PickWrong(g.game); }},
      {33,
       [](TimedGame& g) {
         g.AnswerAfter = {2000};  // a no: the game goes on where it stood
         g.Answers = {DialogResult::No};
         g.game.StartBtnClick();
       }},
      // The list stays open while the time runs out; the game ends after it is closed.
      {17,
       [](TimedGame& g) {
         g.AnswerAfter = {60000};
         g.game.HighScoreBtnClick();
       }},
      {3, [](TimedGame& g) { g.game.StartBtnClick(); }},
      {2500, right},
  };

  TimedGame single(false);
  TimedGame sleeping(true);
  std::int64_t at = 0;
  Lines history;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    at = std::max({at + steps[i].After, single.now, sleeping.now});
    for (TimedGame* g : {&single, &sleeping}) {
      g->Input(at);
      steps[i].Do(*g);
    }
    ASSERT_EQ(sleeping.Snapshots, single.Snapshots) << "step " << i;
    const Lines expected = single.Take();
    ASSERT_EQ(sleeping.Take(), expected) << "step " << i;
    history.insert(history.end(), expected.begin(), expected.end());
    ASSERT_EQ(sleeping.now, single.now) << "step " << i;
  }
  single.Input(at + 200000);
  sleeping.Input(at + 200000);
  EXPECT_EQ(StateText(sleeping.game.State()), StateText(single.game.State()));
  EXPECT_EQ(sleeping.Take(), single.Take());

  // The game went through levels, a pause, dialogs, time-outs and new games, and the clock slept
  // through most of it.
  for (const char* line : {"Execute 8", "Execute 12", "Execute 4", "Execute 7", "PlaySound 2"})
    EXPECT_THAT(history, testing::Contains(line));
  EXPECT_THAT(history, testing::Contains(testing::StartsWith("ShowHighscore")));
  EXPECT_EQ(std::count_if(history.begin(), history.end(),
                          [](const std::string& line) { return line.starts_with("music again"); }),
            4);
  EXPECT_EQ(single.game.State().GameMode, Mode::Over);
  EXPECT_GT(single.Wakes, 20000);
  EXPECT_LT(sleeping.Wakes * 8, single.Wakes);
}

TEST(ClockDriver, CountsOnPastTheCountersWrap) {
  RecordingHost host;
  ScriptedRandom random;
  FakeTicks ticks(0xFFFFFFFFu - 24);
  ticks.PerRead = 0;
  Game game(host, random, ticks);
  game.State().GameMode = Mode::Running;
  game.State().Level = 1;
  game.State().TimeLeft = 0.5f;
  ClockDriver driver(game, ticks, [&game] { game.TimerTimer(); });
  driver.Switch(true);
  // At tick 0 of level 1 the first tick a player notices is the 48th (the time bar).
  EXPECT_EQ(driver.PlannedWake(), 480);
  ticks.Set(ticks.Peek() + 100);  // the counter wraps 25 ms in
  driver.DeliverDue();
  EXPECT_EQ(game.State().TickCount, 10);
  EXPECT_EQ(driver.Now(), 100);
  ticks.Set(ticks.Peek() + 380);
  driver.Wake();
  EXPECT_EQ(game.State().TickCount, 48);
  EXPECT_EQ(host.Count("DrawTimeBar"), 1);
  EXPECT_EQ(driver.PlannedWake(), 960);
  driver.Switch(false);
  EXPECT_FALSE(driver.Timer().isActive());
}

}  // namespace
