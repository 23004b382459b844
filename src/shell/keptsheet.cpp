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

constexpr char kMagic[4] = {'T', 'T', 'S', '2'};
constexpr qsizetype kOriginSize = 20;  // SHA-1
constexpr qsizetype kHeaderSize = 4 + kOriginSize + 4;
// Each sheet: its sum, its length, then the packed sheet, whose header gives its width.
constexpr qsizetype kEntryHeaderSize = 8;
constexpr qsizetype kPackedWidthAt = 4;
// A sheet of the largest size the game makes is 48 MB; anything larger is not one.
constexpr quint32 kLargestEntry = 64u << 20;

quint32 Number(const char* at) {
  quint32 value;
  std::memcpy(&value, at, sizeof value);
  return qFromLittleEndian(value);
}

QByteArray Bytes(quint32 value) {
  const quint32 stored = qToLittleEndian(value);
  return QByteArray(reinterpret_cast<const char*>(&stored), sizeof stored);
}

// The sum only has to tell a damaged sheet from a whole one; Qt's own hashes of bytes are
// seeded afresh in every process.
quint32 Sum(QByteArrayView packed) {
  const uLong sum = crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(packed.data()),
                            static_cast<z_size_t>(packed.size()));
  return static_cast<quint32>(sum);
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
  if (!file.open(QIODevice::ReadOnly)) return QImage();
  const QByteArray header = file.read(kHeaderSize);
  if (header.size() != kHeaderSize || std::memcmp(header.constData(), kMagic, 4) != 0 ||
      header.mid(4, kOriginSize) != origin_) {
    return QImage();
  }
  const quint32 count = Number(header.constData() + 4 + kOriginSize);
  for (quint32 entry = 0; entry < count && entry < kMostSheets; ++entry) {
    const QByteArray entryHeader = file.read(kEntryHeaderSize);
    if (entryHeader.size() != kEntryHeaderSize) return QImage();
    const quint32 sum = Number(entryHeader.constData());
    const quint32 length = Number(entryHeader.constData() + 4);
    if (length > kLargestEntry) return QImage();
    const QByteArray start = file.peek(kPackedWidthAt + 4);
    if (start.size() == kPackedWidthAt + 4 &&
        Number(start.constData() + kPackedWidthAt) == static_cast<quint32>(side)) {
      const QByteArray packed = file.read(length);
      if (packed.size() != static_cast<qsizetype>(length) || Sum(packed) != sum) return QImage();
      QImage sheet = UnpackPicture(packed);
      if (sheet.width() != side || sheet.height() != side ||
          sheet.format() != QImage::Format_RGB32) {
        return QImage();
      }
      return sheet;
    }
    if (!file.seek(file.pos() + length)) return QImage();
  }
  return QImage();
}

bool KeptSheet::Write(const std::vector<QImage>& sheets) const {
  std::vector<QByteArray> packed;
  for (const QImage& sheet : sheets) {
    if (static_cast<int>(packed.size()) == kMostSheets) break;
    // Only the form a sheet is made in is kept, so what is read back is what was drawn.
    if (sheet.format() != QImage::Format_RGB32) return false;
    packed.push_back(PackPicture(sheet));
    if (packed.back().isEmpty() || packed.back().size() > kLargestEntry) return false;
  }
  if (!QDir().mkpath(QFileInfo(filePath_).absolutePath())) return false;
  QSaveFile file(filePath_);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(kMagic, 4);
  file.write(origin_);
  file.write(Bytes(static_cast<quint32>(packed.size())));
  for (const QByteArray& sheet : packed) {
    file.write(Bytes(Sum(sheet)));
    file.write(Bytes(static_cast<quint32>(sheet.size())));
    file.write(sheet);
  }
  return file.commit();
}
