#include "scores/highscoredlg.h"

#include "shell/dialogparts.h"
#include "shell/language.h"
#include "shell/settingskeys.h"
#include "view/imagebutton.h"
#include "view/picturepanel.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kFirstRowY = 10;
constexpr int kRowStep = 21;
constexpr int kRowHeight = 21;
constexpr int kRowPixelHeight = 13;  // 10 points on the screens the list was laid out for

// The three labels of a row, left to right, and how each is lined up.
struct RowColumn {
  const char* name;
  int x;
  int width;
  Qt::Alignment alignment;
};
constexpr RowColumn kPlaceColumn{"num", 10, 40, Qt::AlignRight | Qt::AlignTop};
constexpr RowColumn kNameColumn{"pla", 50, 140, Qt::AlignLeft | Qt::AlignTop};
constexpr RowColumn kScoreColumn{"sco", 190, 90, Qt::AlignRight | Qt::AlignTop};

int RowY(int row) { return kFirstRowY + kRowStep * row; }
}  // namespace

THighscoreDlg::THighscoreDlg(QWidget* mainWindow, SettingsStore& store, const TChiffre& chiffre,
                             std::function<int()> tongue)
    : ActivatedDialog(mainWindow),
      mainWindow_(mainWindow),
      tongue_(std::move(tongue)),
      table_(store, chiffre) {
  setObjectName(QStringLiteral("HighscoreDlg"));
  setModal(true);
  setFixedSize(kWidth, kHeight);

  PicturePanel* background = MakeDialogPanel(this, rect(), DlgsPicture::kBackground, 2, 3, 0);
  CancelBtn = MakeDialogButton(background, {204, 416}, PictureList::Dlgs, DlgsPicture::kCross,
                               DlgsPicture::kCrossLit);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  OkBtn = MakeDialogButton(background, {260, 416}, PictureList::Dlgs, DlgsPicture::kTick,
                           DlgsPicture::kTickLit);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));

  TitlePanel = MakeDialogPanel(background, QRect(11, 12, 298, 33), DlgsPicture::kPanel, 2, 3, 0);
  title = MakeDialogLabel(TitlePanel, QRect(12, 4, 273, 25), 19, true, Qt::white,
                          Qt::AlignHCenter | Qt::AlignTop);
  title->setObjectName(QStringLiteral("title"));

  EditBack = MakeDialogPanel(background, QRect(11, 48, 298, 329), DlgsPicture::kPanel, 2, 3, 0);
  EditBack->setObjectName(QStringLiteral("EditBack"));

  ClearPanel = MakeDialogPanel(background, QRect(11, 380, 298, 29), DlgsPicture::kPanel, 2, 3, 0);
  ClearBox = new QCheckBox(ClearPanel);
  ClearBox->setObjectName(QStringLiteral("ClearBox"));
  ClearBox->setGeometry(16, 7, 17, 17);
  delcheck = MakeDialogLabel(ClearPanel, QRect(40, 8, 245, 17), 13, false, Qt::white);
  delcheck->setObjectName(QStringLiteral("delcheck"));

  Edit1 = new QLineEdit(EditBack);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setFrame(false);
  Edit1->setMaxLength(kMaxNameLength);
  QFont editFont(QStringLiteral("Arial"));
  editFont.setPixelSize(13);
  editFont.setBold(true);
  Edit1->setFont(editFont);
  Edit1->setStyleSheet(
      QStringLiteral("QLineEdit { background: black; color: yellow; border: none; padding: 0; }"));
  // A long name would scroll its start out of the narrow field while it is typed. The text area
  // reaches far past the field's right edge instead, so the field never scrolls: the start of the
  // name stays in view, the end runs on under the edge.
  Edit1->setTextMargins(0, 0, -kMaxNameLength * Edit1->fontMetrics().maxWidth(), 0);
  Edit1->hide();

  connect(OkBtn, &ImageButton::clicked, this, &THighscoreDlg::OkBtnClick);
  connect(CancelBtn, &ImageButton::clicked, this, &THighscoreDlg::CancelBtnClick);
  Create();
}

void THighscoreDlg::Create() {
  table_.SetINIString(kHighscoreKeyPrefix);
  table_.SetDirection(0);
  table_.LoadPlayerName();
  Edit1->setText(QString::fromStdString(table_.PlayerName()));

  // All place labels first, then the names, then the scores.
  const auto makeColumn = [this](const RowColumn& column, std::array<QLabel*, kRowCount>& labels) {
    for (int row = 0; row < kRowCount; ++row) {
      QLabel* label =
          MakeDialogLabel(EditBack, QRect(column.x, RowY(row), column.width, kRowHeight),
                          kRowPixelHeight, false, Qt::white, column.alignment);
      label->setObjectName(QString::fromLatin1(column.name) + QString::number(row));
      // Names are shown as typed, never read as markup.
      label->setTextFormat(Qt::PlainText);
      labels[static_cast<std::size_t>(row)] = label;
    }
  };
  makeColumn(kPlaceColumn, num);
  makeColumn(kNameColumn, pla);
  makeColumn(kScoreColumn, sco);
  for (int row = 0; row < kRowCount; ++row) {
    num[static_cast<std::size_t>(row)]->setText(QString::number(row + 1) + QStringLiteral(".   "));
  }
  // The field lies over the name labels, so it must be drawn after them.
  Edit1->raise();
}

void THighscoreDlg::ShowModal(int score, bool showOnly) {
  if (showing_) return;
  showOnly_ = showOnly;
  CancelBtn->setVisible(!showOnly);
  ClearBox->setChecked(false);
  table_.Load();

  if (showOnly) {
    newRow_.reset();
    Edit1->hide();
    FillRows();
  } else {
    newRow_ = table_.FindRank(score);
    if (!newRow_) return;
    table_.Insert(*newRow_, table_.PlayerName(), score);
    FillRows();
    Edit1->setGeometry(kNameColumn.x, RowY(*newRow_), kNameColumn.width, 17);
    Edit1->setEnabled(true);
    Edit1->show();
    Edit1->setText(QString::fromStdString(table_.PlayerName()));
    Edit1->setFocus();
  }

  showing_ = true;
  exec();
  showing_ = false;
}

void THighscoreDlg::FillRows() {
  for (int row = 0; row < kRowCount; ++row) {
    const HighScoreEntry& entry = table_.Entry(row);
    ShowName(row, QString::fromStdString(entry.Name));
    sco[static_cast<std::size_t>(row)]->setText(QString::number(entry.Score));
  }
}

void THighscoreDlg::OkBtnClick() {
  ListChange change = ListChange::None;
  HighScoreEntry entry;
  if (ClearBox->isChecked()) {
    table_.Clear();
    FillRows();
    Edit1->setText(QString::fromStdString(table_.PlayerName()));
    newRow_.reset();
    change = ListChange::Clear;
  }
  if (newRow_) {
    const std::string name = Edit1->text().toStdString();
    table_.SetPlayerName(name);
    table_.SetEntryName(*newRow_, name);
    ShowName(*newRow_, Edit1->text());
    change = ListChange::Insert;
    entry = table_.Entry(*newRow_);
  }
  Edit1->hide();
  // Another copy of the game may have saved the list since this showing loaded it: only this
  // showing's own change goes into the list as it stands now.
  table_.SaveChange(change, entry);
  accept();
}

void THighscoreDlg::CancelBtnClick() { reject(); }

void THighscoreDlg::ShowName(int row, const QString& name) {
  QLabel* label = pla[static_cast<std::size_t>(row)];
  label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, label->width()));
}

void THighscoreDlg::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Escape and every other key as a dialog takes them: Escape closes without storing.
  if (!enter) return ActivatedDialog::keyPressEvent(event);
  // Return held down from the notice before the list must not confirm a name not yet typed.
  if (!event->isAutoRepeat()) OkBtnClick();
  event->accept();
}

void THighscoreDlg::FormActivate() {
  if (CanPlaceOver(mainWindow_)) move(PlaceCentredHigher(mainWindow_->frameGeometry(), size()));
  const bool german = IsGerman(tongue_());
  title->setText(german ? QStringLiteral("Tessary - Bestenliste")
                        : QStringLiteral("Tessary - Highscore"));
  delcheck->setText(german ? QStringLiteral("alle Einträge löschen")
                           : QStringLiteral("remove all entries"));
}
