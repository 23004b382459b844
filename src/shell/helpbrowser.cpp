#include "shell/helpbrowser.h"

#include "shell/pictures.h"

#include <QDesktopServices>
#include <QHelpEngineCore>
#include <QImage>
#include <QTextDocument>

namespace {
constexpr char kHelpScheme[] = "qthelp";
constexpr qreal kFineRatio = 2;

// "de/spiel.png" has its twice-as-fine copy in "de/spiel@2x.png".
QUrl FineCopy(QUrl url) {
  QString path = url.path();
  const qsizetype dot = path.lastIndexOf('.');
  if (dot <= path.lastIndexOf('/')) return {};
  path.insert(dot, QStringLiteral("@2x"));
  url.setPath(path);
  return url;
}
}  // namespace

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
    if (type == QTextDocument::ImageResource) {
      QImage picture = Picture(file, devicePixelRatioF());
      if (!picture.isNull()) return picture;
    }
    const QByteArray data = engine_->fileData(file);
    if (data.isEmpty()) return {};
    return data;
  }
  // Nothing from outside the help file: no local files, no network.
  return {};
}

QImage HelpBrowser::Picture(const QUrl& file, qreal ratio) const {
  if (engine_ == nullptr || ratio <= 1) return {};
  const QUrl fineFile = FineCopy(file);
  if (fineFile.isEmpty()) return {};
  QImage fine = QImage::fromData(engine_->fileData(fineFile));
  if (fine.isNull()) return {};
  // Laid out at the plain picture's size; drawn from the finer one, brought once to exactly
  // the screen's ratio so that painting copies pixels rather than stretching them.
  fine.setDevicePixelRatio(kFineRatio);
  return Fitted(fine, ratio);
}
