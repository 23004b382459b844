#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tickcounter.h"

// A millisecond counter that moves only when read or napped: each reading returns the present
// value and then advances it by PerRead, each Nap advances it by PerNap. Wraps like the real one.
//
// With a log attached it writes one line per wait, "Delay <ms>", into it: a wait starts with a
// reading that follows no nap, and with PerRead 1 and PerNap 0 a wait that ran until its counter
// had moved ms + 1 is written as "Delay <ms>".
class FakeTicks : public TickCounter {
 public:
  explicit FakeTicks(std::uint32_t start = 1000) : value_(start) {}

  void LogWaitsTo(std::vector<std::string>* log) { log_ = log; }
  void Set(std::uint32_t value) { value_ = value; }
  std::uint32_t Peek() const { return value_; }

  std::uint32_t Now() override;
  void Nap() override;

  std::uint32_t PerRead = 1;
  std::uint32_t PerNap = 0;
  int Readings = 0;
  int Naps = 0;
  // The whole counter time that waits have taken, summed.
  std::uint64_t WaitedTotal = 0;

 private:
  std::uint32_t value_;
  bool afterNap_ = false;
  std::uint32_t waitStart_ = 0;
  std::uint32_t waitSoFar_ = 0;
  std::vector<std::string>* log_ = nullptr;
  std::size_t logLine_ = 0;
};
