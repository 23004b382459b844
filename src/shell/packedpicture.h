#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// The form the program embeds its raster pictures in: a short header and the picture's own
// pixels, line by line, in the picture's own format. Unpacking is a copy of memory, where
// unpacking a PNG decompresses and unfilters every line and converts every pixel; the
// pictures are packed once, when the program is built, and checked there.
//
// The header: "TPX1", then width, height, QImage format and bytes a line, each a 32-bit
// little-endian number.

// The packed form of `image`; empty when its format is not one that is packed (only formats
// without a colour table are).
QByteArray PackPicture(const QImage& image);
// The picture back; null when `packed` is not a whole packed picture.
QImage UnpackPicture(QByteArrayView packed);
