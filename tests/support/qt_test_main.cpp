// Test main for everything that needs a QApplication: no display needed, on Qt's offscreen
// platform unless the test's environment names another.
#include "support/qttestenvironment.h"

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return RunQtTests(argc, argv);
}
