// Two copies of the game on one settings file: the list and the settings each copy saves are
// kept whatever the other does meanwhile. The other copy is a process of its own.
#include "scores/chiffre.h"
#include "scores/highscoredlg.h"
#include "shell/inisettingsstore.h"
#include "view/imagebutton.h"

#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test gets a fresh temporary folder, and this process and the TESSARY_STORE_WRITER program
// both read and write the same V3.ini in it.
class TwoCopiesTest : public ::testing::Test {
 protected:
  QString FilePath() const { return folder.path() + "/V3.ini"; }

  // Runs the other copy to its end; answers its output.
  QString Other(const QStringList& arguments) {
    QProcess other;
    // The helper takes its command first and the settings file second, so the path is inserted
    // after the command: {"insert", "191", "Bob"} runs as insert <path> 191 Bob.
    other.start(TESSARY_STORE_WRITER, QStringList{arguments.front(), FilePath()} + arguments.mid(1));
    // Waits two minutes at most; a timeout fails the expectation, but whatever output came is
    // still read and returned.
    EXPECT_TRUE(other.waitForFinished(120000));
    EXPECT_EQ(other.exitCode(), 0) << arguments.join(' ').toStdString();
    return QString::fromUtf8(other.readAllStandardOutput());
  }
  // The helper's "list" prints one entry per line; empty lines are dropped.
  QStringList StoredList() { return Other({"list"}).split('\n', Qt::SkipEmptyParts); }

  // One showing of this copy's list; while it shows, the other copy runs `meanwhile`, then
  // this copy names its entry (in entry mode) and confirms.
  void ShowAndConfirm(int score, bool showOnly, const QStringList& meanwhile) {
    IniSettingsStore store(FilePath());
    THighscoreDlg dialog(nullptr, store, chiffre, [] { return 0; });
    // The timer fires inside ShowModal's loop, so the other process runs to its end while this
    // list is on screen, and only then does this copy confirm.
    QTimer::singleShot(0, &dialog, [&] {
      Other(meanwhile);
      if (!showOnly) dialog.Edit1->setText("Anna");
      dialog.OkBtn->click();
    });
    dialog.ShowModal(score, showOnly);
  }

  QTemporaryDir folder;
  const TChiffre chiffre{"", 0};
};

TEST_F(TwoCopiesTest, AConfirmedListKeepsWhatTheOtherCopySavedWhileItShowed) {
  struct Case {
    const char* what;
    int score;
    bool showOnly;
    std::vector<QString> expectedTop;
  };
  // Bob's 191 entry, saved by the other copy, must survive this copy's confirm: 150 lands below it
  // and 250 above it, in a list of 15 entries.
  const std::vector<Case> cases = {
      {"viewed while the other saved", 0, true, {"191,Bob", "0,Mr. Quibble"}},
      {"both entering, the other first", 150, false, {"191,Bob", "150,Anna", "0,Mr. Quibble"}},
      {"both entering, this one higher", 250, false, {"250,Anna", "191,Bob", "0,Mr. Quibble"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removing the file starts each case with no stored list and no settings.
    QFile::remove(FilePath());
    ShowAndConfirm(c.score, c.showOnly, {"insert", "191", "Bob"});
    const QStringList list = StoredList();
    ASSERT_EQ(list.size(), 15);
    for (std::size_t i = 0; i < c.expectedTop.size(); ++i) {
      EXPECT_EQ(list[static_cast<int>(i)], c.expectedTop[i]) << i;
    }
  }
}

TEST_F(TwoCopiesTest, SavesAtTheSameTimeLoseNothing) {
  struct Case {
    const char* what;
    int pauseMs;
  };
  // Four helpers run at once. The checks below expect the two churn jobs to leave 300 settings
  // each under the tags a and b, and the two scores jobs 7 entries each named first and second. A
  // lost save shows as a missing setting or entry.
  for (const Case& c : {Case{"back to back", 0}, Case{"with pauses", 20}}) {
    SCOPED_TRACE(c.what);
    QFile::remove(FilePath());
    std::vector<std::unique_ptr<QProcess>> copies;
    const std::vector<QStringList> jobs = {{"churn", "a", "300", QString::number(c.pauseMs)},
                                           {"churn", "b", "300", QString::number(c.pauseMs)},
                                           {"scores", "first", "7"},
                                           {"scores", "second", "7"}};
    for (const QStringList& job : jobs) {
      copies.push_back(std::make_unique<QProcess>());
      copies.back()->start(TESSARY_STORE_WRITER, QStringList{job.front(), FilePath()} + job.mid(1));
    }
    for (auto& copy : copies) {
      ASSERT_TRUE(copy->waitForFinished(300000));
      EXPECT_EQ(copy->exitCode(), 0);
    }
    IniSettingsStore store(FilePath());
    int kept = 0;
    for (const char* tag : {"a", "b"}) {
      for (int i = 0; i < 300; ++i) {
        // A setting counts only when the key a<i> or b<i> reads back as i; -1 stands for a setting
        // that is absent.
        kept += store.ReadInteger(kCommonSection, tag + std::to_string(i), -1) == i;
      }
    }
    const QStringList list = StoredList();
    int entries = 0;
    for (const QString& entry : list)
      entries += entry.contains("first") || entry.contains("second");
    // Printing the counts shows how much was lost when a run fails.
    std::printf("%s: %d of 600 settings and %d of 14 entries kept\n", c.what, kept, entries);
    EXPECT_EQ(kept, 600);
    EXPECT_EQ(entries, 14);
  }
}

}  // namespace
