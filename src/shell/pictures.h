#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>

// The embedded picture lists, addressed by position as the game's tables give them:
// Bmps (backdrop sheet and the three left toolbar buttons), Dlgs (dialog pictures),
// Opts (option buttons) and Btns (the four right toolbar buttons).
enum class PictureList { Bmps, Dlgs, Opts, Btns };

// Pictures are made for a device pixel ratio: at 1 or less the stored picture itself; above 1
// its twice-as-fine copy (name@2x.png), scaled smoothly once to the ratio when that is not 2.
// Either way the picture keeps its size in the game's pixels (devicePixelRatio is set), so
// layout and drawing code never see the difference.
// The ratio pictures are made for by default: the application's, the finest of its screens.
qreal PictureRatio();

// The picture as stored (no transparency applied); null when the position is empty.
QImage PictureImage(PictureList list, int position);
QImage PictureImage(PictureList list, int position, qreal ratio);
// The picture with its transparent colour made transparent (pure white, or pure blue and pure
// green for the two flag buttons); null when the position is empty. Never throws, never crashes.
QPixmap Picture(PictureList list, int position);
QPixmap Picture(PictureList list, int position, qreal ratio);
// The vector tile picture: 10 x 10 tiles, tile k at column k mod 10, row k div 10.
QByteArray TilePicture();
// `image` brought to exactly `ratio` device pixels per game pixel (smoothly, once), so that
// drawing it is a plain copy of pixels, never a stretch at paint time; as it is at 1 or less.
QImage Fitted(QImage image, qreal ratio);
// An embedded picture by the name of the PNG it was made from, without ".png" ("icon_16",
// "exit@2x"); null when there is none.
QImage EmbeddedPicture(const QString& name);
