#pragma once

#include <array>
#include <cstdint>

// The four codes of a game's life; the numbers are the stored codes 0..3.
enum class Mode : std::uint8_t { Dealt = 0, Running = 1, Over = 2, Paused = 3 };

inline constexpr int kBoardStorage = 32;
inline constexpr int kTileKinds = 100;

// Everything that changes while one game is played. Plain values on purpose: the window reads
// it to draw, the layout writes CellSize and the origin, the rules write everything else.
struct GameState {
  Mode GameMode = Mode::Dealt;
  std::int32_t Score = 0;
  // Indexed [dx + 1][dy + 1] for the offsets dx, dy in -1..1.
  std::array<std::array<std::int32_t, 3>, 3> TargetPattern{};
  // Indexed [col][row]; only BoardWidth x BoardHeight of it is in use.
  std::array<std::array<std::int32_t, kBoardStorage>, kBoardStorage> Board{};
  std::int32_t TargetX = 0;
  std::int32_t TargetY = 0;
  std::int32_t BoardWidth = 0;
  std::int32_t BoardHeight = 0;
  std::int32_t CursorX = 0;
  std::int32_t CursorY = 0;
  std::int32_t OriginX = 0;
  std::int32_t OriginY = 0;
  std::int32_t CellSize = 0;
  std::int32_t Level = 0;
  float TimeLeft = 0.0f;
  float ScoreFactor = 0.0f;
  std::int32_t TickCount = 0;

  std::int32_t& Pattern(int dx, int dy) { return TargetPattern[dx + 1][dy + 1]; }
  std::int32_t Pattern(int dx, int dy) const { return TargetPattern[dx + 1][dy + 1]; }
};
