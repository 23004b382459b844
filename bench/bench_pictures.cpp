// What unpacking the pictures a launch needs costs, in the three forms they could be embedded
// in, in the same run: the generators' PNGs, the same PNGs written without deflate (how they
// were embedded before), and the packed pixels the program embeds now, read from the program's
// own resources (their decompression included).
//   bench_pictures <folder of the committed PNGs>
#include "shell/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

std::vector<QByteArray> committed;
std::vector<QByteArray> stored;
std::vector<QString> names;

void Count(benchmark::State& state, qint64 bytes) {
  state.SetBytesProcessed(bytes);
  state.counters["pictures"] = static_cast<double>(names.size());
}

void Png(benchmark::State& state, const std::vector<QByteArray>& files) {
  qint64 bytes = 0;
  for (auto _ : state) {
    for (const QByteArray& file : files) {
      QByteArray data = file;
      QBuffer buffer(&data);
      QImageReader reader(&buffer, "png");
      reader.setAutoDetectImageFormat(false);
      const QImage image = reader.read();
      bytes += image.sizeInBytes();
      benchmark::DoNotOptimize(image.constBits());
    }
  }
  Count(state, bytes);
}

void CommittedPng(benchmark::State& state) { Png(state, committed); }
void StoredPng(benchmark::State& state) { Png(state, stored); }
void PackedPixels(benchmark::State& state) {
  qint64 bytes = 0;
  for (auto _ : state) {
    for (const QString& name : names) {
      const QImage image = EmbeddedPicture(name);
      bytes += image.sizeInBytes();
      benchmark::DoNotOptimize(image.constBits());
    }
  }
  Count(state, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_pictures <folder of the committed PNGs>\n");
    return 2;
  }
  // The pictures of a launch at scale 1: every plain raster picture.
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  for (const QString& name : folder.entryList({"*.png"}, QDir::Files)) {
    if (name.contains('@')) continue;
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    committed.push_back(file.readAll());
    const QImage image = QImage::fromData(committed.back(), "png");
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(0);
    writer.write(image);
    stored.push_back(png);
    names.push_back(name.chopped(4));
  }
  if (committed.empty()) {
    std::fprintf(stderr, "bench_pictures: no PNGs in %s\n", argv[1]);
    return 2;
  }
  // Interleaved, so that the machine's load meets all three alike.
  for (int round = 0; round < 3; ++round) {
    benchmark::RegisterBenchmark("CommittedPng", CommittedPng)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StoredPng", StoredPng)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PackedPixels", PackedPixels)->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
