#include "mainform.h"
#include "shell/programfolder.h"
#include "support/dialoghelper.h"
#include "program.h"
#include "support/faketicks.h"
#include "support/memorystore.h"
#include "support/scriptedrandom.h"
#include "view/boardsurface.h"
#include "view/imagebutton.h"
#include "view/layout.h"
#include "view/music.h"
#include "view/sound.h"

#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The main window's clock against a counter that moves only when the test moves it (or a wait
// naps), so what is due is the test's to say.
class WindowClockTest : public ::testing::Test {
 protected:
  WindowClockTest() {
    ticks.PerRead = 0;
    ticks.PerNap = 1;
    store.Put(kCommonSection, "tongue", "0");
    store.Put(kCommonSection, "music", "false");
  }

  void Start() {
    program = std::make_unique<Program>(store, &random, &ticks);
    form = &program->MainForm();
    form->show();
  }
  GameState& State() { return form->GameCore().State(); }
  void PressCell(int col, int row) {
    const PixelPoint at = CellOrigin(State(), col, row);
    const QPoint point(at.X + State().CellSize / 2, at.Y + State().CellSize / 2);
    QTest::mouseMove(form->box, point);
    QMouseEvent press(QEvent::MouseButtonPress, point, form->box->mapToGlobal(point),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->box, &press);
  }
  void PressOutsideTheBoard() {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), form->box->mapToGlobal(QPoint(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->box, &press);
  }
  void Pass(int ms) { ticks.Set(ticks.Peek() + ms); }

  MemoryStore store;
  ScriptedRandom random;
  FakeTicks ticks;
  std::unique_ptr<Program> program;
  Tmainform* form = nullptr;
};

TEST_F(WindowClockTest, TheFirstDealIsNotPacedButAShownGameIs) {
  Sound sound;
  Music music(ProgramFolder());
  Tmainform hidden(store, sound, music, &random, &ticks);
  // Dealt and its target drawn before anyone can see it: no wait at all.
  EXPECT_EQ(ticks.Naps, 0);
  EXPECT_EQ(hidden.GameCore().State().GameMode, Mode::Dealt);
  EXPECT_TRUE(hidden.Timer().isActive());
  hidden.show();
  hidden.GameCore().NewGame();
  EXPECT_GT(ticks.Naps, 50);
}

TEST_F(WindowClockTest, APressMeetsTheClockAsItStandsAndAnimationsCostNoTime) {
  Start();
  const int start = State().TickCount;
  Pass(95);
  PressOutsideTheBoard();  // starts the game; nine ticks had fallen due before it
  EXPECT_EQ(State().TickCount, start + 9);
  EXPECT_EQ(State().GameMode, Mode::Running);

  // A correct pick: its waits move the counter on, and the game is not charged for them.
  const std::uint32_t before = ticks.Peek();
  PressCell(State().TargetX, State().TargetY);
  ASSERT_GT(ticks.Peek() - before, 200u);
  PressOutsideTheBoard();
  EXPECT_EQ(State().TickCount, start + 9);
  Pass(10);
  PressOutsideTheBoard();
  EXPECT_EQ(State().TickCount, start + 10);
}

TEST_F(WindowClockTest, TicksDueUnderThePauseNoticeAreSpentBeforeTheGameGoesOn) {
  Start();
  PressOutsideTheBoard();
  const int ticksBefore = State().TickCount;
  const float timeBefore = State().TimeLeft;
  WhenModalShows([this](QWidget* dialog) {
    Pass(3000);  // the notice stays open for three seconds
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  form->PauseBtn->click();
  EXPECT_EQ(State().GameMode, Mode::Running);
  PressOutsideTheBoard();
  EXPECT_EQ(State().TickCount, ticksBefore);
  EXPECT_EQ(State().TimeLeft, timeBefore);
  Pass(200);
  PressOutsideTheBoard();
  EXPECT_EQ(State().TickCount, ticksBefore + 20);
}

TEST_F(WindowClockTest, MusicThatStandsStillIsStartedByTheNextTickAndPlayingMusicLetsItSleep) {
  store.Put(kCommonSection, "music", "true");
  Start();
  Music& music = program->MusicPlayer();
  ClockDriver& clock = form->Clock();
  ASSERT_TRUE(music.Waiting()) << "found, and left for the first tick to start";
  clock.Plan();
  EXPECT_EQ(clock.PlannedWake(), clock.Clock().NextTick());
  Pass(10);
  clock.Wake();
  EXPECT_TRUE(music.IsPlaying());
  // With the piece playing the clock sleeps as it would without music, to the time bar's tick.
  EXPECT_EQ(State().TickCount, 1);
  EXPECT_EQ(clock.PlannedWake(), clock.Clock().NextTick() + 46 * GameClock::kTickMs);
}

}  // namespace
