#pragma once

#include <QImage>

// The seven 100 x 100 backgrounds in BackMode order; each repeats seamlessly.
QImage Background(int backMode);
// 200 x 700: the backgrounds on the left, the same at half brightness on the right.
QImage BackdropSheet();
// The dialog background and the panel fill: dark, calm, repeating textures behind white text.
QImage DialogTexture();
QImage PanelTexture();
