#pragma once

#include <cstdint>

// The system's millisecond counter behind Delay: 32 bits, wrapping to 0 after 2^32 - 1.
class TickCounter {
 public:
  virtual ~TickCounter() = default;
  virtual std::uint32_t Now() = 0;
  // Called between two readings while Delay waits, so a wait need not spin a core.
  virtual void Nap() {}
};
