#include "shell/pictures.h"

#include "shell/packedpicture.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QResource>
#include <QString>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace {

struct Entry {
  PictureList list;
  int position;
  const char* name;
  QRgb key;
};

constexpr QRgb kWhite = 0xffffffu;
constexpr QRgb kBlue = 0x0000ffu;
constexpr QRgb kGreen = 0x00ff00u;

// Positions the game's tables give; every other position is empty.
constexpr Entry kEntries[] = {
    {PictureList::Bmps, 0, "backdrop", kWhite},
    {PictureList::Bmps, 1, "start", kWhite},
    {PictureList::Bmps, 2, "start_over", kWhite},
    {PictureList::Bmps, 3, "start_off", kWhite},
    {PictureList::Bmps, 4, "highscore", kWhite},
    {PictureList::Bmps, 5, "highscore_over", kWhite},
    {PictureList::Bmps, 6, "highscore_off", kWhite},
    {PictureList::Bmps, 8, "pause", kWhite},
    {PictureList::Bmps, 9, "pause_over", kWhite},
    {PictureList::Bmps, 10, "pause_off", kWhite},
    {PictureList::Btns, 1, "exit", kWhite},
    {PictureList::Btns, 2, "exit_over", kWhite},
    {PictureList::Btns, 3, "info", kWhite},
    {PictureList::Btns, 4, "info_over", kWhite},
    {PictureList::Btns, 5, "rules", kWhite},
    {PictureList::Btns, 6, "rules_over", kWhite},
    {PictureList::Btns, 7, "options", kWhite},
    {PictureList::Btns, 8, "options_over", kWhite},
    {PictureList::Dlgs, 1, "dialog_back", kWhite},
    {PictureList::Dlgs, 2, "panel_back", kWhite},
    {PictureList::Dlgs, 3, "logo", kWhite},
    {PictureList::Dlgs, 5, "tick", kWhite},
    {PictureList::Dlgs, 6, "tick_lit", kWhite},
    {PictureList::Dlgs, 7, "cross", kWhite},
    {PictureList::Dlgs, 8, "cross_lit", kWhite},
    {PictureList::Dlgs, 21, "flag_german", kBlue},
    {PictureList::Dlgs, 22, "flag_german_lit", kBlue},
    {PictureList::Dlgs, 23, "flag_english", kGreen},
    {PictureList::Dlgs, 24, "flag_english_lit", kGreen},
    {PictureList::Opts, 1, "opt_language", kWhite},
    {PictureList::Opts, 2, "opt_language_lit", kWhite},
    {PictureList::Opts, 3, "opt_music", kWhite},
    {PictureList::Opts, 4, "opt_music_lit", kWhite},
    {PictureList::Opts, 6, "opt_sound", kWhite},
    {PictureList::Opts, 8, "opt_sound_lit", kWhite},
    {PictureList::Opts, 12, "opt_background", kWhite},
    {PictureList::Opts, 13, "opt_background_lit", kWhite},
};

const Entry* Find(PictureList list, int position) {
  for (const Entry& entry : kEntries)
    if (entry.list == list && entry.position == position) return &entry;
  return nullptr;
}

// The stored picture for `ratio`: the fine copy above 1, falling back to the plain one.
QImage Decoded(const Entry& entry, qreal ratio) {
  const QString plain = QLatin1String(entry.name);
  if (ratio <= 1) return EmbeddedPicture(plain);
  QImage image = EmbeddedPicture(plain + QLatin1String("@2x"));
  if (image.isNull()) return EmbeddedPicture(plain);
  image.setDevicePixelRatio(2);
  return image;
}

// The same few pictures are asked for again and again (every dialog has the same back, panel and
// ticks), and unpacking them was a fifth of the work from launch to the first frame. Each is
// unpacked once per set; callers get shared copies that detach if they change them.
QImage Stored(const Entry& entry, qreal ratio) {
  static std::mutex guard;
  static std::map<std::pair<const Entry*, bool>, QImage> decoded;
  const std::pair<const Entry*, bool> key(&entry, ratio > 1);
  const std::lock_guard<std::mutex> lock(guard);
  auto found = decoded.find(key);
  if (found == decoded.end()) found = decoded.emplace(key, Decoded(entry, ratio)).first;
  return found->second;
}

}  // namespace

qreal PictureRatio() {
  const auto* app = qobject_cast<const QGuiApplication*>(QCoreApplication::instance());
  return app ? app->devicePixelRatio() : 1.0;
}

QImage PictureImage(PictureList list, int position) {
  return PictureImage(list, position, PictureRatio());
}

QImage PictureImage(PictureList list, int position, qreal ratio) {
  const Entry* entry = Find(list, position);
  if (!entry) return QImage();
  return Fitted(Stored(*entry, ratio), ratio);
}

QPixmap Picture(PictureList list, int position) { return Picture(list, position, PictureRatio()); }

QPixmap Picture(PictureList list, int position, qreal ratio) {
  const Entry* entry = Find(list, position);
  if (!entry) return QPixmap();
  QImage image = Stored(*entry, ratio);
  if (image.isNull()) return QPixmap();
  // The backdrop sheet is copied from, never laid over anything: it keeps every pixel.
  if (list == PictureList::Bmps && position == 0) return QPixmap::fromImage(Fitted(image, ratio));
  image = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] & 0xffffffu) == entry->key) line[x] = 0;
  }
  // Keyed before any scaling, so no edge pixel is a blend of the key and the picture.
  return QPixmap::fromImage(Fitted(image, ratio));
}

QImage Fitted(QImage image, qreal ratio) {
  if (image.isNull() || ratio <= 1 || qFuzzyCompare(image.devicePixelRatio(), ratio)) return image;
  const QSizeF size = image.deviceIndependentSize();
  const QSize wanted(std::max(1, qRound(size.width() * ratio)),
                     std::max(1, qRound(size.height() * ratio)));
  QImage fitted = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  fitted.setDevicePixelRatio(ratio);
  return fitted;
}

QImage EmbeddedPicture(const QString& name) {
  const QResource resource(QLatin1String(":/pictures/") + name + QLatin1String(".pixels"));
  if (!resource.isValid()) return QImage();
  return UnpackPicture(resource.uncompressedData());
}

QByteArray TilePicture() {
  QFile file(":/pictures/pats.svg");
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}
