/*
 * Tests the info dialog: which key presses close it, and that its two links pass their addresses
 * to the opener callback in the order clicked. The tooltip and label texts are read while the
 * dialog is modal and must follow the language the tongue lambda returns at each ShowModal.
 */
#include "shell/infodlg.h"

#include "shell/raisedlabel.h"
#include "view/imagebutton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(InfoDlgTest, KeysThatCloseIt) {
  struct Case {
    int key;
    QString text;
    bool closes;
  };
  const Case cases[] = {
      {Qt::Key_Return, "\r", true},   {Qt::Key_Enter, "\r", true}, {Qt::Key_J, "J", true},
      {Qt::Key_J, "j", true},         {Qt::Key_Y, "Y", true},      {Qt::Key_Y, "y", true},
      {Qt::Key_Escape, "\x1b", true}, {Qt::Key_N, "n", false},     {Qt::Key_Space, " ", false},
      {Qt::Key_K, "k", false},
  };
  int tongue = 0;
  TInfoDlg dialog(
      nullptr, [&tongue] { return tongue; }, [](const QUrl&) {});
  for (const Case& c : cases) {
    dialog.show();
    // The event carries both key code and text, since J and j share a code. Return, Enter, J, Y
    // and Escape close the dialog, while N, space and K leave it open.
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
    QApplication::sendEvent(&dialog, &press);
    EXPECT_EQ(!dialog.isVisible(), c.closes) << c.text.toStdString();
    dialog.hide();
  }
}

TEST(InfoDlgTest, LinksHandTheirAddressesOnAndTheHintFollowsTheLanguage) {
  int tongue = 1;
  std::vector<QUrl> opened;
  TInfoDlg dialog(
      nullptr, [&tongue] { return tongue; }, [&opened](const QUrl& url) { opened.push_back(url); });
  // Queued before ShowModal so the checks run inside the modal loop, and clicking OK ends it.
  QTimer::singleShot(0, &dialog, [&dialog] {
    EXPECT_EQ(dialog.OKBtn->toolTip(), "Zurück zum Spiel");
    EXPECT_EQ(dialog.ProgLabel->Text(), "Tessary");
    EXPECT_EQ(dialog.VersionLabel->Text(), "Version  V3.1");
    // Emitting the signals directly reaches the opener without a real click on the label.
    emit dialog.MailLink->linkActivated(TInfoDlg::MailAddress().toString());
    emit dialog.HomeLink->linkActivated(TInfoDlg::HomePage().toString());
    dialog.OKBtn->click();
  });
  dialog.ShowModal();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].scheme(), "mailto");
  EXPECT_TRUE(opened[0].path().endsWith("@example.org"));
  EXPECT_EQ(opened[1].host(), "www.example.org");
  EXPECT_TRUE(dialog.MailLink->text().contains("tessary@example.org"));

  // The same dialog is shown again after the language changes, so the tooltip must be refreshed on
  // each show.
  tongue = 0;
  QTimer::singleShot(0, &dialog, [&dialog] {
    EXPECT_EQ(dialog.OKBtn->toolTip(), "Back to game");
    dialog.accept();
  });
  dialog.ShowModal();
}

}  // namespace
