#pragma once

// The backgrounds, BackMode 0..6, stacked in one picture of the board surface and one of the
// toolbar.
inline constexpr int kBackModes = 7;

// A mode from outside the range shows the first background.
inline int ShownBackMode(int backMode) {
  return backMode >= 0 && backMode < kBackModes ? backMode : 0;
}
