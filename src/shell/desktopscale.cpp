#include "shell/desktopscale.h"

#include <QByteArray>
#include <QGuiApplication>

void FollowDesktopScale() {
  // Every ratio as the desktop gives it: 1.25 must not become 1, nor 1.5 become 2.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  // Qt would multiply a scale set for it by the one it reads from Xft.dpi; fixing the dots per
  // inch Qt reads at the base of 96 leaves the chosen scale alone.
  const bool scaleChosen = !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") ||
                           !qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS");
  if (scaleChosen && !qEnvironmentVariableIsSet("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
}
