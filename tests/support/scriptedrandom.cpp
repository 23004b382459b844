/*
 * Hands out queued values in order, checking each against the requested range, then falls back to
 * the seeded generator; every request's n is logged first.
 */
#include "scriptedrandom.h"

#include <stdexcept>
#include <string>

ScriptedRandom& ScriptedRandom::Then(std::initializer_list<int> values) {
  script_.insert(script_.end(), values.begin(), values.end());
  return *this;
}

ScriptedRandom& ScriptedRandom::Repeat(int value, int times) {
  // A negative count queues nothing rather than converting to a huge size_t.
  script_.insert(script_.end(), static_cast<std::size_t>(times < 0 ? 0 : times), value);
  return *this;
}

int ScriptedRandom::Random(int n) {
  requests_.push_back(n);
  if (n < 1) throw std::logic_error("random(" + std::to_string(n) + ") has no values to draw");
  if (script_.empty()) return std::uniform_int_distribution<int>(0, n - 1)(generator_);
  const int value = script_.front();
  script_.pop_front();
  if (value < 0 || value >= n) {
    throw std::logic_error("scripted " + std::to_string(value) + " for random(" +
                           std::to_string(n) + ")");
  }
  return value;
}
