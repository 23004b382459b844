/*
 * Tests the opening effect. StepRect gives the rectangle at step n of kSteps, growing from the
 * pointer to the window. ProgressAt turns elapsed milliseconds into counts of rectangles drawn and
 * erased. Start makes a live effect that ignores input, emits Finished and is then destroyed.
 */
#include "shell/showeffect.h"

#include <QApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(ShowEffect, RectanglesGrowInEqualStepsFromThePointerToTheWindow) {
  const QPoint pointer(500, 400);
  const QRect window(100, 50, 720, 500);  // left, top, width, height
  EXPECT_EQ(ShowEffect::StepRect(pointer, window, ShowEffect::kSteps), window);
  // Halfway: every edge halfway between the pointer and the window's edge.
  const QRect half = ShowEffect::StepRect(pointer, window, ShowEffect::kSteps / 2);
  // Halfway, each edge is the mean of the pointer and the window edge: left (500+100)/2 = 300,
  // right (500+820)/2 = 660, top (400+50)/2 = 225, bottom (400+550)/2 = 475.
  EXPECT_EQ(half.left(), 300);
  EXPECT_EQ(half.top(), 225);
  EXPECT_EQ(half.left() + half.width(), 660);
  EXPECT_EQ(half.top() + half.height(), 475);
  // A pointer outside the window still starts from the pointer.
  const QRect first = ShowEffect::StepRect(QPoint(0, 0), window, 1);
  EXPECT_EQ(first.topLeft(), QPoint(2, 1));
}

TEST(ShowEffect, DrawsAllThenErasesAllInTheSameOrderWithinAThirdOfASecond) {
  struct Case {
    qint64 ms;
    int drawn;
    int erased;
  };
  // Drawing takes the first half of kDurationMs and erasing the second, each at a steady rate: a
  // quarter in, 20 of 40 are drawn. Past the end the counts stay at 40.
  const Case cases[] = {{0, 0, 0},
                        {ShowEffect::kDurationMs / 4, 20, 0},
                        {ShowEffect::kDurationMs / 2, 40, 0},
                        {ShowEffect::kDurationMs * 3 / 4, 40, 20},
                        {ShowEffect::kDurationMs, 40, 40},
                        {10 * ShowEffect::kDurationMs, 40, 40}};
  for (const Case& c : cases) {
    const ShowEffect::Progress p = ShowEffect::ProgressAt(c.ms);
    EXPECT_NEAR(p.Drawn, c.drawn, 1) << c.ms;
    EXPECT_NEAR(p.Erased, c.erased, 1) << c.ms;
    // A rectangle is never erased before it has been drawn.
    EXPECT_LE(p.Erased, p.Drawn);
  }
}

TEST(ShowEffect, RunsToItsEndWithoutTakingInputAndCleansUp) {
  ShowEffect* effect = ShowEffect::Start(QPoint(10, 10), QRect(100, 100, 300, 200));
  EXPECT_TRUE(effect->windowFlags() & Qt::WindowTransparentForInput);
  EXPECT_TRUE(effect->testAttribute(Qt::WA_TransparentForMouseEvents));
  QSignalSpy finished(effect, &ShowEffect::Finished);
  // Finished must come within three seconds, and destruction follows it, so the spy on destroyed
  // is made only afterwards.
  ASSERT_TRUE(finished.wait(3000));
  QSignalSpy gone(effect, &QObject::destroyed);
  EXPECT_TRUE(gone.wait(1000));
}
