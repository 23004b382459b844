/*
 * Holds the help kit's run-wide state: whether debug logging is on, where the log goes, and
 * whether help can be used at all. HelpKitStart must run before the rest. It resets the state,
 * decides on debug mode from a marker file or a command-line switch, and picks a writable log
 * folder. It then deletes an old log and, in debug mode, writes a header. After that HHDebug
 * appends time-stamped lines, HelpInstalled probes the engine's database driver once and caches
 * the answer, and HelpKitEnd closes all help windows and forgets everything.
 */
#include "shell/hh_funcs.h"

#include "shell/helpwindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSysInfo>
#include <QTextStream>
#include <QThread>
#include <QUuid>
#include <QtHelp/qthelpversion.h>

#include <optional>

namespace {

// The program's version as its caption and info page give it.
constexpr char kProgramVersion[] = "V3.1";

// Reset wholesale at each start and end; Started stays false until HelpKitStart, so HelpInstalled
// answers false before it.
HelpKitState state;
// Asked of the driver once a start, at the first question.
QString databaseDriver;
// Empty until the first HelpInstalled after a start or end, then the cached result of the probe.
std::optional<bool> helpInstalled;

QString WithSlash(QString folder) {
  // An empty folder stays empty, so callers see it as no folder rather than the root.
  if (!folder.isEmpty() && !folder.endsWith('/')) folder += '/';
  return folder;
}

// The engine reads compiled help through a database driver that is a plugin of its own; help
// counts as usable only when that plugin loads and really opens a database.
bool DriverWorks(const QString& driver) {
  if (!QSqlDatabase::isDriverAvailable(driver)) return false;
  // A fresh connection name each time, so the probe never takes over a connection already in use.
  const QString connection = "tessary-help-probe-" + QUuid::createUuid().toString(QUuid::Id128);
  bool opened = false;
  {
    // The handle lives in its own scope so that it is gone before removeDatabase, which needs the
    // connection unused.
    QSqlDatabase probe = QSqlDatabase::addDatabase(driver, connection);
    probe.setDatabaseName(":memory:");
    opened = probe.open();
    probe.close();
  }
  QSqlDatabase::removeDatabase(connection);
  return opened;
}

// A log left by an earlier run would read as if it came from this one.
void DeleteStaleLog(const QString& logFile) {
  const QFileInfo info(logFile);
  // A dangling link reports as not existing, yet it is still removed.
  if (!info.exists() && !info.isSymLink()) return;
  // A read-only file is first made writable by its owner so that the removal can succeed.
  if (!info.isSymLink() && info.isFile())
    QFile::setPermissions(logFile, info.permissions() | QFileDevice::WriteOwner);
  QFile::remove(logFile);
}

void AppendToLog(const QString& text) {
  QFile file(state.LogFile);
  // The first line creates the file and must not follow a link someone else left in its place.
  const QIODevice::OpenMode mode = QFileInfo::exists(state.LogFile)
                                       ? QIODevice::Append | QIODevice::Text
                                       : QIODevice::NewOnly | QIODevice::Text;
  // When opening fails the line is dropped without notice.
  if (!file.open(QIODevice::WriteOnly | mode)) return;
  QTextStream out(&file);
  out << text << '\n';
}

void WriteHeader(const HelpKitOptions& options) {
  // The command line may name the program relative to a folder the log does not know.
  QString programPath = options.ProgramFile;
  // Without a program file, the first argument, the program as invoked, is made absolute; failing
  // that, the program folder stands in.
  if (programPath.isEmpty() && !options.Arguments.isEmpty())
    programPath = QFileInfo(options.Arguments.first()).absoluteFilePath();
  if (programPath.isEmpty()) programPath = options.ProgramFolder;
  QStringList lines;
  // The engine line calls HelpInstalled, so in debug mode the driver probe already runs at start.
  lines << "Help debug log"
        << "Log file:        " + QDir::toNativeSeparators(state.LogFile)
        << "Date:            " + QDateTime::currentDateTime().toString(Qt::ISODate)
        << "System:          " + QSysInfo::prettyProductName() + " (" + QSysInfo::kernelType() +
               " " + QSysInfo::kernelVersion() + ", " + QSysInfo::currentCpuArchitecture() + ")"
        << "Locale:          " + QLocale::system().name()
        << "Program:         " + QDir::toNativeSeparators(programPath) + " " + kProgramVersion
        << "Arguments:       " + options.Arguments.mid(1).join(' ')
        << "Help engine:     Qt Help " + state.EngineVersion +
               (HelpInstalled() ? "" : " (not usable: no " + options.DatabaseDriver + ")")
        << "Browser:         Qt Widgets text browser " + QString::fromLatin1(qVersion())
        << QString(60, '-');
  AppendToLog(lines.join('\n'));
}

}  // namespace

bool DebugRequested(const QString& programFolder, const QStringList& arguments) {
  if (QFileInfo::exists(WithSlash(programFolder) + kDebugMarkerName)) return true;
  // Index 0 is the program itself and is skipped; the switch matches in any letter case, such as
  // "/DEBUG" or "-Debug".
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument.compare("/debug", Qt::CaseInsensitive) == 0 ||
        argument.compare("-debug", Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

QString ChooseLogFolder(const QString& programFolder) {
  const QString folder = WithSlash(programFolder);
  if (!folder.isEmpty()) {
    QFile probe(folder + kWriteProbeName);
    // NewOnly fails if the probe file already exists, so a leftover probe also sends the log
    // elsewhere; on success the probe is removed at once.
    if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      probe.close();
      probe.remove();
      return folder;
    }
  }
  // The temporary folder is the fallback, and the home folder when that is not a directory.
  const QString temp = QDir::tempPath();
  if (QFileInfo(temp).isDir()) return WithSlash(temp);
  return WithSlash(QDir::homePath());
}

void HelpKitStart() {
  HelpKitOptions options;
  // Fills the options from the running application and starts with them.
  options.ProgramFolder = WithSlash(QCoreApplication::applicationDirPath());
  options.Arguments = QCoreApplication::arguments();
  options.ProgramFile = QCoreApplication::applicationFilePath();
  HelpKitStart(options);
}

void HelpKitStart(const HelpKitOptions& options) {
  // Each start begins from a blank state and drops the cached answer, so the driver named in these
  // options is probed afresh.
  state = HelpKitState();
  state.Started = true;
  state.EngineVersion = QStringLiteral(QTHELP_VERSION_STR);
  databaseDriver = options.DatabaseDriver;
  helpInstalled.reset();
  // Debug mode and the log path are settled before the header, which needs both; the old log is
  // deleted first so that the header opens a new file.
  state.DebugMode = DebugRequested(options.ProgramFolder, options.Arguments);
  state.LogFolder = ChooseLogFolder(options.ProgramFolder);
  state.LogFile = state.LogFolder + kLogFileName;
  DeleteStaleLog(state.LogFile);
  if (state.DebugMode) WriteHeader(options);
}

void HelpKitEnd() {
  // Windows are closed and the last line is logged while debug mode is still on; the reset after
  // that turns logging off.
  HHCloseAll();
  HHDebug("Help kit ended");
  state = HelpKitState();
  helpInstalled.reset();
}

const HelpKitState& HelpKit() { return state; }

bool HelpInstalled() {
  if (!state.Started) return false;
  // The driver is probed only once per start; later calls reuse the answer.
  if (!helpInstalled) helpInstalled = DriverWorks(databaseDriver);
  return *helpInstalled;
}

void HHDebug(const QString& text) {
  // Does nothing outside debug mode, and so nothing before HelpKitStart.
  if (!state.DebugMode) return;
  AppendToLog(QTime::currentTime().toString("HH:mm:ss.zzz") + "  " + text);
}

void HHCloseAll() {
  HHDebug("Close all help windows");
  HelpWindow::CloseAll();
  QThread::yieldCurrentThread();
}

void ShowHelpNotInstalled() {
  HHDebug("Help engine not usable: message shown");
  QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                  QString::fromLatin1(kHelpNotInstalledText), QMessageBox::Ok);
  // exec blocks until the player presses OK.
  box.exec();
}
