#include "game/gamestate.h"
#include "shell/pictures.h"
#include "view/boardsurface.h"
#include "view/layout.h"
#include "view/tilesheet.h"

#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

TEST(TileSheetTest, RendersEachCellSizeOnceAndKeepsTheCacheSmall) {
  TileSheet sheet(TilePicture());
  const QImage first = sheet.RescaleTileSheet(40);
  ASSERT_EQ(first.size(), QSize(382, 382));
  EXPECT_EQ(sheet.RescaleTileSheet(74).size(), QSize(722, 722));
  // Back to a size seen before: the very same bitmap, not a new rendering.
  EXPECT_EQ(sheet.RescaleTileSheet(40).cacheKey(), first.cacheKey());
  for (int cellSize = 10; cellSize < 30; ++cellSize) sheet.RescaleTileSheet(cellSize);
  EXPECT_EQ(sheet.CachedSheets(), TileSheet::kCacheSize);
  EXPECT_EQ(sheet.Image().size(), QSize(TileSheetSide(29), TileSheetSide(29)));
  // Once the resizing has stopped only the present sheet is kept.
  sheet.Trim();
  EXPECT_EQ(sheet.CachedSheets(), 1);
  EXPECT_EQ(sheet.Image().size(), QSize(TileSheetSide(29), TileSheetSide(29)));
  EXPECT_EQ(sheet.RescaleTileSheet(29).cacheKey(), sheet.Image().cacheKey());
  sheet.Release();
  EXPECT_TRUE(sheet.Image().isNull());
}

// Large sheets are drawn tile by tile, in two halves at once; they show exactly what the whole
// picture drawn in one go shows, at small sizes and large, odd and even.
TEST(TileSheetTest, LargeSheetsMatchThePictureDrawnWhole) {
  const QByteArray picture = TilePicture();
  QSvgRenderer whole(picture);
  TileSheet sheet(picture);
  for (int cellSize : {40, 57, 75, 138}) {
    const QImage& image = sheet.RescaleTileSheet(cellSize);
    const int side = TileSheetSide(cellSize);
    ASSERT_EQ(image.size(), QSize(side, side));
    QImage expected(side, side, QImage::Format_RGB32);
    expected.fill(Qt::black);
    {
      QPainter painter(&expected);
      whole.render(&painter, QRectF(0, 0, side, side));
    }
    EXPECT_TRUE(image == expected) << cellSize;
  }
}

TEST(TileSheetTest, DamagedPictureGivesBlackTiles) {
  TileSheet sheet(QByteArray("<svg this is not"));
  const QImage& image = sheet.RescaleTileSheet(20);
  ASSERT_EQ(image.size(), QSize(182, 182));
  EXPECT_EQ(image.pixel(50, 50) & 0xffffff, 0u);
  TileSheet empty{QByteArray()};
  EXPECT_EQ(empty.RescaleTileSheet(20).size(), QSize(182, 182));
  // Also at sizes that are drawn tile by tile.
  EXPECT_EQ(sheet.RescaleTileSheet(60).pixel(300, 300) & 0xffffff, 0u);
  const QByteArray notTiles("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"9\"/></svg>");
  TileSheet unsplittable(notTiles);
  EXPECT_EQ(unsplittable.RescaleTileSheet(60).size(), QSize(582, 582));
}

// A minimised window or one smaller than the minimum leaves no room for a tile: layout and
// drawing go on without failing, whatever little they show.
TEST(TileSheetTest, TinySurfacesDrawWithoutFailing) {
  TileSheet sheet(TilePicture());
  for (int cellSize : {2, 1, 0, -3}) {
    EXPECT_NO_FATAL_FAILURE(sheet.RescaleTileSheet(cellSize)) << cellSize;
  }
  GameState state;
  state.BoardWidth = 20;
  state.BoardHeight = 20;
  state.CursorX = 1;
  state.CursorY = 1;
  BoardSurface box(state);
  box.SetBackdrop(PictureImage(PictureList::Bmps, 0));
  for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(40, 30), QSize(60, 66)}) {
    box.resize(size);
    ComputeLayout(state, box.width(), box.height());
    ASSERT_LE(state.CellSize, 2);
    box.SetTileSheet(sheet.RescaleTileSheet(state.CellSize));
    box.Paint();
    box.DrawTile(3, 3, 57);
    box.DrawTarget();
    box.DrawCursorFrame(true);
    box.DrawTimeBar();
    EXPECT_EQ(box.Canvas().size(), size.expandedTo(QSize(1, 1)));
  }
}

}  // namespace
