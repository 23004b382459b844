#include "mainform.h"
#include "program.h"
#include "shell/desktopplatform.h"
#include "shell/desktopscale.h"
#include "shell/hh_funcs.h"
#include "shell/inisettingsstore.h"
#include "shell/pictures.h"
#include "shell/stopsignals.h"
#include "view/hintstyle.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char** argv) {
  ChooseDefaultPlatform();
  FollowDesktopScale();
  QApplication app(argc, argv);
  // A stop asked for by a signal, which may come before the loop runs, waits in the listener.
  StopSignals stopSignals;
  // The help kit comes first, before any window exists.
  HelpKitStart();
  InstallHintStyle();
  QIcon icon;
  for (int side : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addPixmap(QPixmap::fromImage(EmbeddedPicture(QStringLiteral("icon_%1").arg(side))));
  }
  app.setWindowIcon(icon);
  int result = 0;
  {
    IniSettingsStore store;
    Program program(store);
    // Stopped by a signal, the game ends as at the end of a desktop session that does not let
    // it ask: this run's settings and the window's place are kept, and the process ends well.
    bool stopped = false;
    QObject::connect(&stopSignals, &StopSignals::Stopped, &program.MainForm(), [&] {
      stopped = true;
      program.MainForm().SessionEnding(false);
      QCoreApplication::exit(0);
    });
    program.Show();
    // A stop during the first showing (the language question) ended the loops before the
    // main one began; that one would otherwise wait for a close that never comes.
    if (!stopped) result = app.exec();
  }
  HelpKitEnd();
  return result;
}
