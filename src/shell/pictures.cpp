#include "shell/pictures.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace {

struct Entry {
  PictureList list;
  int position;
  const char* file;
  QRgb key;
};

constexpr QRgb kWhite = 0xffffffu;
constexpr QRgb kBlue = 0x0000ffu;
constexpr QRgb kGreen = 0x00ff00u;

// Positions the game's tables give; every other position is empty.
constexpr Entry kEntries[] = {
    {PictureList::Bmps, 0, "backdrop.png", kWhite},
    {PictureList::Bmps, 1, "start.png", kWhite},
    {PictureList::Bmps, 2, "start_over.png", kWhite},
    {PictureList::Bmps, 3, "start_off.png", kWhite},
    {PictureList::Bmps, 4, "highscore.png", kWhite},
    {PictureList::Bmps, 5, "highscore_over.png", kWhite},
    {PictureList::Bmps, 6, "highscore_off.png", kWhite},
    {PictureList::Bmps, 8, "pause.png", kWhite},
    {PictureList::Bmps, 9, "pause_over.png", kWhite},
    {PictureList::Bmps, 10, "pause_off.png", kWhite},
    {PictureList::Btns, 1, "exit.png", kWhite},
    {PictureList::Btns, 2, "exit_over.png", kWhite},
    {PictureList::Btns, 3, "info.png", kWhite},
    {PictureList::Btns, 4, "info_over.png", kWhite},
    {PictureList::Btns, 5, "rules.png", kWhite},
    {PictureList::Btns, 6, "rules_over.png", kWhite},
    {PictureList::Btns, 7, "options.png", kWhite},
    {PictureList::Btns, 8, "options_over.png", kWhite},
    {PictureList::Dlgs, 1, "dialog_back.png", kWhite},
    {PictureList::Dlgs, 2, "panel_back.png", kWhite},
    {PictureList::Dlgs, 3, "logo.png", kWhite},
    {PictureList::Dlgs, 5, "tick.png", kWhite},
    {PictureList::Dlgs, 6, "tick_lit.png", kWhite},
    {PictureList::Dlgs, 7, "cross.png", kWhite},
    {PictureList::Dlgs, 8, "cross_lit.png", kWhite},
    {PictureList::Dlgs, 21, "flag_german.png", kBlue},
    {PictureList::Dlgs, 22, "flag_german_lit.png", kBlue},
    {PictureList::Dlgs, 23, "flag_english.png", kGreen},
    {PictureList::Dlgs, 24, "flag_english_lit.png", kGreen},
    {PictureList::Opts, 1, "opt_language.png", kWhite},
    {PictureList::Opts, 2, "opt_language_lit.png", kWhite},
    {PictureList::Opts, 3, "opt_music.png", kWhite},
    {PictureList::Opts, 4, "opt_music_lit.png", kWhite},
    {PictureList::Opts, 6, "opt_sound.png", kWhite},
    {PictureList::Opts, 8, "opt_sound_lit.png", kWhite},
    {PictureList::Opts, 12, "opt_background.png", kWhite},
    {PictureList::Opts, 13, "opt_background_lit.png", kWhite},
};

const Entry* Find(PictureList list, int position) {
  for (const Entry& entry : kEntries)
    if (entry.list == list && entry.position == position) return &entry;
  return nullptr;
}

// The stored picture for `ratio`: the fine copy above 1, falling back to the plain one.
QImage Decoded(const Entry& entry, qreal ratio) {
  const QString plain = QString(":/pictures/") + entry.file;
  if (ratio <= 1) return EmbeddedPng(plain);
  QString fine = plain;
  fine.replace(QLatin1String(".png"), QLatin1String("@2x.png"));
  QImage image = EmbeddedPng(fine);
  if (image.isNull()) return EmbeddedPng(plain);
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

QImage EmbeddedPng(const QString& path) {
  // Told the format and kept to it: otherwise the first picture read loads every image plugin
  // Qt has, to ask each whether the file is theirs.
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QByteArray TilePicture() {
  QFile file(":/pictures/pats.svg");
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}
