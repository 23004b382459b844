/*
 * Drives the game clock from the thread's event loop. A single-shot precise timer is set by Plan,
 * which also runs whenever the thread's dispatcher is about to block; when the timer fires, Wake
 * delivers the due ticks and plans again. An application-wide event filter delivers due ticks
 * before each input or close event. Now turns the wrapping 32-bit counter readings into a 64-bit
 * running time.
 */
#include "view/clockdriver.h"

#include "game/tickcounter.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
constexpr int kTickLogWindowMs = 10000;
}  // namespace

ClockDriver::ClockDriver(const Game& game, TickCounter& ticks, std::function<void()> tick,
                         QObject* parent)
    : QObject(parent),
      ticks_(ticks),
      clock_(game,
             [this, tick = std::move(tick)] {
               if (logTicks_) LogTick();
               tick();
             }),
      lastReading_(ticks.Now()) {
  timer_ = new QTimer(this);
  timer_->setTimerType(Qt::PreciseTimer);
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &ClockDriver::Wake);
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread())) {
    planBeforeSleep_ =
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &ClockDriver::Plan);
  }
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
  logTicks_ = qEnvironmentVariableIsSet("TESSARY_TICK_LOG");
}

ClockDriver::~ClockDriver() {
  timer_->stop();
  QObject::disconnect(planBeforeSleep_);
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void ClockDriver::Switch(bool on) {
  if (on) {
    clock_.SwitchOn(Now());
  } else {
    clock_.SwitchOff();
  }
  Plan();
}

void ClockDriver::Hold(std::uint32_t ms) { clock_.Hold(ms); }

void ClockDriver::DeliverDue() { clock_.DeliverDue(Now()); }

void ClockDriver::Plan() {
  if (!clock_.On()) {
    timer_->stop();
    return;
  }
  const std::int64_t wake = clock_.NextWake();
  // An active timer already aimed at the same wake is left alone, so the many plans made before
  // each sleep do not restart it.
  if (timer_->isActive() && wake == plannedWake_) return;
  plannedWake_ = wake;
  // Qt's timers run on the same monotonic clock as the counter and never fire early, so the
  // wake-up finds its tick due.
  timer_->start(static_cast<int>(std::clamp<std::int64_t>(wake - Now(), 0, 1 << 30)));
}

void ClockDriver::Wake() {
  DeliverDue();
  Plan();
}

std::int64_t ClockDriver::Now() {
  const std::uint32_t reading = ticks_.Now();
  // Unsigned subtraction absorbs the counter's wrap: last reading 0xFFFFFFF0 and reading 0x10 give
  // 0x20, so 32 ms are added.
  time_ += static_cast<std::uint32_t>(reading - lastReading_);
  lastReading_ = reading;
  return time_;
}

bool ClockDriver::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Close:
      // A pick, a button or a dialog's answer meets the clock as it stands at this moment.
      DeliverDue();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void ClockDriver::LogTick() {
  // The first tick only starts the log's clock and is not counted; after that, each ten-second
  // window prints its count and rate and starts again.
  if (!tickLogClock_.isValid()) {
    tickLogClock_.start();
    return;
  }
  ++ticksSinceLog_;
  const qint64 elapsed = tickLogClock_.elapsed();
  if (elapsed < kTickLogWindowMs) return;
  std::fprintf(stderr, "ticks %lld in %lld ms: %.2f per second\n", ticksSinceLog_,
               static_cast<long long>(elapsed), ticksSinceLog_ * 1000.0 / elapsed);
  ticksSinceLog_ = 0;
  tickLogClock_.restart();
}
