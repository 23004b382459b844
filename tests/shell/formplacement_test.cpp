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
    FormPlacement placement(window, store, kDesigned);
    placement.Restore();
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
  FormPlacement(window, store, kDesigned).Restore();
  EXPECT_EQ(window.geometry(), QRect(desktop.Right - 700, desktop.Bottom - 500, 700, 500));
}

TEST(FormPlacement, SavesTheOuterNormalRectangleAndRemovesTheOldValues) {
  MemoryStore store;
  store.Put("common", "MainFormColor", "x");
  store.Put("common", "MainFormFont", "y");
  QWidget window;
  window.setGeometry(40, 30, 720, 500);
  FormPlacement(window, store, kDesigned).Save();
  EXPECT_EQ(store.Value("common", "MainForm"), "200,0,1,40,30,760,530");
  EXPECT_FALSE(store.Contains("common", "MainFormColor"));
  EXPECT_FALSE(store.Contains("common", "MainFormFont"));
  // And the next start comes back at the same place.
  QWidget next;
  FormPlacement(next, store, kDesigned).Restore();
  EXPECT_EQ(next.geometry(), QRect(40, 30, 720, 500));
}

TEST(FormPlacement, WherePositionsAreUnknownKeepsTheStoredPositionAndWritesOnlyTheSize) {
  const PixelRect screen = FormPlacement::PrimaryScreenRect();
  const QSize centredCorner((screen.Width() - 720) / 2, (screen.Height() - 500) / 2);
  const std::string centred = "200,0,1," + std::to_string(screen.Left + centredCorner.width()) +
                              "," + std::to_string(screen.Top + centredCorner.height()) + "," +
                              std::to_string(screen.Left + centredCorner.width() + 720) + "," +
                              std::to_string(screen.Top + centredCorner.height() + 500);
  struct Case {
    const char* stored;
    QSize size;
    std::string expected;
  };
  const Case cases[] = {
      // The size it was given back: the text stands as it was.
      {"200,0,1,150,120,855,605", QSize(705, 485), "200,0,1,150,120,855,605"},
      // Resized by the player: the stored corner with the new size.
      {"200,0,1,150,120,855,605", QSize(800, 600), "200,0,1,150,120,950,720"},
      // Nothing usable stored: where a first start would centre that size.
      {"", QSize(720, 500), centred},
      {"201,0,1,150,120,855,605", QSize(720, 500), centred},
  };
  for (const Case& c : cases) {
    MemoryStore store;
    if (*c.stored) store.Put("common", "MainForm", c.stored);
    QWidget window;
    FormPlacement placement(window, store, kDesigned, false);
    placement.Restore();
    // The platform put the window somewhere it does not say.
    window.setGeometry(QRect(QPoint(-3, -30), c.size));
    placement.Save();
    EXPECT_EQ(store.Value("common", "MainForm"), c.expected) << c.stored;
  }
}

TEST(FormPlacement, HoldsTheWindowToTheMinimumOrTheDesignedSizeIfSmaller) {
  MemoryStore store;
  QWidget window;
  FormPlacement placement(window, store, kDesigned);
  // Without a frame the outer minimum of 640 x 480 is the window's; the designed height is
  // lower and must still be allowed.
  EXPECT_EQ(window.minimumSize(), QSize(640, 462));
  FormPlacement(window, store, QSize(900, 700));
  EXPECT_EQ(window.minimumSize(), QSize(640, 480));
}
