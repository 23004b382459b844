#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/gameclock.h"
#include "support/faketicks.h"
#include "support/recordinghost.h"
#include "support/scriptedrandom.h"
#include "view/layout.h"

namespace {

// A game on the designed surface with its clock, which the test wakes by hand, and a piece of
// music that ends when the test says and that the next tick starts again.
class ClockedGame : public RecordingHost {
 public:
  ClockedGame() {
    AttachState(&game.State());
    OnResize = [this] { ComputeLayout(game.State(), 701, 405); };
    clock.MusicWaiting = [this] { return PieceEnded; };
  }
  void SetClock(bool on) override {
    RecordingHost::SetClock(on);
    on ? clock.SwitchOn(0) : clock.SwitchOff();
  }
  void KeepMusicPlaying() override {
    RecordingHost::KeepMusicPlaying();
    if (!PieceEnded) return;
    PieceEnded = false;
    Log().push_back("music again");
  }

  bool PieceEnded = false;

  ScriptedRandom random;
  FakeTicks ticks;
  Game game{*this, random, ticks};
  GameClock clock{game, [this] { game.TimerTimer(); }};
};

// A dealt game whose clock the test wakes by hand, restarted at 0 ms.
class WakeFixture : public testing::Test {
 protected:
  WakeFixture() {
    g.game.NewGame();
    g.Take();
    g.clock.SwitchOff();
    g.clock.SwitchOn(0);
  }

  ClockedGame g;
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

TEST_F(WakeFixture, APieceThatEndsInTheMiddleOfASleepStartsAgainAtOnceAndCostsNoTick) {
  ASSERT_EQ(clock.NextWake(), 480);
  g.PieceEnded = true;  // the player says so at 300 ms, thirty ticks into the sleep
  EXPECT_LE(clock.NextWake(), 300);
  EXPECT_EQ(clock.DeliverDue(300), 30);
  EXPECT_EQ(g.Count("music again"), 1);
  EXPECT_EQ(clock.NextWake(), 480);
}

TEST_F(WakeFixture, SleepsUntilTheNextTickAPlayerNotices) {
  struct Case {
    const char* What;
    Mode GameMode;
    int Level;
    int TickCount;
    bool MusicWaiting;
    int TicksAhead;  // the tick the clock wakes for, counted from the next one
  };
  const Case cases[] = {
      {"time bar at 48", Mode::Running, 1, 0, false, 48},
      {"points at 100", Mode::Dealt, 1, 97, false, 3},
      {"time bar at 96", Mode::Running, 1, 50, false, 46},
      {"level 84 decrements every 2nd", Mode::Running, 84, 7, false, 1},
      {"a piece has ended", Mode::Running, 1, 0, true, 1},
      {"a piece has ended, dealt", Mode::Dealt, 1, 50, true, 1},
      {"paused", Mode::Paused, 1, 0, true, GameClock::kLongestSleepTicks + 1},
      {"over", Mode::Over, 1, 0, false, GameClock::kLongestSleepTicks + 1},
  };
  for (const Case& c : cases) {
    s.GameMode = c.GameMode;
    s.Level = c.Level;
    s.TickCount = c.TickCount;
    clock.MusicWaiting = [&c] { return c.MusicWaiting; };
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
