/*
 * Each MessageId maps to one row of a fixed table holding a question flag and a German and an
 * English text, and Find looks rows up by a linear scan. Execute records the id and subject,
 * resets the answer to Cancel and runs the dialog modally. FormActivate runs on each activation:
 * it places the dialog, shows the no button only for questions and builds the text from the row
 * and the subject. Both buttons and the translated keys end in Finish, which keeps the first
 * answer of a showing and closes the dialog.
 */
#include "scores/yesno.h"

#include "shell/dialogparts.h"
#include "shell/language.h"
#include "shell/pictures.h"
#include "view/imagebutton.h"
#include "view/picturepanel.h"

#include <QKeyEvent>
#include <QLabel>

#include <array>

namespace {

// One row of the table; the texts are UTF-8 literals, turned into QString only when they are
// shown.
struct Message {
  MessageId Id;
  bool Question;
  const char* German;
  const char* English;
};

// Paused reads like a question but is a notice: the pause always ends with the game going on.
constexpr std::array<Message, 15> kMessages{{
    {MessageId::LevelDone, false, "Hurra, geschafft!", "Hurrah, you did it!"},
    {MessageId::GiveUpLevel, true, "Willst Du die Stufe wirklich aufgeben?",
     "Do you really want to give up the level?"},
    {MessageId::ReallyGo, true, "Willst Du wirklich schon aufhören?", "Do you really want to go?"},
    {MessageId::GiveUpGame, true, "Willst Du die Partie wirklich aufgeben?",
     "Do you really want to give up the game?"},
    {MessageId::TooSlow, false, "Du warst leider zu langsam!", "Sorry, you weren't quick enough!"},
    {MessageId::AllLevelsSolved, false, "Gratulation, Du hast alle Stufen gelöst.",
     "Congratulation, you solved all levels."},
    {MessageId::GameOver, false, "Das Spiel ist leider aus.", "Sorry, game over!"},
    {MessageId::NextLevel, false, "Auf zur nächsten Stufe!", "The next level is waiting!"},
    {MessageId::Lost, false, "Du hast leider verloren!", "Sorry, that was it!"},
    {MessageId::Paused, false, "Spiel angehalten.\rWeitermachen?", "Game paused.\rContinue?"},
    {MessageId::RepeatLevel, true, "Leider nein!\rStufe wiederholen?",
     "That was it!\rRepeat level?"},
    {MessageId::ContinueWithNextLevel, true,
     "Hurra, geschafft!\rMit der nächste Stufe weitermachen?",
     "Hurrah, you made it!\rContinue with next level?"},
    {MessageId::ScoresNotSaved, false, "Die Bestenliste konnte nicht gespeichert werden.",
     "The high-score list could not be saved."},
    {MessageId::SettingsNotSaved, false, "Die Einstellungen konnten nicht gespeichert werden.",
     "The settings could not be saved."},
    {MessageId::SettingsUnreadable, false, "Die Einstellungen sind nicht lesbar.",
     "The settings cannot be read."},
}};

// The first row with the id wins; an id not in the table yields nullptr, which MessageText turns
// into empty text and IsQuestion into false.
const Message* Find(MessageId messageId) {
  for (const Message& message : kMessages) {
    if (message.Id == messageId) return &message;
  }
  return nullptr;
}

constexpr int kEscape = 27;
// Escape answers no here rather than leaving the answer at Cancel, and 'N' is matched in both
// cases.
constexpr std::array<int, 3> kNoKeys{kEscape, 'N', 'n'};

// Edge widths shared by the background and the text panel.
constexpr int kEdgeBevel = 2;
constexpr int kEdgeBorder = 3;
constexpr int kTextMargin = 5;
const QRect kPanelPlace(11, 12, 298, 77);

}  // namespace

TYesNoDlg::TYesNoDlg(QWidget* mainWindow, std::function<int()> tongue)
    : ActivatedDialog(mainWindow), mainWindow_(mainWindow), tongue_(std::move(tongue)) {
  setModal(true);
  setFixedSize(kWidth, kHeight);

  background_ = MakeDialogPanel(this, rect(), DlgsPicture::kBackground, kEdgeBevel, kEdgeBorder, 0);
  Pan = MakeDialogPanel(background_, kPanelPlace, DlgsPicture::kPanel, kEdgeBevel, kEdgeBorder, 0);

  // The label is inset by kTextMargin on every side of the panel: 298 - 2 * 5 = 288 pixels wide
  // and 77 - 2 * 5 = 67 high.
  txt = MakeDialogLabel(Pan,
                        QRect(kTextMargin, kTextMargin, kPanelPlace.width() - 2 * kTextMargin,
                              kPanelPlace.height() - 2 * kTextMargin),
                        16, true, Qt::white, Qt::AlignCenter);
  // A line too long for the panel wraps rather than being cut off at its edges.
  txt->setWordWrap(true);
  // The subject is a path and is shown as given, never read as markup.
  txt->setTextFormat(Qt::PlainText);

  // No stands left of Yes, 56 pixels apart, in the same places as the high-score list's cross and
  // tick.
  NoBtn = MakeDialogButton(background_, {204, 100}, PictureList::Dlgs, DlgsPicture::kCross,
                           DlgsPicture::kCrossLit);
  YesBtn = MakeDialogButton(background_, {260, 100}, PictureList::Dlgs, DlgsPicture::kTick,
                            DlgsPicture::kTickLit);
  connect(YesBtn, &ImageButton::clicked, this, &TYesNoDlg::ByesClick);
  connect(NoBtn, &ImageButton::clicked, this, &TYesNoDlg::BnoClick);
}

// The literals hold umlauts, so they are decoded as UTF-8; an unknown id gives an empty string.
QString TYesNoDlg::MessageText(MessageId messageId, int tongue) {
  const Message* message = Find(messageId);
  if (message == nullptr) return QString();
  return QString::fromUtf8(IsGerman(tongue) ? message->German : message->English);
}

bool TYesNoDlg::IsQuestion(MessageId messageId) {
  const Message* message = Find(messageId);
  return message != nullptr && message->Question;
}

// Cancel is the mark for "not yet answered": Finish takes an answer only while it is still Cancel,
// and a showing that closes without a button or key answer returns Cancel.
DialogResult TYesNoDlg::Execute(MessageId messageId, const QString& subject) {
  messageId_ = messageId;
  subject_ = subject;
  answer_ = DialogResult::Cancel;
  exec();
  return answer_;
}

void TYesNoDlg::FormActivate() {
  if (mainWindow_ != nullptr)
    move(PlaceOverClientArea(mainWindow_->frameGeometry(), mainWindow_->height(), size()));
  // Notices show the yes button alone.
  NoBtn->setVisible(IsQuestion(messageId_));
  // Without a tongue callback the language number is -1.
  const int tongue = tongue_ ? tongue_() : -1;
  // The table breaks lines with "\r"; QLabel breaks them only at "\n".
  QString text = MessageText(messageId_, tongue).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // A long path is cut in its middle, where it says least, rather than wrapped off the panel.
  if (!subject_.isEmpty()) {
    // The subject is cut to the label's content width, so at most one line of it takes room below
    // the text.
    text += QLatin1Char('\n') +
            txt->fontMetrics().elidedText(subject_, Qt::ElideMiddle, txt->contentsRect().width());
  }
  txt->setText(text);
}

void TYesNoDlg::ByesClick() { Finish(DialogResult::Yes); }

void TYesNoDlg::BnoClick() { Finish(DialogResult::No); }

void TYesNoDlg::FormKeyPress(int key) {
  // Yes keys are tested first; a key in neither set leaves the dialog open.
  if (IsYesKey(key)) return Finish(DialogResult::Yes);
  for (int no : kNoKeys) {
    if (key == no) return Finish(DialogResult::No);
  }
}

// Keys that arrive while the dialog is hidden, or after the first answer, change nothing.
void TYesNoDlg::Finish(DialogResult answer) {
  // The first answer of a showing stands; keys queued behind it cannot change it.
  if (!isVisible() || answer_ != DialogResult::Cancel) return;
  answer_ = answer;
  // Yes closes as Accepted, No as Rejected; the caller reads answer_, not the exec result.
  done(answer == DialogResult::Yes ? QDialog::Accepted : QDialog::Rejected);
}

// Translates Qt keys into the character codes FormKeyPress takes: Return and keypad Enter both
// become kEnterKey, Escape 27, and any other key whose text is one UTF-16 unit becomes that unit,
// so 'n' gives 110 and answers no. Keys with no text, or text longer than one unit, give 0 and are
// dropped.
void TYesNoDlg::keyPressEvent(QKeyEvent* event) {
  int key = 0;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      key = kEnterKey;
      break;
    case Qt::Key_Escape:
      key = kEscape;
      break;
    default:
      if (event->text().size() == 1) key = event->text().at(0).unicode();
      break;
  }
  // Every other key is swallowed; the dialog's own Enter and Escape handling must not run.
  if (key != 0) FormKeyPress(key);
  // The event is accepted so it does not travel on to the parent window.
  event->accept();
}
