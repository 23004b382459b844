#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>

class HelpBrowser;
class QAction;
class QHelpEngineCore;
class QTemporaryDir;

// The window that shows the topics of one compiled help file, with back and forward. It lives
// beside the game's windows, not inside them: the game goes on while it is open, and it never
// keeps the program alive on its own.
class HelpWindow : public QMainWindow {
  Q_OBJECT

 public:
  ~HelpWindow() override;

  // Shows the topic of `context` in the help window of `helpFile`, made now or brought to the
  // front. A help file that is missing, damaged or without the topic is reported in the window.
  static HelpWindow* ShowContext(const QString& helpFile, int context);
  // Every help window that is open.
  static QList<HelpWindow*> Windows();
  static void CloseAll();
  // The identifier of the help project that marks the topic of a context number.
  static QString IdentifierFor(int context);

  const QString& HelpFile() const { return helpFile_; }
  bool TopicShown() const { return problem_.isEmpty(); }
  // What went wrong with the last topic, in plain words; empty when it is shown.
  const QString& Problem() const { return problem_; }
  HelpBrowser* Browser() const { return browser_; }
  QAction* BackAction() const { return back_; }
  QAction* ForwardAction() const { return forward_; }

 private:
  explicit HelpWindow(const QString& helpFile);
  bool OpenHelpFile();
  void ShowTopic(int context);
  void ShowProblem(int context, const QString& german, const QString& english);
  void BringToFront();
  void UpdateTitle();

  QString helpFile_;
  std::unique_ptr<QTemporaryDir> collectionFolder_;
  std::unique_ptr<QHelpEngineCore> engine_;
  bool fileOpened_ = false;
  // Why the file could not be opened: a missing file and an unreadable one read differently.
  enum class OpenFailure { None, Missing, Unreadable };
  OpenFailure openFailure_ = OpenFailure::None;
  // The failure in a word or the engine's own message, shown after the text.
  QString openError_;
  QString problem_;
  HelpBrowser* browser_ = nullptr;
  QAction* back_ = nullptr;
  QAction* forward_ = nullptr;
};
