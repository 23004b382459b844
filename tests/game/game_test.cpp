/*
 * Tests of the game logic run against GameFixture: a scripted random source (Then queues draws,
 * Repeat queues one draw many times, Requests lists the bounds each draw was asked with), a host
 * that logs each call it gets as one text line (Take, Log, Count, and Answers for dialogs), a tick
 * counter, and the shared state s. Each test sets up s and the queued draws, calls one game
 * method, then compares the log's order and the state left behind. SetUpRunningGame puts the frame
 * at (2, 2) and gives a block that matches the pattern.
 */
#include <algorithm>
#include <set>

#include "gamefixture.h"

namespace {

using testing::ElementsAreArray;

// Levels 1..10 give 8, 11..20 give 10, and so on up to 51..60, which give 18; from 61 on the side
// stays 20. For example, level 35 gives 8 + 2 * 3 = 14, while level 71, without the cap, would
// give 22.
int BoardSideAt(int level) { return level >= 61 ? 20 : 8 + 2 * ((level - 1) / 10); }

TEST_F(GameFixture, NewGameRunsItsStepsInOrder) {
  // Two real swaps (5 with 7, then 7 with 9), the rest a = b; the deal gives (col + row) % 3;
  // the target lands on (3, 5).
  random.Then({4, 6, 6, 8}).Repeat(0, 9996);
  for (int col = 0; col < 8; ++col)
    for (int row = 0; row < 8; ++row) random.Then({(col + row) % 3});
  // Target draws are also one below the cell they name: 2, 4 gives (3, 5), so targets stay off the
  // board's edge rows and columns.
  random.Then({2, 4});

  game.NewGame();

  Lines expected = {"DrawCursorFrame hide 0 0", "PauseEnabled off", "Resize"};
  for (int col = 0; col < 8; ++col)
    for (int row = 0; row < 8; ++row)
      expected.push_back("DrawTile " + std::to_string(col) + " " + std::to_string(row) + " " +
                         std::to_string((col + row) % 3));
  // Reverse BlockOrder from the centre; the cells that already hold tile 0 cost nothing.
  for (const char* cell : {"0 0", "-1 0", "-1 1", "1 1", "1 -1", "0 -1"}) {
    expected.push_back("Delay 50");
    expected.push_back(std::string("DrawTargetCell ") + cell);
  }
  expected.insert(expected.end(), {"DrawCursorFrame show 1 1", "LevelCaption 1", "ScoreCaption 0",
                                   "DrawTimeBar", "Clock on"});
  EXPECT_THAT(host.Take(), ElementsAreArray(expected));

  // The bounds asked for, in order: 99 for each of the 10000 shuffle draws, 3 for each of the 64
  // cells dealt, and 6 for each target coordinate.
  std::vector<int> draws(10000, 99);
  draws.insert(draws.end(), 64, 3);
  draws.insert(draws.end(), {6, 6});
  EXPECT_EQ(random.Requests(), draws);

  // Traced: after 5<->7, order[5] = 7 and order[7] = 5; after 7<->9, order[7] = 9 and order[9] =
  // 5.
  EXPECT_EQ(game.TileOrder()[5], 7);
  EXPECT_EQ(game.TileOrder()[7], 9);
  EXPECT_EQ(game.TileOrder()[9], 5);
  EXPECT_EQ(s.TargetX, 3);
  EXPECT_EQ(s.TargetY, 5);
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(s.Pattern(dx, dy), s.Board[3 + dx][5 + dy]);
  EXPECT_EQ(s.GameMode, Mode::Dealt);
}

TEST_F(GameFixture, NewGameStartsAfreshAlsoAfterALargeBoard) {
  game.NewGame();
  const auto firstOrder = game.TileOrder();
  const auto firstBoard = s.Board;

  // Each field is left far from its starting value, so the test sees every one of them being
  // reset.
  s.BoardWidth = s.BoardHeight = 20;
  s.Level = 64;
  s.Score = 5000;
  s.TimeLeft = 0.9f;
  s.ScoreFactor = 0.3f;
  s.TickCount = 777;
  s.CursorX = s.CursorY = 15;
  s.GameMode = Mode::Over;
  game.NewGame();

  EXPECT_EQ(s.BoardWidth, 8);
  EXPECT_EQ(s.BoardHeight, 8);
  EXPECT_EQ(s.Level, 1);
  EXPECT_EQ(s.Score, 0);
  EXPECT_EQ(s.TimeLeft, 0.5f);
  EXPECT_EQ(s.ScoreFactor, 1.0f);
  EXPECT_EQ(s.TickCount, 0);
  EXPECT_EQ(s.CursorX, 1);
  EXPECT_EQ(s.CursorY, 1);
  EXPECT_EQ(s.CellSize, 40);  // laid out again for 8 x 8

  const auto& order = game.TileOrder();
  // Tile 0 is never shuffled away from the first place.
  EXPECT_EQ(order[0], 0);
  EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), firstOrder.begin()));
  std::set<int> kinds;
  for (int col = 0; col < 8; ++col)
    for (int row = 0; row < 8; ++row) kinds.insert(s.Board[col][row]);
  // A level-1 deal uses only tile 0 and the next two tiles in the shuffled order.
  for (int kind : kinds) EXPECT_TRUE(kind == 0 || kind == order[1] || kind == order[2]) << kind;

  // The generator is never seeded again, so the second game differs from the first.
  EXPECT_NE(order, firstOrder);
  EXPECT_NE(s.Board, firstBoard);
}

TEST_F(GameFixture, NewTargetEqualToThePatternCostsNothing) {
  SetUpRunningGame();
  CopyPatternFrom(4, 3);
  // The tick count must not move: a target equal to the present pattern takes no delay and draws
  // nothing.
  const int readings = ticks.Readings;
  random.Then({3, 2});  // (4, 3) again
  game.NewTarget();
  EXPECT_TRUE(host.Log().empty());
  EXPECT_EQ(ticks.Readings, readings);
  EXPECT_EQ(s.TargetX, 4);
  EXPECT_EQ(s.TargetY, 3);
}

TEST_F(GameFixture, CorrectPickRunsItsStepsInOrder) {
  SetUpRunningGame();
  s.Board[3][1] = 3;  // top-right of the frame's block, drawn again below
  s.Pattern(1, -1) = 3;
  // Per cell in BlockOrder: LevelTile's random(3), then random(9); 0 of random(9) gives tile 0.
  random.Then({0, 3, 1, 0, 2, 5});
  for (int cell = 0; cell < 6; ++cell) random.Then({0, 4});
  random.Then({0, 0});  // next target at (1, 1)

  // The judged block is the one under the frame at (2, 2), so the cell clicked leaves the result
  // unchanged.
  ClickCell(6, 6);  // where the pointer is does not matter, only the frame

  Lines expected = {"PauseEnabled on",          "DrawTimeBar",     "PlaySound 1",
                    "LevelCaption 1",           "ScoreCaption 22", "Delay 200",
                    "DrawCursorFrame hide 2 2", "PlaySound 6",     "Delay 50",
                    "DrawTile 1 1 1",           "Delay 50",        "DrawTile 2 1 0"};
  // The cells run clockwise round the frame from its top-left and end at its centre; cell 3 1 does
  // not appear among the draws.
  for (const char* cell : {"3 2", "3 3", "2 3", "1 3", "1 2", "2 2"}) {
    expected.push_back("Delay 50");
    expected.push_back(std::string("DrawTile ") + cell + " 1");
  }
  expected.insert(expected.end(), {"DrawTimeBar", "DrawCursorFrame show 2 2"});
  Lines log = host.Take();
  ASSERT_GE(log.size(), expected.size());
  EXPECT_THAT(Lines(log.begin(), log.begin() + expected.size()), ElementsAreArray(expected));
  // Once the fixed head is past, only the new target's animation may follow, and its length
  // depends on the cells.
  for (auto it = log.begin() + expected.size(); it != log.end(); ++it)
    EXPECT_TRUE(it->starts_with("Delay 50") || it->starts_with("DrawTargetCell")) << *it;

  std::vector<int> draws;
  // Nine cells, each asking random(3) and then random(9), then two draws of random(6) for the
  // target.
  for (int cell = 0; cell < 9; ++cell) draws.insert(draws.end(), {3, 9});
  draws.insert(draws.end(), {6, 6});
  EXPECT_EQ(random.Requests(), draws);
  EXPECT_EQ(s.Score, 22);
  EXPECT_FLOAT_EQ(s.TimeLeft, 0.55f);
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(s.Pattern(dx, dy), s.Board[1 + dx][1 + dy]);
}

TEST_F(GameFixture, LevelCompletedInsideAPick) {
  SetUpRunningGame();
  s.TimeLeft = 0.95f;
  // TimeLeft 0.95 reaches the level's end within this pick, so the level-up sequence runs before
  // the re-deal's Delay 200.
  for (int cell = 0; cell < 9; ++cell) random.Then({0, 1});  // re-dealt with TileOrder[2], here 2
  ClickCell(2, 2);
  const Lines log = host.Take();
  const Lines head(log.begin(), log.begin() + 13);
  EXPECT_THAT(head,
              ElementsAreArray<std::string>(
                  {"PauseEnabled on", "DrawTimeBar", "PlaySound 1", "PlaySound 4", "Clock off",
                   "Execute 8", "LevelCaption 2", "ScoreCaption 22", "RepaintBox", "Clock on",
                   "LevelCaption 2", "ScoreCaption 22", "Delay 200"}));
  // Proves that the re-deal after the level-up still reaches the board.
  EXPECT_NE(std::find(log.begin(), log.end(), "DrawTile 1 1 2"), log.end());
  EXPECT_EQ(s.Level, 2);
  EXPECT_EQ(s.TimeLeft, 0.5f);
  EXPECT_EQ(s.BoardWidth, 8);
}

TEST_F(GameFixture, PointsPenaltiesAndTimeOfPicks) {
  struct Case {
    int Level;
    float ScoreFactor;
    float TimeLeft;
    bool Correct;
    int Points;
    float TimeAfter;
    int LevelAfter;
  };
  // 1.0 times 0.9 is worked out in double and narrowed to float, as one decay of the factor.
  const float onceDecayed = static_cast<float>(1.0 * 0.9);
  // A correct pick earns 2 * Level + 20 times ScoreFactor, truncated: level 1 gives 22, level 10
  // gives 40, level 61 gives 142, and 22 * 0.9 = 19.8 gives 19. A wrong pick costs half the
  // unscaled points: -11, -20 with factor 0.5 ignored, and -71.
  const Case cases[] = {
      {1, 1.0f, 0.5f, true, 22, 0.55f, 1},    {10, 1.0f, 0.4f, true, 40, 0.45f, 10},
      {61, 1.0f, 0.6f, true, 142, 0.66f, 61}, {1, onceDecayed, 0.5f, true, 19, 0.55f, 1},
      {1, 1.0f, 0.95f, true, 22, 0.5f, 2},    {1, 1.0f, 0.4f, false, -11, 0.3f, 1},
      {10, 0.5f, 0.4f, false, -20, 0.3f, 10}, {61, 1.0f, 0.4f, false, -71, 0.3f, 61},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Level) + (c.Correct ? " correct" : " wrong"));
    SetUpRunningGame();
    s.Level = c.Level;
    s.ScoreFactor = c.ScoreFactor;
    s.TimeLeft = c.TimeLeft;
    if (!c.Correct) s.CursorX = s.CursorY = 5;  // a block unlike the pattern
    ClickCell(3, 3);
    EXPECT_EQ(s.Score, c.Points);
    EXPECT_FLOAT_EQ(s.TimeLeft, c.TimeAfter);
    EXPECT_EQ(s.Level, c.LevelAfter);
    // A correct pick puts the factor back to 1; a wrong pick leaves it as it was.
    EXPECT_EQ(s.ScoreFactor, c.Correct ? 1.0f : c.ScoreFactor);
  }
}

TEST_F(GameFixture, WrongPickCostsAndChangesNothingElse) {
  SetUpRunningGame();
  s.CursorX = s.CursorY = 5;
  const auto board = s.Board;
  const auto pattern = s.TargetPattern;
  ClickCell(5, 5);
  // No board, pattern or cursor draws: only the pause button, the labels, the time bar and the
  // error sound.
  EXPECT_THAT(host.Take(),
              ElementsAreArray<std::string>({"PauseEnabled on", "LevelCaption 1",
                                             "ScoreCaption -11", "DrawTimeBar", "PlaySound 2"}));
  EXPECT_EQ(s.Board, board);
  EXPECT_EQ(s.TargetPattern, pattern);
  EXPECT_EQ(s.CursorX, 5);
}

TEST_F(GameFixture, AnyBlockEqualToThePatternCounts) {
  SetUpRunningGame();
  // A block away from the target, copied from the pattern, earns the full points as well.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) s.Board[5 + dx][5 + dy] = s.Pattern(dx, dy);
  s.CursorX = s.CursorY = 5;
  ClickCell(5, 5);
  EXPECT_EQ(s.Score, 22);
}

TEST_F(GameFixture, WhereAClickCountsAndWhenItIsIgnored) {
  SetUpRunningGame();
  // Board pixels run from (110, 42) to (430, 362), both ends belonging to the board.
  struct Case {
    int X, Y;
    bool Judged;
  };
  // The board is 8 cells of 40 from 110, so it ends at 430, and the last pixel still counts.
  const Case cases[] = {{110, 42, true},   {430, 362, true},  {109, 200, false},
                        {431, 200, false}, {200, 363, false}, {500, 100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
    s.GameMode = Mode::Dealt;
    s.CursorX = s.CursorY = 5;  // a wrong block, so a judged click shows as SoundId 2
    game.boxMouseDown(c.X, c.Y);
    // Any click in the Dealt mode starts the clock's game, even one off the board.
    EXPECT_EQ(s.GameMode, Mode::Running);
    const Lines log = host.Take();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "PauseEnabled on");
    EXPECT_EQ(log.size() > 1, c.Judged);
  }
  // Over and Paused ignore clicks completely: nothing is logged and nothing is changed.
  for (Mode mode : {Mode::Over, Mode::Paused}) {
    s.GameMode = mode;
    const int score = s.Score;
    ClickCell(2, 2);
    EXPECT_TRUE(host.Take().empty());
    EXPECT_EQ(s.Score, score);
    EXPECT_EQ(s.GameMode, mode);
  }
}

TEST_F(GameFixture, BoardGrowsOnReachingLevel11) {
  SetUpRunningGame();
  s.Level = 10;
  const auto old = s.Board;
  random.Repeat(0, 36);  // every ring cell gets TileOrder[11], here 11
  game.CompleteLevel();

  Lines expected = {"PlaySound 4",    "Clock off",  "Execute 8", "LevelCaption 11",
                    "ScoreCaption 0", "RepaintBox", "Resize"};
  auto side = [&expected](auto cells) {
    expected.push_back("PlaySound 5");
    for (auto [col, row] : cells) {
      expected.push_back("Delay 50");
      expected.push_back("DrawTile " + std::to_string(col) + " " + std::to_string(row) + " 11");
    }
  };
  std::vector<std::pair<int, int>> top, right, bottom, left;
  // The ring of a 10 x 10 board has 36 cells, drawn clockwise from (0, 0), with one sound before
  // each side.
  for (int col = 0; col <= 9; ++col) top.push_back({col, 0});
  for (int row = 1; row <= 9; ++row) right.push_back({9, row});
  for (int col = 8; col >= 0; --col) bottom.push_back({col, 9});
  for (int row = 8; row >= 1; --row) left.push_back({0, row});
  side(top);
  side(right);
  side(bottom);
  side(left);
  expected.push_back("Clock on");
  EXPECT_THAT(host.Take(), ElementsAreArray(expected));

  EXPECT_EQ(s.BoardWidth, 10);
  EXPECT_EQ(s.BoardHeight, 10);
  // The old 8 x 8 board moves one cell inward, so the frame moves from (2, 2) to (3, 3).
  EXPECT_EQ(s.CursorX, 3);
  EXPECT_EQ(s.CursorY, 3);
  EXPECT_EQ(s.CellSize, 33);
  for (int col = 0; col < 8; ++col)
    for (int row = 0; row < 8; ++row) EXPECT_EQ(s.Board[col + 1][row + 1], old[col][row]);
  EXPECT_EQ(s.TimeLeft, 0.5f);
}

TEST_F(GameFixture, BoardSizeFollowsTheLevel) {
  SetUpRunningGame();
  for (int level = 2; level <= 100; ++level) {
    s.TimeLeft = 1.04f;
    game.CompleteLevel();
    ASSERT_EQ(s.Level, level);
    const int ringCells = host.Count("DrawTile");
    const bool grew = host.Count("Resize") == 1;
    EXPECT_EQ(grew, level % 10 == 1 && level <= 61) << level;
    // A ring has 4 * side - 4 cells: at level 21 the side is 12, which gives 44.
    EXPECT_EQ(ringCells, grew ? 4 * s.BoardWidth - 4 : 0) << level;
    EXPECT_EQ(s.BoardWidth, BoardSideAt(level)) << level;
    EXPECT_EQ(s.BoardHeight, s.BoardWidth);
    EXPECT_EQ(s.TimeLeft, 0.5f);
    host.Take();
  }
}

TEST_F(GameFixture, StartButton) {
  struct Case {
    Mode GameMode;
    int Score;
    DialogResult Answer;
    Lines Head;  // what happens before the new game, if any
    bool NewGame;
    bool ClockOnAfter;  // the button's own last step
  };
  // The confirmation (Execute 4) is asked only for a running or dealt game with a positive score.
  // An ended game restarts with no question and no trailing Clock on. Yes enters the score into
  // the high scores before the new game starts.
  const Case cases[] = {
      {Mode::Over, 50, DialogResult::Yes, {}, true, false},
      {Mode::Running, 0, DialogResult::No, {"Clock off"}, true, true},
      {Mode::Dealt, -5, DialogResult::No, {"Clock off"}, true, true},
      {Mode::Running, 50, DialogResult::No, {"Clock off", "Execute 4"}, false, true},
      {Mode::Running, 50, DialogResult::Cancel, {"Clock off", "Execute 4"}, false, true},
      {Mode::Running,
       50,
       DialogResult::Yes,
       {"Clock off", "Execute 4", "ShowHighscore 50 entry"},
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.GameMode)) + " " + std::to_string(c.Score));
    SetUpRunningGame();
    s.GameMode = c.GameMode;
    s.Score = c.Score;
    s.Level = 7;
    s.TimeLeft = 0.8f;
    const auto board = s.Board;
    host.Answers = {c.Answer};
    game.StartBtnClick();
    Lines log = host.Take();
    ASSERT_GE(log.size(), c.Head.size());
    EXPECT_THAT(Lines(log.begin(), log.begin() + c.Head.size()), ElementsAreArray(c.Head));
    Lines rest(log.begin() + c.Head.size(), log.end());
    if (c.ClockOnAfter) {
      ASSERT_FALSE(rest.empty());
      EXPECT_EQ(rest.back(), "Clock on");
      rest.pop_back();
    }
    if (c.NewGame) {
      ASSERT_FALSE(rest.empty());
      EXPECT_EQ(rest.front(), "DrawCursorFrame hide 2 2");
      // The new game ends with its own Clock on, which comes before the button's last one.
      EXPECT_EQ(rest.back(), "Clock on");
      EXPECT_EQ(s.Level, 1);
      EXPECT_EQ(s.Score, 0);
      EXPECT_EQ(s.GameMode, Mode::Dealt);
    } else {
      EXPECT_TRUE(rest.empty());
      EXPECT_EQ(s.Level, 7);
      EXPECT_EQ(s.Score, 50);
      EXPECT_EQ(s.TimeLeft, 0.8f);
      EXPECT_EQ(s.Board, board);
      EXPECT_EQ(s.GameMode, c.GameMode);
    }
  }
}

TEST_F(GameFixture, LabelsShowTheLastSixDigitsWithTheSign) {
  struct Case {
    int Level, Score;
    const char* LevelText;
    const char* ScoreText;
  };
  // Only the last six digits are kept, and the sign is kept with them: 1234567 shows 234567,
  // -1000001 shows -1, and 1000000 shows 0.
  const Case cases[] = {{1, 1000000, "1", "0"},
                        {1000001, -15, "1", "-15"},
                        {42, 1234567, "42", "234567"},
                        {3, -1000001, "3", "-1"}};
  for (const Case& c : cases) {
    s.Level = c.Level;
    s.Score = c.Score;
    game.UpdateLabels();
    EXPECT_THAT(host.Take(),
                ElementsAreArray<std::string>({std::string("LevelCaption ") + c.LevelText,
                                               std::string("ScoreCaption ") + c.ScoreText}));
    EXPECT_EQ(s.Score, c.Score);
  }
}

TEST_F(GameFixture, DelayMeasuresOnTheWrappingCounter) {
  struct Case {
    std::uint32_t Start;
    int Ms;
  };
  // Starts close to 0xFFFFFFFF make the wait cross the counter's wrap. A negative ms waits as if
  // it were 0.
  const Case cases[] = {{1000, 0},        {1000, 50},         {0xFFFFFFF0u, 50}, {0xFFFFFFFFu, 0},
                        {0xFFFFFFFFu, 1}, {0xFFFFFF00u, 200}, {0, 100},          {1000, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Start) + " " + std::to_string(c.Ms));
    ticks.Set(c.Start);
    ticks.WaitedTotal = 0;
    game.Delay(c.Ms);
    // It ends at the first reading that lies more than ms after the first one.
    EXPECT_EQ(ticks.WaitedTotal, static_cast<std::uint64_t>(std::max(c.Ms, 0)) + 1);
  }
}

TEST_F(GameFixture, DelayZeroWaitsUntilTheCounterMoves) {
  // With the counter standing still, only a nap moves it; one nap of one tick is enough to end
  // Delay(0).
  ticks.PerRead = 0;  // the counter stands still between naps
  ticks.PerNap = 1;
  const std::uint32_t start = ticks.Peek();
  game.Delay(0);
  EXPECT_EQ(ticks.Peek() - start, 1u);
  EXPECT_EQ(ticks.Naps, 1);
}

}  // namespace
