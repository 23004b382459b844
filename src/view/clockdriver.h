#pragma once

#include "game/gameclock.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>

#include <cstdint>
#include <functional>

class Game;
class QTimer;
class TickCounter;

// Runs the game clock in the event loop of its thread. One timer wakes the clock, set just
// before the thread sleeps for the next tick a player would notice, so whatever the events just
// handled changed (a pause ended, a level began, a piece of music ended) is in the plan. Every
// input of the whole program, dialogs included, first lets the clock catch up, so a pick or an
// answer meets the clock as it stands. Its milliseconds are those of the counter that paces the
// animations, so a blocking wait and the ticks it holds up agree.
class ClockDriver : public QObject {
  Q_OBJECT

 public:
  // `tick` runs one tick of the game; `ticks` is the counter behind its waits.
  ClockDriver(const Game& game, TickCounter& ticks, std::function<void()> tick,
              QObject* parent = nullptr);
  ~ClockDriver() override;

  // Switching on a running clock changes nothing.
  void Switch(bool on);
  bool On() const { return clock_.On(); }
  // The thread was held for `ms` by a blocking wait: no tick ran, and none is owed for it.
  void Hold(std::uint32_t ms);
  // Runs the ticks that are due by now.
  void DeliverDue();
  // Sets the timer for the clock's next wake-up, from the game as it stands.
  void Plan();
  // What the timer does when it fires.
  void Wake();

  // The time the timer is set for, in the clock's milliseconds; stands while the timer is active.
  std::int64_t PlannedWake() const { return plannedWake_; }
  // The clock's time: the counter's milliseconds, counted on past its wrap after 49 days.
  std::int64_t Now();
  // Active exactly while the clock runs.
  QTimer& Timer() { return *timer_; }
  GameClock& Clock() { return clock_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LogTick();

  TickCounter& ticks_;
  GameClock clock_;
  QTimer* timer_ = nullptr;
  std::int64_t plannedWake_ = 0;
  std::int64_t time_ = 0;
  std::uint32_t lastReading_ = 0;
  QMetaObject::Connection planBeforeSleep_;

  // Only when TESSARY_TICK_LOG is set: how many ticks the clock really delivers.
  bool logTicks_ = false;
  long long ticksSinceLog_ = 0;
  QElapsedTimer tickLogClock_;
};
