// The game clock as the real window delivers it, against a bare 10 ms timer in the same process
// just before: ticks a second over 10 s, the clock's wake-ups, and the processor time of an idle
// running game over 20 s. Run it on a display (e.g. under xvfb-run); the player's settings are
// not touched.
#include "mainform.h"
#include "shell/inisettingsstore.h"
#include "shell/programfolder.h"
#include "view/music.h"
#include "view/sound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Phase {
  double TicksPerSecond = 0;
  double CoreShare = 0;
  // Wake-ups more than one period late cost ticks: a late timer is not caught up.
  long long LateGaps = 0;
  long long LongestGapMs = 0;
};

// Counts the ticks `timer` delivers over `ms`, and the processor time the whole process used.
Phase Measure(QTimer& timer, int ms) {
  long long ticks = 0;
  long long lateGaps = 0;
  long long longestGap = 0;
  QElapsedTimer clock;
  qint64 lastTick = -1;
  const QMetaObject::Connection counting = QObject::connect(&timer, &QTimer::timeout, [&] {
    ++ticks;
    const qint64 now = clock.elapsed();
    if (lastTick >= 0) {
      const qint64 gap = now - lastTick;
      if (gap >= 20) ++lateGaps;
      longestGap = std::max<long long>(longestGap, gap);
    }
    lastTick = now;
  });
  QEventLoop loop;
  const double processorBefore = ProcessorSeconds();
  clock.start();
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  const double seconds = clock.elapsed() / 1000.0;
  QObject::disconnect(counting);
  return {ticks / seconds, (ProcessorSeconds() - processorBefore) / seconds, lateGaps, longestGap};
}

// The window's clock: ticks are what the game counted, wake-ups what woke the clock.
Phase MeasureWindow(Tmainform& form, int ms) {
  // The clock may be sleeping through ticks that only count: they are owed, and counted.
  form.Clock().DeliverDue();
  const int ticksBefore = form.GameCore().State().TickCount;
  QElapsedTimer clock;
  clock.start();
  Phase wakes = Measure(form.Timer(), ms);
  form.Clock().DeliverDue();
  const double seconds = clock.elapsed() / 1000.0;
  std::printf("  (%.2f wake-ups a second)\n", wakes.TicksPerSecond);
  wakes.TicksPerSecond = (form.GameCore().State().TickCount - ticksBefore) / seconds;
  // The clock sleeps through ticks on purpose; gaps between its wake-ups say nothing.
  wakes.LongestGapMs = -1;
  return wakes;
}

void Report(const char* what, const Phase& phase) {
  if (phase.LongestGapMs < 0) {
    std::printf("%-34s %7.2f ticks/s  %5.2f %% of a core\n", what, phase.TicksPerSecond,
                phase.CoreShare * 100);
    return;
  }
  std::printf(
      "%-34s %7.2f ticks/s  %5.2f %% of a core  %lld gaps of 20 ms or more, longest %lld ms\n",
      what, phase.TicksPerSecond, phase.CoreShare * 100, phase.LateGaps, phase.LongestGapMs);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  QTemporaryDir settingsFolder;
  IniSettingsStore store(settingsFolder.filePath("V3.ini"));
  store.WriteInteger(kCommonSection, "tongue", 0);
  store.WriteBool(kCommonSection, "music", false);
  store.WriteBool(kCommonSection, "sound", false);

  QTimer bare;
  bare.setTimerType(Qt::PreciseTimer);
  bare.setInterval(10);
  bare.start();
  Report("bare 10 ms timer, 10 s", Measure(bare, 10000));
  Report("bare 10 ms timer, 20 s", Measure(bare, 20000));
  bare.stop();

  Sound sound;
  Music music(ProgramFolder());
  Tmainform mainform(store, sound, music);
  mainform.show();
  Report("game clock of the window, 10 s", MeasureWindow(mainform, 10000));
  Report("idle running game, 20 s", MeasureWindow(mainform, 20000));
  return 0;
}
