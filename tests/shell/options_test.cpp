// The options, info and language dialogs on the offscreen platform, with real sound and music
// objects over an empty folder.
#include "shell/options.h"
#include "shell/raisedlabel.h"
#include "view/imagebutton.h"
#include "view/music.h"
#include "view/sound.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Each test gets a fresh dialog whose six callbacks read and write the fixture's fields, so a test
// sets a field, calls UpdateTexts or clicks a button, then checks both the field and the shown
// texts.
class OptionDlgTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: folder_ exists before music_ takes its path, and
  // dialog_, declared last, receives built sound_ and music_ and is destroyed first.
  OptionDlgTest()
      : music_(folder_.path() + QLatin1Char('/')),
        dialog_(&mainWindow_,
                {[this] { return tongue_; }, [this](int tongue) { tongue_ = tongue; },
                 [this] { return backMode_; }, [this](int backMode) { backMode_ = backMode; },
                 [this] { ++languageApplied_; }, [this] { ++mainRepainted_; }},
                sound_, music_) {}

  // An empty temporary folder, so Music finds no files unless a test copies some in.
  QTemporaryDir folder_;
  QWidget mainWindow_;
  // -1 is the unchosen language, for which UpdateTexts shows English.
  int tongue_ = -1;
  int backMode_ = 0;
  Sound sound_;
  Music music_;
  // Counts calls of the language callback; each language click adds one.
  int languageApplied_ = 0;
  // Counts calls of the repaint callback, made by the background button.
  int mainRepainted_ = 0;
  TOptionDlg dialog_;
};

TEST_F(OptionDlgTest, LanguageButtonGoesFromUnchosenToEnglishThenGerman) {
  dialog_.UpdateTexts();
  EXPECT_EQ(dialog_.TongueLabel->text(), "I speak English.");

  // From -1 the first click chooses English (0) and applies it, though the shown line does not
  // change.
  dialog_.TongueBtn->click();
  EXPECT_EQ(tongue_, 0);
  EXPECT_EQ(languageApplied_, 1);
  EXPECT_EQ(dialog_.TongueLabel->text(), "I speak English.");

  dialog_.TongueBtn->click();
  EXPECT_EQ(tongue_, 1);
  EXPECT_EQ(languageApplied_, 2);
  EXPECT_EQ(dialog_.OptLabel->text(), "Einstellungen:");
  EXPECT_EQ(dialog_.TongueLabel->text(), "Ich spreche deutsch.");
  EXPECT_EQ(dialog_.OKBtn->toolTip(), "Zurück zum Spiel");

  dialog_.TongueBtn->click();
  EXPECT_EQ(tongue_, 0);

  // A number stored by hand steps by the same rule, without overflow at the largest.
  const std::vector<std::pair<int, int>> steps = {
      {2147483647, 0}, {-2147483647 - 1, -1}, {-2, -1}, {7, 0}, {-7, 0}};
  // The expected values follow the next number's remainder by two, which keeps its sign: -2 gives
  // -1 % 2 = -1, -7 gives -6 % 2 = 0, and the largest int must give 0 although adding one to it
  // would overflow.
  for (const auto& [stored, stepped] : steps) {
    tongue_ = stored;
    dialog_.TongueBtn->click();
    EXPECT_EQ(tongue_, stepped) << stored;
  }
}

TEST_F(OptionDlgTest, EveryTextInBothLanguages) {
  struct Case {
    int tongue;
    std::vector<QString> expected;  // title, four lines, five hints
  };
  sound_.SoundOn = true;
  backMode_ = 2;
  // Tongue 7 is neither 0 nor 1 and gets the English texts; backMode_ 2 shows as Background: 3,
  // and the empty folder gives the no-music line.
  const Case cases[] = {
      {1,
       {"Einstellungen:", "Ich spreche deutsch.", "Geräusche sind an.",
        "Keine Musikdateien vorhanden.", "Hintergrund: 3", "Zurück zum Spiel", "Sprache ändern",
        "Geräusche ein- und ausschalten.", "Musik ein- und ausschalten.", "Hintergrund ändern"}},
      {0,
       {"Options:", "I speak English.", "Sound is on.", "No music files available.",
        "Background: 3", "Back to game", "Change language", "Sound on or off", "Music on or off.",
        "Change background"}},
      {7,
       {"Options:", "I speak English.", "Sound is on.", "No music files available.",
        "Background: 3", "Back to game", "Change language", "Sound on or off", "Music on or off.",
        "Change background"}},
  };
  for (const Case& c : cases) {
    tongue_ = c.tongue;
    dialog_.UpdateTexts();
    const std::vector<QString> shown{dialog_.OptLabel->text(),     dialog_.TongueLabel->text(),
                                     dialog_.SoundLabel->text(),   dialog_.MusicLabel->text(),
                                     dialog_.BackLabel->text(),    dialog_.OKBtn->toolTip(),
                                     dialog_.TongueBtn->toolTip(), dialog_.SoundBtn->toolTip(),
                                     dialog_.MusicBtn->toolTip(),  dialog_.BackBtn->toolTip()};
    EXPECT_EQ(shown, c.expected) << "tongue " << c.tongue;
    // The name and version lines stay the same in every language.
    EXPECT_EQ(dialog_.ProgLabel->Text(), "Tessary");
    EXPECT_EQ(dialog_.VersionLabel->Text(), "Version  V3.1");
  }
}

TEST_F(OptionDlgTest, ReturnEnterAndEscapeCloseItAndNoKeyChangesAnOption) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool closes;
  };
  // Only Return, keypad Enter and Escape may close the dialog; the checks after the loop show that
  // no key, Space and the letters included, changed a setting.
  const Case cases[] = {
      {Qt::Key_Return, Qt::NoModifier, true}, {Qt::Key_Enter, Qt::KeypadModifier, true},
      {Qt::Key_Escape, Qt::NoModifier, true}, {Qt::Key_Space, Qt::NoModifier, false},
      {Qt::Key_J, Qt::NoModifier, false},     {Qt::Key_M, Qt::NoModifier, false},
  };
  sound_.SoundOn = true;
  for (const Case& c : cases) {
    bool closed = false;
    // As a player's keys come: into the dialog's window, to whatever has the focus there.
    QTimer::singleShot(0, &dialog_, [&] {
      QTest::keyClick(dialog_.windowHandle(), c.key, c.modifiers);
      closed = !dialog_.isVisible();
      if (!closed) dialog_.exitClick();
    });
    dialog_.ShowModal();
    EXPECT_EQ(closed, c.closes) << c.key;
  }
  // After all six keys the language is still unchosen and was never applied.
  EXPECT_EQ(tongue_, -1);
  EXPECT_EQ(backMode_, 0);
  EXPECT_TRUE(sound_.SoundOn);
  EXPECT_EQ(languageApplied_, 0);
}

TEST_F(OptionDlgTest, SoundButtonTogglesTheLine) {
  sound_.SoundOn = true;
  dialog_.SoundBtn->click();
  EXPECT_FALSE(sound_.SoundOn);
  EXPECT_EQ(dialog_.SoundLabel->text(), "Sound is off.");
  dialog_.SoundBtn->click();
  EXPECT_TRUE(sound_.SoundOn);
  EXPECT_EQ(dialog_.SoundLabel->text(), "Sound is on.");
}

TEST_F(OptionDlgTest, BackgroundButtonWrapsFromSevenToOneAndRepaintsTheMainWindow) {
  // 6 is the seventh background; a click wraps it to 0, shown as Background: 1, and repaints the
  // main window once.
  backMode_ = 6;
  dialog_.UpdateTexts();
  EXPECT_EQ(dialog_.BackLabel->text(), "Background: 7");
  dialog_.BackBtn->click();
  EXPECT_EQ(backMode_, 0);
  EXPECT_EQ(mainRepainted_, 1);
  EXPECT_EQ(dialog_.BackLabel->text(), "Background: 1");
}

TEST_F(OptionDlgTest, MusicLineInItsThreeStates) {
  struct Case {
    bool found;
    bool on;
    QString line;
    bool buttonEnabled;
  };
  // Without music files the line ignores MusicOn and the button is disabled; with files it names
  // the current piece or says the music is off.
  const Case cases[] = {
      {false, true, "No music files available.", false},
      {false, false, "No music files available.", false},
      {true, true, "Music: " + music_.CurrentName(), true},
      {true, false, "Music is off.", true},
  };
  for (const Case& c : cases) {
    music_.MusicFound = c.found;
    music_.MusicOn = c.on;
    dialog_.UpdateTexts();
    EXPECT_EQ(dialog_.MusicLabel->text(), c.line) << c.found << c.on;
    EXPECT_EQ(dialog_.MusicBtn->isEnabled(), c.buttonEnabled) << c.found << c.on;
  }
}

TEST_F(OptionDlgTest, MusicButtonStopsAndStartsTheNextPiece) {
  const QDir pieces(QStringLiteral(TESSARY_MUSIC_DIR));
  // Sorted by name without case, so names[0] is the piece expected first and names[1] the next; at
  // least two are needed for the step to show.
  const QStringList names = pieces.entryList({"*.mid"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  ASSERT_GE(names.size(), 2);
  for (const QString& name : names) {
    ASSERT_TRUE(QFile::copy(pieces.filePath(name), folder_.filePath(name)));
  }
  music_.FindMusic();
  // When FindMusic leaves MusicFound false, the test is skipped rather than failed.
  if (!music_.MusicFound) GTEST_SKIP() << "no audio device to play music on";
  music_.MusicOn = true;
  dialog_.UpdateTexts();
  ASSERT_TRUE(dialog_.MusicBtn->isEnabled());
  EXPECT_EQ(dialog_.MusicLabel->text(), "Music: " + names[0]);

  // Off and then on again moves to the next piece, not back to the same one.
  dialog_.MusicBtn->click();
  EXPECT_FALSE(music_.MusicOn);
  EXPECT_EQ(dialog_.MusicLabel->text(), "Music is off.");
  dialog_.MusicBtn->click();
  EXPECT_TRUE(music_.MusicOn);
  EXPECT_EQ(dialog_.MusicLabel->text(), "Music: " + names[1]);
}

TEST_F(OptionDlgTest, PlacedOverTheMainWindowOnlyWhileItIsVisible) {
  dialog_.move(7, 9);
  // With the main window hidden, ShowModal leaves the position set by move.
  QTimer::singleShot(0, &dialog_, [this] {
    EXPECT_EQ(dialog_.pos(), QPoint(7, 9));
    dialog_.OKBtn->click();
  });
  dialog_.ShowModal();

  mainWindow_.setGeometry(100, 100, 701, 462);
  mainWindow_.show();
  // Centred across the main window's frame and placed from its height: with a frame equal to 100,
  // 100, 701, 462 the dialog lands at x = 100 + (701 - 497) / 2 = 202 and y = 100 + 462 - (462 +
  // 416) / 2 = 123.
  QTimer::singleShot(0, &dialog_, [this] {
    const QRect frame = mainWindow_.frameGeometry();
    EXPECT_EQ(dialog_.pos(),
              QPoint(frame.left() + (frame.width() - 497) / 2,
                     frame.top() + frame.height() - (mainWindow_.height() + 416) / 2));
    dialog_.OKBtn->click();
  });
  dialog_.ShowModal();
  // OK hides the dialog, and it stays hidden after ShowModal returns.
  EXPECT_FALSE(dialog_.isVisible());
}

}  // namespace
