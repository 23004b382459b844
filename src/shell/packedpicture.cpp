/*
 * Turns a QImage into a flat byte form and back: a 20-byte header, then every scan line copied
 * raw. PackPicture writes the header and each line at the image's own bytesPerLine. UnpackPicture
 * checks the header against fixed limits and against the line length QImage itself gives that size
 * and format, then copies all pixels at once. Only the formats Packable accepts go either way, so
 * no colour table is ever stored.
 */
#include "shell/packedpicture.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr char kMagic[4] = {'T', 'P', 'X', '1'};
// The 4 magic bytes, then width, height, format and line bytes at 4 bytes each, which puts the
// fields at offsets 4, 8, 12 and 16.
constexpr qsizetype kHeaderSize = 4 + 4 * 4;
// Far above any picture of the game; a header claiming more is damaged.
constexpr quint32 kLargestSide = 1 << 14;

bool Packable(QImage::Format format) {
  switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB888:
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
      return true;
    default:
      return false;
  }
}

void Append(QByteArray& out, quint32 value) {
  const quint32 stored = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

quint32 Read(const char* at) {
  quint32 value;
  // memcpy rather than a pointer cast, because the packed bytes need not be aligned for a quint32.
  std::memcpy(&value, at, sizeof value);
  return qFromLittleEndian(value);
}

}  // namespace

QByteArray PackPicture(const QImage& image) {
  // The empty result is shorter than the header, so UnpackPicture rejects it.
  if (image.isNull() || !Packable(image.format())) return QByteArray();
  const auto lineBytes = static_cast<quint32>(image.bytesPerLine());
  QByteArray out;
  out.reserve(kHeaderSize + image.sizeInBytes());
  out.append(kMagic, sizeof kMagic);
  Append(out, static_cast<quint32>(image.width()));
  Append(out, static_cast<quint32>(image.height()));
  Append(out, static_cast<quint32>(image.format()));
  Append(out, lineBytes);
  // Lines are written at full bytesPerLine, padding included, so that unpacking can fill the image
  // with one bulk copy.
  for (int y = 0; y < image.height(); ++y)
    out.append(reinterpret_cast<const char*>(image.constScanLine(y)), lineBytes);
  return out;
}

QImage UnpackPicture(QByteArrayView packed) {
  if (packed.size() < kHeaderSize || std::memcmp(packed.data(), kMagic, sizeof kMagic) != 0)
    return QImage();
  const quint32 width = Read(packed.data() + 4);
  const quint32 height = Read(packed.data() + 8);
  const quint32 format = Read(packed.data() + 12);
  const quint32 lineBytes = Read(packed.data() + 16);
  // The format number is checked against NImageFormats before the cast, so no out-of-range value
  // becomes an enum; the side cap keeps the int casts and lineBytes * height in range.
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
      format >= QImage::NImageFormats || !Packable(static_cast<QImage::Format>(format)))
    return QImage();
  QImage image(static_cast<int>(width), static_cast<int>(height),
               static_cast<QImage::Format>(format));
  // The line length must be the one this Qt gives such a picture, and the pixels all there.
  if (image.isNull() || static_cast<quint32>(image.bytesPerLine()) != lineBytes ||
      packed.size() - kHeaderSize != static_cast<qsizetype>(lineBytes) * height)
    return QImage();
  // sizeInBytes equals lineBytes * height here, which the check above made the payload length.
  std::memcpy(image.bits(), packed.data() + kHeaderSize,
              static_cast<std::size_t>(image.sizeInBytes()));
  return image;
}
