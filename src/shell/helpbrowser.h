#pragma once

#include <QImage>
#include <QTextBrowser>

class QHelpEngineCore;

// A text browser that reads its pages, pictures and style sheets out of a compiled help file.
class HelpBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpBrowser(QWidget* parent = nullptr);
  void SetEngine(const QHelpEngineCore* engine) { engine_ = engine; }

  QVariant loadResource(int type, const QUrl& name) override;
  // A picture of the help file for a screen of `ratio` device pixels per pixel: above 1 its
  // twice-as-fine copy (name@2x.png), at the picture's own size and exactly that ratio; null
  // where there is no such copy, and the plain picture serves.
  QImage Picture(const QUrl& file, qreal ratio) const;

 private:
  void FollowLink(const QUrl& link);

  const QHelpEngineCore* engine_ = nullptr;
};
