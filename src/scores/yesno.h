#pragma once

#include "game/gamehost.h"
#include "view/activateddialog.h"

#include <QDialog>
#include <QString>

#include <functional>

class ImageButton;
class PicturePanel;
class QLabel;

// The game's one message box: a fixed text named by its MessageId, in the present language,
// answered yes or no. A notice has the yes button alone.
class TYesNoDlg : public ActivatedDialog {
  Q_OBJECT

 public:
  // `mainWindow` is the window the dialog places itself over; `tongue` tells the present
  // language each time the dialog becomes active.
  TYesNoDlg(QWidget* mainWindow, std::function<int()> tongue);

  // Shows the text of `messageId` modally and returns the answer once the dialog has closed.
  // A subject (a file's path) stands on a line of its own beneath the text.
  DialogResult Execute(MessageId messageId, const QString& subject = QString());
  // The answer of the last showing, until the next Execute.
  DialogResult Result() const { return answer_; }
  MessageId ShownMessage() const { return messageId_; }

  void FormActivate() override;
  void ByesClick();
  void BnoClick();
  // A character key: 13 is Enter, 27 Escape; others are the character's code.
  void FormKeyPress(int key);

  // The table: the text of a MessageId in a language ("\r" starts a new line), empty for an id
  // not in it; and whether the id asks a question (shows the no button).
  static QString MessageText(MessageId messageId, int tongue);
  static bool IsQuestion(MessageId messageId);

  static constexpr int kWidth = 319;
  static constexpr int kHeight = 158;

  ImageButton* YesBtn = nullptr;
  ImageButton* NoBtn = nullptr;
  QLabel* txt = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Finish(DialogResult answer);

  QWidget* mainWindow_;
  std::function<int()> tongue_;
  PicturePanel* background_ = nullptr;
  PicturePanel* Pan = nullptr;
  MessageId messageId_ = MessageId::LevelDone;
  QString subject_;
  DialogResult answer_ = DialogResult::Cancel;
};
