#pragma once

// The process's one pseudo-random generator, seeded once.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniformly drawn integer 0 .. n - 1, for n >= 1.
  virtual int Random(int n) = 0;
};
