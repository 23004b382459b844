#pragma once

#include <cstdint>
#include <functional>

class Game;

// The game clock: a tick every 10 ms on a grid of absolute deadlines, so a late wake-up costs no
// tick (the ticks that fell due meanwhile come at once) and the clock keeps its designed pace.
//
// It need not wake for every tick. Most ticks only count; those may come late, all at once,
// provided they come in order, before the next tick that a player notices (one that draws the
// time bar, lowers the points, ends the game or starts a piece of music that has ended) and
// before any input is handled. The owner wakes the clock at NextWake() and hands every input to
// DeliverDue first.
//
// Times are milliseconds of one monotonic clock of the owner's choosing.
class GameClock {
 public:
  static constexpr std::int64_t kTickMs = 10;
  // A wake-up later than this many ticks past its plan makes up no more: the machine stood still
  // (a suspend, a stopped process), and a game must not rush through that time afterwards.
  static constexpr int kCatchUpTicks = 25;
  // The longest sleep when no coming tick is noticed (a paused or ended game).
  static constexpr int kLongestSleepTicks = 1000;

  // `tick` runs one tick of the game (its TimerTimer).
  GameClock(const Game& game, std::function<void()> tick);

  // The first tick falls due one period after the clock is switched on; switching on a running
  // clock changes nothing.
  void SwitchOn(std::int64_t now);
  void SwitchOff();
  bool On() const { return on_; }

  // Runs every tick due at `now`, in order, and returns how many ran. Ticks further behind their
  // plan than kCatchUpTicks are dropped. Safe to call again from inside a tick (a dialog that a
  // tick opens keeps handling input).
  int DeliverDue(std::int64_t now);
  // When the clock must run next: the deadline of the next tick that a player notices. Only
  // meaningful while the clock is on.
  std::int64_t NextWake() const;
  // The deadline of the next tick.
  std::int64_t NextTick() const { return next_; }
  // The thread was held for `ms` by a blocking wait: no tick ran, and none is owed for it.
  void Hold(std::int64_t ms);

  // Whether a piece of music stands still that a tick would start (it has ended, or was never
  // started); unset means no music. The player tells its owner when a piece ends, and the owner
  // plans again, so the clock need not look for it.
  std::function<bool()> MusicWaiting;

 private:
  // How many of the coming ticks may come late.
  int QuietTicks() const;

  const Game& game_;
  std::function<void()> tick_;
  bool on_ = false;
  // Counts the switchings on, so a delivery under way stops when the clock was restarted.
  std::uint64_t run_ = 0;
  std::int64_t next_ = 0;
};
