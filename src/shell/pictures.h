#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>

// The embedded picture lists, addressed by position as the game's tables give them:
// Bmps (backdrop sheet and the three left toolbar buttons), Dlgs (dialog pictures),
// Opts (option buttons) and Btns (the four right toolbar buttons).
enum class PictureList { Bmps, Dlgs, Opts, Btns };

// The picture as stored (no transparency applied); null when the position is empty.
QImage PictureImage(PictureList list, int position);
// The picture with its transparent colour made transparent (pure white, or pure blue and pure
// green for the two flag buttons); null when the position is empty. Never throws, never crashes.
QPixmap Picture(PictureList list, int position);
// The vector tile picture: 10 x 10 tiles, tile k at column k mod 10, row k div 10.
QByteArray TilePicture();
