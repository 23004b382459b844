#pragma once

#include <QImage>

// Every texture takes a `scale`: 2 gives the same picture with twice the pixels each way, for
// fine screens; smooth shades are sampled finer, lines keep their width in the picture's units.

// The seven 100 x 100 backgrounds in BackMode order; each repeats seamlessly.
QImage Background(int backMode, int scale = 1);
// 200 x 700: the backgrounds on the left, the same at half brightness on the right.
QImage BackdropSheet(int scale = 1);
// The dialog background and the panel fill: dark, calm, repeating textures behind white text.
QImage DialogTexture(int scale = 1);
QImage PanelTexture(int scale = 1);
