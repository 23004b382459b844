#include "shell/infodlg.h"

#include "shell/dialogparts.h"
#include "shell/language.h"
#include "view/picturepanel.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>

#include <array>

namespace {
constexpr int kTextHeight = 16;
constexpr int kLineStep = 24;
constexpr int kTextLeft = 24;
constexpr int kLinkLeft = 124;
constexpr int kFirstLine = 28;

// The maker's postal address as it is printed on the contact page.
constexpr std::array kAddress{"Bluvane", "Am Beispielhof 7", "99999 Musterstadt", "Germany"};

QString LinkText(const QUrl& url, const QString& shown) {
  return QStringLiteral("<a href=\"%1\" style=\"color:#ffff00; text-decoration:underline\">%2</a>")
      .arg(url.toString(QUrl::FullyEncoded), shown.toHtmlEscaped());
}
}  // namespace

TInfoDlg::TInfoDlg(QWidget* mainWindow, std::function<int()> tongue, UrlOpener openUrl)
    : DialogFrame(mainWindow, std::move(tongue), QRect(12, 84, 53, 316), 32),
      openUrl_(std::move(openUrl)) {
  setObjectName(QStringLiteral("InfoDlg"));
  if (!openUrl_) openUrl_ = [](const QUrl& url) { QDesktopServices::openUrl(url); };

  Contact = MakeDialogPanel(Background, QRect(105, 12, 381, 333), DlgsPicture::kPanel, 2, 3, 2);
  Contact->setObjectName(QStringLiteral("Contact"));
  int y = kFirstLine;
  for (const char* line : kAddress) {
    MakeDialogLabel(Contact, QRect(kTextLeft, y, 340, kLineStep), kTextHeight, false, Qt::white)
        ->setText(QString::fromUtf8(line));
    y += kLineStep;
  }
  y += kLineStep;

  const auto makeLink = [&](const char* caption, const QUrl& url, const QString& shown) {
    MakeDialogLabel(Contact, QRect(kTextLeft, y, kLinkLeft - kTextLeft, kLineStep), kTextHeight,
                    false, Qt::white)
        ->setText(QString::fromLatin1(caption));
    QLabel* link = MakeDialogLabel(Contact, QRect(kLinkLeft, y, 240, kLineStep), kTextHeight, false,
                                   Qt::yellow);
    link->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    links_.push_back({link, LinkText(url, shown)});
    connect(link, &QLabel::linkActivated, this,
            [this](const QString& address) { openUrl_(QUrl(address)); });
    y += kLineStep;
    return link;
  };
  MailLink = makeLink("E-Mail:", MailAddress(), MailAddress().path());
  MailLink->setObjectName(QStringLiteral("MailLink"));
  HomeLink = makeLink("Homepage:", HomePage(), HomePage().host());
  HomeLink->setObjectName(QStringLiteral("HomeLink"));
  SetFrameTexts();
}

QUrl TInfoDlg::MailAddress() { return QUrl(QStringLiteral("mailto:tessary@example.org")); }

QUrl TInfoDlg::HomePage() { return QUrl(QStringLiteral("https://www.example.org/")); }

void TInfoDlg::ShowModal() {
  SetFrameTexts();
  exec();
}

void TInfoDlg::keyPressEvent(QKeyEvent* event) { FormKeyPress(event); }

void TInfoDlg::showEvent(QShowEvent* event) {
  // A link's text is a small document of its own, laid out with its font as soon as it is set:
  // work for when the page is first seen, not for every start of the game.
  for (const auto& [label, text] : links_) label->setText(text);
  links_.clear();
  DialogFrame::showEvent(event);
}

void TInfoDlg::FormKeyPress(QKeyEvent* event) {
  const QString typed = event->text();
  if (typed.size() == 1 && IsYesKey(typed.at(0).unicode())) return exitClick();
  // Return, keypad Enter and Escape close it as they close the options; other keys do nothing.
  DialogFrame::keyPressEvent(event);
}
