#include "shell/keptsheet.h"

#include "shell/packedpicture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <zlib.h>

#include <cstring>
#include <utility>

namespace {

constexpr char kMagic[4] = {'T', 'T', 'S', '1'};
constexpr qsizetype kOriginSize = 20;  // SHA-1
constexpr qsizetype kSumSize = 4;
constexpr qsizetype kHeaderSize = 4 + kOriginSize + kSumSize;
// The sum only has to tell a damaged file from a whole one; Qt's own hashes of bytes are
// seeded afresh in every process.
QByteArray Sum(QByteArrayView packed) {
  uLong sum = crc32_z(0, nullptr, 0);
  sum = crc32_z(sum, reinterpret_cast<const Bytef*>(packed.data()),
                static_cast<z_size_t>(packed.size()));
  const quint32 stored = qToLittleEndian(static_cast<quint32>(sum));
  return QByteArray(reinterpret_cast<const char*>(&stored), kSumSize);
}

}  // namespace

KeptSheet::KeptSheet(const QByteArray& picture) : KeptSheet(picture, DefaultFilePath()) {}

KeptSheet::KeptSheet(const QByteArray& picture, QString filePath) : filePath_(std::move(filePath)) {
  QCryptographicHash origin(QCryptographicHash::Sha1);
  origin.addData(picture);
  // Another Qt may draw the same picture a little differently.
  origin.addData(QByteArrayView(qVersion()));
  origin_ = origin.result();
}

QString KeptSheet::DefaultFilePath() {
  // A relative XDG_CACHE_HOME is invalid by the base-directory rules and is ignored.
  QString cacheHome = qEnvironmentVariable("XDG_CACHE_HOME");
  if (cacheHome.isEmpty() || QDir::isRelativePath(cacheHome)) {
    cacheHome = QDir::homePath() + "/.cache";
  }
  return cacheHome + "/Bluvane/Tessary/tiles.sheet";
}

QImage KeptSheet::Read(int side) const {
  QFile file(filePath_);
  // A sheet of the largest size the game makes is 48 MB; anything larger is not one.
  if (!file.open(QIODevice::ReadOnly) || file.size() > (64 << 20)) return QImage();
  const QByteArray content = file.readAll();
  if (content.size() < kHeaderSize || std::memcmp(content.constData(), kMagic, 4) != 0 ||
      content.mid(4, kOriginSize) != origin_) {
    return QImage();
  }
  const QByteArrayView packed = QByteArrayView(content).sliced(kHeaderSize);
  if (content.mid(4 + kOriginSize, kSumSize) != Sum(packed)) return QImage();
  QImage sheet = UnpackPicture(packed);
  if (sheet.width() != side || sheet.height() != side || sheet.format() != QImage::Format_RGB32) {
    return QImage();
  }
  return sheet;
}

bool KeptSheet::Write(const QImage& sheet) const {
  // Only the form a sheet is made in is kept, so what is read back is what was drawn.
  if (sheet.format() != QImage::Format_RGB32) return false;
  const QByteArray packed = PackPicture(sheet);
  if (packed.isEmpty()) return false;
  if (!QDir().mkpath(QFileInfo(filePath_).absolutePath())) return false;
  QSaveFile file(filePath_);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(kMagic, 4);
  file.write(origin_);
  file.write(Sum(packed));
  file.write(packed);
  return file.commit();
}
