#pragma once

#include <random>

#include "randomsource.h"

// The process's one generator, seeded once from the clock when it is made and never again.
class ClockRandom : public RandomSource {
 public:
  ClockRandom();
  int Random(int n) override;

 private:
  std::mt19937 generator_;
};
