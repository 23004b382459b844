// The full board redraw against one plain copy of a surface of the same size, and the tile
// sheet rendered at two cell sizes: new, from the cache, and the first of a run. Ratios are taken
// against baselines measured in the same run, because the machines are shared and noisy.
#include "game/gamestate.h"
#include "shell/pictures.h"
#include "view/boardsurface.h"
#include "view/layout.h"
#include "view/tilesheet.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// One plain copy of a full-surface image: the least any full redraw has to do.
struct PlainCopy {
  PlainCopy(int width, int height)
      : source(width, height, QImage::Format_RGB32), target(width, height, QImage::Format_RGB32) {
    source.fill(Qt::darkGreen);
  }
  double Run() {
    const Clock::time_point start = Clock::now();
    {
      QPainter painter(&target);
      painter.drawImage(0, 0, source);
    }
    benchmark::DoNotOptimize(target.constBits());
    return Seconds(start, Clock::now());
  }
  QImage source;
  QImage target;
};

GameState Board(int side, int width, int height) {
  GameState state;
  state.BoardWidth = side;
  state.BoardHeight = side;
  state.CursorX = side / 2;
  state.CursorY = side / 2 + 1;
  state.TimeLeft = 0.6f;
  for (int col = 0; col < side; ++col) {
    for (int row = 0; row < side; ++row) state.Board[col][row] = (col * 7 + row * 13) % 100;
  }
  ComputeLayout(state, width, height);
  return state;
}

// The board surface of a window of the designed size, of 1024 x 768 and of 1920 x 1080 (less
// the toolbar strip), with the smallest, a middle and the largest board.
void BM_PaintAgainstPlainCopy(benchmark::State& bench) {
  const int width = static_cast<int>(bench.range(0));
  const int height = static_cast<int>(bench.range(1));
  const GameState state = Board(static_cast<int>(bench.range(2)), width, height);
  TileSheet sheet(TilePicture());
  BoardSurface box(state);
  box.resize(width, height);
  box.SetTileSheet(sheet.RescaleTileSheet(state.CellSize));
  box.SetBackdrop(PictureImage(PictureList::Bmps, 0).convertToFormat(QImage::Format_RGB32));
  box.SetBackMode(2);
  box.SetOuterSize(QSize(width + 8, height + 57 + 30));
  PlainCopy copy(width, height);
  double paintTotal = 0;
  double copyTotal = 0;
  for (auto _ : bench) {
    const Clock::time_point start = Clock::now();
    box.Paint();
    benchmark::DoNotOptimize(box.Canvas().constBits());
    const double paint = Seconds(start, Clock::now());
    bench.SetIterationTime(paint);
    paintTotal += paint;
    copyTotal += copy.Run();
  }
  bench.counters["cell"] = state.CellSize;
  bench.counters["copy_us"] = copyTotal / bench.iterations() * 1e6;
  bench.counters["paint_per_copy"] = paintTotal / copyTotal;
}
BENCHMARK(BM_PaintAgainstPlainCopy)
    ->ArgsProduct({{701}, {405}, {8, 14, 20}})
    ->ArgsProduct({{1024}, {711}, {8, 14, 20}})
    ->ArgsProduct({{1920}, {1023}, {8, 14, 20}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A size not seen before, as a resize asks for it: the picture has been read already.
void BM_RescaleTileSheetFirstTime(benchmark::State& bench) {
  const int cellSize = static_cast<int>(bench.range(0));
  const QByteArray picture = TilePicture();
  TileSheet sheet(picture);
  sheet.RescaleTileSheet(cellSize + 1);
  PlainCopy copy(1920, 1023);
  double renderTotal = 0;
  double copyTotal = 0;
  for (auto _ : bench) {
    sheet.Release();
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(sheet.RescaleTileSheet(cellSize).constBits());
    const double render = Seconds(start, Clock::now());
    bench.SetIterationTime(render);
    renderTotal += render;
    copyTotal += copy.Run();
  }
  bench.counters["render_per_copy"] = renderTotal / copyTotal;
}
BENCHMARK(BM_RescaleTileSheetFirstTime)
    ->Arg(40)
    ->Arg(138)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The first sheet of a run: the picture is read and cut into its tiles as well.
void BM_FirstTileSheetOfARun(benchmark::State& bench) {
  const QByteArray picture = TilePicture();
  PlainCopy copy(1920, 1023);
  double renderTotal = 0;
  double copyTotal = 0;
  for (auto _ : bench) {
    const Clock::time_point start = Clock::now();
    TileSheet sheet(picture);
    benchmark::DoNotOptimize(sheet.RescaleTileSheet(40).constBits());
    const double render = Seconds(start, Clock::now());
    bench.SetIterationTime(render);
    renderTotal += render;
    copyTotal += copy.Run();
  }
  bench.counters["render_per_copy"] = renderTotal / copyTotal;
}
BENCHMARK(BM_FirstTileSheetOfARun)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RescaleTileSheetFromCache(benchmark::State& bench) {
  const int cellSize = static_cast<int>(bench.range(0));
  TileSheet sheet(TilePicture());
  // Two sizes in turn, as a window dragged back and forth asks for them.
  sheet.RescaleTileSheet(cellSize);
  sheet.RescaleTileSheet(cellSize + 1);
  int turn = 0;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(sheet.RescaleTileSheet(cellSize + (turn++ & 1)).constBits());
  }
}
BENCHMARK(BM_RescaleTileSheetFromCache)->Arg(40)->Arg(138)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
