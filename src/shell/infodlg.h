#pragma once

#include "shell/dialogframe.h"

#include <QUrl>

#include <functional>
#include <utility>
#include <vector>

class PicturePanel;
class QLabel;

// Who made the game and how to reach them. The two links hand their address to the system's
// mail program or web browser.
class TInfoDlg : public DialogFrame {
  Q_OBJECT

 public:
  using UrlOpener = std::function<void(const QUrl&)>;

  // openUrl defaults to the desktop's own handler; tests pass a recorder.
  TInfoDlg(QWidget* mainWindow, std::function<int()> tongue, UrlOpener openUrl = {});

  // Texts set, then shown modally; returns when it is closed.
  void ShowModal();

  static QUrl MailAddress();
  static QUrl HomePage();

  PicturePanel* Contact = nullptr;
  QLabel* MailLink = nullptr;
  QLabel* HomeLink = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FormKeyPress(QKeyEvent* event);

  UrlOpener openUrl_;
  // The links' texts, until the dialog is first shown.
  std::vector<std::pair<QLabel*, QString>> links_;
};
