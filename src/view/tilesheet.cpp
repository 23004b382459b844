#include "view/tilesheet.h"

#include "view/layout.h"

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// Beyond this the bitmap would take hundreds of megabytes; no screen needs cells that large.
constexpr int kLargestSide = 12000;
constexpr int kTilesAcross = 10;
// Below this a second thread costs more than it saves.
constexpr int kParallelSide = 400;

// One top-level element of the picture, as text.
struct Element {
  QString Name;
  QString Text;
  bool HasId = false;
};

// The picture's root element with everything but its size, and its top-level elements.
struct Outline {
  QString Root;
  QRectF ViewBox;
  std::vector<Element> Elements;
};

bool ReadOutline(const QString& text, Outline& outline) {
  QXmlStreamReader reader(text);
  qint64 before = 0;
  int depth = 0;
  qint64 elementStart = 0;
  while (!reader.atEnd()) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::StartElement) {
      ++depth;
      if (depth == 1) {
        if (reader.name() != QLatin1String("svg")) return false;
        const QStringList box = reader.attributes()
                                    .value(QLatin1String("viewBox"))
                                    .toString()
                                    .simplified()
                                    .split(QLatin1Char(' '));
        if (box.size() != 4) return false;
        outline.ViewBox =
            QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
        QString root = QStringLiteral("<svg");
        for (const QXmlStreamNamespaceDeclaration& ns : reader.namespaceDeclarations()) {
          root += ns.prefix().isEmpty()
                      ? QStringLiteral(" xmlns=\"")
                      : QStringLiteral(" xmlns:") + ns.prefix().toString() + "=\"";
          root += ns.namespaceUri().toString().toHtmlEscaped() + QLatin1Char('"');
        }
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
          const QStringView name = attribute.qualifiedName();
          if (name == QLatin1String("width") || name == QLatin1String("height") ||
              name == QLatin1String("viewBox"))
            continue;
          root += QLatin1Char(' ') + name.toString() + "=\"" +
                  attribute.value().toString().toHtmlEscaped() + QLatin1Char('"');
        }
        outline.Root = root;
      } else if (depth == 2) {
        elementStart = before;
        outline.Elements.push_back({reader.name().toString(), QString(),
                                    reader.attributes().hasAttribute(QLatin1String("id"))});
      }
    } else if (token == QXmlStreamReader::EndElement) {
      if (depth == 2) {
        const qint64 end = reader.characterOffset();
        outline.Elements.back().Text = text.mid(elementStart, end - elementStart);
      }
      --depth;
    }
    before = reader.characterOffset();
  }
  return !reader.hasError() && outline.ViewBox.isValid() && !outline.Elements.empty();
}

// Shared by every tile: definitions and styles draw nothing themselves.
bool Shared(const QString& name) {
  return name == QLatin1String("defs") || name == QLatin1String("style");
}

}  // namespace

TileSheet::TileSheet(const QByteArray& picture) : picture_(picture) {}

TileSheet::~TileSheet() = default;

void TileSheet::Split() {
  split_ = true;
  Outline outline;
  const QString text = QString::fromUtf8(picture_);
  if (ReadOutline(text, outline)) {
    // Every drawing element is named, so the whole picture can say where each one lies.
    QString shared;
    QString named = outline.Root + QLatin1Char('>');
    for (std::size_t i = 0; i < outline.Elements.size(); ++i) {
      Element& element = outline.Elements[i];
      if (Shared(element.Name)) {
        shared += element.Text;
      } else if (!element.HasId) {
        element.Text.insert(1 + element.Name.size(),
                            QStringLiteral(" id=\"tessary-part-%1\"").arg(i));
      }
      named += element.Text;
    }
    named += QStringLiteral("</svg>");
    QSvgRenderer whole(named.toUtf8());
    if (whole.isValid()) {
      std::vector<QString> tileTexts(kTilesAcross * kTilesAcross);
      const QRectF box = outline.ViewBox;
      const double across = box.width() / kTilesAcross;
      const double down = box.height() / kTilesAcross;
      for (std::size_t i = 0; i < outline.Elements.size(); ++i) {
        const Element& element = outline.Elements[i];
        if (Shared(element.Name)) continue;
        QString id = QStringLiteral("tessary-part-%1").arg(i);
        if (element.HasId) {
          QXmlStreamReader reader(element.Text);
          reader.readNextStartElement();
          id = reader.attributes().value(QLatin1String("id")).toString();
        }
        // An element belongs to every tile it reaches into; touching a border is not reaching.
        const QRectF bounds = whole.boundsOnElement(id).adjusted(0.01, 0.01, -0.01, -0.01);
        for (int tile = 0; tile < kTilesAcross * kTilesAcross; ++tile) {
          const QRectF square(box.left() + (tile % kTilesAcross) * across,
                              box.top() + (tile / kTilesAcross) * down, across, down);
          if (bounds.isEmpty() ? square.contains(bounds.topLeft()) : bounds.intersects(square))
            tileTexts[tile] += element.Text;
        }
      }
      for (int tile = 0; tile < kTilesAcross * kTilesAcross; ++tile) {
        const QString viewBox = QStringLiteral(" viewBox=\"%1 %2 %3 %4\">")
                                    .arg(box.left() + (tile % kTilesAcross) * across)
                                    .arg(box.top() + (tile / kTilesAcross) * down)
                                    .arg(across)
                                    .arg(down);
        auto renderer = std::make_unique<QSvgRenderer>(
            (outline.Root + viewBox + shared + tileTexts[tile] + QStringLiteral("</svg>"))
                .toUtf8());
        if (!renderer->isValid()) {
          tiles_.clear();
          break;
        }
        tiles_.push_back(std::move(renderer));
      }
    }
  }
}

const QImage& TileSheet::RescaleTileSheet(int cellSize, qreal ratio) {
  if (!(ratio > 0)) ratio = 1;
  const Key key{cellSize, ratio};
  for (auto entry = cache_.begin(); entry != cache_.end(); ++entry) {
    if (entry->first == key) {
      cache_.splice(cache_.begin(), cache_, entry);
      current_ = cache_.front().second;
      return current_;
    }
  }
  // The picture is stretched over the whole sheet at the screen's pixels, just as over the
  // game's pixels at a ratio of 1; a ratio that gives no whole number of pixels is rounded,
  // and the sheet's own ratio says exactly how many it got.
  const int side = TileSheetSide(cellSize);
  const int pixels = ratio == 1 ? side : std::max(1, qRound(side * ratio));
  current_ = Render(pixels);
  if (pixels != side && !current_.isNull())
    current_.setDevicePixelRatio(static_cast<qreal>(pixels) / side);
  cache_.emplace_front(key, current_);
  while (static_cast<int>(cache_.size()) > kCacheSize) cache_.pop_back();
  return current_;
}

void TileSheet::Trim() {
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
  current_ = QImage();
}

void TileSheet::RenderRows(QImage& band, int top, int side, int firstRow, int lastRow) {
  QPainter painter(&band);
  painter.translate(0, -top);
  const double tile = static_cast<double>(side) / kTilesAcross;
  for (int row = firstRow; row < lastRow; ++row) {
    for (int col = 0; col < kTilesAcross; ++col) {
      tiles_[row * kTilesAcross + col]->render(&painter,
                                               QRectF(col * tile, row * tile, tile, tile));
    }
  }
}

QImage TileSheet::Render(int side) {
  if (side < 1 || side > kLargestSide) return QImage();
  QImage sheet(side, side, QImage::Format_RGB32);
  // A failed allocation leaves a null image, which draws nothing.
  if (sheet.isNull()) return sheet;
  // The tiles stand on black; parts the picture leaves transparent stay black.
  sheet.fill(Qt::black);
  // Small sheets are quickly drawn from the whole picture; large ones are worth cutting it up
  // for, once, and drawing the two halves side by side.
  if (side >= kParallelSide && std::thread::hardware_concurrency() >= 2 && !split_) Split();
  if (side < kParallelSide || tiles_.empty()) {
    if (!whole_) whole_ = std::make_unique<QSvgRenderer>(picture_);
    if (whole_->isValid()) {
      QPainter painter(&sheet);
      whole_->render(&painter, QRectF(0, 0, side, side));
    }
    return sheet;
  }
  const int half = kTilesAcross / 2;
  // The lower half goes to a band of its own, drawn beside the upper half on another thread;
  // one pixel row may hold the edges of both halves.
  const double middle = static_cast<double>(side) * half / kTilesAcross;
  const int lowerTop = static_cast<int>(middle);
  QImage lower(side, side - lowerTop, QImage::Format_RGB32);
  if (lower.isNull()) {
    RenderRows(sheet, 0, side, 0, kTilesAcross);
    return sheet;
  }
  lower.fill(Qt::black);
  std::thread helper([&] { RenderRows(lower, lowerTop, side, half, kTilesAcross); });
  RenderRows(sheet, 0, side, 0, half);
  helper.join();
  // Both halves were drawn over black and cover different parts of a shared row, so adding
  // them gives that row as one painter would have drawn it.
  const int shared = middle > lowerTop ? 1 : 0;
  for (int y = 0; y < shared; ++y) {
    QRgb* target = reinterpret_cast<QRgb*>(sheet.scanLine(lowerTop + y));
    const QRgb* source = reinterpret_cast<const QRgb*>(lower.constScanLine(y));
    for (int x = 0; x < side; ++x) {
      target[x] = qRgb(std::min(qRed(target[x]) + qRed(source[x]), 255),
                       std::min(qGreen(target[x]) + qGreen(source[x]), 255),
                       std::min(qBlue(target[x]) + qBlue(source[x]), 255));
    }
  }
  const qsizetype rowBytes = sheet.bytesPerLine();
  for (int y = shared; y < lower.height(); ++y)
    std::copy_n(lower.constScanLine(y), rowBytes, sheet.scanLine(lowerTop + y));
  return sheet;
}
