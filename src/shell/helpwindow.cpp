/*
 * Runs one help window per compiled help file, kept in a file-wide list so that ShowContext reuses
 * the window of a file already open and CloseAll can delete them all. Building a window opens the
 * file at once: a help engine gets a private collection in a temporary folder, registers the file
 * and is handed to the browser, which reads every page through it. Each ShowTopic then either
 * loads the topic's first document or writes a problem page in German or English. The browser's
 * source and history drive the title and the back and forward buttons. The destructor takes the
 * window out of the list and removes the browser before the engine.
 */
#include "shell/helpwindow.h"

#include "shell/helpbrowser.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

// Windows in the order they were made; each constructor adds itself and each destructor removes
// itself, so the list holds only live windows.
QList<HelpWindow*> openWindows;

constexpr QSize kDefaultSize(780, 660);
constexpr char kTitle[] = "Tessary";

// Context 1 is the German rules topic; every other number gets English texts.
bool IsGermanContext(int context) { return context == 1; }

}  // namespace

// browser_ must exist before OpenHelpFile, which hands it the engine, and the window joins
// openWindows only once it is fully built.
HelpWindow::HelpWindow(const QString& helpFile) : helpFile_(helpFile) {
  // A window of its own: closing the game's last window must end the program even while help
  // is still open, and the game closes help itself when it goes.
  setAttribute(Qt::WA_QuitOnClose, false);
  // Closing deletes the window, and its destructor then drops it from openWindows.
  setAttribute(Qt::WA_DeleteOnClose, true);
  setObjectName("HelpWindow");
  setWindowTitle(kTitle);

  browser_ = new HelpBrowser(this);
  browser_->document()->setDocumentMargin(14);
  setCentralWidget(browser_);

  QToolBar* bar = addToolBar("Navigation");
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  back_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QString());
  forward_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QString());
  back_->setShortcut(QKeySequence::Back);
  forward_->setShortcut(QKeySequence::Forward);
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
  // The browser's history switches the buttons, so a fresh window, or a problem page with its
  // history cleared, leaves both off.
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::UpdateTitle);

  resize(kDefaultSize);
  fileOpened_ = OpenHelpFile();
  openWindows.append(this);
}

HelpWindow::~HelpWindow() {
  openWindows.removeAll(this);
  // The browser asks the engine for resources until it goes; it must go first.
  delete browser_;
  // Deleting the browser also takes it out of the window's children, so the base destructor does
  // not delete it again; the engine's reset runs in the body, before the members go, while its
  // temporary folder still exists.
  browser_ = nullptr;
  engine_.reset();
}

bool HelpWindow::OpenHelpFile() {
  // A missing file is told apart from an unreadable one, and neither an engine nor a temporary
  // folder is made for it.
  if (!QFileInfo(helpFile_).isFile()) {
    openFailure_ = OpenFailure::Missing;
    openError_ = "missing";
    return false;
  }
  // The engine wants a collection to list its help files in; a private one in a temporary
  // folder keeps nothing behind and never collides with a second copy of the game.
  collectionFolder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/tessary-help-XXXXXX");
  if (!collectionFolder_->isValid()) {
    openFailure_ = OpenFailure::Unreadable;
    openError_ = "no temporary folder";
    return false;
  }
  engine_ = std::make_unique<QHelpEngineCore>(collectionFolder_->filePath("help.qhc"));
  engine_->setReadOnly(false);
  // setupData creates the collection in the new folder and registerDocumentation adds the help
  // file to it; if either fails, engine_ stays null and the browser gets no engine, so it loads
  // nothing.
  if (!engine_->setupData() || !engine_->registerDocumentation(helpFile_)) {
    openFailure_ = OpenFailure::Unreadable;
    // The engine's message is read before the reset, since it goes with the engine; an empty one
    // becomes "damaged".
    openError_ = engine_->error().isEmpty() ? QStringLiteral("damaged") : engine_->error();
    engine_.reset();
    return false;
  }
  browser_->SetEngine(engine_.get());
  return true;
}

QString HelpWindow::IdentifierFor(int context) {
  // For example context 2 gives "tessary.context.2".
  return "tessary.context." + QString::number(context);
}

HelpWindow* HelpWindow::ShowContext(const QString& helpFile, int context) {
  HelpWindow* window = nullptr;
  for (HelpWindow* candidate : openWindows)
    if (candidate->helpFile_ == helpFile) window = candidate;
  if (window == nullptr) window = new HelpWindow(helpFile);
  window->ShowTopic(context);
  window->BringToFront();
  return window;
}

QList<HelpWindow*> HelpWindow::Windows() { return openWindows; }

void HelpWindow::CloseAll() {
  // The list is copied first, because each delete runs the destructor, which removes that window
  // from openWindows during the loop.
  const QList<HelpWindow*> windows = openWindows;
  for (HelpWindow* window : windows) delete window;
}

void HelpWindow::ShowTopic(int context) {
  // The window speaks the language of the topic asked for last.
  const bool inGerman = IsGermanContext(context);
  // The button texts are set on every request, so they follow the language of the topic even in a
  // reused window.
  back_->setText(inGerman ? QStringLiteral("Zur\u00fcck") : QStringLiteral("Back"));
  forward_->setText(inGerman ? QStringLiteral("Vorw\u00e4rts") : QStringLiteral("Forward"));
  const QString file = QDir::toNativeSeparators(helpFile_);
  if (!fileOpened_) {
    if (openFailure_ == OpenFailure::Missing) {
      ShowProblem(context, "Die Hilfedatei " + file + " wurde nicht gefunden.",
                  "The help file " + file + " was not found.");
    } else {
      ShowProblem(context,
                  "Die Hilfedatei " + file +
                      " ist besch\u00e4digt und kann nicht "
                      "gelesen werden.",
                  "The help file " + file + " is damaged and cannot be read.");
    }
    // Only a file that could not be opened gets the short reason in parentheses, such as "missing"
    // or the engine's message; a missing topic does not.
    problem_ += " (" + openError_ + ")";
    return;
  }
  const QList<QHelpLink> links = engine_->documentsForIdentifier(IdentifierFor(context));
  // Only the first document registered for the identifier is used; an identifier with no document,
  // or whose first file is empty, counts as a missing topic.
  if (links.isEmpty() || engine_->fileData(links.first().url).isEmpty()) {
    ShowProblem(
        context,
        "Die Hilfedatei " + file + " enth\u00e4lt kein Thema " + QString::number(context) + ".",
        "The help file " + file + " has no topic " + QString::number(context) + ".");
    return;
  }
  // Clearing problem_ makes TopicShown true; setSource then fires sourceChanged, and UpdateTitle
  // takes the page's own title.
  problem_.clear();
  browser_->setSource(links.first().url);
}

void HelpWindow::ShowProblem(int context, const QString& german, const QString& english) {
  const bool inGerman = IsGermanContext(context);
  problem_ = inGerman ? german : english;
  const QString heading = inGerman ? QStringLiteral("Hilfe nicht verf\u00fcgbar")
                                   : QStringLiteral("Help is not available");
  // History is cleared so that Back cannot lead from the problem page to an earlier topic.
  browser_->clearHistory();
  browser_->setHtml("<h2>" + heading.toHtmlEscaped() + "</h2><p>" + problem_.toHtmlEscaped() +
                    "</p>");
  setWindowTitle(QString(kTitle) + " \u2013 " + heading);
}

void HelpWindow::BringToFront() {
  // Only the minimised bit is cleared, so a window that was maximised comes back maximised.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void HelpWindow::UpdateTitle() {
  const QString title = browser_->documentTitle();
  // A page without a title leaves just the program name.
  setWindowTitle(title.isEmpty() ? QString(kTitle) : QString(kTitle) + " \u2013 " + title);
}
