/*
 * Builds the frame shared by two dialogs in its constructor; a subclass passes its own
 * program-name box and calls SetFrameTexts to fill in the texts. FormActivate places the dialog
 * over the main window on activation. The tick button and the keys Return, Enter and Escape all
 * lead to exitClick, which accepts the dialog.
 */
#include "shell/dialogframe.h"

#include "shell/dialogparts.h"
#include "shell/language.h"
#include "shell/raisedlabel.h"
#include "view/imagebutton.h"
#include "view/picturepanel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

DialogFrame::DialogFrame(QWidget* mainWindow, std::function<int()> tongue,
                         const QRect& progLabelGeometry, int progLabelPixelHeight)
    : ActivatedDialog(mainWindow), mainWindow_(mainWindow), frameTongue_(std::move(tongue)) {
  setModal(true);
  setFixedSize(kWidth, kHeight);
  // Unlike the message and high-score panels, this background has an inner bevel of 2.
  Background = MakeDialogPanel(this, rect(), DlgsPicture::kBackground, 2, 3, 2);
  MakeDialogLogo(Background);

  ProgLabel = new RaisedLabel(Background, progLabelPixelHeight, true);
  ProgLabel->setObjectName(QStringLiteral("ProgLabel"));
  ProgLabel->setGeometry(progLabelGeometry);
  VersionLabel = new RaisedLabel(Background, 16, true);
  VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
  // A box 21 wide and 266 high holds the version written upwards.
  VersionLabel->setGeometry(56, 130, 21, 266);

  OKBtn = MakeDialogButton(Background, {436, 355}, PictureList::Dlgs, DlgsPicture::kTick,
                           DlgsPicture::kTickLit);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  connect(OKBtn, &ImageButton::clicked, this, &DialogFrame::exitClick);
}

void DialogFrame::exitClick() { accept(); }

void DialogFrame::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      exitClick();
      return;
    default:
      // Other keys go on to the parent instead of being swallowed.
      event->ignore();
  }
}

void DialogFrame::SetFrameTexts() {
  ProgLabel->SetText(QStringLiteral("Tessary"));
  VersionLabel->SetText(QStringLiteral("Version  V3.1"));
  // The language is asked afresh on each call, so the hint follows a language switch.
  OKBtn->setToolTip(IsGerman(frameTongue_()) ? QStringLiteral("Zurück zum Spiel")
                                             : QStringLiteral("Back to game"));
}

void DialogFrame::FormActivate() {
  // While the main window is hidden the dialog keeps its last position.
  if (!CanPlaceOver(mainWindow_)) return;
  move(PlaceOverClientArea(mainWindow_->frameGeometry(), mainWindow_->height(), size()));
}
