#include "gameclock.h"

#include <utility>

#include "game.h"

GameClock::GameClock(const Game& game, std::function<void()> tick)
    : game_(game), tick_(std::move(tick)) {}

void GameClock::SwitchOn(std::int64_t now) {
  if (on_) return;
  on_ = true;
  ++run_;
  next_ = now + kTickMs;
}

void GameClock::SwitchOff() { on_ = false; }

int GameClock::QuietTicks() const {
  // The very next tick starts the music, as a tick of the designed timer would.
  if (MusicWaiting && game_.InPlay() && MusicWaiting()) return 0;
  return game_.QuietTicks(kLongestSleepTicks);
}

std::int64_t GameClock::NextWake() const { return next_ + QuietTicks() * kTickMs; }

int GameClock::DeliverDue(std::int64_t now) {
  if (!on_ || now < next_) return 0;
  const std::int64_t due = (now - next_) / kTickMs + 1;
  // Music that has ended may cut a sleep short; the ticks slept through until then were the
  // plan, and are owed all the same.
  const std::int64_t allowed = game_.QuietTicks(kLongestSleepTicks) + 1 + kCatchUpTicks;
  // The clock stood still for the ticks beyond the allowance.
  if (due > allowed) next_ += (due - allowed) * kTickMs;

  const std::uint64_t run = run_;
  int delivered = 0;
  // The deadline moves on before the tick runs: a dialog opened by the tick delivers the
  // following ticks itself, and this loop then finds them done.
  while (on_ && run_ == run && next_ <= now) {
    next_ += kTickMs;
    ++delivered;
    tick_();
  }
  return delivered;
}

void GameClock::Hold(std::int64_t ms) {
  if (on_ && ms > 0) next_ += ms;
}
