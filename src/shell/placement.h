#pragma once

#include <optional>
#include <string>

// Window placement arithmetic, free of any window: the stored placement text, and where a
// restored window ends up. Rectangles are (left, top, right, bottom), right and bottom excluded.

struct PlacementRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const PlacementRect&) const = default;
};

// What the placement text holds: the tag 200, two fields kept for the record only, and the
// window's rectangle in its normal (restored) state.
struct StoredPlacement {
  int Flags = 0;
  int ShowCommand = 0;
  PlacementRect Normal;

  bool operator==(const StoredPlacement&) const = default;
};

inline constexpr int kPlacementTag = 200;
inline constexpr int kMinimumWindowWidth = 640;
inline constexpr int kMinimumWindowHeight = 480;

// "200,flags,showCmd,left,top,right,bottom".
std::string FormatPlacementText(const StoredPlacement& placement);

// None unless there are exactly seven fields, the first is exactly "200" and fields 4 to 7 are
// whole integers that make a rectangle with a positive width and height.
std::optional<StoredPlacement> ParsePlacementText(const std::string& text);

// Moves the rectangle, keeping its size, until it lies in the desktop: right edge first, then
// bottom, left and top, so one larger than the desktop ends at its left and top edges.
PlacementRect ClampIntoDesktop(const PlacementRect& rect, const PlacementRect& desktop);

// The window at its designed size in the middle of the primary screen.
PlacementRect CentreOnScreen(int width, int height, const PlacementRect& screen);

// A window in its normal state is at least the minimum (640 x 480 unless the caller knows
// better); its left and top edges stay.
PlacementRect WithMinimumSize(const PlacementRect& rect, bool normalState,
                              int minimumWidth = kMinimumWindowWidth,
                              int minimumHeight = kMinimumWindowHeight);

// The whole restore: the stored rectangle kept in the desktop, or the designed size centred on
// the primary screen when the text is unusable, then the minimum size.
PlacementRect RestoredPlacement(const std::string& text, const PlacementRect& desktop,
                                const PlacementRect& primaryScreen, int designedWidth,
                                int designedHeight, bool normalState,
                                int minimumWidth = kMinimumWindowWidth,
                                int minimumHeight = kMinimumWindowHeight);
