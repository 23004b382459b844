#include "view/hintstyle.h"

#include <QApplication>
#include <QFont>
#include <QToolTip>

void InstallHintStyle() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  QToolTip::setFont(font);
  // A rounded border gives the hint window its shape; the colours stay the palette's own.
  qApp->setStyleSheet(qApp->styleSheet() +
                      QStringLiteral("QToolTip { font-family: Arial; font-size: 13px;"
                                     " color: palette(tool-tip-text);"
                                     " background-color: palette(tool-tip-base);"
                                     " border: 1px solid palette(dark);"
                                     " border-radius: 5px; padding: 2px 4px; }"));
}
