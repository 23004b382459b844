#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

// A text browser that reads its pages, pictures and style sheets out of a compiled help file.
class HelpBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpBrowser(QWidget* parent = nullptr);
  void SetEngine(const QHelpEngineCore* engine) { engine_ = engine; }

  QVariant loadResource(int type, const QUrl& name) override;

 private:
  void FollowLink(const QUrl& link);

  const QHelpEngineCore* engine_ = nullptr;
};
