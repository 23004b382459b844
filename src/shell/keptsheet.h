#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

// The tile sheets the window opened with, kept between runs in the player's cache folder:
// rendering the vector tiles is the largest piece of work before the first frame, and a game
// opens at the sizes the last one opened at (the window takes its frame's size too until the
// window manager has framed it, then its own). The file names what its sheets were made from
// (the tile picture and the Qt that drew them) and holds a sum of each, so a sheet from another
// picture, another Qt or a damaged file is never shown; such a file is simply made again.
class KeptSheet {
 public:
  // $XDG_CACHE_HOME/Bluvane/Tessary/tiles.sheet, ~/.cache when unset.
  explicit KeptSheet(const QByteArray& picture);
  KeptSheet(const QByteArray& picture, QString filePath);

  static QString DefaultFilePath();
  const QString& FilePath() const { return filePath_; }

  // The kept sheet that is `side` pixels square, if it was made from this picture by this Qt;
  // null otherwise, and when there is none.
  QImage Read(int side) const;
  // Keeps `sheets` (at most kMostSheets of them) in place of those kept before, all of them or
  // none. False when they could not be written; the game goes on the same, it only renders
  // them again at the next start.
  bool Write(const std::vector<QImage>& sheets) const;

  static constexpr int kMostSheets = 3;

 private:
  QByteArray origin_;
  QString filePath_;
};
