#include "shell/dialogparts.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

namespace {

TEST(DialogPlacementTest, OddNegativeDifferencesTruncateTowardZero) {
  // A main window 3 pixels narrower than the dialog: the dialog sticks out 1 pixel on the left.
  EXPECT_EQ(PlaceOverClientArea(QRect(100, 50, 494, 500), 480, QSize(497, 416)).x(), 99);
  EXPECT_EQ(PlaceOverClientArea(QRect(100, 50, 494, 500), 480, QSize(497, 416)).y(),
            50 + 500 - (480 + 416) / 2);
  EXPECT_EQ(PlaceCentredHigher(QRect(0, 0, 317, 473), QSize(320, 476)), QPoint(-1, -3));
}

}  // namespace
