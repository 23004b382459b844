/*
 * Checks the pixel geometry that ComputeLayout derives from a board side and a surface size, and
 * the helpers that read it back from the GameState: board, target and time-bar rectangles, tile
 * sources in the tile sheet, the cursor frame, hit testing with CellAt, and the time bar's length
 * and colour. Every state is built through Board, so each helper runs only after ComputeLayout has
 * filled CellSize and the origins.
 */
#include "view/layout.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Builds a square board of the given side and lays it out on a width by height surface.
GameState Board(int side, int width, int height) {
  GameState state;
  state.BoardWidth = side;
  state.BoardHeight = side;
  ComputeLayout(state, width, height);
  return state;
}

TEST(Layout, DesignedSurfaceWithFirstBoard) {
  GameState state = Board(8, 701, 405);
  // At 701 by 405 the height sets the cell: the board is centred, with (405 - 8 * 40) / 2 = 42
  // above it and (701 - 12 * 40) / 2 = 110 to its left.
  EXPECT_EQ(state.CellSize, 40);
  EXPECT_EQ(state.OriginX, 110);
  EXPECT_EQ(state.OriginY, 42);
  EXPECT_EQ(BoardRect(state), (PixelRect{110, 42, 430, 362}));
  EXPECT_EQ(TargetAreaRect(state), (PixelRect{470, 42, 590, 162}));
  EXPECT_EQ(TimeBarAreaRect(state), (PixelRect{470, 202, 590, 242}));
  EXPECT_EQ(TileSheetSide(state.CellSize), 382);
  // A tile's source is CellSize - 2 pixels wide, here 304 - 266 = 38, which leaves a two-pixel gap
  // in each cell.
  EXPECT_EQ(TileSource(57, 40), (PixelRect{266, 190, 304, 228}));

  // The pattern stands in the same orientation as the block it was copied from.
  EXPECT_EQ(TargetCellOrigin(state, -1, -1), (PixelPoint{470, 42}));
  // Target offsets run from -1 to 1 and map to cells 0 to 2 of the 120-pixel target area, so (1,
  // 1) lands at 470 + 2 * 40 and 42 + 2 * 40.
  EXPECT_EQ(TargetCellOrigin(state, 1, 1), (PixelPoint{550, 122}));
  EXPECT_EQ(CellOrigin(state, 7, 7), (PixelPoint{390, 322}));
  state.CursorX = 1;
  state.CursorY = 6;
  // The frame spans the three by three cells around the cursor: column 1 gives columns 0 to 2 (110
  // to 230), and row 6 gives rows 5 to 7 (242 to 362).
  EXPECT_EQ(CursorFrameRect(state), (PixelRect{110, 242, 230, 362}));
}

TEST(Layout, DesignedSurfaceWithLargestBoard) {
  const GameState state = Board(20, 701, 405);
  EXPECT_EQ(state.CellSize, 18);
  EXPECT_EQ(state.OriginX, 134);
  EXPECT_EQ(state.OriginY, 22);
  // With a cell of 18 the tile picture is 16 wide, so the gap stays two pixels at every size.
  EXPECT_EQ(TileSource(0, 18).Width(), 16);
  EXPECT_EQ(BoardRect(state), (PixelRect{134, 22, 494, 382}));
}

TEST(Layout, WideSurfaceTakesCellFromHeightAndCentres) {
  const GameState state = Board(8, 2000, 405);
  EXPECT_EQ(state.CellSize, 40);
  EXPECT_EQ(state.OriginX, (2000 - 12 * 40) / 2);
  EXPECT_EQ(state.OriginY, 42);
}

TEST(Layout, CellAtEdges) {
  const GameState s = Board(8, 701, 405);  // cells of 40 from (110, 42), board to (430, 362)
  struct Case {
    int X, Y;
    std::optional<Cell> Expected;
  };
  const Case cases[] = {
      {110, 42, Cell{0, 0}},        {429, 42, Cell{7, 0}},  // last pixel column of the board
      {430, 42, std::nullopt},                              // first pixel right of it
      {109, 100, std::nullopt},                             // left of the origin
      {200, 41, std::nullopt},                              // above the origin
      {149, 81, Cell{0, 0}},                                // the gap of a cell belongs to it
      {150, 82, Cell{1, 1}},        {429, 361, Cell{7, 7}},
      {429, 362, std::nullopt},     {500, 100, std::nullopt},  // over the TargetArea
      {-5000, -5000, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellAt(s, c.X, c.Y), c.Expected) << c.X << "," << c.Y;
  }
}

TEST(Layout, TinySurfacesGiveEmptyButSaneLayouts) {
  // These include zero and negative sizes, which must still give no negative size, origin or
  // width.
  const int sizes[][2] = {{0, 0}, {5, 5}, {1, 1000}, {1000, 1}, {-3, -7}, {30, 30}};
  for (const auto& size : sizes) {
    GameState state = Board(8, size[0], size[1]);
    SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]));
    EXPECT_GE(state.CellSize, 0);
    EXPECT_GE(state.OriginX, 0);
    EXPECT_GE(state.OriginY, 0);
    EXPECT_GE(TileSheetSide(state.CellSize), 2);
    EXPECT_GE(TileSource(99, state.CellSize).Width(), 0);
    EXPECT_GE(TimeBarAreaRect(state).Width(), 0);
    if (state.CellSize == 0) {
      for (int x : {0, 1, 2, 4}) EXPECT_FALSE(CellAt(state, x, x).has_value());
    }
    const PixelRect bar = TimeBarAreaRect(state);
    // Half the time left must reach half the bar's width, even when that width is zero.
    EXPECT_EQ(TimeBarEnd(bar, 0.5f), bar.Left + bar.Width() / 2);
  }
  // A cell of two pixels or less holds no tile picture at all.
  EXPECT_EQ(TileSource(57, 2), (PixelRect{0, 0, 0, 0}));
  EXPECT_EQ(TileSheetSide(1), 2);
}

TEST(Layout, TimeBar) {
  // Each case maps the time left, clamped to 0 to 1, onto the bar's 120 pixels: 0.25 gives 470 +
  // 30 = 500. The colour runs from red at 0, through orange and yellow at 0.5, to green at 1.
  const PixelRect area{470, 202, 590, 242};  // CellSize 40
  struct Case {
    float TimeLeft;
    int End;
    Rgb Colour;
  };
  const Case cases[] = {
      {0.5f, 530, {255, 255, 0}},  {0.25f, 500, {255, 128, 0}}, {1.1f, 590, {0, 255, 0}},
      {-0.001f, 470, {255, 0, 0}}, {0.0f, 470, {255, 0, 0}},    {1.0f, 590, {0, 255, 0}},
      {0.75f, 560, {128, 255, 0}}, {-50.0f, 470, {255, 0, 0}},  // far below zero still paints
                                                                // nothing left of the bar
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeBarEnd(area, c.TimeLeft), c.End) << c.TimeLeft;
    EXPECT_EQ(TimeBarColour(c.TimeLeft), c.Colour) << c.TimeLeft;
  }
}

}  // namespace
