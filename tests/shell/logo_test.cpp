// The dialogs' logo lies at the left edge of each dialog, over its bevel and border.
#include "shell/pictures.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// The dialogs' edge: outer bevel 2, border 3, inner bevel 2 pixels.
constexpr int kDialogEdge = 7;
// And as much room on the right, where the inner panels begin.
constexpr int kRightMargin = 7;

TEST(Logo, LeavesTheDialogEdgeWholeAndStillFillsItsWidth) {
  const QImage logo = Picture(PictureList::Dlgs, 3).toImage();
  ASSERT_EQ(logo.size(), QSize(105, 77));
  int left = logo.width(), right = -1;
  for (int y = 0; y < logo.height(); ++y) {
    for (int x = 0; x < logo.width(); ++x) {
      if (qAlpha(logo.pixel(x, y)) == 0) continue;
      EXPECT_GE(x, kDialogEdge) << "paints over the dialog's edge at row " << y;
      EXPECT_LT(x, logo.width() - kRightMargin) << "runs into the inner panel at row " << y;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  // The lettering is set in the margin, not shrunk away from it.
  EXPECT_GE(right - left + 1, 84);
}

}  // namespace
