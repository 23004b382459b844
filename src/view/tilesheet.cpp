#include "view/tilesheet.h"

#include "view/layout.h"

#include <QPainter>

#include <algorithm>

namespace {
// Beyond this the bitmap would take hundreds of megabytes; no screen needs cells that large.
constexpr int kLargestSide = 12000;
}  // namespace

TileSheet::TileSheet(const QByteArray& picture) : renderer_(picture) {}

const QImage& TileSheet::RescaleTileSheet(int cellSize, qreal ratio) {
  cellSize_ = cellSize;
  if (!(ratio > 0)) ratio = 1;
  const Key key{cellSize, ratio};
  for (auto entry = cache_.begin(); entry != cache_.end(); ++entry) {
    if (entry->first == key) {
      cache_.splice(cache_.begin(), cache_, entry);
      current_ = cache_.front().second;
      return current_;
    }
  }
  current_ = Render(TileSheetSide(cellSize), ratio);
  cache_.emplace_front(key, current_);
  while (static_cast<int>(cache_.size()) > kCacheSize) cache_.pop_back();
  return current_;
}

void TileSheet::Release() {
  cache_.clear();
  current_ = QImage();
  cellSize_ = 0;
}

QImage TileSheet::Render(int side, qreal ratio) {
  if (side < 1) return QImage();
  // The picture is stretched over the whole sheet at the screen's pixels, just as over the
  // game's pixels at a ratio of 1; a ratio that gives no whole number of pixels is rounded,
  // and the sheet's own ratio says exactly how many it got.
  const int pixels = ratio == 1 ? side : std::max(1, qRound(side * ratio));
  if (pixels > kLargestSide) return QImage();
  QImage sheet(pixels, pixels, QImage::Format_RGB32);
  // A failed allocation leaves a null image, which draws nothing.
  if (sheet.isNull()) return sheet;
  // The tiles stand on black; parts the picture leaves transparent stay black.
  sheet.fill(Qt::black);
  if (renderer_.isValid()) {
    QPainter painter(&sheet);
    renderer_.render(&painter, QRectF(0, 0, pixels, pixels));
  }
  if (pixels != side) sheet.setDevicePixelRatio(static_cast<qreal>(pixels) / side);
  return sheet;
}
