#include "clockrandom.h"

#include <chrono>

ClockRandom::ClockRandom()
    : generator_(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

int ClockRandom::Random(int n) {
  // A range of no values has nothing to draw from; answer 0 rather than fail.
  if (n <= 1) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}
