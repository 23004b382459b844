#pragma once

#include <QByteArray>
#include <QImage>
#include <QSvgRenderer>

#include <functional>
#include <list>
#include <memory>
#include <vector>

// The tile pictures at the present cell size: the vector picture rendered into a square bitmap
// of 10 x 10 tiles. Rendering is slow next to painting, so sheets already made are kept for a
// few cell sizes and dragging the window back and forth renders each size once; once the
// dragging has stopped, Trim gives the others back. On a scaled screen the sheet is rendered
// at the screen's own pixels (devicePixelRatio set), so a tile's edges are as fine as the
// screen; at a ratio of 1 the sheet is exactly the game's pixels.
class TileSheet {
 public:
  // `picture` is the vector tile picture (SVG). A damaged or empty picture gives black sheets.
  explicit TileSheet(const QByteArray& picture);
  const QByteArray& Picture() const { return picture_; }

  // Makes the sheet for `cellSize` at `ratio` device pixels a game pixel the present one,
  // rendering it unless it is in the cache. A cell too small to hold a tile gives a tiny (or
  // null) sheet, never a failure.
  const QImage& RescaleTileSheet(int cellSize, qreal ratio = 1);
  // The present sheet; null before the first RescaleTileSheet and after Release.
  const QImage& Image() const { return current_; }
  // Drops every sheet but the present one and hands the freed memory back to the system.
  void Trim();
  // Drops the present sheet and the cache.
  void Release();
  int CachedSheets() const { return static_cast<int>(cache_.size()); }

  // A sheet of `side` pixels square that an earlier run made from the same picture, or null;
  // asked before a sheet is rendered. Unset, every sheet is rendered.
  std::function<QImage(int side)> KeptSheet;
  // Told once, when the window's opening has settled (at the first Trim), of the sheets it
  // opened with, first made first, if any of them was rendered rather than kept: the next
  // start will want the same ones.
  std::function<void(const std::vector<QImage>& sheets)> KeepSheets;
  // Whether the present sheet is one KeptSheet gave.
  bool PresentIsKept() const;

  static constexpr int kCacheSize = 6;

 private:
  struct Key {
    int cellSize;
    qreal ratio;
    bool operator==(const Key&) const = default;
  };

  // A sheet of `side` pixels square.
  QImage Render(int side);

  // A sheet made, and whether KeptSheet gave it rather than rendering.
  struct Made {
    Key key;
    QImage sheet;
    bool kept;
  };

  QByteArray picture_;
  // Read from the picture at the first rendering: a game that opens with a kept sheet never
  // needs it.
  std::unique_ptr<QSvgRenderer> renderer_;
  // The sheets made since the start, until the opening has settled; at most kMostOpening.
  std::vector<Made> opening_;
  bool openingSettled_ = false;
  static constexpr std::size_t kMostOpening = 3;
  // Most recently used first.
  std::list<Made> cache_;
  QImage current_;
};
