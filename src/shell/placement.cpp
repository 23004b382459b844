/*
 * Writes the placement text and reads it back, then works out where a restored window goes.
 * RestoredPlacement parses the text, then either moves the stored rectangle into the desktop or
 * centres the designed size on the primary screen, and last applies the minimum size. Edge
 * arithmetic is done in 64 bits and saturated back to int, so extreme stored edges never overflow.
 */
#include "shell/placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "shell/settingstext.h"

namespace {

// Separators between fields still count: "1,,2" gives "1", "" and "2", and a leading comma gives
// an empty first field; empty text gives no fields.
std::vector<std::string> SplitFields(const std::string& text) {
  // A trailing comma closes the last field rather than opening an empty one.
  std::vector<std::string> fields;
  std::string field;
  for (char c : text) {
    if (c == ',') {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  if (!field.empty()) fields.push_back(field);
  return fields;
}

// Clamps to the int range, so INT_MAX + 5 becomes INT_MAX.
int Saturated(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

std::string FormatPlacementText(const StoredPlacement& placement) {
  return std::to_string(kPlacementTag) + ',' + std::to_string(placement.Flags) + ',' +
         std::to_string(placement.ShowCommand) + ',' + std::to_string(placement.Normal.Left) + ',' +
         std::to_string(placement.Normal.Top) + ',' + std::to_string(placement.Normal.Right) + ',' +
         std::to_string(placement.Normal.Bottom);
}

std::optional<StoredPlacement> ParsePlacementText(const std::string& text) {
  const std::vector<std::string> fields = SplitFields(text);
  // The tag is compared as text, so "0200" or " 200" fail even though they would parse as 200.
  if (fields.size() != 7 || fields[0] != "200") return std::nullopt;
  int edges[4];
  for (int i = 0; i < 4; ++i) {
    // Fields 3 to 6 are left, top, right and bottom.
    const auto edge = ParseSettingsInteger(fields[static_cast<std::size_t>(3 + i)]);
    if (!edge) return std::nullopt;
    edges[i] = *edge;
  }
  // A size beyond the pixel range has no right edge to keep.
  const std::int64_t width = std::int64_t{edges[2]} - edges[0];
  const std::int64_t height = std::int64_t{edges[3]} - edges[1];
  // Only a span too large is refused; an inverted rectangle has a negative span and passes. Left
  // -2000000000 with right 2000000000 spans 4e9 and is refused.
  if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  // Flags and show command are never applied, so an odd value there costs nothing.
  StoredPlacement placement;
  // An unreadable flag becomes 0 instead of failing the whole parse.
  placement.Flags = ParseSettingsInteger(fields[1]).value_or(0);
  placement.ShowCommand = ParseSettingsInteger(fields[2]).value_or(0);
  placement.Normal = {edges[0], edges[1], edges[2], edges[3]};
  return placement;
}

PixelRect ClampIntoDesktop(const PixelRect& rect, const PixelRect& desktop) {
  std::int64_t left = rect.Left, top = rect.Top, right = rect.Right, bottom = rect.Bottom;
  // Right before bottom before left before top: the order decides where an oversized window
  // ends up.
  if (right > desktop.Right) {
    left -= right - desktop.Right;
    right = desktop.Right;
  }
  if (bottom > desktop.Bottom) {
    top -= bottom - desktop.Bottom;
    bottom = desktop.Bottom;
  }
  // Desktop 0..1920 and rect 100..2100: the right step gives -80..1920, this step gives 0..2000,
  // so the window sits at the left edge and sticks out on the right.
  if (left < desktop.Left) {
    right += desktop.Left - left;
    left = desktop.Left;
  }
  if (top < desktop.Top) {
    bottom += desktop.Top - top;
    top = desktop.Top;
  }
  return {Saturated(left), Saturated(top), Saturated(right), Saturated(bottom)};
}

PixelRect CentreOnScreen(int width, int height, const PixelRect& screen) {
  // Screen width 1920 and width 800 give left 560; a window wider than the screen gets a negative
  // offset and overhangs both sides equally.
  const std::int64_t left = screen.Left + (std::int64_t{screen.Width()} - width) / 2;
  const std::int64_t top = screen.Top + (std::int64_t{screen.Height()} - height) / 2;
  return {Saturated(left), Saturated(top), Saturated(left + width), Saturated(top + height)};
}

PixelRect WithMinimumSize(const PixelRect& rect, bool normalState, int minimumWidth,
                          int minimumHeight) {
  // A maximized or minimized window keeps its rectangle unchanged.
  if (!normalState) return rect;
  PixelRect result = rect;
  // An inverted rectangle has a negative width, so it is always raised to the minimum.
  if (std::int64_t{result.Right} - result.Left < minimumWidth) {
    result.Right = Saturated(std::int64_t{result.Left} + minimumWidth);
  }
  if (std::int64_t{result.Bottom} - result.Top < minimumHeight) {
    result.Bottom = Saturated(std::int64_t{result.Top} + minimumHeight);
  }
  return result;
}

PixelRect RestoredPlacement(const std::string& text, const PixelRect& desktop,
                            const PixelRect& primaryScreen, int designedWidth, int designedHeight,
                            bool normalState, int minimumWidth, int minimumHeight) {
  const auto stored = ParsePlacementText(text);
  if (!stored) {
    return WithMinimumSize(CentreOnScreen(designedWidth, designedHeight, primaryScreen),
                           normalState, minimumWidth, minimumHeight);
  }
  // An empty or inverted rectangle (edited by hand) still has its corner: the window goes
  // there, with no size at all until the minimum raises it.
  PixelRect normal = stored->Normal;
  // Left 500 with right 300 becomes 500..500, a width of 0.
  normal.Right = std::max(normal.Right, normal.Left);
  normal.Bottom = std::max(normal.Bottom, normal.Top);
  return WithMinimumSize(ClampIntoDesktop(normal, desktop), normalState, minimumWidth,
                         minimumHeight);
}

PixelRect WithStoredPosition(const std::string& text, int width, int height,
                             const PixelRect& primaryScreen) {
  const auto stored = ParsePlacementText(text);
  // The stored position is taken as it is, with no desktop clamp; only the size comes from the
  // caller.
  if (!stored) return CentreOnScreen(width, height, primaryScreen);
  const PixelRect& normal = stored->Normal;
  return {normal.Left, normal.Top, Saturated(std::int64_t{normal.Left} + width),
          Saturated(std::int64_t{normal.Top} + height)};
}
