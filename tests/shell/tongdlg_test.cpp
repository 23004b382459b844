#include "shell/tongdlg.h"

#include "view/imagebutton.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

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
    dialog.close();
  });
  dialog.exec();
  EXPECT_EQ(tongue, -1);

  QTimer::singleShot(0, &dialog, [&dialog] { dialog.GermanBtn->click(); });
  dialog.exec();
  EXPECT_EQ(tongue, 1);
  QTimer::singleShot(0, &dialog, [&dialog] { dialog.EnglishBtn->click(); });
  dialog.exec();
  EXPECT_EQ(tongue, 0);
  EXPECT_EQ(dialog.TongueLabel->text(), "Ich spreche deutsch");
  EXPECT_EQ(dialog.Label1->text(), "I speak English");
}

}  // namespace
