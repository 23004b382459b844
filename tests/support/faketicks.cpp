/*
 * A counter that moves only when read or napped, and that measures each wait. A reading not
 * preceded by Nap starts a wait; readings after naps extend it, adding only the newly elapsed time
 * to WaitedTotal.
 */
#include "faketicks.h"

std::uint32_t FakeTicks::Now() {
  const std::uint32_t now = value_;
  value_ += PerRead;
  ++Readings;
  if (!afterNap_) {
    waitStart_ = now;
    waitSoFar_ = 0;
    if (log_ != nullptr) {
      log_->push_back("Delay ?");
      logLine_ = log_->size() - 1;
    }
  } else {
    // Unsigned subtraction keeps elapsed right across wraparound: a start of 0xFFFFFFFF and a
    // reading of 4 give 5.
    const std::uint32_t elapsed = now - waitStart_;
    WaitedTotal += elapsed - waitSoFar_;
    waitSoFar_ = elapsed;
    if (log_ != nullptr && logLine_ < log_->size())
      (*log_)[logLine_] = "Delay " + std::to_string(elapsed - 1);
  }
  afterNap_ = false;
  return now;
}

void FakeTicks::Nap() {
  value_ += PerNap;
  ++Naps;
  afterNap_ = true;
}
