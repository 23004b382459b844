#pragma once

#include <QString>
#include <QStringList>

// The help kit: process-wide state of the help engine, started before any window exists and
// ended after the last one is gone. It decides whether help can be shown at all, and in debug
// mode it keeps a log of everything the help hook does.

struct HelpKitOptions {
  QString ProgramFolder;  // ends with '/'
  QStringList Arguments;  // the whole command line, program name first
  // The program file's absolute path; empty takes the first argument, made absolute.
  QString ProgramFile = QString();
  // The database driver the help engine reads its compiled files through.
  QString DatabaseDriver = QStringLiteral("QSQLITE");
};

struct HelpKitState {
  bool Started = false;
  bool DebugMode = false;
  QString LogFolder;  // ends with '/'
  QString LogFile;    // full path of "HHDebug.txt"
  QString EngineVersion;
};

inline constexpr char kDebugMarkerName[] = "debug.debug";
inline constexpr char kLogFileName[] = "HHDebug.txt";
inline constexpr char kWriteProbeName[] = "$_Temp_$.$$$";

// Starts the kit for the running program: its folder and its command line. Needs the
// application object (for the program's path and the plugin folders) but no window.
void HelpKitStart();
// The same with a chosen program folder and command line, so tests can run it anywhere.
void HelpKitStart(const HelpKitOptions& options);
// Closes every help window and forgets the state; the next start begins afresh.
void HelpKitEnd();

const HelpKitState& HelpKit();
// Whether the help engine and its database driver are usable. Loading the driver is a
// library load of its own that nothing before the first frame needs: it is tried at the first
// question (at start-up only in debug mode, whose log names the answer) and remembered until
// the kit ends.
bool HelpInstalled();

// Whether the command line or the program folder asks for the debug log.
bool DebugRequested(const QString& programFolder, const QStringList& arguments);
// The program folder when a file can be created there, else the user's temporary folder.
QString ChooseLogFolder(const QString& programFolder);

// One line of the debug log, led by the time of day; nothing outside debug mode.
void HHDebug(const QString& text);

// Closes every help window (each goes at once), then yields the processor once.
void HHCloseAll();

// The message of a help engine that cannot be used, and the box that shows it.
inline constexpr char kHelpNotInstalledText[] = "MS Html Help is not installed on this PC.";
void ShowHelpNotInstalled();
