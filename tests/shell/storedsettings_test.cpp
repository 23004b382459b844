// The settings as the program reads and writes them: numbers out of their range, and each save
// being one change of the store.
#include "mainform.h"
#include "support/dialoghelper.h"
#include "program.h"
#include "shell/options.h"
#include "support/faketicks.h"
#include "support/memorystore.h"
#include "support/scriptedrandom.h"
#include "view/imagebutton.h"
#include "view/music.h"
#include "view/sound.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Starts the program on the store, closes it with a yes to the close question and ends it.
void RunAndQuit(MemoryStore& store, Tmainform** seen = nullptr, int* tongue = nullptr,
                int* backMode = nullptr, bool* sound = nullptr) {
  ScriptedRandom random;
  FakeTicks ticks;
  Program program(store, &random, &ticks);
  Tmainform& form = program.MainForm();
  form.show();
  if (seen) *seen = &form;
  if (tongue) *tongue = form.Tongue();
  if (backMode) *backMode = form.BackMode();
  if (sound) *sound = program.Sounds().SoundOn;
  WhenModalShows([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_J); });
  form.ExitBtn->click();
}

// A background outside 0..6 goes back as the default; a language of any number stays as it is
// (English without the question, unless it is -1) and is written back unchanged.
TEST(StoredSettingsTest, NumbersOutsideTheirRangeReadAndGoBack) {
  struct Case {
    std::string stored;
    int backMode;  // as read, and as written back at close
    int tongue;
    bool sound;
  };
  const std::vector<Case> cases = {
      {"-2147483648", 0, -2147483647 - 1, true},
      {"2147483647", 0, 2147483647, true},
      {"-7", 0, -7, true},
      {"7", 0, 7, true},
      {"6", 6, 6, true},
      {"1", 1, 1, true},
      {"0", 0, 0, false},
      {"x", 0, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    MemoryStore store;
    for (const char* key : {"backmode", "tongue", "sound", "music"}) {
      store.Put(kCommonSection, key, c.stored);
    }
    int tongue = 99;
    int backMode = 99;
    bool sound = false;
    // An unreadable tongue is no choice yet: the question comes and is closed unanswered.
    if (c.tongue == -1) WhenModalShows([](QWidget* dialog) { dialog->close(); });
    RunAndQuit(store, nullptr, &tongue, &backMode, &sound);
    EXPECT_EQ(backMode, c.backMode);
    EXPECT_EQ(tongue, c.tongue);
    EXPECT_EQ(sound, c.sound);
    EXPECT_EQ(store.Value(kCommonSection, "backmode"), std::to_string(c.backMode));
    EXPECT_EQ(store.Value(kCommonSection, "tongue"), std::to_string(c.tongue));
    EXPECT_EQ(store.Value(kCommonSection, "sound"), c.sound ? "1" : "0");
  }
}

TEST(StoredSettingsTest, OptionsStepAnyBackgroundNumberWithoutOverflow) {
  QTemporaryDir folder;
  QWidget mainWindow;
  Sound sound;
  Music music(folder.path() + QLatin1Char('/'));
  int backMode = 0;
  TOptionDlg dialog(&mainWindow,
                    {[] { return 0; },
                     [](int) {},
                     [&] { return backMode; },
                     [&](int mode) { backMode = mode; },
                     {},
                     {}},
                    sound, music);
  struct Case {
    int before;
    const char* shown;  // the number on the background line
    int after;
  };
  for (const Case& c : {Case{INT_MAX, "2147483648", 0}, Case{INT_MIN, "-2147483647", 0},
                        Case{-7, "-6", 0}, Case{7, "8", 0}, Case{5, "6", 6}, Case{6, "7", 0}}) {
    SCOPED_TRACE(c.before);
    backMode = c.before;
    dialog.UpdateTexts();
    EXPECT_TRUE(dialog.BackLabel->text().endsWith(c.shown))
        << dialog.BackLabel->text().toStdString();
    dialog.BackBtn->click();
    EXPECT_EQ(backMode, c.after);
  }
}

std::vector<std::vector<std::string>> ChangedKeys(const MemoryStore& store) {
  std::vector<std::vector<std::string>> changes;
  for (const auto& change : store.Changes()) {
    std::vector<std::string> keys;
    for (const MemoryStore::Write& write : change) keys.push_back(write.Key);
    changes.push_back(keys);
  }
  return changes;
}

TEST(StoredSettingsTest, TheCloseWritesSettingsAndPlacementAsOneChange) {
  MemoryStore store;
  store.Put(kCommonSection, "tongue", "0");
  RunAndQuit(store);
  const std::vector<std::vector<std::string>> expected = {
      {"sound", "music", "tongue", "backmode", "MainForm", "MainFormColor", "MainFormFont"}};
  EXPECT_EQ(ChangedKeys(store), expected);
}

}  // namespace
