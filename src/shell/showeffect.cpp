#include "shell/showeffect.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace {
constexpr int kFrameMs = 10;
constexpr int kDotLength = 2;

// The pieces of a dotted one-pixel outline: every other pair of pixels along each side.
void AddDottedOutline(const QRect& rect, std::vector<QRect>& pieces) {
  if (rect.width() <= 0 || rect.height() <= 0) return;
  for (int x = rect.left(); x <= rect.right(); x += 2 * kDotLength) {
    const int w = std::min(kDotLength, rect.right() - x + 1);
    pieces.emplace_back(x, rect.top(), w, 1);
    pieces.emplace_back(x, rect.bottom(), w, 1);
  }
  for (int y = rect.top(); y <= rect.bottom(); y += 2 * kDotLength) {
    const int h = std::min(kDotLength, rect.bottom() - y + 1);
    pieces.emplace_back(rect.left(), y, 1, h);
    pieces.emplace_back(rect.right(), y, 1, h);
  }
}

// Adding thousands of dots to one region one at a time costs time in the square of their
// number (each union copies the region built so far), and the flourish runs while the window
// first paints. Uniting them in pairs, then pairs of pairs, gives the same region in n log n.
QRegion UniteAll(const std::vector<QRect>& pieces) {
  std::vector<QRegion> regions(pieces.begin(), pieces.end());
  if (regions.empty()) return QRegion();
  for (std::size_t width = 1; width < regions.size(); width *= 2) {
    for (std::size_t i = 0; i + width < regions.size(); i += 2 * width) {
      regions[i] += regions[i + width];
    }
  }
  return regions.front();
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
      area_(to.united(QRect(from, QSize(1, 1)))),
      shapes_(from, to, area_.topLeft()) {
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
  std::vector<QRect> pieces;
  for (int step = progress.Erased + 1; step <= progress.Drawn; ++step) {
    AddDottedOutline(StepRect(from, to, step).translated(-origin), pieces);
  }
  return UniteAll(pieces);
}

QRegion ShowEffect::Shapes::Outline(int step) const {
  std::vector<QRect> pieces;
  AddDottedOutline(StepRect(from_, to_, step).translated(-origin_), pieces);
  return UniteAll(pieces);
}

QRegion ShowEffect::Shapes::At(Progress progress) {
  if (progress.Erased == 0 && progress.Drawn >= drawnUpTo_) {
    while (drawnUpTo_ < progress.Drawn) drawn_ += Outline(++drawnUpTo_);
    return drawn_;
  }
  if (progress.Drawn == kSteps && progress.Erased < kSteps) {
    if (fromStep_.empty()) {
      fromStep_.resize(kSteps + 2);
      for (int step = kSteps; step >= 1; --step)
        fromStep_[step] = fromStep_[step + 1] + Outline(step);
    }
    return fromStep_[progress.Erased + 1];
  }
  return Shape(from_, to_, origin_, progress);
}

void ShowEffect::ApplyShape() {
  QRegion shape = shapes_.At(progress_);
  // An empty mask would show the whole window; a single pixel off the outlines shows nothing.
  if (shape.isEmpty()) shape = QRegion(0, 0, 1, 1);
  setMask(shape);
  update();
}

void ShowEffect::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (inverted_.isNull() || inverted_.size() != size()) {
    painter.fillRect(rect(), Qt::black);
  } else {
    painter.drawImage(0, 0, inverted_);
  }
}
