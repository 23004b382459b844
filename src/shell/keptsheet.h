#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The tile sheet the window last closed with, kept between runs in the player's cache folder:
// rendering the vector tiles is the largest piece of work before the first frame, and most
// games open at the size the last one closed at. The file names what it was made from (the
// tile picture and the Qt that drew it) and a sum of its pixels, so a sheet from another
// picture, another Qt or a damaged file is never shown; such a file is simply made again.
class KeptSheet {
 public:
  // $XDG_CACHE_HOME/Bluvane/Tessary/tiles.sheet, ~/.cache when unset.
  explicit KeptSheet(const QByteArray& picture);
  KeptSheet(const QByteArray& picture, QString filePath);

  static QString DefaultFilePath();
  const QString& FilePath() const { return filePath_; }

  // The kept sheet if it is `side` pixels square and was made from this picture by this Qt;
  // null otherwise, and when there is none.
  QImage Read(int side) const;
  // Keeps `sheet` in place of the one kept before, whole or not at all. False when it could
  // not be written; the game goes on the same, it only renders at the next start.
  bool Write(const QImage& sheet) const;

 private:
  QByteArray origin_;
  QString filePath_;
};
