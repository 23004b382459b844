// How long the tile sheet takes to render at a resize, beside filling an image of the same size
// in the same run. Tile sizes 38 (the window as it first opens) and 136 (a large one).
#include "shell/pictures.h"
#include "view/tilesheet.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

int SheetSide(const benchmark::State& state) { return 10 * static_cast<int>(state.range(0)) + 2; }

void FillBaseline(benchmark::State& state) {
  int side = SheetSide(state);
  QImage image(side, side, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.fillRect(0, 0, side, side, Qt::black);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

// The renderer kept from one resize to the next: only the drawing.
void RenderSheet(benchmark::State& state) {
  int side = SheetSide(state);
  QSvgRenderer renderer(TilePicture());
  QImage image(side, side, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

// Reading the picture anew each time as well.
void ParseAndRenderSheet(benchmark::State& state) {
  int side = SheetSide(state);
  QByteArray svg = TilePicture();
  for (auto _ : state) {
    QSvgRenderer renderer(svg);
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

// What a resize costs the game: the same sheet made by the tile sheet itself, not from its cache.
void TileSheetRender(benchmark::State& state) {
  const int cellSize = static_cast<int>(state.range(0));
  TileSheet sheet(TilePicture());
  for (auto _ : state) {
    sheet.Release();
    benchmark::DoNotOptimize(sheet.RescaleTileSheet(cellSize).constBits());
  }
}

BENCHMARK(FillBaseline)->Arg(38)->Arg(136)->Unit(benchmark::kMicrosecond);
BENCHMARK(RenderSheet)->Arg(38)->Arg(136)->Unit(benchmark::kMicrosecond);
BENCHMARK(ParseAndRenderSheet)->Arg(38)->Arg(136)->Unit(benchmark::kMicrosecond);
BENCHMARK(TileSheetRender)->Arg(38)->Arg(136)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
