#include "shell/showeffect.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
constexpr int kFrameMs = 10;
constexpr int kDotLength = 2;

// Pixel spans [first, last) of one row, sorted, with touching or overlapping ones joined.
using Spans = std::vector<std::pair<int, int>>;

void Join(Spans& spans) {
  std::sort(spans.begin(), spans.end());
  std::size_t kept = 0;
  for (const auto& span : spans) {
    if (kept > 0 && span.first <= spans[kept - 1].second) {
      spans[kept - 1].second = std::max(spans[kept - 1].second, span.second);
    } else {
      spans[kept++] = span;
    }
  }
  spans.resize(kept);
}
}  // namespace

QRect ShowEffect::StepRect(QPoint from, const QRect& to, int step) {
  const auto lerp = [step](int a, int b) { return a + (b - a) * step / kSteps; };
  // Right and bottom excluded, as everywhere in the game's geometry.
  const int left = lerp(from.x(), to.left());
  const int top = lerp(from.y(), to.top());
  const int right = lerp(from.x(), to.left() + to.width());
  const int bottom = lerp(from.y(), to.top() + to.height());
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

ShowEffect::Progress ShowEffect::ProgressAt(qint64 elapsedMs) {
  // Both passes share the time evenly: kSteps drawn in the first half, erased in the second.
  const qint64 half = kDurationMs / 2;
  Progress progress;
  progress.Drawn = static_cast<int>(std::clamp<qint64>(elapsedMs * kSteps / half, 0, kSteps));
  progress.Erased =
      static_cast<int>(std::clamp<qint64>((elapsedMs - half) * kSteps / half, 0, kSteps));
  return progress;
}

ShowEffect* ShowEffect::Start(QPoint from, const QRect& to) {
  auto* effect = new ShowEffect(from, to);
  effect->show();
  effect->ApplyShape();
  effect->clock_.start();
  effect->frames_.start();
  return effect;
}

ShowEffect::ShowEffect(QPoint from, const QRect& to)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
                           Qt::BypassWindowManagerHint),
      from_(from),
      to_(to),
      area_(to.united(QRect(from, QSize(1, 1)))) {
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(area_);
  // The rectangles invert what lies beneath them; where the screen cannot be read they are
  // drawn dark on light.
  if (QScreen* screen = QGuiApplication::screenAt(area_.center())) {
    const QRect local = area_.translated(-screen->geometry().topLeft());
    inverted_ = screen->grabWindow(0, local.x(), local.y(), local.width(), local.height())
                    .toImage()
                    .convertToFormat(QImage::Format_RGB32);
    inverted_.invertPixels();
  }
  frames_.setInterval(kFrameMs);
  frames_.setTimerType(Qt::PreciseTimer);
  connect(&frames_, &QTimer::timeout, this, &ShowEffect::Step);
}

void ShowEffect::Step() {
  const Progress now = ProgressAt(clock_.elapsed());
  if (now.Drawn != progress_.Drawn || now.Erased != progress_.Erased) {
    progress_ = now;
    ApplyShape();
  }
  if (progress_.Erased >= kSteps) {
    frames_.stop();
    emit Finished();
    close();
  }
}

QRegion ShowEffect::Shape(QPoint from, const QRect& to, QPoint origin, Progress progress) {
  // Built row by row straight into the region's own form (bands of rows with equal spans):
  // uniting thousands of single dots costs a thousand times more, and the flourish runs while
  // the window first paints.
  std::vector<QRect> outlines;
  for (int step = progress.Erased + 1; step <= progress.Drawn; ++step) {
    const QRect outline = StepRect(from, to, step).translated(-origin);
    if (outline.width() > 0 && outline.height() > 0) outlines.push_back(outline);
  }
  if (outlines.empty()) return QRegion();
  int top = outlines.front().top();
  int bottom = outlines.front().bottom();
  for (const QRect& outline : outlines) {
    top = std::min(top, outline.top());
    bottom = std::max(bottom, outline.bottom());
  }
  std::vector<QRect> bands;
  Spans band;
  int bandTop = top;
  Spans row;
  // One row past the last closes the last band.
  for (int y = top; y <= bottom + 1; ++y) {
    row.clear();
    for (const QRect& outline : outlines) {
      if (y < outline.top() || y > outline.bottom()) continue;
      if (y == outline.top() || y == outline.bottom()) {
        for (int x = outline.left(); x <= outline.right(); x += 2 * kDotLength) {
          row.emplace_back(x, std::min(x + kDotLength, outline.right() + 1));
        }
      }
      if ((y - outline.top()) % (2 * kDotLength) < kDotLength) {
        row.emplace_back(outline.left(), outline.left() + 1);
        row.emplace_back(outline.right(), outline.right() + 1);
      }
    }
    Join(row);
    if (row == band) continue;
    for (const auto& [first, last] : band)
      bands.emplace_back(first, bandTop, last - first, y - bandTop);
    band = row;
    bandTop = y;
  }
  QRegion shape;
  shape.setRects(bands.data(), static_cast<int>(bands.size()));
  return shape;
}

void ShowEffect::ApplyShape() {
  QRegion shape = Shape(from_, to_, area_.topLeft(), progress_);
  // An empty mask would show the whole window; a single pixel off the outlines shows nothing.
  if (shape.isEmpty()) shape = QRegion(0, 0, 1, 1);
  // The outlines are drawn once; a new mask only uncovers more of them, so nothing is redrawn.
  setMask(shape);
}

void ShowEffect::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (inverted_.isNull() || inverted_.size() != size()) {
    painter.fillRect(rect(), Qt::black);
  } else {
    painter.drawImage(0, 0, inverted_);
  }
}
