// Draws all of the game's art onto one picture so it can be seen at a glance:
//   contact_sheet [file.png]
//   contact_sheet --tiles <pixels per tile> <file.png>   (the tile sheet alone, at that size)
// Every position of every list with its list and position under it, then the tile sheet with
// 16- and 38-pixel tiles.
#include "shell/pictures.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

struct ListInfo {
  PictureList list;
  const char* name;
  int count;
};

constexpr ListInfo kLists[] = {{PictureList::Bmps, "bmps", 11},
                               {PictureList::Btns, "btns", 9},
                               {PictureList::Dlgs, "dlgs", 25},
                               {PictureList::Opts, "opts", 14}};

QImage RenderTiles(int tile) {
  QSvgRenderer renderer(TilePicture());
  int side = 10 * tile + 2;
  QImage sheet(side, side, QImage::Format_RGB32);
  sheet.fill(Qt::black);
  QPainter painter(&sheet);
  renderer.render(&painter, QRectF(0, 0, side, side));
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  if (argc == 4 && QByteArray(argv[1]) == "--tiles") {
    int tile = std::atoi(argv[2]);
    if (tile < 2 || tile > 400 || !RenderTiles(tile).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
      std::fprintf(stderr, "contact_sheet: cannot write the tile sheet\n");
      return 1;
    }
    return 0;
  }
  const QString target = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "contact_sheet.png";

  const int cellWidth = 120;
  const int cellHeight = 104;
  const int columns = 9;
  QImage small = RenderTiles(16);
  QImage large = RenderTiles(38);

  int rows = 0;
  for (const ListInfo& info : kLists) {
    int shown = 0;
    for (int i = 0; i < info.count; ++i)
      if (!PictureImage(info.list, i).isNull()) ++shown;
    rows += (shown + columns - 1) / columns;
  }
  // The backdrop sheet is tall; it gets a column of its own on the right.
  int width = columns * cellWidth + 240;
  int height = std::max(rows * cellHeight, 740) + large.height() + 40;
  QImage sheet(width, height, QImage::Format_RGB32);
  // A dark ground like the toolbar shows whether any face has a light fringe.
  sheet.fill(QColor(40, 44, 56));
  QPainter painter(&sheet);
  QFont font("Liberation Sans");
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(Qt::white);

  int row = 0;
  for (const ListInfo& info : kLists) {
    int column = 0;
    for (int i = 0; i < info.count; ++i) {
      if (info.list == PictureList::Bmps && i == 0) continue;
      QPixmap picture = Picture(info.list, i);
      if (picture.isNull()) continue;
      QRect cell(column * cellWidth, row * cellHeight, cellWidth, cellHeight);
      QPixmap shown = picture.height() > 80 ? picture.scaledToHeight(80) : picture;
      painter.drawPixmap(cell.left() + (cellWidth - shown.width()) / 2, cell.top() + 8, shown);
      painter.drawText(QRect(cell.left(), cell.bottom() - 20, cellWidth, 16), Qt::AlignCenter,
                       QString("%1 %2").arg(info.name).arg(i));
      if (++column == columns) {
        column = 0;
        ++row;
      }
    }
    if (column) ++row;
  }
  QImage backdrop = PictureImage(PictureList::Bmps, 0);
  painter.drawImage(columns * cellWidth + 20, 8, backdrop);
  painter.drawText(QRect(columns * cellWidth + 20, 712, 200, 16), Qt::AlignCenter, "bmps 0");

  int top = std::max(rows * cellHeight, 740) + 20;
  painter.drawImage(10, top, small);
  painter.drawText(QRect(10, top + small.height() + 2, small.width(), 16), Qt::AlignCenter,
                   "pats, 16 px tiles");
  painter.drawImage(small.width() + 30, top, large);
  painter.drawText(QRect(small.width() + 30, top + large.height() + 2, large.width(), 16),
                   Qt::AlignCenter, "pats, 38 px tiles");
  painter.end();
  if (!sheet.save(target, "PNG")) {
    std::fprintf(stderr, "contact_sheet: cannot write %s\n", qPrintable(target));
    return 1;
  }
  return 0;
}
