/*
 * Drives Game::TimerTimer and the handlers that meet it (pause, close query, high-score button,
 * frame movement) directly, without a clock, and checks the host's log and the game state.
 * ClockFixture builds on GameFixture's running 8 x 8 game, where TimeLeft starts at 0.5 and each
 * decrement takes 0.002. It adds a helper that calls TimerTimer a given number of times, a setup
 * that leaves one tick before time runs out, and the expected log of a time-out. Several tests
 * call TimerTimer from inside host hooks that run while a dialog is open, to check that a time-out
 * falling due then waits until the dialog has closed.
 */
#include <algorithm>

#include "gamefixture.h"

namespace {

using testing::ElementsAreArray;

TEST(TickPeriod, FollowsTheLevelAndNeverDropsBelowOne) {
  // Read from the rows: the period falls by two per level (1 gives 48, 5 gives 40), jumps back to
  // 50 at levels 10 and 60, and reaches 1 by level 85. The row for level 2000000000 checks that
  // the floor of 1 still holds for huge levels.
  const int table[][2] = {{1, 48},  {5, 40},  {9, 32},  {10, 50},       {11, 48}, {55, 40},
                          {59, 32}, {60, 50}, {61, 48}, {70, 30},       {80, 10}, {84, 2},
                          {85, 1},  {86, 1},  {100, 1}, {2000000000, 1}};
  for (const auto& row : table) EXPECT_EQ(Game::TickPeriod(row[0]), row[1]) << row[0];
}

class ClockFixture : public GameFixture {
 protected:
  // Each call counts as exactly one tick, because no GameClock or wall time is involved.
  void Tick(int times) {
    for (int i = 0; i < times; ++i) game.TimerTimer();
  }
  // Puts the game one tick before a decrement that takes TimeLeft below zero.
  void OneTickFromTimeOut() {
    // 0.001 is less than one decrement of 0.002, so the next decrement takes TimeLeft below zero.
    s.TimeLeft = 0.001f;
    // Decrements fall when TickCount reaches a multiple of the period, so period - 1 puts the next
    // tick on one.
    s.TickCount = Game::TickPeriod(s.Level) - 1;
  }
  // What TimeOut does with the frame when the target is at (tx, ty) and the frame at (cx, cy).
  static Lines TimeOutLines(int score, const std::string& frame, const std::string& target) {
    // The time-out turns the clock off before anything else, then plays sound 3, shows notice 7,
    // repaints, and moves the frame from the cursor to the target.
    Lines lines = {"Clock off",
                   "PlaySound 3",
                   "Execute 7",
                   "RepaintAll",
                   "DrawCursorFrame hide " + frame,
                   "DrawCursorFrame show " + target};
    // Five flashes, each hiding and showing the frame on the target with a 100 ms delay between.
    for (int flash = 0; flash < 5; ++flash) {
      lines.insert(lines.end(), {"Delay 100", "DrawCursorFrame hide " + target, "Delay 100",
                                 "DrawCursorFrame show " + target});
    }
    // Only a positive score is offered for entry; the test with scores 0 and -5 expects no
    // ShowHighscore line.
    if (score > 0) lines.push_back("ShowHighscore " + std::to_string(score) + " entry");
    return lines;
  }
};

TEST_F(ClockFixture, DecrementsAtThePaceOfTheLevel) {
  for (int level : {1, 61, 84, 85, 100}) {
    SetUpRunningGame();
    s.Level = level;
    // Example: at level 1, 96 ticks give 96 / 48 = 2 decrements, so TimeLeft ends at 0.496; at
    // level 85 and above every tick decrements.
    Tick(96);
    EXPECT_EQ(host.Count("DrawTimeBar"), 96 / Game::TickPeriod(level)) << level;
    EXPECT_EQ(host.Count("KeepMusicPlaying"), 96);
    // Allows for the rounding of repeated float subtraction.
    EXPECT_NEAR(s.TimeLeft, 0.5 - 0.002 * (96 / Game::TickPeriod(level)), 1e-5);
    host.Take();
  }
}

TEST_F(ClockFixture, PointsDecayEveryHundredTicksOfTheGame) {
  SetUpRunningGame();
  Tick(99);
  EXPECT_EQ(s.ScoreFactor, 1.0f);
  Tick(1);
  const float once = static_cast<float>(1.0 * 0.9);
  EXPECT_EQ(s.ScoreFactor, once);
  // The pick resets ScoreFactor but not TickCount, so the next decay comes at tick 200 rather than
  // 100 ticks after the pick.
  ClickCell(2, 2);  // a correct pick sets the factor back, not the tick count
  EXPECT_EQ(s.ScoreFactor, 1.0f);
  Tick(99);
  EXPECT_EQ(s.ScoreFactor, 1.0f);
  Tick(1);
  EXPECT_EQ(s.TickCount, 200);
  EXPECT_EQ(s.ScoreFactor, once);
}

TEST_F(ClockFixture, TicksAreIgnoredWhenOverOrPaused) {
  SetUpRunningGame();
  // 47 is one tick short of a level-1 decrement, so any tick that was counted would show in
  // TimeLeft.
  s.TickCount = 47;
  for (Mode mode : {Mode::Over, Mode::Paused}) {
    s.GameMode = mode;
    Tick(200);
    EXPECT_EQ(s.TickCount, 47);
    EXPECT_EQ(s.TimeLeft, 0.5f);
    EXPECT_EQ(s.ScoreFactor, 1.0f);
    // Not even KeepMusicPlaying is logged, so an ignored tick does nothing at all.
    EXPECT_TRUE(host.Log().empty());
  }
}

TEST_F(ClockFixture, OnlyTimeBelowZeroEndsTheGame) {
  SetUpRunningGame();
  s.TimeLeft = 0.002f;
  s.TickCount = 47;
  // Tick 48 takes 0.002 from 0.002: at or near zero is not yet below it.
  Tick(1);  // leaves the bar at (next to) zero
  EXPECT_GE(s.TimeLeft, 0.0f);
  EXPECT_LT(s.TimeLeft, 0.0001f);
  EXPECT_EQ(s.GameMode, Mode::Running);
  Tick(47);
  EXPECT_EQ(s.GameMode, Mode::Running);
  // Tick 96 brings the next decrement, which goes below zero and ends the game.
  Tick(1);
  EXPECT_EQ(s.GameMode, Mode::Over);
  EXPECT_EQ(host.Count("Execute 7"), 1);
}

TEST_F(ClockFixture, AnUntouchedGameRunsOutOfTime) {
  game.NewGame();
  host.Take();
  int ticksRun = 0;
  // The cap keeps the loop finite if the game never ends.
  while (s.GameMode != Mode::Over && ticksRun < 20000) {
    game.TimerTimer();
    ++ticksRun;
  }
  // Half a bar is 250 decrements of 48 ticks, give or take one for single-precision rounding.
  EXPECT_GE(ticksRun, 250 * 48);
  EXPECT_LE(ticksRun, 251 * 48);
  EXPECT_EQ(host.Count("Execute 7"), 1);
  // A fresh game's score is 0, so no entry is offered.
  EXPECT_EQ(host.Count("ShowHighscore"), 0);
}

TEST_F(ClockFixture, TimeOutFlashesTheFrameOnTheTarget) {
  for (int score : {30, 0, -5}) {
    SetUpRunningGame();
    s.Score = score;
    s.CursorX = 5;
    s.CursorY = 4;
    s.TargetX = 3;
    s.TargetY = 6;
    OneTickFromTimeOut();
    game.TimerTimer();
    // DrawTimeBar comes before the whole time-out sequence and KeepMusicPlaying after it, both
    // within the same tick.
    Lines expected = {"DrawTimeBar"};
    for (const std::string& line : TimeOutLines(score, "5 4", "3 6")) expected.push_back(line);
    expected.push_back("KeepMusicPlaying");
    EXPECT_THAT(host.Take(), ElementsAreArray(expected)) << score;
    EXPECT_EQ(s.GameMode, Mode::Over);
    EXPECT_EQ(s.CursorX, 3);
    EXPECT_EQ(s.CursorY, 6);
  }
}

TEST_F(ClockFixture, PauseHoldsTheClock) {
  SetUpRunningGame();
  s.TickCount = 30;
  Mode modeDuringNotice = Mode::Dealt;
  // Runs while notice 12 is up; the game is Paused, so the 500 ticks leave TickCount and TimeLeft
  // as they were.
  host.OnExecute = [&](MessageId) {
    modeDuringNotice = s.GameMode;
    Tick(500);  // the clock stays on under the notice, its ticks do nothing
  };
  game.PauseBtnClick();
  EXPECT_THAT(host.Take(),
              ElementsAreArray<std::string>({"RepaintAll", "Execute 12", "RepaintAll"}));
  EXPECT_EQ(modeDuringNotice, Mode::Paused);
  EXPECT_EQ(s.GameMode, Mode::Running);
  EXPECT_EQ(s.TickCount, 30);
  EXPECT_EQ(s.TimeLeft, 0.5f);

  // In Dealt or Over the button does nothing, not even a repaint.
  for (Mode mode : {Mode::Dealt, Mode::Over}) {
    s.GameMode = mode;
    game.PauseBtnClick();
    EXPECT_TRUE(host.Log().empty());
    EXPECT_EQ(s.GameMode, mode);
  }
}

TEST_F(ClockFixture, CloseQuery) {
  struct Case {
    Mode GameMode;
    int Score;
    DialogResult Answer;
    Lines Expected;
    bool MayClose;
    Mode ModeAfter;
  };
  // A running game asks message 4 and ends on Yes, offering entry only for a positive score; other
  // modes ask message 3 and keep their mode.
  const Case cases[] = {
      {Mode::Running,
       40,
       DialogResult::Yes,
       {"Execute 4", "RepaintAll", "ShowHighscore 40 entry"},
       true,
       Mode::Over},
      {Mode::Running, 0, DialogResult::Yes, {"Execute 4", "RepaintAll"}, true, Mode::Over},
      {Mode::Running, 40, DialogResult::No, {"Execute 4", "RepaintAll"}, false, Mode::Running},
      {Mode::Running, 40, DialogResult::Cancel, {"Execute 4", "RepaintAll"}, false, Mode::Running},
      {Mode::Dealt, 0, DialogResult::Yes, {"Execute 3", "RepaintAll"}, true, Mode::Dealt},
      {Mode::Over, 40, DialogResult::Yes, {"Execute 3", "RepaintAll"}, true, Mode::Over},
      {Mode::Over, 40, DialogResult::No, {"Execute 3", "RepaintAll"}, false, Mode::Over},
  };
  for (const Case& c : cases) {
    SetUpRunningGame();
    s.GameMode = c.GameMode;
    s.Score = c.Score;
    host.Answers = {c.Answer};
    EXPECT_EQ(game.CloseQuery(), c.MayClose);
    EXPECT_THAT(host.Take(), ElementsAreArray(c.Expected));
    EXPECT_EQ(s.GameMode, c.ModeAfter);
  }
}

TEST_F(ClockFixture, HighScoreButtonShowsTheList) {
  SetUpRunningGame();
  s.Score = 40;
  game.HighScoreBtnClick();
  EXPECT_THAT(host.Take(), ElementsAreArray<std::string>({"ShowHighscore 40 show"}));
  EXPECT_EQ(s.GameMode, Mode::Running);
}

TEST_F(ClockFixture, TimeRunningOutUnderTheCloseQuestionEndsTheGameAfterIt) {
  for (DialogResult answer : {DialogResult::No, DialogResult::Yes}) {
    SetUpRunningGame();
    s.Score = 40;
    s.CursorX = 5;
    s.CursorY = 4;
    OneTickFromTimeOut();
    // The tick falls due while the give-up question is open.
    host.OnExecute = [&](MessageId messageId) {
      if (messageId == MessageId::GiveUpGame) game.TimerTimer();
    };
    host.Answers = {answer};
    const bool mayClose = game.CloseQuery();

    // The tick draws the bar, turns the clock off and keeps the music, but its time-out waits
    // until the question has closed.
    Lines expected = {"Execute 4", "DrawTimeBar", "Clock off", "KeepMusicPlaying", "RepaintAll"};
    if (answer == DialogResult::Yes) {
      // Quitting ends the game by the player's choice: the score is offered, no game-over.
      expected.push_back("ShowHighscore 40 entry");
    } else {
      // On No, the held time-out runs with the target still at (2, 2) from SetUpRunningGame.
      for (const std::string& line : TimeOutLines(40, "5 4", "2 2")) expected.push_back(line);
    }
    EXPECT_THAT(host.Take(), ElementsAreArray(expected));
    EXPECT_EQ(mayClose, answer == DialogResult::Yes);
    EXPECT_EQ(s.GameMode, Mode::Over);
    EXPECT_EQ(host.DialogsOpenedTwice, 0);
    // Cleared so the next answer's setup and calls run without the hook.
    host.OnExecute = nullptr;
  }
}

TEST_F(ClockFixture, TimeRunningOutUnderTheHighScoreListEndsTheGameAfterIt) {
  SetUpRunningGame();
  s.Score = 40;
  OneTickFromTimeOut();
  host.OnShowHighscore = [&](int, bool showOnly) {
    // Only the first of the three ticks times out; the other two only keep the music going.
    if (showOnly) Tick(3);  // ticks already queued may still arrive after the clock is off
  };
  game.HighScoreBtnClick();
  Lines expected = {"ShowHighscore 40 show", "DrawTimeBar",      "Clock off",
                    "KeepMusicPlaying",      "KeepMusicPlaying", "KeepMusicPlaying"};
  // The frame is already on the target at (2, 2), so hide and show name the same cell.
  for (const std::string& line : TimeOutLines(40, "2 2", "2 2")) expected.push_back(line);
  EXPECT_THAT(host.Take(), ElementsAreArray(expected));
  EXPECT_EQ(host.DialogsOpenedTwice, 0);
  EXPECT_EQ(s.GameMode, Mode::Over);
}

TEST_F(ClockFixture, ADueTimeOutLapsesWhenTheGameEndedOrWasDealtAnew) {
  enum class Meanwhile { GameEnded, NewGameDealt };
  for (Meanwhile meanwhile : {Meanwhile::GameEnded, Meanwhile::NewGameDealt}) {
    SetUpRunningGame();
    s.Score = 40;
    OneTickFromTimeOut();
    host.OnShowHighscore = [&](int, bool showOnly) {
      if (!showOnly) return;
      // The tick makes a time-out due, then the game is ended or dealt anew before the list
      // closes, so no notice 7 may follow.
      game.TimerTimer();
      if (meanwhile == Meanwhile::GameEnded) {
        s.GameMode = Mode::Over;
      } else {
        game.NewGame();
      }
    };
    game.HighScoreBtnClick();
    EXPECT_EQ(host.Count("Execute 7"), 0);
    EXPECT_EQ(host.Count("ShowHighscore"), 1);
    host.Take();
    host.OnShowHighscore = nullptr;
    // Nothing of the lapsed time-out is left behind for a later dialog.
    if (meanwhile == Meanwhile::NewGameDealt) {
      // A new dealt game with score 0 shows the list plainly, with nothing left over from the
      // time-out.
      game.HighScoreBtnClick();
      EXPECT_THAT(host.Take(), ElementsAreArray<std::string>({"ShowHighscore 0 show"}));
      EXPECT_EQ(s.GameMode, Mode::Dealt);
    }
  }
}

TEST_F(ClockFixture, FrameFollowsThePointerOneCellInside) {
  SetUpRunningGame();  // frame at (2, 2) on 8 x 8
  struct Case {
    int Col, Row;
    int X, Y;
  };
  // Pointer cells on the outer ring are held one cell inside: (0, 0) gives (1, 1), (7, 5) gives
  // (6, 5), (4, 7) gives (4, 6); (4, 6) again causes no redraw.
  const Case cases[] = {{0, 0, 1, 1}, {7, 5, 6, 5}, {4, 7, 4, 6}, {4, 6, 4, 6}, {3, 3, 3, 3}};
  for (const Case& c : cases) {
    const std::string from = std::to_string(s.CursorX) + " " + std::to_string(s.CursorY);
    const std::string to = std::to_string(c.X) + " " + std::to_string(c.Y);
    game.MoveFrame(c.Col, c.Row);
    const Lines expected =
        from == to ? Lines{} : Lines{"DrawCursorFrame hide " + from, "DrawCursorFrame show " + to};
    EXPECT_THAT(host.Take(), ElementsAreArray(expected)) << c.Col << "," << c.Row;
    EXPECT_EQ(s.CursorX, c.X);
    EXPECT_EQ(s.CursorY, c.Y);
  }
  for (Mode mode : {Mode::Over, Mode::Paused}) {
    s.GameMode = mode;
    game.MoveFrame(1, 1);
    EXPECT_TRUE(host.Log().empty());
    // The frame stays at column 3, where the last case left it.
    EXPECT_EQ(s.CursorX, 3);
  }
}

}  // namespace
