/*
 * Builds the options dialog: a panel with a title and four rows, each a picture button beside a
 * line of text, for language, sound, music and background. A click changes its setting, through
 * the hooks for language and background or directly on the shared Sound and Music objects.
 * UpdateTexts then rewrites every hint and line in the current language from the state as it now
 * stands. ApplyLanguage and RepaintAll are called only when set, while Tongue, SetTongue, BackMode
 * and SetBackMode are called without a check.
 */
#include "shell/options.h"

#include "shell/dialogparts.h"
#include "shell/language.h"
#include "view/backmode.h"
#include "view/imagebutton.h"
#include "view/music.h"
#include "view/picturepanel.h"
#include "view/sound.h"

#include <QLabel>

#include <cstdint>
#include <utility>

namespace {

// Each language's texts as UTF-8 literals, turned into QString at every UpdateTexts; kGerman and
// kEnglish fill the fields by position, so a new field needs its text at the same place in both.
struct OptionTexts {
  const char* okHint;
  const char* title;
  const char* tongueHint;
  const char* tongueLine;
  const char* soundHint;
  const char* soundOn;
  const char* soundOff;
  const char* musicHint;
  const char* noMusic;
  const char* musicPlaying;  // followed by the music file's name
  const char* musicOff;
  const char* backHint;
  const char* backLine;  // followed by the background's number
};

const OptionTexts kGerman{"Zurück zum Spiel",
                          "Einstellungen:",
                          "Sprache ändern",
                          "Ich spreche deutsch.",
                          "Geräusche ein- und ausschalten.",
                          "Geräusche sind an.",
                          "Geräusche sind aus.",
                          "Musik ein- und ausschalten.",
                          "Keine Musikdateien vorhanden.",
                          "Musik: ",
                          "Musik ist aus.",
                          "Hintergrund ändern",
                          "Hintergrund: "};

const OptionTexts kEnglish{"Back to game",     "Options:",         "Change language",
                           "I speak English.", "Sound on or off",  "Sound is on.",
                           "Sound is off.",    "Music on or off.", "No music files available.",
                           "Music: ",          "Music is off.",    "Change background",
                           "Background: "};

// One option: its button's faces in the option pictures, the button's and the line's place
// inside the inner panel, and the line's width.
struct OptionRow {
  int face;
  int litFace;
  int y;
  int lineWidth;
};
constexpr OptionRow kTongueRow{1, 2, 47, 294};
constexpr OptionRow kSoundRow{6, 8, 103, 294};
constexpr OptionRow kMusicRow{3, 4, 159, 294};
constexpr OptionRow kBackRow{12, 13, 215, 290};

}  // namespace

TOptionDlg::TOptionDlg(QWidget* mainWindow, Hooks hooks, Sound& sound, Music& music)
    : DialogFrame(mainWindow, hooks.Tongue, QRect(12, 119, 53, 281), 37),
      hooks_(std::move(hooks)),
      sound_(sound),
      music_(music) {
  setObjectName(QStringLiteral("OptionDlg"));
  p7 = MakeDialogPanel(Background, QRect(116, 12, 369, 333), DlgsPicture::kPanel, 2, 3, 2);
  p7->setObjectName(QStringLiteral("p7"));
  OptLabel = MakeDialogLabel(p7, QRect(19, 12, 254, 29), 21, true, Qt::white);
  OptLabel->setObjectName(QStringLiteral("OptLabel"));

  // Takes the member pointers by reference and fills them, naming each pair after name, such as
  // TongueBtn and TongueLabel.
  const auto makeRow = [this](const OptionRow& row, const char* name, ImageButton*& button,
                              QLabel*& line) {
    button = MakeDialogButton(p7, {16, row.y}, PictureList::Opts, row.face, row.litFace);
    button->setObjectName(QString::fromLatin1(name) + QStringLiteral("Btn"));
    line = MakeDialogLabel(p7, QRect(79, row.y + 17, row.lineWidth, 18), 16, false, Qt::white);
    line->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
  };
  makeRow(kTongueRow, "Tongue", TongueBtn, TongueLabel);
  makeRow(kSoundRow, "Sound", SoundBtn, SoundLabel);
  makeRow(kMusicRow, "Music", MusicBtn, MusicLabel);
  makeRow(kBackRow, "Back", BackBtn, BackLabel);

  connect(TongueBtn, &ImageButton::clicked, this, &TOptionDlg::TongueBtnClick);
  connect(SoundBtn, &ImageButton::clicked, this, &TOptionDlg::SoundBtnClick);
  connect(MusicBtn, &ImageButton::clicked, this, &TOptionDlg::MusicBtnClick);
  connect(BackBtn, &ImageButton::clicked, this, &TOptionDlg::BackBtnClick);
  // Runs last, since it writes to every button and label made above and to the frame's OKBtn.
  UpdateTexts();
}

void TOptionDlg::ShowModal() {
  UpdateTexts();
  exec();
}

void TOptionDlg::UpdateTexts() {
  SetFrameTexts();
  // Without music files the button cannot be pressed and the line says so whatever MusicOn holds;
  // with them the line names the playing file or says music is off.
  MusicBtn->setEnabled(music_.MusicFound);
  const OptionTexts& texts = IsGerman(hooks_.Tongue()) ? kGerman : kEnglish;
  const auto text = [](const char* utf8) { return QString::fromUtf8(utf8); };
  OKBtn->setToolTip(text(texts.okHint));
  OptLabel->setText(text(texts.title));
  TongueBtn->setToolTip(text(texts.tongueHint));
  TongueLabel->setText(text(texts.tongueLine));
  SoundBtn->setToolTip(text(texts.soundHint));
  SoundLabel->setText(text(sound_.SoundOn ? texts.soundOn : texts.soundOff));
  MusicBtn->setToolTip(text(texts.musicHint));
  if (!music_.MusicFound) {
    MusicLabel->setText(text(texts.noMusic));
  } else if (music_.MusicOn) {
    MusicLabel->setText(text(texts.musicPlaying) + music_.CurrentName());
  } else {
    MusicLabel->setText(text(texts.musicOff));
  }
  BackBtn->setToolTip(text(texts.backHint));
  // Modes count from 0 but show from 1, so mode 0 reads "Background: 1"; widening first keeps the
  // largest int from overflowing at the +1.
  BackLabel->setText(text(texts.backLine) + QString::number(qint64{hooks_.BackMode()} + 1));
}

void TOptionDlg::TongueBtnClick() {
  // C++'s remainder takes the dividend's sign, as the language step wants: -1 becomes 0. The
  // step is taken in 64 bits, so a stored largest integer steps to 0 rather than overflowing.
  hooks_.SetTongue(static_cast<int>((std::int64_t{hooks_.Tongue()} + 1) % 2));
  // The dialog's own texts switch first; ApplyLanguage, when set, then brings the main window
  // along.
  UpdateTexts();
  if (hooks_.ApplyLanguage) hooks_.ApplyLanguage();
}

void TOptionDlg::SoundBtnClick() {
  sound_.SoundOn = !sound_.SoundOn;
  UpdateTexts();
}

void TOptionDlg::MusicBtnClick() {
  if (music_.MusicOn) {
    music_.StopMusic();
  } else {
    music_.StartNextMusic();
  }
  UpdateTexts();
}

void TOptionDlg::BackBtnClick() {
  // A mode from outside the range steps to the first one rather than past the integer's end.
  const int mode = hooks_.BackMode();
  // Steps through the modes and wraps: kBackModes - 2 steps to kBackModes - 1, the last, which
  // steps back to 0.
  hooks_.SetBackMode(mode >= 0 && mode < kBackModes - 1 ? mode + 1 : 0);
  // The main window repaints in the new background before the line shows its number.
  if (hooks_.RepaintAll) hooks_.RepaintAll();
  UpdateTexts();
}
