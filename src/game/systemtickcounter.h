#pragma once

#include "tickcounter.h"

// Milliseconds of the steady clock, cut to 32 bits so they wrap like the counter Delay expects.
class SystemTickCounter : public TickCounter {
 public:
  std::uint32_t Now() override;
  void Nap() override;
};
