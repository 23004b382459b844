#include "view/tilesheet.h"

#include "view/layout.h"

#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// Beyond this the bitmap would take hundreds of megabytes; no screen needs cells that large.
constexpr int kLargestSide = 12000;
}  // namespace

TileSheet::TileSheet(const QByteArray& picture) : picture_(picture) {}

const QImage& TileSheet::RescaleTileSheet(int cellSize, qreal ratio) {
  if (!(ratio > 0)) ratio = 1;
  const Key key{cellSize, ratio};
  for (auto entry = cache_.begin(); entry != cache_.end(); ++entry) {
    if (entry->key == key) {
      cache_.splice(cache_.begin(), cache_, entry);
      current_ = cache_.front().sheet;
      return current_;
    }
  }
  // The picture is stretched over the whole sheet at the screen's pixels, just as over the
  // game's pixels at a ratio of 1; a ratio that gives no whole number of pixels is rounded,
  // and the sheet's own ratio says exactly how many it got.
  const int side = TileSheetSide(cellSize);
  const int pixels = ratio == 1 ? side : std::max(1, qRound(side * ratio));
  QImage kept = KeptSheet ? KeptSheet(pixels) : QImage();
  const bool fromKept =
      kept.width() == pixels && kept.height() == pixels && kept.format() == QImage::Format_RGB32;
  current_ = fromKept ? std::move(kept) : Render(pixels);
  if (pixels != side && !current_.isNull())
    current_.setDevicePixelRatio(static_cast<qreal>(pixels) / side);
  cache_.push_front({key, current_, fromKept});
  while (static_cast<int>(cache_.size()) > kCacheSize) cache_.pop_back();
  if (!openingSettled_ && opening_.size() < kMostOpening && !current_.isNull())
    opening_.push_back(cache_.front());
  return current_;
}

bool TileSheet::PresentIsKept() const {
  // The present sheet is always the most recently used.
  return !current_.isNull() && !cache_.empty() && cache_.front().kept;
}

void TileSheet::Trim() {
  if (!openingSettled_) {
    openingSettled_ = true;
    const bool rendered =
        std::any_of(opening_.begin(), opening_.end(), [](const Made& made) { return !made.kept; });
    if (rendered && KeepSheets) {
      std::vector<QImage> sheets;
      for (const Made& made : opening_) sheets.push_back(made.sheet);
      KeepSheets(sheets);
    }
    opening_.clear();
  }
  // The present sheet is always the most recently used.
  while (cache_.size() > 1) cache_.pop_back();
#ifdef __GLIBC__
  // Large sheets come from the heap once the allocator has raised its threshold for mapping
  // them; without this the freed sheets stay with the process.
  malloc_trim(0);
#endif
}

void TileSheet::Release() {
  cache_.clear();
  opening_.clear();
  current_ = QImage();
}

QImage TileSheet::Render(int side) {
  if (side < 1 || side > kLargestSide) return QImage();
  QImage sheet(side, side, QImage::Format_RGB32);
  // A failed allocation leaves a null image, which draws nothing.
  if (sheet.isNull()) return sheet;
  // The tiles stand on black; parts the picture leaves transparent stay black.
  sheet.fill(Qt::black);
  if (!renderer_) renderer_ = std::make_unique<QSvgRenderer>(picture_);
  if (!renderer_->isValid()) return sheet;
  const auto draw = [this, &sheet, side] {
    QPainter painter(&sheet);
    renderer_->render(&painter, QRectF(0, 0, side, side));
  };
  // The painter hands every large fill to the shared thread pool in small pieces and waits for
  // them; on a machine with few cores that costs more than it saves (a large sheet took twice
  // as long). Drawn on a thread of that pool, the painter keeps the work to itself.
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool == nullptr || pool->contains(QThread::currentThread())) {
    draw();
    return sheet;
  }
  QSemaphore done;
  pool->start([&draw, &done] {
    draw();
    done.release();
  });
  done.acquire();
  return sheet;
}
