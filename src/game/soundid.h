#pragma once

// The six sound effects, numbered as the effect list `waves` stores them (list position + 1).
enum class SoundId : int {
  Correct = 1,
  Wrong = 2,
  GameOver = 3,
  LevelUp = 4,
  RingSide = 5,
  Redeal = 6,
};

inline constexpr int kSoundCount = 6;
