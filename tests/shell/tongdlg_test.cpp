/*
 * Tests the language question dialog, which hands the chosen language to its callback (1 for
 * German, 0 for English) and calls nothing when closed without a choice. Each test acts from a
 * zero-delay timer. The timer fires inside exec()'s own event loop once the dialog is up, so the
 * actions reach a showing modal dialog. Whatever is still open is closed there so that exec()
 * returns. The tests cover the flag buttons, keys, the lit flag of an arrow choice and clicks on
 * the two text lines.
 */
#include "shell/tongdlg.h"

#include "view/imagebutton.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

TEST(TongueDlgTest, FlagsSetTheLanguageAndNothingElseChoosesOne) {
  int tongue = -1;
  TTongueDlg dialog([&tongue](int chosen) { tongue = chosen; });
  EXPECT_EQ(dialog.size(), QSize(408, 162));

  // No key closes it, Escape included; the window's own close leaves the language unchosen.
  QTimer::singleShot(0, &dialog, [&dialog] {
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_J);
    EXPECT_TRUE(dialog.isVisible());
    // Only the window system's close takes the dialog down here; without it exec() would never
    // return.
    dialog.close();
  });
  dialog.exec();
  EXPECT_EQ(tongue, -1);

  // The same dialog is shown again for each answer, and the callback receives each flag's number
  // in turn.
  QTimer::singleShot(0, &dialog, [&dialog] { dialog.GermanBtn->click(); });
  dialog.exec();
  EXPECT_EQ(tongue, 1);
  QTimer::singleShot(0, &dialog, [&dialog] { dialog.EnglishBtn->click(); });
  dialog.exec();
  EXPECT_EQ(tongue, 0);
  // TongueLabel carries the German line and Label1 the English one; the click test below relies on
  // this pairing.
  EXPECT_EQ(dialog.TongueLabel->text(), "Ich spreche deutsch");
  EXPECT_EQ(dialog.Label1->text(), "I speak English");
}

// One showing of a new question: `act` runs while it is up; whatever leaves it open is closed
// afterwards the way the window system closes it. Gives the language chosen, -1 for none.
int Answer(const std::function<void(TTongueDlg&)>& act) {
  int tongue = -1;
  TTongueDlg dialog([&tongue](int chosen) { tongue = chosen; });
  QTimer::singleShot(0, &dialog, [&] {
    act(dialog);
    // Cases that choose nothing leave the dialog up; closing it lets exec() return with the result
    // still -1.
    if (dialog.isVisible()) dialog.close();
  });
  dialog.exec();
  return tongue;
}

TEST(TongueDlgTest, KeysAnswerWithTheInitialOrAnArrowAndReturn) {
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  };
  struct Case {
    const char* what;
    std::vector<Key> keys;
    int tongue;
  };
  // The initial letter answers at once, with or without Shift. Arrows only select (Down is
  // English, Up is German), the last arrow wins, and Return confirms: up, up, down, down, Return
  // ends on Down and gives 0. Return with nothing selected answers nothing, and so do letters
  // under Ctrl or Alt.
  const std::vector<Case> cases{
      {"d", {{Qt::Key_D}}, 1},
      {"Shift+E", {{Qt::Key_E, Qt::ShiftModifier}}, 0},
      {"down, Return", {{Qt::Key_Down}, {Qt::Key_Return}}, 0},
      {"up, keypad Enter", {{Qt::Key_Up}, {Qt::Key_Enter, Qt::KeypadModifier}}, 1},
      {"down, up, Return", {{Qt::Key_Down}, {Qt::Key_Up}, {Qt::Key_Return}}, 1},
      {"up, up, down, down, Return",
       {{Qt::Key_Up}, {Qt::Key_Up}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Return}},
       0},
      {"Return before any arrow", {{Qt::Key_Return}, {Qt::Key_Escape}, {Qt::Key_Space}}, -1},
      {"arrows without Return", {{Qt::Key_Down}, {Qt::Key_Up}}, -1},
      {"the desktop's Ctrl+D, Alt+E",
       {{Qt::Key_D, Qt::ControlModifier}, {Qt::Key_E, Qt::AltModifier}},
       -1},
      {"other letters", {{Qt::Key_J}, {Qt::Key_Y}, {Qt::Key_N}, {Qt::Key_G}}, -1},
  };
  for (const Case& c : cases) {
    const int tongue = Answer([&c](TTongueDlg& dialog) {
      // As a player's keys come: into the question's window.
      for (const Key& key : c.keys) QTest::keyClick(dialog.windowHandle(), key.key, key.modifiers);
    });
    EXPECT_EQ(tongue, c.tongue) << c.what;
  }
}

TEST(TongueDlgTest, AnArrowLightsItsFlagAndANewShowingStartsUnlit) {
  int tongue = -1;
  TTongueDlg dialog([&tongue](int chosen) { tongue = chosen; });
  // The faces are captured before any key so that later comparisons can tell a lit flag from one
  // at rest.
  QImage germanAtRest;
  QImage englishAtRest;
  QTimer::singleShot(0, &dialog, [&] {
    germanAtRest = dialog.GermanBtn->CurrentFace().toImage();
    englishAtRest = dialog.EnglishBtn->CurrentFace().toImage();
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(dialog.KeyChoice(), dialog.EnglishBtn);
    EXPECT_NE(dialog.EnglishBtn->CurrentFace().toImage(), englishAtRest);
    EXPECT_EQ(dialog.GermanBtn->CurrentFace().toImage(), germanAtRest);
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Up);
    EXPECT_EQ(dialog.EnglishBtn->CurrentFace().toImage(), englishAtRest);
    EXPECT_NE(dialog.GermanBtn->CurrentFace().toImage(), germanAtRest);
    dialog.close();
  });
  dialog.exec();
  EXPECT_EQ(tongue, -1);

  // Shown again (closed without a choice, the question comes back): nothing lit, no choice.
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_EQ(dialog.KeyChoice(), nullptr);
    EXPECT_EQ(dialog.GermanBtn->CurrentFace().toImage(), germanAtRest);
    // With nothing selected, Return has nothing to confirm, so the dialog stays open.
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
  });
  dialog.exec();
  EXPECT_EQ(tongue, -1);
}

TEST(TongueDlgTest, AClickOnALineOfTextAnswersLikeItsFlag) {
  struct Case {
    const char* what;
    std::function<void(TTongueDlg&)> click;
    int tongue;
  };
  // A left click answers like the line's flag, even 2 pixels in from the English label's right
  // edge. A right click answers nothing, and so does a press released 60 pixels below where it
  // began.
  const std::vector<Case> cases{
      {"German line", [](TTongueDlg& d) { QTest::mouseClick(d.TongueLabel, Qt::LeftButton); }, 1},
      {"English line, at its far end",
       [](TTongueDlg& d) {
         QTest::mouseClick(d.Label1, Qt::LeftButton, {}, QPoint(d.Label1->width() - 2, 9));
       },
       0},
      {"right button", [](TTongueDlg& d) { QTest::mouseClick(d.Label1, Qt::RightButton); }, -1},
      {"pressed on one line, let go outside it",
       [](TTongueDlg& d) {
         QTest::mousePress(d.TongueLabel, Qt::LeftButton, {}, QPoint(10, 9));
         QTest::mouseRelease(d.TongueLabel, Qt::LeftButton, {}, QPoint(10, 60));
       },
       -1},
  };
  for (const Case& c : cases) EXPECT_EQ(Answer(c.click), c.tongue) << c.what;
}

}  // namespace
