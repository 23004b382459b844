/*
 * Checks the show effect that grows dotted rectangles from the pointer to a window, first through
 * its static geometry and timing functions and then as a live widget. StepRect gives the rectangle
 * for one step, ProgressAt turns elapsed milliseconds into how many step outlines are drawn and
 * erased, and Shape turns such a progress into the region to show. The shape test rebuilds that
 * region pixel by pixel from StepRect, so the two must agree. The last test starts a real effect
 * and waits for it to finish and delete itself.
 */
#include "shell/showeffect.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(ShowEffect, RectanglesGrowInEqualStepsFromThePointerToTheWindow) {
  const QPoint pointer(500, 400);
  const QRect window(100, 50, 720, 500);  // left, top, width, height
  // The last step is the window itself.
  EXPECT_EQ(ShowEffect::StepRect(pointer, window, ShowEffect::kSteps), window);
  // Halfway: every edge halfway between the pointer and the window's edge.
  const QRect half = ShowEffect::StepRect(pointer, window, ShowEffect::kSteps / 2);
  // Each edge moves linearly from the pointer: left (500 + 100) / 2 = 300, top (400 + 50) / 2 =
  // 225.
  EXPECT_EQ(half.left(), 300);
  EXPECT_EQ(half.top(), 225);
  // Right and bottom are taken as exclusive edges: (500 + 820) / 2 = 660 and (400 + 550) / 2 =
  // 475.
  EXPECT_EQ(half.left() + half.width(), 660);
  EXPECT_EQ(half.top() + half.height(), 475);
  // A pointer outside the window still starts from the pointer.
  const QRect first = ShowEffect::StepRect(QPoint(0, 0), window, 1);
  // With 40 steps, step 1 covers a fortieth of the way: 100 / 40 = 2.5 and 50 / 40 = 1.25 come out
  // as 2 and 1.
  EXPECT_EQ(first.topLeft(), QPoint(2, 1));
}

TEST(ShowEffect, DrawsAllThenErasesAllInTheSameOrderWithinAThirdOfASecond) {
  struct Case {
    qint64 ms;
    int drawn;
    int erased;
  };
  // Drawing fills the first half of the duration and erasing the second; past the end both stay at
  // the full count.
  const Case cases[] = {{0, 0, 0},
                        {ShowEffect::kDurationMs / 4, 20, 0},
                        {ShowEffect::kDurationMs / 2, 40, 0},
                        {ShowEffect::kDurationMs * 3 / 4, 40, 20},
                        {ShowEffect::kDurationMs, 40, 40},
                        {10 * ShowEffect::kDurationMs, 40, 40}};
  for (const Case& c : cases) {
    const ShowEffect::Progress p = ShowEffect::ProgressAt(c.ms);
    // A tolerance of one allows for rounding where a step boundary falls.
    EXPECT_NEAR(p.Drawn, c.drawn, 1) << c.ms;
    EXPECT_NEAR(p.Erased, c.erased, 1) << c.ms;
    EXPECT_LE(p.Erased, p.Drawn);
  }
}

TEST(ShowEffect, ShapeIsExactlyTheDotsOfTheOutlinesStillShowing) {
  // Every pixel of the area against the outlines drawn dot by dot: two pixels on, two off,
  // from each rectangle's top-left corner along every side.
  const QPoint pointer(37, 211);
  const QRect window(5, 3, 260, 190);
  // The pointer lies below the window, so the area grows to hold it, and rectangles are made
  // relative to the area's top-left.
  const QRect area = window.united(QRect(pointer, QSize(1, 1)));
  for (const ShowEffect::Progress progress :
       {ShowEffect::Progress{1, 0}, ShowEffect::Progress{23, 0}, ShowEffect::Progress{40, 17},
        ShowEffect::Progress{40, 39}, ShowEffect::Progress{40, 40}}) {
    QImage expected(area.size(), QImage::Format_Mono);
    expected.fill(0);
    // Only the outlines after the erased ones, up to the last drawn one, still show.
    for (int step = progress.Erased + 1; step <= progress.Drawn; ++step) {
      const QRect r = ShowEffect::StepRect(pointer, window, step).translated(-area.topLeft());
      for (int x = r.left(); x <= r.right(); ++x) {
        // Offsets 0 and 1 of every four are on.
        if ((x - r.left()) % 4 >= 2) continue;
        expected.setPixel(x, r.top(), 1);
        expected.setPixel(x, r.bottom(), 1);
      }
      for (int y = r.top(); y <= r.bottom(); ++y) {
        if ((y - r.top()) % 4 >= 2) continue;
        expected.setPixel(r.left(), y, 1);
        expected.setPixel(r.right(), y, 1);
      }
    }
    const QRegion shape = ShowEffect::Shape(pointer, window, area.topLeft(), progress);
    int wrong = 0;
    for (int y = 0; y < area.height(); ++y) {
      for (int x = 0; x < area.width(); ++x) {
        // Counts each pixel where the region and the expected image disagree, in either direction.
        wrong += shape.contains(QPoint(x, y)) != (expected.pixelIndex(x, y) == 1);
      }
    }
    EXPECT_EQ(wrong, 0) << progress.Drawn << " drawn, " << progress.Erased << " erased";
  }
}

TEST(ShowEffect, RunsToItsEndWithoutTakingInputAndCleansUp) {
  ShowEffect* effect = ShowEffect::Start(QPoint(10, 10), QRect(100, 100, 300, 200));
  // Clicks must pass through to the windows beneath, both by window flag and by widget attribute.
  EXPECT_TRUE(effect->windowFlags() & Qt::WindowTransparentForInput);
  EXPECT_TRUE(effect->testAttribute(Qt::WA_TransparentForMouseEvents));
  QSignalSpy finished(effect, &ShowEffect::Finished);
  ASSERT_TRUE(finished.wait(3000));
  // After Finished the effect deletes itself, which the destroyed signal reports.
  QSignalSpy gone(effect, &QObject::destroyed);
  EXPECT_TRUE(gone.wait(1000));
}
