#include "shell/tongdlg.h"

#include "shell/dialogparts.h"
#include "view/imagebutton.h"
#include "view/picturepanel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

TTongueDlg::TTongueDlg(std::function<void(int)> setTongue, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), setTongue_(std::move(setTongue)) {
  setObjectName(QStringLiteral("TongueDlg"));
  setModal(true);
  setFixedSize(kWidth, kHeight);
  PicturePanel* background = MakeDialogPanel(this, rect(), DlgsPicture::kBackground, 2, 3, 2);
  MakeDialogLogo(background);

  p10 = MakeDialogPanel(background, QRect(108, 12, 289, 137), DlgsPicture::kPanel, 2, 3, 2);
  p10->setObjectName(QStringLiteral("p10"));
  // The flags' own transparent colours (blue, green) are applied by the picture list.
  GermanBtn = MakeDialogButton(p10, {16, 15}, PictureList::Dlgs, DlgsPicture::kGermanFlag,
                               DlgsPicture::kGermanFlagLit);
  GermanBtn->setObjectName(QStringLiteral("GermanBtn"));
  TongueLabel = MakeDialogLabel(p10, QRect(79, 32, 190, 18), 16, false, Qt::white);
  TongueLabel->setObjectName(QStringLiteral("TongueLabel"));
  TongueLabel->setText(QStringLiteral("Ich spreche deutsch"));
  EnglishBtn = MakeDialogButton(p10, {16, 71}, PictureList::Dlgs, DlgsPicture::kEnglishFlag,
                                DlgsPicture::kEnglishFlagLit);
  EnglishBtn->setObjectName(QStringLiteral("EnglishBtn"));
  Label1 = MakeDialogLabel(p10, QRect(79, 88, 190, 18), 16, false, Qt::white);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setText(QStringLiteral("I speak English"));

  connect(GermanBtn, &ImageButton::clicked, this, &TTongueDlg::GermanBtnClick);
  connect(EnglishBtn, &ImageButton::clicked, this, &TTongueDlg::EnglishBtnClick);
  // A player who cannot tell the flags apart reads the lines, and clicks them.
  for (QLabel* line : {TongueLabel, Label1}) {
    line->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    line->installEventFilter(this);
  }
}

void TTongueDlg::GermanBtnClick() {
  setTongue_(1);
  accept();
}

void TTongueDlg::EnglishBtnClick() {
  setTongue_(0);
  accept();
}

bool TTongueDlg::eventFilter(QObject* watched, QEvent* event) {
  auto* line = qobject_cast<QLabel*>(watched);
  const bool mouseButton =
      event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
  if ((line != TongueLabel && line != Label1) || !mouseButton)
    return QDialog::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return true;
  if (event->type() == QEvent::MouseButtonPress) {
    pressedLine_ = line;
    return true;
  }
  // Like a button: pressed and released over the same line, so a press can still be taken back.
  const bool answered = pressedLine_ == line && line->rect().contains(mouse->position().toPoint());
  pressedLine_ = nullptr;
  if (answered) line == TongueLabel ? GermanBtnClick() : EnglishBtnClick();
  return true;
}

void TTongueDlg::ChooseByKey(ImageButton* flag) {
  keyChoice_ = flag;
  GermanBtn->SetLit(flag == GermanBtn);
  EnglishBtn->SetLit(flag == EnglishBtn);
}

void TTongueDlg::keyPressEvent(QKeyEvent* event) {
  // Keys that do not answer are swallowed as well: not even Escape closes the question.
  event->accept();
  // Ctrl and Alt combinations belong to the desktop.
  if ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
    return;
  switch (event->key()) {
    case Qt::Key_D:
      return GermanBtnClick();
    case Qt::Key_E:
      return EnglishBtnClick();
    // The flags lie one above the other.
    case Qt::Key_Up:
      return ChooseByKey(GermanBtn);
    case Qt::Key_Down:
      return ChooseByKey(EnglishBtn);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (keyChoice_ == GermanBtn) {
        GermanBtnClick();
      } else if (keyChoice_ == EnglishBtn) {
        EnglishBtnClick();
      }
      return;
    default:
      return;
  }
}

void TTongueDlg::showEvent(QShowEvent* event) {
  // Hiding put out the lit flag; a new showing starts without a choice.
  keyChoice_ = nullptr;
  // It comes before the main window is visible, so it centres on the screen instead.
  if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
  QDialog::showEvent(event);
}
