// What the player meets when a save fails: one notice of the message dialog per run, in the
// present language, naming what could not be saved and where it lies.
#include "scores/highscoredlg.h"
#include "scores/yesno.h"
#include "support/programfixture.h"
#include "view/imagebutton.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <string>
#include <vector>

namespace {

class SaveNoticeTest : public ProgramFixture {
 protected:
  // Answers the text of every notice that shows while `act` runs, confirming each dialog. Each
  // look is a timer of its own, armed before it acts, so the next one fires inside the loop of a
  // dialog the act opens; all of them go with `watch` when the act is over.
  std::vector<QString> NoticesDuring(const std::function<void()>& act) {
    std::vector<QString> shown;
    QObject watch;
    std::function<void()> look = [&] {
      QTimer::singleShot(1, &watch, look);
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog == nullptr || !dialog->isVisible()) return;
      if (dialog == &program->YesNoDlg()) {
        shown.push_back(program->YesNoDlg().txt->text());
        program->YesNoDlg().ByesClick();
      } else {
        program->HighscoreDlg().OkBtn->click();
      }
    };
    QTimer::singleShot(0, &watch, look);
    act();
    return shown;
  }
};

TEST_F(SaveNoticeTest, AFailedSaveIsToldOncePerRunInThePresentLanguage) {
  struct Case {
    const char* tongue;
    SavedData what;
    SaveFailure why;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"0", SavedData::HighScores, SaveFailure::Unwritable,
       "The high-score list could not be saved."},
      {"1", SavedData::HighScores, SaveFailure::Unwritable,
       "Die Bestenliste konnte nicht gespeichert werden."},
      {"0", SavedData::Settings, SaveFailure::Unwritable, "The settings could not be saved."},
      {"1", SavedData::Settings, SaveFailure::Unreadable, "Die Einstellungen sind nicht lesbar."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    store.Put(kCommonSection, "tongue", c.tongue);
    program.reset();
    program = std::make_unique<Program>(store, &random, &ticks);
    form = &program->MainForm();
    form->show();
    const std::vector<QString> shown = NoticesDuring([&] {
      store.SaveFailed(c.what, c.why);
      store.SaveFailed(SavedData::Settings, SaveFailure::Unwritable);
    });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8(c.text))) << shown[0].toStdString();
  }
}

TEST_F(SaveNoticeTest, AListThatCouldNotBeSavedStaysAndIsTold) {
  store.FailSaves = true;
  const std::vector<QString> shown =
      NoticesDuring([&] { program->HighscoreDlg().ShowModal(500, false); });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].startsWith("The high-score list could not be saved."));
  // The entry is still there for this run, and goes out with the next save that succeeds.
  store.FailSaves = false;
  NoticesDuring([&] { program->HighscoreDlg().ShowModal(0, true); });
  EXPECT_EQ(program->HighscoreDlg().Table().Entry(0), (HighScoreEntry{"Mr.Quibble", 500}));
  EXPECT_EQ(program->Chiffre().Decode(store.Value(kCommonSection, "hs0").value_or("")),
            "500,Mr.Quibble");
}

}  // namespace
