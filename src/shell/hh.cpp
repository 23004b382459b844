/*
 * Routes the application's help requests to the newest live THookHelpSystem, which opens the
 * topics of its help file through HelpWindow. Hooks form a chain through previous_, headed by the
 * file-wide current pointer. Creating a hook pushes it onto the chain; releasing one closes all
 * help windows and unlinks it. Every request is written to the debug log before it is handled.
 */
#include "shell/hh.h"

#include "game/tongue.h"
#include "shell/hh_funcs.h"
#include "shell/helpwindow.h"

#include <array>
#include <utility>

namespace {

// Head of the chain of hooks; null while no hook lives.
THookHelpSystem* current = nullptr;

constexpr std::array<std::pair<HelpCommand, const char*>, 7> kCommandNames{{
    {HelpCommand::Context, "Context"},
    {HelpCommand::ContextPopup, "ContextPopup"},
    {HelpCommand::SetPopupPos, "SetPopupPos"},
    {HelpCommand::Contents, "Contents"},
    {HelpCommand::Index, "Index"},
    {HelpCommand::Keyword, "Keyword"},
    {HelpCommand::Quit, "Quit"},
}};

QString CommandName(HelpCommand command) {
  for (const auto& [kind, name] : kCommandNames)
    if (kind == command) return QString::fromLatin1(name);
  // A command missing from the table is logged as "?".
  return QStringLiteral("?");
}

}  // namespace

int RulesContext(int tongue) {
  return IsGerman(tongue) ? kGermanRulesContext : kEnglishRulesContext;
}

THookHelpSystem::THookHelpSystem(const QString& helpFile)
    : helpFile_(helpFile), previous_(current) {
  current = this;
  HHDebug("Help hook created for " + helpFile_);
}

THookHelpSystem::~THookHelpSystem() {
  HHDebug("Help hook released");
  HHCloseAll();
  // Hooks are released in the reverse order of their creation; one released out of turn must
  // not leave a dangling handler behind.
  if (current == this) {
    current = previous_;
  } else {
    // For example, with C made after B and B after A, releasing B finds C, whose previous_ is B,
    // and points it at A.
    for (THookHelpSystem* hook = current; hook != nullptr; hook = hook->previous_)
      if (hook->previous_ == this) hook->previous_ = previous_;
  }
}

THookHelpSystem* THookHelpSystem::Current() { return current; }

bool THookHelpSystem::HandleRequest(HelpCommand command, qint64 data) {
  HHDebug("Help request " + CommandName(command) + " " + QString::number(data));
  switch (command) {
    case HelpCommand::Context:
    case HelpCommand::ContextPopup:
      ShowTopic(static_cast<int>(data));
      // True even where help is not installed, since ShowTopic's result is ignored; a pop-up topic
      // opens in the same help window.
      return true;
    case HelpCommand::SetPopupPos:
      // x is the low 16 bits and y the next 16, each read as signed: data 0x0005FFFE gives x -2
      // and y 5.
      popupPosition_ =
          QPoint(static_cast<qint16>(data & 0xFFFF), static_cast<qint16>((data >> 16) & 0xFFFF));
      return true;
    default:
      HHDebug("  passed on");
      // Other commands return false, so ApplicationHelpCommand reports them as unhandled.
      return false;
  }
}

bool THookHelpSystem::ShowTopic(int context) {
  if (!HelpInstalled()) {
    ShowHelpNotInstalled();
    return false;
  }
  HelpWindow* window = HelpWindow::ShowContext(helpFile_, context);
  HHDebug("  topic " + QString::number(context) + " of " + helpFile_ + ": " +
          (window->TopicShown() ? "shown" : "not shown: " + window->Problem()));
  return true;
}

bool ApplicationHelpCommand(HelpCommand command, qint64 data) {
  if (current != nullptr) return current->HandleRequest(command, data);
  return false;
}
