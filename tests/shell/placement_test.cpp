#include "shell/placement.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

const PixelRect kDesktop{0, 0, 1920, 1080};
const PixelRect kPrimary{0, 0, 1920, 1080};

TEST(PlacementTest, TextRoundTripsAndKeepsItsFields) {
  const StoredPlacement placement{2, 3, {-8, -31, 1928, 1048}};
  const std::string text = FormatPlacementText(placement);
  EXPECT_EQ(text, "200,2,3,-8,-31,1928,1048");
  EXPECT_EQ(ParsePlacementText(text), placement);
  // A trailing comma ends the last field; it adds no eighth one.
  EXPECT_EQ(ParsePlacementText(text + ","), placement);
}

TEST(PlacementTest, OnlyWellFormedTextsAreUsable) {
  const std::vector<std::string> unusable = {
      "",
      "201,0,1,100,100,809,596",
      "200,100,100,809,596",
      "200,0,1,100,100,809,596,7",
      "0200,0,1,100,100,809,596",
      " 200,0,1,100,100,809,596",
      "200,0,1,100,x,809,596",
      "200,0,1,100,100,809,",
      "200,0,1,100,100,809,596abc",
      "200,0,1,100,100,99999999999,596",
      "200,0,1,-2147483648,0,2147483647,10",  // wider than any int can say
      ",,,,,,",
  };
  for (const auto& text : unusable) {
    EXPECT_EQ(ParsePlacementText(text), std::nullopt) << text;
  }
  // The two fields kept for the record never make a text unusable.
  EXPECT_EQ(ParsePlacementText("200,,z,100,100,809,596")->Normal, (PixelRect{100, 100, 809, 596}));
}

TEST(PlacementTest, StoredRectangleIsRestoredOrTheWindowCentred) {
  const PixelRect restored =
      RestoredPlacement("200,0,1,100,100,809,596", kDesktop, kPrimary, 800, 600, true);
  EXPECT_EQ(restored, (PixelRect{100, 100, 809, 596}));
  EXPECT_EQ(restored.Width(), 709);
  EXPECT_EQ(restored.Height(), 496);

  const PixelRect centred{560, 240, 1360, 840};
  EXPECT_EQ(RestoredPlacement("201,0,1,100,100,809,596", kDesktop, kPrimary, 800, 600, true),
            centred);
  EXPECT_EQ(RestoredPlacement("200,100,100,809,596", kDesktop, kPrimary, 800, 600, true), centred);
  EXPECT_EQ(RestoredPlacement("", kDesktop, kPrimary, 800, 600, true), centred);
  // A rectangle without width or height, or an inverted one, keeps its stored corner and is
  // raised to the minimum there; it is not centred.
  const std::vector<std::pair<std::string, PixelRect>> sizeless = {
      {"200,0,1,100,100,100,596", {100, 100, 740, 596}},
      {"200,0,1,809,100,100,596", {809, 100, 1449, 596}},
      {"200,0,1,100,596,809,100", {100, 596, 809, 1076}},
      {"200,0,1,100,100,100,100", {100, 100, 740, 580}},
      // Raised after the clamp, as any small window is: the corner stays where it was stored.
      {"200,0,1,1900,1070,0,0", {1900, 1070, 2540, 1550}},
  };
  for (const auto& [text, expected] : sizeless) {
    EXPECT_EQ(RestoredPlacement(text, kDesktop, kPrimary, 800, 600, true), expected) << text;
  }
  // Odd leftovers truncate toward zero, and a primary screen away from the origin is honoured.
  EXPECT_EQ(CentreOnScreen(801, 601, {1920, 0, 3200, 1024}), (PixelRect{2159, 211, 2960, 812}));
  EXPECT_EQ(CentreOnScreen(2000, 1200, kPrimary), (PixelRect{-40, -60, 1960, 1140}));
}

TEST(PlacementTest, ClampMovesTheRectangleInsideKeepingItsSize) {
  struct Case {
    PixelRect stored;
    PixelRect expected;
  };
  const PixelRect desktop{-1280, 0, 1920, 1200};  // a second monitor left of the first
  const std::vector<Case> cases = {
      {{100, 100, 809, 596}, {100, 100, 809, 596}},         // inside: untouched
      {{1500, 100, 2300, 700}, {1120, 100, 1920, 700}},     // beyond the right edge
      {{100, 1000, 900, 1600}, {100, 600, 900, 1200}},      // below the bottom
      {{1800, 1100, 2600, 1700}, {1120, 600, 1920, 1200}},  // both
      {{-2000, -50, -1200, 550}, {-1280, 0, -480, 600}},    // beyond left and top
      {{-2000, -500, 4000, 2000}, {-1280, 0, 4720, 2500}},  // larger: left and top win
      {{2000000000, 0, 2147483647, 100}, {-1280, 0, -1280 + 147483647, 100}},
  };
  for (const Case& c : cases) {
    const PixelRect clamped = ClampIntoDesktop(c.stored, desktop);
    EXPECT_EQ(clamped, c.expected) << c.stored.Left << "," << c.stored.Top;
    EXPECT_EQ(clamped.Width(), c.stored.Width());
    EXPECT_EQ(clamped.Height(), c.stored.Height());
  }
}

TEST(PlacementTest, NormalWindowIsAtLeastTheMinimumSize) {
  EXPECT_EQ(WithMinimumSize({10, 20, 310, 220}, true), (PixelRect{10, 20, 650, 500}));
  EXPECT_EQ(WithMinimumSize({10, 20, 1010, 220}, true), (PixelRect{10, 20, 1010, 500}));
  EXPECT_EQ(WithMinimumSize({10, 20, 650, 500}, true), (PixelRect{10, 20, 650, 500}));
  EXPECT_EQ(WithMinimumSize({10, 20, 310, 220}, false), (PixelRect{10, 20, 310, 220}));
  // The minimum comes after the clamp, so a small stored window at the right edge grows past it.
  EXPECT_EQ(RestoredPlacement("200,0,1,1700,100,1920,300", kDesktop, kPrimary, 800, 600, true),
            (PixelRect{1700, 100, 2340, 580}));
}

}  // namespace
