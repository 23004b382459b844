#pragma once

// A rectangle of pixels as (Left, Top, Right, Bottom), right and bottom excluded: the board's
// regions and the window's placement alike.
struct PixelRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const PixelRect&) const = default;
};
