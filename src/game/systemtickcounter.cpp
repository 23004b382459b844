/*
 * Reads the steady clock as milliseconds truncated to 32 bits, and sleeps one millisecond per nap
 * between Delay's readings.
 */
#include "systemtickcounter.h"

#include <chrono>
#include <thread>

std::uint32_t SystemTickCounter::Now() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<std::uint32_t>(ms.count());
}

void SystemTickCounter::Nap() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
