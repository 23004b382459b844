// The help kit, the help hook and the help window, against the compiled help file of the build.
#include "shell/helpbrowser.h"
#include "shell/helpwindow.h"
#include "shell/hh.h"
#include "shell/hh_funcs.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The path comes from the build, so the tests read the help file the build compiled.
const QString kBuiltHelpFile = QStringLiteral(TESSARY_HELP_FILE);

// Returns an empty string when the file cannot be opened, so a contains() check on a missing log
// simply fails.
QString ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(file.readAll());
}

// ASSERT in a void helper returns only from the helper, so the calling test goes on after a failed
// open.
void WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

// Each test gets a fresh temporary program folder, and TearDown ends the help kit so the next
// Start begins from nothing.
class HelpTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
  void TearDown() override { HelpKitEnd(); }

  QString ProgramFolder() const { return folder_.path() + '/'; }
  // The arguments begin with the program's own path, as argv does. A driver name that does not
  // exist makes the help engine unusable.
  void Start(QStringList extraArguments = {}, QString driver = "QSQLITE") {
    HelpKitOptions options;
    options.ProgramFolder = ProgramFolder();
    options.Arguments = QStringList{ProgramFolder() + "tessary"} + extraArguments;
    options.DatabaseDriver = driver;
    HelpKitStart(options);
  }

  QTemporaryDir folder_;
};

// Only tongue 1 selects context 1; 0, -1 and 7 all fall back to 2.
TEST(RulesContextTest, GermanExactlyWhenTongueIsOne) {
  const struct {
    int tongue;
    int context;
  } cases[] = {{1, 1}, {0, 2}, {-1, 2}, {7, 2}};
  for (const auto& c : cases) EXPECT_EQ(RulesContext(c.tongue), c.context) << c.tongue;
}

TEST_F(HelpTest, EachRequestKindIsHandledAsItShould) {
  Start();
  ASSERT_TRUE(HelpInstalled());
  THookHelpSystem hook(kBuiltHelpFile);

  // Nothing opens a window but a request for a topic.
  EXPECT_TRUE(hook.HandleRequest(HelpCommand::SetPopupPos, (40 << 16) | 30));
  EXPECT_EQ(hook.PopupPosition(), QPoint(30, 40));
  for (HelpCommand other :
       {HelpCommand::Contents, HelpCommand::Index, HelpCommand::Keyword, HelpCommand::Quit})
    EXPECT_FALSE(hook.HandleRequest(other, 1));
  EXPECT_TRUE(HelpWindow::Windows().isEmpty());

  // A popup request opens the window, and a later plain request reuses it rather than adding a
  // second one.
  EXPECT_TRUE(hook.HandleRequest(HelpCommand::ContextPopup, 2));
  ASSERT_EQ(HelpWindow::Windows().size(), 1);
  EXPECT_TRUE(hook.HandleRequest(HelpCommand::Context, 1));
  ASSERT_EQ(HelpWindow::Windows().size(), 1) << "a second request reuses the window";
  HelpWindow* window = HelpWindow::Windows().first();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->TopicShown()) << window->Problem().toStdString();
}

// Hooks stack. The newest one is Current and takes application requests, and releasing it hands
// them back to the one before. Without any hook, ApplicationHelpContext returns false.
TEST_F(HelpTest, ApplicationRequestsGoToTheNewestHookAndBackOnRelease) {
  Start();
  EXPECT_FALSE(ApplicationHelpContext(2)) << "no hook: nobody handles help";
  THookHelpSystem outer(kBuiltHelpFile);
  {
    // This file does not exist, yet the request counts as handled and the window names this file,
    // not the outer hook's.
    THookHelpSystem inner(ProgramFolder() + "other.qch");
    EXPECT_EQ(THookHelpSystem::Current(), &inner);
    EXPECT_TRUE(ApplicationHelpContext(2));
    ASSERT_EQ(HelpWindow::Windows().size(), 1);
    EXPECT_EQ(HelpWindow::Windows().first()->HelpFile(), ProgramFolder() + "other.qch");
  }
  EXPECT_EQ(THookHelpSystem::Current(), &outer);
  EXPECT_TRUE(HelpWindow::Windows().isEmpty()) << "release closes every help window";
}

TEST_F(HelpTest, RulesOpenInEitherLanguageWithBackAndForward) {
  Start();
  THookHelpSystem hook(kBuiltHelpFile);
  // Context 1 opens the German rules. Back starts disabled and becomes enabled once context 2 has
  // opened the English page, so both requests share one history.
  hook.HelpContext(1);
  HelpWindow* window = HelpWindow::Windows().value(0);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->TopicShown()) << window->Problem().toStdString();
  EXPECT_TRUE(window->Browser()->source().path().endsWith("de/regeln.html"));
  EXPECT_TRUE(window->windowTitle().contains("Spielregeln"));
  EXPECT_TRUE(window->Browser()->toPlainText().contains("Bestenliste"));
  EXPECT_FALSE(window->BackAction()->isEnabled());

  hook.HelpContext(2);
  EXPECT_TRUE(window->Browser()->source().path().endsWith("en/rules.html"));
  EXPECT_TRUE(window->windowTitle().contains("Rules"));
  ASSERT_TRUE(window->BackAction()->isEnabled());

  window->BackAction()->trigger();
  EXPECT_TRUE(window->Browser()->source().path().endsWith("de/regeln.html"));
  ASSERT_TRUE(window->ForwardAction()->isEnabled());
  window->ForwardAction()->trigger();
  EXPECT_TRUE(window->Browser()->source().path().endsWith("en/rules.html"));

  // The link to the other language is a page of the same help file.
  emit window->Browser()->anchorClicked(QUrl("../de/regeln.html"));
  EXPECT_TRUE(window->Browser()->source().path().endsWith("de/regeln.html"));
  EXPECT_FALSE(window->Browser()
                   ->loadResource(QTextDocument::StyleSheetResource, QUrl("../style.css"))
                   .toByteArray()
                   .isEmpty());
}

// Above ratio 1, Picture takes the @2x copy and gives it the plain picture's device-independent
// size. At ratio 1.5 it is therefore 1.5 times the plain size in pixels, and at 2 it equals the
// @2x file.
TEST_F(HelpTest, PicturesAboveRatioOneComeFromTheFinerCopyAtTheirOwnSize) {
  Start();
  THookHelpSystem hook(kBuiltHelpFile);
  hook.HelpContext(2);
  HelpWindow* window = HelpWindow::Windows().value(0);
  ASSERT_NE(window, nullptr);
  HelpBrowser* browser = window->Browser();
  const QUrl game = browser->source().resolved(QUrl("game.png"));
  const QImage plain =
      QImage::fromData(browser->loadResource(QTextDocument::ImageResource, game).toByteArray());
  ASSERT_FALSE(plain.isNull());
  const QImage fine(QStringLiteral(TESSARY_HELP_SOURCES "/en/game@2x.png"));
  ASSERT_EQ(fine.size(), plain.size() * 2);
  for (const qreal ratio : {1.25, 1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    const QImage picture = browser->Picture(game, ratio);
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), plain.size());
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    EXPECT_EQ(picture.size(), (QSizeF(plain.size()) * ratio).toSize());
    if (ratio == 2) {
      EXPECT_EQ(picture.convertToFormat(fine.format()), fine);
    }
  }
  // At a ratio of 1, and where no finer copy exists, the plain picture serves.
  EXPECT_TRUE(browser->Picture(game, 1).isNull());
  EXPECT_TRUE(browser->Picture(browser->source().resolved(QUrl("none.png")), 2).isNull());
}

// Each failure still returns true and shows its message inside the help window, with no modal box.
// A missing file is reported in the language of the context: 1 gives German, 2 English.
TEST_F(HelpTest, AMissingOrDamagedHelpFileIsReportedInTheWindowOnly) {
  Start();
  WriteFile(ProgramFolder() + "damaged.qch", QByteArray(4096, 'x'));
  const struct {
    QString file;
    int context;
    QString says;
  } cases[] = {
      {ProgramFolder() + "txry.qch", 1, "nicht gefunden"},
      {ProgramFolder() + "txry.qch", 2, "not found"},
      {ProgramFolder() + "damaged.qch", 2, "damaged"},
      {kBuiltHelpFile, 99, "no topic 99"},
  };
  for (const auto& c : cases) {
    THookHelpSystem hook(c.file);
    EXPECT_TRUE(hook.HelpContext(c.context));
    ASSERT_EQ(HelpWindow::Windows().size(), 1);
    HelpWindow* window = HelpWindow::Windows().first();
    EXPECT_FALSE(window->TopicShown());
    EXPECT_TRUE(window->Browser()->toPlainText().contains(c.says))
        << window->Browser()->toPlainText().toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

// The driver the engine reads through is a library of its own; a start that never asks for
// help never loads it, and the first request does.
TEST_F(HelpTest, TheDatabaseDriverLoadsAtTheFirstRequestNotAtStart) {
  // Looks for the SQLite plugin among the process's mapped files. If an earlier test already
  // loaded it, the check could not tell, so the test skips.
  const auto driverLoaded = [] { return ReadAll("/proc/self/maps").contains("libqsqlite"); };
  if (driverLoaded()) GTEST_SKIP() << "an earlier test in this process loaded the driver";
  Start();
  EXPECT_FALSE(driverLoaded());
  THookHelpSystem hook(kBuiltHelpFile);
  hook.HelpContext(2);
  EXPECT_TRUE(driverLoaded());
  EXPECT_EQ(HelpWindow::Windows().size(), 1);
  EXPECT_TRUE(HelpInstalled());
  // In debug mode the log's header names the answer, so it is asked at once.
  HelpKitEnd();
  // With -debug, the engine is asked at start so the log header can say it is unusable.
  Start({"-debug"}, "QNOSUCHDRIVER");
  EXPECT_TRUE(ReadAll(ProgramFolder() + "HHDebug.txt").contains("(not usable: no QNOSUCHDRIVER)"));
}

// With no usable engine, every request shows a modal warning and opens no window.
TEST_F(HelpTest, AnUnusableHelpEngineSaysSoInAWarningAtEachRequest) {
  Start({}, "QNOSUCHDRIVER");
  ASSERT_FALSE(HelpInstalled());
  THookHelpSystem hook(kBuiltHelpFile);
  for (int click = 0; click < 2; ++click) {
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Queued before HelpContext because the warning box holds the call until it is accepted; the
    // timer reads the box and accepts it.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      text = box->text();
      caption = box->windowTitle();
      icon = box->icon();
      box->accept();
    });
    hook.HelpContext(2);
    EXPECT_EQ(text, "MS Html Help is not installed on this PC.");
    EXPECT_EQ(caption, QGuiApplication::applicationDisplayName());
    EXPECT_EQ(icon, QMessageBox::Warning);
  }
  EXPECT_TRUE(HelpWindow::Windows().isEmpty());
}

// Only -DEBUG and /Debug, in whatever case, or a debug.debug marker file turn logging on; "debug"
// and "--debug" do not. The leftover log is made owner-read-only, yet the logged cases find its
// old text gone.
TEST_F(HelpTest, DebugLogIsWrittenOnlyWhenAsked) {
  const struct {
    const char* name;
    QStringList arguments;
    bool marker;
    bool logged;
  } cases[] = {
      {"-DEBUG", {"-DEBUG"}, false, true},
      {"/Debug", {"x", "/Debug"}, false, true},
      {"debug.debug", {}, true, true},
      {"neither", {"debug", "--debug"}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    const QString programFolder = folder.path() + '/';
    const QString log = programFolder + "HHDebug.txt";
    WriteFile(log, "left over from an earlier run\n");
    QFile::setPermissions(log, QFileDevice::ReadOwner);
    if (c.marker) WriteFile(programFolder + "debug.debug", "");

    // No driver is given here, so the default from the options is used.
    HelpKitStart({programFolder, QStringList{programFolder + "tessary"} + c.arguments});
    EXPECT_EQ(HelpKit().DebugMode, c.logged);
    EXPECT_EQ(HelpKit().LogFile, log);
    // Starting must leave no file of this name in the program folder.
    EXPECT_FALSE(QFile::exists(programFolder + "$_Temp_$.$$$"));
    {
      THookHelpSystem hook(programFolder + "txry.qch");
      hook.HelpContext(1);
    }
    HelpKitEnd();

    if (!c.logged) {
      EXPECT_FALSE(QFile::exists(log));
      continue;
    }
    const QString text = ReadAll(log);
    EXPECT_FALSE(text.contains("left over"));
    for (const char* expected : {"Log file:", "Date:", "System:", "Locale:", "Program:",
                                 "Arguments:", "Help engine:", "Browser:", "Help hook created",
                                 "Help request Context 1", "topic 1", "Help hook released"})
      EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    // Each entry line begins with a time of the form hh:mm:ss.mmm followed by two spaces.
    EXPECT_TRUE(text.contains(QRegularExpression("\\n\\d\\d:\\d\\d:\\d\\d\\.\\d{3}  Help hook")));
  }
}

// When the program folder does not exist, the log goes to TMPDIR. The old TMPDIR is restored
// afterwards so later tests see the same environment.
TEST_F(HelpTest, LogGoesToTheTemporaryFolderWhenTheProgramFolderIsNotWritable) {
  QTemporaryDir temp;
  const QByteArray oldTemp = qgetenv("TMPDIR");
  qputenv("TMPDIR", temp.path().toLocal8Bit());
  const QString missing = ProgramFolder() + "no/such/folder/";
  EXPECT_EQ(ChooseLogFolder(missing), temp.path() + '/');
  HelpKitStart({missing, {missing + "tessary", "-debug"}});
  HHDebug("a line");
  EXPECT_TRUE(ReadAll(temp.path() + "/HHDebug.txt").contains("a line"));
  HelpKitEnd();
  if (oldTemp.isNull())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", oldTemp);
}

// With WA_QuitOnClose off, an open help window does not stop the program from quitting. HHCloseAll
// empties the list of windows.
TEST_F(HelpTest, HelpWindowsNeverKeepTheProgramAlive) {
  Start();
  THookHelpSystem hook(kBuiltHelpFile);
  hook.HelpContext(2);
  ASSERT_EQ(HelpWindow::Windows().size(), 1);
  EXPECT_FALSE(HelpWindow::Windows().first()->testAttribute(Qt::WA_QuitOnClose));
  HHCloseAll();
  EXPECT_TRUE(HelpWindow::Windows().isEmpty());
}

}  // namespace
