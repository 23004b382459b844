// What the music costs to synthesize: the game's settings against the synthesizer's defaults
// at the former 44.1 kHz, in the same process. Each run loads the soundfont and renders half a
// minute of a piece: the time of one run over 30 s is the share of a core that playing it takes.
//   bench_music <folder with the pieces>
#include "view/audiodevice.h"
#include "view/music.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr double kSeconds = 30;

void Render(benchmark::State& state, const QByteArray& piece, Synthesis how, int rate) {
  const auto frames = static_cast<std::size_t>(kSeconds * rate);
  std::vector<float> out(2 * frames);
  for (auto _ : state) {
    if (Music::RenderOffline(piece, how, rate, frames, out.data()) != frames) {
      state.SkipWithError("the piece could not be rendered");
      break;
    }
    benchmark::DoNotOptimize(out.data());
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const QDir folder(argc > 1 ? argv[1] : ".");
  for (const QString& name : folder.entryList({"*.mid"}, QDir::Files, QDir::Name)) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray piece = file.readAll();
    // Interleaved by piece, so a busy moment of the machine touches both alike.
    benchmark::RegisterBenchmark(("defaults 44100/" + name).toStdString().c_str(), Render, piece,
                                 Music::kFullSynthesis, 44100);
    benchmark::RegisterBenchmark(
        ("game " + QString::number(AudioDevice::kFrequency) + "/" + name).toStdString().c_str(),
        Render, piece, Music::kSynthesis, AudioDevice::kFrequency);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
