// Repacks the committed pictures for embedding in the program:
//   pack_pictures <out folder> <picture>...
// A PNG becomes name.pixels, its pixels as Qt reads them, in the form the program unpacks with
// a copy of memory (the resource compiler compresses it, with a far quicker codec than PNG's);
// anything else is copied as it is. The committed files stay the generators' own. Each packed
// picture is unpacked again with the program's own code and compared with the original, format
// and pixels; any difference fails the build.
#include "shell/packedpicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QImage>

#include <cstdio>

namespace {

bool Pack(const QString& source, const QDir& out) {
  const QFileInfo info(source);
  if (info.suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0) {
    const QString target = out.filePath(info.fileName());
    QFile::remove(target);
    return QFile::copy(source, target);
  }
  const QImage original(source);
  const QByteArray packed = PackPicture(original);
  if (packed.isEmpty()) return false;
  const QImage unpacked = UnpackPicture(packed);
  if (unpacked.format() != original.format() || unpacked != original) return false;
  QFile target(out.filePath(info.completeBaseName() + QLatin1String(".pixels")));
  return target.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         target.write(packed) == packed.size() && target.flush();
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
    if (!Pack(source, out)) {
      std::fprintf(stderr, "pack_pictures: %s could not be repacked whole\n", argv[i]);
      return 1;
    }
  }
  return 0;
}
