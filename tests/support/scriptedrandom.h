#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "game/randomsource.h"

// A RandomSource that gives scripted values first ("random gives 2, then 0") and, once the
// script has run out, values of a fixed-seed generator, so every run draws the same.
// A scripted value outside 0 .. n - 1 throws, which fails the test that scripted it.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::uint32_t seed = 12345) : generator_(seed) {}

  ScriptedRandom& Then(std::initializer_list<int> values);
  ScriptedRandom& Repeat(int value, int times);
  bool ScriptDone() const { return script_.empty(); }

  int Random(int n) override;

  // The n of every draw so far, in order.
  const std::vector<int>& Requests() const { return requests_; }
  void ClearRequests() { requests_.clear(); }

 private:
  std::deque<int> script_;
  std::vector<int> requests_;
  std::mt19937 generator_;
};
