#pragma once

#include <optional>
#include <string>

#include "view/pixelrect.h"

// Window placement arithmetic, free of any window: the stored placement text, and where a
// restored window ends up.

// What the placement text holds: the tag 200, two fields kept for the record only, and the
// window's rectangle in its normal (restored) state.
struct StoredPlacement {
  int Flags = 0;
  int ShowCommand = 0;
  PixelRect Normal;

  bool operator==(const StoredPlacement&) const = default;
};

inline constexpr int kPlacementTag = 200;
inline constexpr int kMinimumWindowWidth = 640;
inline constexpr int kMinimumWindowHeight = 480;

// "200,flags,showCmd,left,top,right,bottom".
std::string FormatPlacementText(const StoredPlacement& placement);

// None unless there are exactly seven fields, the first is exactly "200" and fields 4 to 7 are
// whole integers; the rectangle may be empty or inverted, but no wider or higher than the
// pixel range.
std::optional<StoredPlacement> ParsePlacementText(const std::string& text);

// Moves the rectangle, keeping its size, until it lies in the desktop: right edge first, then
// bottom, left and top, so one larger than the desktop ends at its left and top edges.
PixelRect ClampIntoDesktop(const PixelRect& rect, const PixelRect& desktop);

// The window at its designed size in the middle of the primary screen.
PixelRect CentreOnScreen(int width, int height, const PixelRect& screen);

// A window in its normal state is at least the minimum (640 x 480 unless the caller knows
// better); its left and top edges stay.
PixelRect WithMinimumSize(const PixelRect& rect, bool normalState,
                          int minimumWidth = kMinimumWindowWidth,
                          int minimumHeight = kMinimumWindowHeight);

// For a platform that never tells a window where it is: the stored position kept, with the size
// the window has now; without a usable stored text, the size centred on the primary screen, as
// a first start places it.
PixelRect WithStoredPosition(const std::string& text, int width, int height,
                             const PixelRect& primaryScreen);

// The whole restore: the stored rectangle kept in the desktop (an empty or inverted one at its
// stored corner), or the designed size centred on the primary screen when the text is
// unusable, then the minimum size.
PixelRect RestoredPlacement(const std::string& text, const PixelRect& desktop,
                            const PixelRect& primaryScreen, int designedWidth, int designedHeight,
                            bool normalState, int minimumWidth = kMinimumWindowWidth,
                            int minimumHeight = kMinimumWindowHeight);
