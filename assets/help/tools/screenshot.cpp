// Takes the pictures of the rules pages from the real game: started beside this tool on an X
// server of its own, the game shows a fresh deal; the tool finds the block that matches the
// pattern, points at it so the frame covers it, and saves the window and its toolbar. Given a
// scale, the game is expected at that many screen pixels per game pixel (the finer pictures
// for screens at a desktop scale above 1).
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Where the designed window shows its parts: the toolbar strip above the board surface, and on
// the surface the 8 x 8 board and, two columns to its right, the 3 x 3 pattern.
constexpr int kToolbarHeight = 57;
constexpr int kCell = 40;
constexpr int kBoardLeft = 110;
constexpr int kBoardTop = kToolbarHeight + 42;
constexpr int kBoardCells = 8;
constexpr int kPatternLeft = kBoardLeft + (kBoardCells + 1) * kCell;

QImage GrabScreen() {
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
      QImage::Format_RGB32);
}

// The game's window is the only thing on a black screen.
QRect WindowRect(const QImage& screen) {
  QRect found;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      if ((screen.pixel(x, y) & 0xFFFFFF) != 0) found |= QRect(x, y, 1, 1);
  return found;
}

// The middle of a cell, clear of the frame that may lie on its edge; in game pixels.
QImage CellCore(const QImage& window, int left, int top, int scale) {
  return window.copy((left + 6) * scale, (top + 6) * scale, (kCell - 12) * scale,
                     (kCell - 12) * scale);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s game.png toolbar.png [scale]\n", argv[0]);
    return 2;
  }
  const int scale = argc == 4 ? std::max(1, std::atoi(argv[3])) : 1;
  const QImage screen = GrabScreen();
  const QRect rect = WindowRect(screen);
  if (rect.width() < 640 * scale) {
    std::fprintf(stderr, "no game window on the screen\n");
    return 1;
  }
  const QImage window = screen.copy(rect);
  for (int cx = 1; cx < kBoardCells - 1; ++cx) {
    for (int cy = 1; cy < kBoardCells - 1; ++cy) {
      bool match = true;
      for (int dx = -1; dx <= 1 && match; ++dx)
        for (int dy = -1; dy <= 1 && match; ++dy)
          match = CellCore(window, kBoardLeft + (cx + dx) * kCell, kBoardTop + (cy + dy) * kCell,
                           scale) == CellCore(window, kPatternLeft + (1 + dx) * kCell,
                                              kBoardTop + dy * kCell + kCell, scale);
      if (!match) continue;
      QCursor::setPos(rect.left() + (kBoardLeft + cx * kCell + kCell / 2) * scale,
                      rect.top() + (kBoardTop + cy * kCell + kCell / 2) * scale);
      QThread::msleep(700);
      const QImage shown = GrabScreen().copy(rect);
      shown.save(argv[1]);
      shown.copy(0, 0, shown.width(), kToolbarHeight * scale).save(argv[2]);
      return 0;
    }
  }
  std::fprintf(stderr, "the pattern is nowhere on the board\n");
  return 1;
}
