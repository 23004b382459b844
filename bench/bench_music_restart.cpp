// How late an ended piece starts again in a running game. The real window plays a short piece
// over and over for a while; a watch every millisecond notes when the player stops playing and
// when it plays again. Prints min / median / max of that gap, in milliseconds.
//
//   bench_music_restart [seconds]
//
// Runs without a display or sound card (offscreen, SDL's disk driver into /dev/null) unless the
// environment says otherwise; the player's settings are not touched.
#include "mainform.h"
#include "shell/inisettingsstore.h"
#include "shell/settingskeys.h"
#include "view/music.h"
#include "view/sound.h"

#include "midiwriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Half a second of one held note, then the piece ends.
QByteArray ShortPiece() {
  MidiWriter midi(120, 4);
  const int track = midi.AddTrack("tone", 0, 73, 100, 64, 0);
  midi.Note(track, 0, MidiWriter::kTicksPerBeat, 72, 100);
  midi.End(MidiWriter::kTicksPerBeat);
  const std::vector<std::uint8_t> bytes = midi.Bytes();
  return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

void DefaultEnvironment(const char* name, const char* value) {
  if (!qEnvironmentVariableIsSet(name)) qputenv(name, value);
}

}  // namespace

int main(int argc, char** argv) {
  DefaultEnvironment("QT_QPA_PLATFORM", "offscreen");
  DefaultEnvironment("SDL_AUDIODRIVER", "disk");
  DefaultEnvironment("SDL_DISKAUDIOFILE", "/dev/null");
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

  QTemporaryDir settingsFolder;
  IniSettingsStore store(settingsFolder.filePath("V3.ini"));
  store.WriteInteger(kCommonSection, kTongueKey, 0);
  store.WriteBool(kCommonSection, kMusicKey, true);
  store.WriteBool(kCommonSection, kSoundKey, false);
  QTemporaryDir programFolder;
  QFile piece(programFolder.filePath("loop.mid"));
  if (!piece.open(QIODevice::WriteOnly) || piece.write(ShortPiece()) < 0) return 1;
  piece.close();

  Sound sound;
  Music music(programFolder.path() + "/");
  Tmainform form(store, sound, music);
  form.show();

  std::vector<double> gaps;
  QElapsedTimer clock;
  clock.start();
  bool playing = music.IsPlaying();
  qint64 endedAt = -1;
  qint64 startedAt = -1;
  std::vector<double> pieces;
  QTimer watch;
  watch.setTimerType(Qt::PreciseTimer);
  watch.setInterval(1);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const bool now = music.IsPlaying();
    const qint64 at = clock.nsecsElapsed();
    if (playing && !now) {
      endedAt = at;
      if (startedAt >= 0) pieces.push_back((at - startedAt) / 1e6);
    }
    if (!playing && now) {
      startedAt = at;
      if (endedAt >= 0) gaps.push_back((at - endedAt) / 1e6);
    }
    playing = now;
  });
  watch.start();
  QEventLoop loop;
  QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
  loop.exec();

  if (gaps.empty()) {
    std::printf("no piece ended and started again in %d s\n", seconds);
    return 1;
  }
  std::sort(gaps.begin(), gaps.end());
  const std::size_t n = gaps.size();
  const double median = n % 2 ? gaps[n / 2] : (gaps[n / 2 - 1] + gaps[n / 2]) / 2;
  double sum = 0;
  for (double gap : gaps) sum += gap;
  double played = 0;
  for (double piece : pieces) played += piece;
  std::printf(
      "restart of an ended piece, %zu restarts in %d s: min %.1f / median %.1f / max %.1f ms"
      " (mean %.1f); a piece played %.0f ms\n",
      n, seconds, gaps.front(), median, gaps.back(), sum / n,
      pieces.empty() ? 0.0 : played / pieces.size());
  return 0;
}
