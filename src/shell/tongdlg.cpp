#include "shell/tongdlg.h"

#include "shell/dialogparts.h"
#include "view/imagebutton.h"
#include "view/picturepanel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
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
}

void TTongueDlg::GermanBtnClick() {
  setTongue_(1);
  accept();
}

void TTongueDlg::EnglishBtnClick() {
  setTongue_(0);
  accept();
}

void TTongueDlg::keyPressEvent(QKeyEvent* event) {
  // The question is answered with a flag; not even Escape closes it.
  event->accept();
}

void TTongueDlg::showEvent(QShowEvent* event) {
  // It comes before the main window is visible, so it centres on the screen instead.
  if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
  QDialog::showEvent(event);
}
