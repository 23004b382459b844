#include "program.h"

#include "mainform.h"
#include "scores/chiffre.h"
#include "scores/highscoredlg.h"
#include "scores/yesno.h"
#include "shell/infodlg.h"
#include "shell/options.h"
#include "shell/programfolder.h"
#include "shell/showeffect.h"
#include "shell/tongdlg.h"
#include "view/music.h"
#include "view/sound.h"

#include <QCursor>
#include <QGuiApplication>
#include <QSessionManager>

Program::Program(SettingsStore& store, RandomSource* random, TickCounter* ticks) : store_(store) {
  sound_ = std::make_unique<Sound>();
  music_ = std::make_unique<Music>(ProgramFolder());
  // The one scrambler of the high-score entries, with its own alphabet and key.
  chiffre_ = std::make_unique<TChiffre>("", 0);
  mainform_ = std::make_unique<Tmainform>(store, *sound_, *music_, random, ticks);
  Tmainform* form = mainform_.get();
  const auto tongue = [form] { return form->Tongue(); };
  yesNoDlg_ = std::make_unique<TYesNoDlg>(form, tongue);
  tongueDlg_ = std::make_unique<TTongueDlg>([form](int chosen) { form->SetTongue(chosen); });
  infoDlg_ = std::make_unique<TInfoDlg>(form, tongue);
  optionDlg_ = std::make_unique<TOptionDlg>(
      form,
      TOptionDlg::Hooks{tongue, [form](int chosen) { form->SetTongue(chosen); },
                        [form] { return form->BackMode(); },
                        [form](int backMode) { form->SetBackMode(backMode); },
                        [form] { form->ApplyLanguage(); }, [form] { form->RepaintAll(); }},
      *sound_, *music_);
  highscoreDlg_ = std::make_unique<THighscoreDlg>(form, store, *chiffre_, tongue);
  Wire();
}

void Program::Wire() {
  Tmainform& form = *mainform_;
  form.SetYesNoDlg(yesNoDlg_.get());
  form.TongueQuestionHook = [this] { tongueDlg_->exec(); };
  form.OptionBtnHook = [this] { optionDlg_->ShowModal(); };
  form.InfoBtnHook = [this] { infoDlg_->ShowModal(); };
  form.ShowHighscoreHook = [this](int score, bool showOnly) {
    highscoreDlg_->ShowModal(score, showOnly);
  };
  store_.SaveFailed = [this](SavedData what, SaveFailure why) { TellSaveFailed(what, why); };
  // A log-out or shut-down asks as any close does; a no keeps the session from ending.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QObject::connect(app, &QGuiApplication::commitDataRequest, &form,
                     [&form](QSessionManager& manager) {
                       const bool mayAsk = manager.allowsInteraction();
                       const bool mayEnd = form.SessionEnding(mayAsk);
                       if (mayAsk) manager.release();
                       if (!mayEnd) manager.cancel();
                     });
  }
}

Program::~Program() {
  // The main window outlives its dialogs; nothing of it may reach them any more.
  Tmainform& form = *mainform_;
  form.SetYesNoDlg(nullptr);
  form.TongueQuestionHook = nullptr;
  form.OptionBtnHook = nullptr;
  form.InfoBtnHook = nullptr;
  form.ShowHighscoreHook = nullptr;
  store_.SaveFailed = nullptr;
}

void Program::TellSaveFailed(SavedData what, SaveFailure why) {
  // What could not be saved stays in memory and goes out with the next save; the player learns
  // once that it may not, and where the file is.
  if (saveFailureTold_ || yesNoDlg_->isVisible()) return;
  saveFailureTold_ = true;
  const MessageId notice = why == SaveFailure::Unreadable  ? MessageId::SettingsUnreadable
                           : what == SavedData::HighScores ? MessageId::ScoresNotSaved
                                                           : MessageId::SettingsNotSaved;
  yesNoDlg_->Execute(notice, QString::fromStdString(store_.Location()));
}

void Program::Show() {
  Tmainform& form = *mainform_;
  form.show();
  // The flourish is a window shaped to its outlines; where the platform cannot shape windows
  // it would be a solid block, so it is left out there.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    ShowEffect::Start(QCursor::pos(), form.frameGeometry());
  }
}
