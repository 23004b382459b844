#include "program.h"
#include "shell/desktopplatform.h"
#include "shell/hh_funcs.h"
#include "shell/inisettingsstore.h"
#include "view/hintstyle.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
  ChooseDefaultPlatform();
  // The game's sizes are its own pixels and do not grow with a screen's dots per inch. A scale
  // set on purpose (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS) still applies: the window grows
  // by it and everything is drawn at the screen's own pixels.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  // The help kit comes first, before any window exists.
  HelpKitStart();
  InstallHintStyle();
  QIcon icon;
  for (int side : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/pictures/icon_%1.png").arg(side), QSize(side, side));
  }
  app.setWindowIcon(icon);
  int result = 0;
  {
    IniSettingsStore store;
    Program program(store);
    program.Show();
    result = app.exec();
  }
  HelpKitEnd();
  return result;
}
