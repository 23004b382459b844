// The board and the toolbar drawn at the screen's own pixels. CTest runs this program twice:
// as it is (a ratio of 1) and with QT_SCALE_FACTOR=2; every check holds at either ratio.
#include "game/gamestate.h"
#include "shell/pictures.h"
#include "view/boardsurface.h"
#include "view/layout.h"
#include "view/tilesheet.h"
#include "view/toolbox.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xffffff;
constexpr QRgb kYellow = 0xffff00;

class DevicePixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ratio = qGuiApp->devicePixelRatio();
    state.GameMode = Mode::Running;
    state.BoardWidth = 8;
    state.BoardHeight = 8;
    for (int col = 0; col < 8; ++col) {
      for (int row = 0; row < 8; ++row) state.Board[col][row] = (col * 8 + row * 3) % 100;
    }
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) state.Pattern(dx, dy) = 40 + 3 * dx + dy;
    }
    state.CursorX = 1;
    state.CursorY = 1;
    state.TimeLeft = 0.5f;
    box.resize(701, 405);
    ComputeLayout(state, box.width(), box.height());
    box.SetTileSheet(sheet.RescaleTileSheet(state.CellSize, box.devicePixelRatioF()));
    box.SetBackdrop(PictureImage(PictureList::Bmps, 0));
    box.SetOuterSize(QSize(717, 501));
    box.Paint();
  }

  // The canvas pixel under game pixel (x, y), or under its device pixel (i, j) within it.
  QRgb At(int x, int y, int i = 0, int j = 0) const {
    const int r = static_cast<int>(ratio);
    return box.Canvas().pixel(x * r + i, y * r + j) & 0xffffff;
  }
  // Every device pixel of game pixel (x, y) has `colour`.
  bool Whole(int x, int y, QRgb colour) const {
    for (int i = 0; i < ratio; ++i) {
      for (int j = 0; j < ratio; ++j) {
        if (At(x, y, i, j) != colour) return false;
      }
    }
    return true;
  }

  qreal ratio = 1;
  GameState state;
  TileSheet sheet{TilePicture()};
  BoardSurface box{state};
};

TEST_F(DevicePixelsTest, TheScaleAskedForIsTheSurfacesRatio) {
  const double asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                           ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                           : 1.0;
  EXPECT_EQ(ratio, asked);
  EXPECT_EQ(box.devicePixelRatioF(), asked);
}

TEST_F(DevicePixelsTest, CanvasAndTileSheetHoldTheScreensPixels) {
  ASSERT_EQ(state.CellSize, 40);
  EXPECT_EQ(box.Canvas().size(), QSize(701, 405) * ratio);
  EXPECT_EQ(box.Canvas().devicePixelRatio(), ratio);
  EXPECT_EQ(sheet.Image().size(), QSize(382, 382) * ratio);
  EXPECT_EQ(sheet.Image().deviceIndependentSize(), QSizeF(382, 382));

  // Every tile is the sheet's square pixel for pixel: copied, never stretched.
  for (const auto& [col, row] : {std::pair{4, 5}, std::pair{7, 7}, std::pair{5, 0}}) {
    const PixelPoint at = CellOrigin(state, col, row);
    const PixelRect source = TileSource(state.Board[col][row], state.CellSize);
    const int r = static_cast<int>(ratio);
    const QImage shown = box.Canvas().copy(at.X * r, at.Y * r, 38 * r, 38 * r);
    const QImage tile = sheet.Image().copy(source.Left * r, source.Top * r, 38 * r, 38 * r);
    EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) ==
                tile.convertToFormat(QImage::Format_RGB32))
        << col << "," << row;
  }
}

TEST_F(DevicePixelsTest, TileEdgesAreSingleDevicePixels) {
  // A picture made at the game's pixels and blown up shows every pixel as a block of
  // ratio x ratio equal pixels; one rendered at the screen's pixels has edges that fall
  // inside such blocks. Counted over the board's tiles.
  const PixelRect board = BoardRect(state);
  int blocks = 0;
  int split = 0;
  for (int y = board.Top; y < board.Bottom; ++y) {
    for (int x = board.Left; x < board.Right; ++x) {
      ++blocks;
      if (!Whole(x, y, At(x, y))) ++split;
    }
  }
  if (ratio == 1) {
    EXPECT_EQ(split, 0);
  } else {
    EXPECT_GT(split, blocks / 50) << split << " of " << blocks;
  }
  RecordProperty("split_blocks", split);
}

TEST_F(DevicePixelsTest, LinesKeepTheirPlaceAndWidthInGamePixels) {
  // The 2-pixel gap right of tile (4, 4) and below it: black, and exactly 2 game pixels.
  const PixelPoint at = CellOrigin(state, 4, 4);
  for (int y = at.Y; y < at.Y + 38; ++y) {
    EXPECT_TRUE(Whole(at.X + 38, y, kBlack) && Whole(at.X + 39, y, kBlack)) << y;
  }
  // The cursor frame: white over game columns L - 1 and L; the tile's black margin from L + 1.
  const PixelRect frame = CursorFrameRect(state);
  for (int y = frame.Top + 5; y < frame.Bottom - 5; y += 7) {
    EXPECT_TRUE(Whole(frame.Left - 1, y, kWhite) && Whole(frame.Left, y, kWhite)) << y;
    EXPECT_TRUE(Whole(frame.Left + 1, y, kBlack)) << y;
  }
  // The time bar at 0.5: yellow up to L + 60, black from there, to the device pixel.
  const PixelRect bar = TimeBarAreaRect(state);
  const int middle = (bar.Top + bar.Bottom) / 2;
  EXPECT_TRUE(Whole(bar.Left, middle, kYellow));
  EXPECT_TRUE(Whole(bar.Left + 59, middle, kYellow));
  EXPECT_TRUE(Whole(bar.Left + 60, middle, kBlack));
  // The surface's border: black at 0 and 6, the 3-pixel line over 2 .. 4.
  for (int x : {0, 2, 3, 4, 6}) EXPECT_TRUE(Whole(x, 200, kBlack)) << x;
}

TEST_F(DevicePixelsTest, ToolbarStripCopiesTheSheetsPixels) {
  QWidget window;
  window.resize(701, 462);
  ToolBox strip(&window);
  strip.setGeometry(0, 0, 701, ToolBox::kHeight);
  const QImage backdrop = PictureImage(PictureList::Bmps, 0).convertToFormat(QImage::Format_RGB32);
  strip.SetBackdrop(backdrop);
  strip.SetBackMode(3);
  const QImage shown = strip.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(701, ToolBox::kHeight) * ratio);
  const int r = static_cast<int>(ratio);
  // The piece for BackMode 3, laid from the left, one whole piece after another.
  for (int x : {0, 37, 99, 100, 250, 700}) {
    for (int y : {0, 20, 56}) {
      for (int i = 0; i < r; ++i) {
        EXPECT_EQ(shown.pixel(x * r + i, y * r + i),
                  backdrop.pixel((100 + x % 100) * r + i, (300 + y) * r + i))
            << x << "," << y;
      }
    }
  }
}

TEST(DevicePixelsSheetTest, EachRatioHasASheetOfItsOwn) {
  // A window moved between screens of different ratios keeps the same cell size.
  TileSheet sheet(TilePicture());
  const QImage plain = sheet.RescaleTileSheet(40, 1);
  const QImage fine = sheet.RescaleTileSheet(40, 2);
  EXPECT_EQ(plain.size(), QSize(382, 382));
  EXPECT_EQ(fine.size(), QSize(764, 764));
  EXPECT_EQ(fine.devicePixelRatio(), 2);
  EXPECT_EQ(sheet.RescaleTileSheet(40, 1).cacheKey(), plain.cacheKey());
  // 322 game pixels at 1.25 are 402.5: the sheet gets whole pixels and says exactly how many
  // game pixels they make.
  const QImage between = sheet.RescaleTileSheet(34, 1.25);
  EXPECT_EQ(between.size(), QSize(403, 403));
  EXPECT_DOUBLE_EQ(between.deviceIndependentSize().width(), TileSheetSide(34));
}

}  // namespace
