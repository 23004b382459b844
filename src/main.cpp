#include "mainform.h"
#include "shell/inisettingsstore.h"
#include "view/hintstyle.h"

#include <QApplication>

int main(int argc, char** argv) {
  // Every size in the game is in screen pixels, whatever the screen's resolution.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  InstallHintStyle();
  IniSettingsStore store;
  Tmainform mainform(store);
  mainform.show();
  return app.exec();
}
