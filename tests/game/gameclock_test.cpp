#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/gameclock.h"
#include "support/faketicks.h"
#include "support/recordinghost.h"
#include "support/scriptedrandom.h"
#include "view/layout.h"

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
// misses a tick, or the sleeping clock, woken only when its plan says.
class TimedGame : public RecordingHost, public TickCounter {
 public:
  explicit TimedGame(bool sleeping) : sleeping_(sleeping) {
    AttachState(&game.State());
    OnResize = [this] { ComputeLayout(game.State(), 701, 405); };
    OnExecute = [this](MessageId) { Answer(); };
    OnShowHighscore = [this](int, bool) { Answer(); };
  }

  std::uint32_t Now() override { return static_cast<std::uint32_t>(now); }
  void Nap() override { ++now; }

  void SetClock(bool on) override {
    RecordingHost::SetClock(on);
    if (sleeping_) {
      on ? clock.SwitchOn(now) : clock.SwitchOff();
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
      clock.Hold(ms);
    } else if (timerOn_) {
      timerNext_ += ms;
    }
  }

  // Lets time run to `until`, waking the clock whenever it asks.
  void RunUntil(std::int64_t until) {
    if (sleeping_) {
      while (clock.On() && clock.NextWake() <= until) {
        now = std::max(now, clock.NextWake());
        ++Wakes;
        clock.DeliverDue(now);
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

  // An input is about to be handled at `at`: time runs to it, and the clock catches up first.
  void Input(std::int64_t at) {
    RunUntil(at);
    if (sleeping_) clock.DeliverDue(now);
    Snapshots.push_back(StateText(game.State()));
  }

  // Dialogs stay open for the next of these many milliseconds (then the default one).
  std::vector<int> AnswerAfter;
  std::vector<std::string> Snapshots;
  long long Wakes = 0;
  std::int64_t now = 0;
  ScriptedRandom random;
  Game game{*this, random, *this};
  GameClock clock{game, [this] { game.TimerTimer(); }};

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
  auto music = [](bool on) {
    return [on](TimedGame& g) { g.clock.MusicOn = [on] { return on; }; };
  };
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
      {480,
       [](TimedGame& g) {
         g.AnswerAfter = {2345};
         g.game.HighScoreBtnClick();
       }},
      {10, music(true)},
      {3000, [](TimedGame& g) { PickWrong(g.game); }},
      {30000, right},
      {10, music(false)},
      // Untouched until the time runs out; the game-over notice and the score's entry are
      // answered late, and a click on the ended game changes nothing.
      {200000, [](TimedGame& g) { ClickCell(g.game, 3, 3); }},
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
  EXPECT_EQ(single.game.State().GameMode, Mode::Over);
  EXPECT_GT(single.Wakes, 20000);
  EXPECT_LT(sleeping.Wakes * 8, single.Wakes);
}

// A dealt game whose clock the test wakes by hand, restarted at 0 ms.
class WakeFixture : public testing::Test {
 protected:
  WakeFixture() {
    g.game.NewGame();
    g.Take();
    g.clock.SwitchOff();
    g.clock.SwitchOn(0);
  }

  TimedGame g{true};
  GameClock& clock = g.clock;
  GameState& s = g.game.State();
};

TEST_F(WakeFixture, LateWakeUpsKeepTheDesignedPace) {
  std::mt19937 jitter(7);
  std::int64_t now = 0;
  // Every wake-up comes up to 9 ms late; over ten seconds the ticks still number a thousand.
  while (now < 10000) {
    now = std::min<std::int64_t>(clock.NextWake() + jitter() % 10, 10000);
    clock.DeliverDue(now);
  }
  EXPECT_EQ(s.TickCount, 1000);
  EXPECT_EQ(g.Count("KeepMusicPlaying"), 1000);
  EXPECT_EQ(clock.NextTick(), 10010);
}

TEST_F(WakeFixture, AWakeUpFarBehindItsPlanMakesUpOnlyTheCap) {
  // At tick 0 of level 1 the first noticed tick is the 48th (the time bar).
  ASSERT_EQ(clock.NextWake(), 480);
  // The machine stood still for a minute.
  EXPECT_EQ(clock.DeliverDue(60480), 48 + GameClock::kCatchUpTicks);
  EXPECT_EQ(s.TickCount, 48 + GameClock::kCatchUpTicks);
  // From there the clock goes on at its pace: the next noticed tick is the 96th.
  EXPECT_EQ(clock.NextTick(), 60490);
  EXPECT_EQ(clock.NextWake(), 60490 + (96 - 74) * GameClock::kTickMs);
  EXPECT_EQ(clock.DeliverDue(clock.NextWake()), 96 - 73);
}

TEST_F(WakeFixture, SleepsUntilTheNextTickAPlayerNotices) {
  struct Case {
    const char* What;
    Mode GameMode;
    int Level;
    int TickCount;
    bool Music;
    int TicksAhead;  // the tick the clock wakes for, counted from the next one
  };
  const Case cases[] = {
      {"time bar at 48", Mode::Running, 1, 0, false, 48},
      {"points at 100", Mode::Dealt, 1, 97, false, 3},
      {"time bar at 96", Mode::Running, 1, 50, false, 46},
      {"level 84 decrements every 2nd", Mode::Running, 84, 7, false, 1},
      {"music is looked after", Mode::Running, 1, 0, true, GameClock::kMusicCheckTicks},
      {"paused", Mode::Paused, 1, 0, true, GameClock::kLongestSleepTicks + 1},
      {"over", Mode::Over, 1, 0, false, GameClock::kLongestSleepTicks + 1},
  };
  for (const Case& c : cases) {
    s.GameMode = c.GameMode;
    s.Level = c.Level;
    s.TickCount = c.TickCount;
    clock.MusicOn = [&c] { return c.Music; };
    clock.SwitchOff();
    clock.SwitchOn(1000);
    EXPECT_EQ(clock.NextWake(), 1000 + c.TicksAhead * GameClock::kTickMs) << c.What;
  }
}

TEST_F(WakeFixture, AWaitIsNotChargedAndInputMeetsTheClockAsItStands) {
  EXPECT_EQ(clock.DeliverDue(95), 9);  // an input at 95 ms: nine ticks have fallen due
  EXPECT_EQ(clock.DeliverDue(95), 0);
  // An animation holds the thread for 700 ms from 95: the clock takes up where it stood.
  clock.Hold(700);
  EXPECT_EQ(clock.DeliverDue(795), 0);
  EXPECT_EQ(clock.DeliverDue(800), 1);
  EXPECT_EQ(s.TickCount, 10);
  // Switched off, nothing is due; switched on again, the first tick is a period away.
  clock.SwitchOff();
  clock.Hold(50);
  EXPECT_EQ(clock.DeliverDue(5000), 0);
  clock.SwitchOn(5000);
  EXPECT_EQ(clock.DeliverDue(5009), 0);
  EXPECT_EQ(clock.DeliverDue(5010), 1);
}

TEST_F(WakeFixture, ATickThatEndsTheGameEndsTheDelivery) {
  s.TimeLeft = 0.001f;
  s.TickCount = 0;
  int deliveredUnderTheNotice = -1;
  g.OnExecute = [&](MessageId) { deliveredUnderTheNotice = clock.DeliverDue(100000); };
  EXPECT_EQ(clock.DeliverDue(5000), 48);
  EXPECT_EQ(deliveredUnderTheNotice, 0);
  EXPECT_EQ(s.GameMode, Mode::Over);
  EXPECT_EQ(g.Count("Execute 7"), 1);
  EXPECT_FALSE(clock.On());
}

// A host whose board nobody sees yet.
class UnseenHost : public RecordingHost {
 public:
  bool BoardVisible() override { return Visible; }
  void WaitEnded(std::uint32_t ms) override { Waits.push_back(ms); }
  bool Visible = false;
  std::vector<std::uint32_t> Waits;
};

TEST(Delay, AnimationsNobodySeesAreNotPaced) {
  UnseenHost host;
  host.OnResize = [&] {};
  ScriptedRandom random;
  FakeTicks ticks;
  ticks.PerRead = 0;
  ticks.PerNap = 1;
  Game game(host, random, ticks);
  game.NewGame();  // deals and draws the target cell by cell, unseen
  EXPECT_EQ(ticks.Readings, 0);
  EXPECT_EQ(ticks.Naps, 0);
  EXPECT_TRUE(host.Waits.empty());

  host.Visible = true;
  game.Delay(50);
  game.Delay(0);
  EXPECT_THAT(host.Waits, testing::ElementsAre(51u, 1u));
}

}  // namespace
