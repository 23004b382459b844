/*
 * Gives the whole run a dummy audio driver, unless one is already set, and throwaway config and
 * cache folders, then runs all tests.
 */
#include "support/qttestenvironment.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int RunQtTests(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // configHome lives until RUN_ALL_TESTS returns, so the folder outlasts every test and is removed
  // afterwards.
  QTemporaryDir configHome(QDir::tempPath() + "/tessary-test-XXXXXX");
  setenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit().constData(), 1);
  setenv("XDG_CACHE_HOME", (configHome.path() + "/cache").toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
