/*
 * Tests the yes/no message dialog by running it modally over a frameless owner window and
 * answering it from inside its loop. Each case sets the language the dialog reads through a
 * lambda, then calls Run with a message id and an action. It then checks the returned
 * DialogResult, the text shown, which buttons are visible, or where the dialog sits. One dialog
 * object serves every case, so each case also expects the dialog hidden once Run returns.
 */
#include "scores/yesno.h"
#include "support/dialoghelper.h"
#include "view/imagebutton.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class YesNoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without a frame the outer rectangle is the client area, so the figures stay plain.
    owner.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The first placement case below uses this same rectangle.
    owner.setGeometry(100, 50, 701, 462);
    owner.show();
  }
  // Shows `messageId` and lets `act` answer it from within the dialog's loop.
  DialogResult Run(int messageId, std::function<void(TYesNoDlg&)> act) {
    // The callback is queued before Execute because the action must run while the modal loop is
    // open. It captures act by value, so the action outlives this call.
    WhenModalShows([this, act](QWidget*) { act(dialog); });
    return dialog.Execute(MessageId{messageId});
  }

  QWidget owner;
  int tongue = 0;
  // Tongue is read through the lambda, so setting it between cases switches the language without
  // rebuilding the dialog.
  TYesNoDlg dialog{&owner, [this] { return tongue; }};
};

TEST_F(YesNoTest, KeysAndButtonsGiveTheirAnswers) {
  struct Case {
    const char* Name;
    std::function<void(TYesNoDlg&)> Act;
    DialogResult Expected;
  };
  const auto key = [](Qt::Key k, QString text = QString()) {
    return [k, text](TYesNoDlg& d) {
      QTest::keyClick(&d, k, Qt::NoModifier);
      (void)text;
    };
  };
  // Sending the character as typed text keeps its case, so both J/j and Y/y can be checked to
  // answer Yes.
  const auto character = [](char c) {
    return [c](TYesNoDlg& d) { QTest::keyClicks(&d, QString(QChar(c))); };
  };
  const Case cases[] = {
      {"Return", key(Qt::Key_Return), DialogResult::Yes},
      {"Enter", key(Qt::Key_Enter), DialogResult::Yes},
      {"J", character('J'), DialogResult::Yes},
      {"j", character('j'), DialogResult::Yes},
      {"Y", character('Y'), DialogResult::Yes},
      {"y", character('y'), DialogResult::Yes},
      {"Escape", key(Qt::Key_Escape), DialogResult::No},
      {"N", character('N'), DialogResult::No},
      {"n", character('n'), DialogResult::No},
      {"yes button", [](TYesNoDlg& d) { QTest::mouseClick(d.YesBtn, Qt::LeftButton); },
       DialogResult::Yes},
      {"no button", [](TYesNoDlg& d) { QTest::mouseClick(d.NoBtn, Qt::LeftButton); },
       DialogResult::No},
      {"other keys ignored, then n",
       [](TYesNoDlg& d) {
         // Letters, a digit and a space answer nothing: the dialog must still be open before the
         // final n.
         QTest::keyClicks(&d, "xq1 ");
         QTest::keyClick(&d, Qt::Key_Space);
         EXPECT_TRUE(d.isVisible());
         QTest::keyClicks(&d, "n");
       },
       DialogResult::No},
      {"closed another way", [](TYesNoDlg& d) { d.close(); }, DialogResult::Cancel},
      {"yes stands against a later close and key",
       [](TYesNoDlg& d) {
         // The first answer wins. Once y gives Yes, neither reject() nor a later 'n' changes the
         // result.
         QTest::keyClicks(&d, "y");
         d.reject();
         d.FormKeyPress('n');
       },
       DialogResult::Yes},
  };
  // Each case runs message 4 on the same dialog. The returned value and Result() must agree.
  for (const Case& c : cases) {
    EXPECT_EQ(Run(4, c.Act), c.Expected) << c.Name;
    EXPECT_EQ(dialog.Result(), c.Expected) << c.Name;
    EXPECT_FALSE(dialog.isVisible()) << c.Name;
  }
  // Escape works on a notice too, where the no button is hidden.
  EXPECT_EQ(Run(7, [](TYesNoDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }), DialogResult::No);
}

// Tongue 1 gives German, and any other value (-1, 2) falls back to English. Ids 10 and 0 show
// empty text. The no button is visible exactly for questions.
TEST_F(YesNoTest, TextsInBothLanguagesWithLinesAndKinds) {
  struct Case {
    int Id;
    int Tongue;
    QString Shown;
    bool Question;
  };
  const Case cases[] = {
      {7, 0, "Sorry, game over!", false},
      {7, 1, "Das Spiel ist leider aus.", false},
      {7, -1, "Sorry, game over!", false},
      {7, 2, "Sorry, game over!", false},
      {12, 0, "Game paused.\nContinue?", false},
      {12, 1, "Spiel angehalten.\nWeitermachen?", false},
      {4, 1, "Willst Du die Partie wirklich aufgeben?", true},
      {3, 0, "Do you really want to go?", true},
      {8, 1, QString::fromUtf8("Auf zur nächsten Stufe!"), false},
      {14, 0, "Hurrah, you made it!\nContinue with next level?", true},
      {10, 0, "", false},
      {0, 1, "", false},
  };
  for (const Case& c : cases) {
    tongue = c.Tongue;
    QString shown;
    bool noShown = false;
    Run(c.Id, [&](TYesNoDlg& d) {
      shown = d.txt->text();
      noShown = d.NoBtn->isVisible();
      EXPECT_TRUE(d.YesBtn->isVisible());
      // The yes button keeps the same spot for notices and questions alike.
      EXPECT_EQ(d.YesBtn->pos(), QPoint(260, 100));
      // 27 is the Escape character, which answers No and ends the loop.
      d.FormKeyPress(27);
    });
    EXPECT_EQ(shown, c.Shown) << c.Id << " " << c.Tongue;
    EXPECT_EQ(noShown, c.Question) << c.Id;
  }
  // The table keeps "\r" as its line break, while the label above showed "\n" for the same
  // message, so the text is converted before it is shown.
  EXPECT_EQ(TYesNoDlg::MessageText(MessageId::Paused, 0), "Game paused.\rContinue?");
  // Every id the table knows has a text in both languages.
  for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14}) {
    EXPECT_FALSE(TYesNoDlg::MessageText(MessageId{id}, 0).isEmpty()) << id;
    EXPECT_FALSE(TYesNoDlg::MessageText(MessageId{id}, 1).isEmpty()) << id;
  }
}

// Worked for the first case: (701 - 319) / 2 = 191 to the right, and (462 + 158) / 2 = 310 up from
// the bottom. In the second case, (316 - 319) / 2 = -1.5 truncates to -1.
TEST_F(YesNoTest, PlacesItselfOverTheMainWindow) {
  struct Case {
    QRect Owner;
    QPoint Expected;
  };
  // Left: the owner's left plus half the width difference (toward zero); top: up from the
  // owner's bottom by half of client height plus dialog height.
  const Case cases[] = {
      {QRect(100, 50, 701, 462), QPoint(100 + 191, 50 + 462 - 310)},
      {QRect(40, 30, 316, 200), QPoint(40 - 1, 30 + 200 - 179)},
  };
  for (const Case& c : cases) {
    owner.setGeometry(c.Owner);
    QPoint placed;
    QSize size;
    Run(1, [&](TYesNoDlg& d) {
      placed = d.pos();
      size = d.size();
      d.FormKeyPress(13);
    });
    EXPECT_EQ(placed, c.Expected);
    // The dialog's size does not follow the owner's.
    EXPECT_EQ(size, QSize(319, 158));
  }
}

}  // namespace
