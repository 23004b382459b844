#include "shell/formplacement.h"

#include <QWidget>

#include <gtest/gtest.h>

#include "support/memorystore.h"

namespace {
const QSize kDesigned(701, 462);

// Centred at the designed size. Without a window frame (as here) the designed client area is
// the whole window, and it stands as it is: the minimum counts the frame.
QRect Centred(QSize size) {
  const PixelRect screen = FormPlacement::PrimaryScreenRect();
  return QRect(screen.Left + (screen.Width() - size.width()) / 2,
               screen.Top + (screen.Height() - size.height()) / 2, size.width(), size.height());
}
}  // namespace

TEST(FormPlacement, RestoresTheStoredRectangleOrCentresWhenItIsUnusable) {
  struct Case {
    const char* stored;
    QRect expected;
  };
  const Case cases[] = {
      {"200,0,1,50,40,759,536", QRect(50, 40, 709, 496)},
      {"201,0,1,50,40,759,536", Centred(kDesigned)},
      {"200,50,40,759,536", Centred(kDesigned)},
      {"200,0,1,a,100,809,596", Centred(kDesigned)},
      {"", Centred(kDesigned)},
      // Below the minimum: raised to 640 wide and the designed height, the top-left corner kept.
      {"200,0,1,10,20,310,220", QRect(10, 20, 640, 462)},
  };
  for (const Case& c : cases) {
    MemoryStore store;
    if (*c.stored) store.Put("common", "MainForm", c.stored);
    QWidget window;
    FormPlacement placement(store, kDesigned);
    placement.Restore(window);
    EXPECT_EQ(window.geometry(), c.expected) << c.stored;
    EXPECT_TRUE(store.Writes().empty()) << "restoring writes nothing";
  }
}

TEST(FormPlacement, KeepsAWindowBeyondTheDesktopsEdgesInsideWithItsSize) {
  const PixelRect desktop = FormPlacement::DesktopRect();
  MemoryStore store;
  const std::string beyond =
      "200,0,1," + std::to_string(desktop.Right - 100) + "," + std::to_string(desktop.Bottom - 50) +
      "," + std::to_string(desktop.Right + 600) + "," + std::to_string(desktop.Bottom + 450);
  store.Put("common", "MainForm", beyond);
  QWidget window;
  FormPlacement(store, kDesigned).Restore(window);
  EXPECT_EQ(window.geometry(), QRect(desktop.Right - 700, desktop.Bottom - 500, 700, 500));
}

TEST(FormPlacement, SavesTheOuterNormalRectangleAndRemovesTheOldValues) {
  MemoryStore store;
  store.Put("common", "MainFormColor", "x");
  store.Put("common", "MainFormFont", "y");
  QWidget window;
  window.setGeometry(40, 30, 720, 500);
  FormPlacement placement(store, kDesigned);
  placement.Save(window);
  EXPECT_EQ(store.Value("common", "MainForm"), "200,0,1,40,30,760,530");
  EXPECT_FALSE(store.Contains("common", "MainFormColor"));
  EXPECT_FALSE(store.Contains("common", "MainFormFont"));
  // And the next start comes back at the same place.
  QWidget next;
  placement.Restore(next);
  EXPECT_EQ(next.geometry(), QRect(40, 30, 720, 500));
}
