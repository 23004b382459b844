#include "shell/pictures.h"
#include "view/layout.h"
#include "view/tilesheet.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

// The cursor frame is hidden by drawing it again in black, and its 2-pixel pen covers the first
// pixel row and column of the tiles along its left and top edges. So, as the sheet is copied
// cell by cell, every tile must be black there, at every cell size a window can have: from the
// largest board in the smallest window up to a large screen.
TEST(TileMargin, EveryTileIsBlackInTheRowAndColumnTheCursorFrameCovers) {
  TileSheet sheet(TilePicture());
  for (int cellSize : {18, 20, 24, 31, 40, 57, 80, 123}) {
    const QImage& image = sheet.RescaleTileSheet(cellSize);
    ASSERT_FALSE(image.isNull());
    std::string nicked;
    for (int tile = 0; tile < 100; ++tile) {
      const PixelRect square = TileSource(tile, cellSize);
      bool black = true;
      for (int i = 0; i < square.Width(); ++i) {
        black = black && (image.pixel(square.Left + i, square.Top) & 0xffffff) == 0 &&
                (image.pixel(square.Left, square.Top + i) & 0xffffff) == 0;
      }
      if (!black) nicked += " " + std::to_string(tile);
    }
    EXPECT_EQ(nicked, "") << "tiles lit where the frame is drawn at cell size " << cellSize;
  }
}
