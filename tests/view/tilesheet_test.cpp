#include "game/gamestate.h"
#include "shell/pictures.h"
#include "view/boardsurface.h"
#include "view/layout.h"
#include "view/tilesheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// A sheet kept from an earlier run stands in for rendering only when it is exactly the sheet
// asked for: its size in pixels and the form sheets are made in.
TEST(TileSheetTest, AKeptSheetStandsInForRenderingOnlyAtItsOwnSize) {
  TileSheet sheet(TilePicture());
  std::vector<int> asked;
  QImage kept(382, 382, QImage::Format_RGB32);
  kept.fill(Qt::magenta);
  sheet.KeptSheet = [&](int side) {
    asked.push_back(side);
    if (side == 722) return kept.convertToFormat(QImage::Format_ARGB32);
    return kept;
  };
  EXPECT_EQ(sheet.RescaleTileSheet(40), kept);
  EXPECT_TRUE(sheet.PresentIsKept());
  // Another size, or the right size in another form: rendered.
  const QImage rendered = sheet.RescaleTileSheet(74);
  EXPECT_FALSE(sheet.PresentIsKept());
  EXPECT_NE(rendered.pixel(36, 36), kept.pixel(36, 36));
  EXPECT_NE(sheet.RescaleTileSheet(20).pixel(9, 9), kept.pixel(9, 9));
  // Back at the kept size the sheet comes from memory, and is still the kept one.
  EXPECT_EQ(sheet.RescaleTileSheet(40).cacheKey(), kept.cacheKey());
  EXPECT_TRUE(sheet.PresentIsKept());
  EXPECT_EQ(asked, (std::vector<int>{382, 722, 182}));
  // At a ratio of 2 the sheet is asked for at the screen's pixels.
  sheet.RescaleTileSheet(19, 2);
  EXPECT_EQ(asked.back(), 2 * TileSheetSide(19));
  EXPECT_FALSE(sheet.PresentIsKept());
  sheet.Release();
  EXPECT_FALSE(sheet.PresentIsKept());
}

// Once the opening has settled the sheets it was made of are handed on to be kept, first made
// first and at most three, unless every one of them was kept already; later sheets never are.
TEST(TileSheetTest, TheOpeningsSheetsAreHandedOnOnceWhenOneWasRendered) {
  struct Case {
    const char* what;
    std::vector<int> cellSizes;
    std::vector<int> keptSides;
    std::vector<int> handedOn;  // sides; empty when nothing is handed on
  } cases[] = {
      {"nothing kept", {40, 43, 40}, {}, {382, 412}},
      {"one of two kept", {40, 43}, {382}, {382, 412}},
      {"all kept", {40, 43}, {382, 412}, {}},
      {"a long opening", {40, 41, 42, 43, 44}, {}, {382, 392, 402}},
  };
  for (const Case& c : cases) {
    TileSheet sheet(TilePicture());
    sheet.KeptSheet = [&](int side) {
      const bool kept =
          std::find(c.keptSides.begin(), c.keptSides.end(), side) != c.keptSides.end();
      QImage image(side, side, QImage::Format_RGB32);
      image.fill(Qt::darkCyan);
      return kept ? image : QImage();
    };
    int told = 0;
    std::vector<int> handedOn;
    sheet.KeepSheets = [&](const std::vector<QImage>& sheets) {
      ++told;
      for (const QImage& made : sheets) handedOn.push_back(made.width());
    };
    for (int cellSize : c.cellSizes) sheet.RescaleTileSheet(cellSize);
    EXPECT_EQ(told, 0) << c.what;
    sheet.Trim();
    EXPECT_EQ(handedOn, c.handedOn) << c.what;
    sheet.RescaleTileSheet(60);
    sheet.Trim();
    EXPECT_EQ(told, c.handedOn.empty() ? 0 : 1) << c.what;
  }
}

TEST(TileSheetTest, DamagedPictureGivesBlackTiles) {
  TileSheet sheet(QByteArray("<svg this is not"));
  const QImage& image = sheet.RescaleTileSheet(20);
  ASSERT_EQ(image.size(), QSize(182, 182));
  EXPECT_EQ(image.pixel(50, 50) & 0xffffff, 0u);
  TileSheet empty{QByteArray()};
  EXPECT_EQ(empty.RescaleTileSheet(20).size(), QSize(182, 182));
}

// The full redraw copies background and board row by row where it can; what it draws is exactly
// what the painter draws, for every board, cell size, background and mode.
TEST(BoardSurfaceTest, RowByRowPaintDrawsWhatThePainterDraws) {
  struct Case {
    int Width, Height, Side;
    Mode GameMode;
    int BackMode;
  };
  const Case cases[] = {{701, 405, 8, Mode::Running, 0},  {701, 405, 20, Mode::Paused, 3},
                        {1024, 711, 14, Mode::Over, 6},   {1920, 1023, 20, Mode::Dealt, 2},
                        {1263, 405, 8, Mode::Running, 1}, {333, 901, 12, Mode::Running, 5},
                        {200, 180, 10, Mode::Running, 4}};
  const QImage backdrop = PictureImage(PictureList::Bmps, 0).convertToFormat(QImage::Format_RGB32);
  TileSheet sheet(TilePicture());
  for (const Case& c : cases) {
    GameState state;
    state.GameMode = c.GameMode;
    state.BoardWidth = c.Side;
    state.BoardHeight = c.Side;
    state.CursorX = 2;
    state.CursorY = c.Side - 2;
    state.TimeLeft = 0.37f;
    for (int col = 0; col < c.Side; ++col)
      for (int row = 0; row < c.Side; ++row) state.Board[col][row] = (col * 31 + row * 7) % 100;
    ComputeLayout(state, c.Width, c.Height);
    const QImage tiles = sheet.RescaleTileSheet(state.CellSize);
    std::vector<QImage> painted;
    // The same pictures in another pixel format go through the painter.
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
      BoardSurface box(state);
      box.resize(c.Width, c.Height);
      box.SetTileSheet(tiles.convertToFormat(format));
      box.SetBackdrop(backdrop.convertToFormat(format));
      box.SetBackMode(c.BackMode);
      box.SetOuterSize(QSize(c.Width + 8, c.Height + 87));
      box.Paint();
      painted.push_back(box.Canvas());
    }
    EXPECT_TRUE(painted[0] == painted[1]) << c.Width << "x" << c.Height << " board " << c.Side;
  }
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
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) box.DrawTargetCell(dx, dy);
    }
    box.DrawCursorFrame(true);
    box.DrawTimeBar();
    EXPECT_EQ(box.Canvas().size(), size.expandedTo(QSize(1, 1)));
  }
}

}  // namespace
