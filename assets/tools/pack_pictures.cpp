// Repacks the committed pictures for embedding in the program:
//   pack_pictures <out folder> <picture>...
// A PNG is written again without deflate compression, the same pixels in a file that unpacks
// in a third of the time (the resource compiler compresses it once more, with a far quicker
// codec); anything else is copied as it is. The committed files stay the generators' own. Each
// repacked picture is read back and compared with the original, pixel for pixel; any
// difference fails the build.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>

#include <cstdio>
#include <cstring>

namespace {

bool SamePixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  const QImage left = a.convertToFormat(QImage::Format_ARGB32);
  const QImage right = b.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < left.height(); ++y) {
    if (std::memcmp(left.constScanLine(y), right.constScanLine(y),
                    static_cast<std::size_t>(left.width()) * 4) != 0)
      return false;
  }
  return true;
}

bool Pack(const QString& source, const QString& target) {
  if (!source.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
    QFile::remove(target);
    return QFile::copy(source, target);
  }
  const QImage original(source);
  if (original.isNull()) return false;
  QImageWriter writer(target, "png");
  writer.setCompression(0);
  if (!writer.write(original)) return false;
  return SamePixels(original, QImage(target));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: pack_pictures <out folder> <picture>...\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(out.path())) {
    std::fprintf(stderr, "pack_pictures: cannot make %s\n", argv[1]);
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const QString source = QString::fromLocal8Bit(argv[i]);
    if (!Pack(source, out.filePath(QFileInfo(source).fileName()))) {
      std::fprintf(stderr, "pack_pictures: %s could not be repacked whole\n", argv[i]);
      return 1;
    }
  }
  return 0;
}
