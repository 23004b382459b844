#pragma once

#include <QPoint>
#include <QString>

// The kinds of help request the application can make.
enum class HelpCommand {
  Context,       // show the topic with a context number
  ContextPopup,  // show a pop-up topic with a context number
  SetPopupPos,   // remember where pop-ups go
  Contents,      // the rest have no help of their own in this program
  Index,
  Keyword,
  Quit,
};

// The help topics the game opens by context number.
inline constexpr int kGermanRulesContext = 1;
inline constexpr int kEnglishRulesContext = 2;

// The rules topic for a language: German exactly when tongue is 1.
int RulesContext(int tongue);

// The help hook: while it lives it is the application's help handler and shows the topics of
// one help file in the help window. Releasing it closes every help window and gives help
// requests back to the handler that was there before.
class THookHelpSystem {
 public:
  explicit THookHelpSystem(const QString& helpFile);
  ~THookHelpSystem();
  THookHelpSystem(const THookHelpSystem&) = delete;
  THookHelpSystem& operator=(const THookHelpSystem&) = delete;

  // Handles one request; true when it was this hook's to handle. `data` is the context
  // number, or for SetPopupPos the position packed as x in the low and y in the high 16 bits.
  bool HandleRequest(HelpCommand command, qint64 data);
  // Shows the topic with this context number.
  bool HelpContext(int context) { return HandleRequest(HelpCommand::Context, context); }

  const QString& HelpFile() const { return helpFile_; }
  QPoint PopupPosition() const { return popupPosition_; }

  // The hook that currently handles the application's help requests, or null.
  static THookHelpSystem* Current();

 private:
  bool ShowTopic(int context);

  QString helpFile_;
  QPoint popupPosition_;
  THookHelpSystem* previous_ = nullptr;
};

// The application's help request: handled by the current hook, else by the standard handling,
// which has no help file in this program and does nothing. True when it was handled.
bool ApplicationHelpCommand(HelpCommand command, qint64 data);
inline bool ApplicationHelpContext(int context) {
  return ApplicationHelpCommand(HelpCommand::Context, context);
}
