#include "shell/helpbrowser.h"

#include <QDesktopServices>
#include <QHelpEngineCore>

namespace {
constexpr char kHelpScheme[] = "qthelp";
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
  // Pages inside the help file are followed here; everything else belongs to the desktop.
  setOpenLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::FollowLink);
}

void HelpBrowser::FollowLink(const QUrl& link) {
  const QUrl target = source().resolved(link);
  if (target.scheme() == QLatin1String(kHelpScheme)) {
    setSource(target);
  } else if (!target.isLocalFile()) {
    QDesktopServices::openUrl(target);
  }
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  const QUrl target = name.isRelative() ? source().resolved(name) : name;
  if (target.scheme() == QLatin1String(kHelpScheme)) {
    if (engine_ == nullptr) return {};
    QUrl file = target;
    file.setFragment({});
    const QByteArray data = engine_->fileData(file);
    if (data.isEmpty()) return {};
    return data;
  }
  // Nothing from outside the help file: no local files, no network.
  (void)type;
  return {};
}
