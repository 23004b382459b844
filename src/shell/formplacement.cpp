#include "shell/formplacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {
constexpr const char* kPlacementKey = "MainForm";
// Stored as the window system reports a window's show state: normal, minimised, maximised.
constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;

PlacementRect FromQRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

QRect ToQRect(const PlacementRect& rect) {
  return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

// Frame thickness around the client area; zero until a window manager has framed the window.
QMargins FrameMargins(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                  outer.right() - inner.right(), outer.bottom() - inner.bottom());
}
}  // namespace

FormPlacement::FormPlacement(SettingsStore& store, QSize designedClientSize)
    : store_(store), designedClientSize_(designedClientSize) {}

PlacementRect FormPlacement::DesktopRect() {
  QRect desktop;
  for (const QScreen* screen : QGuiApplication::screens()) desktop |= screen->geometry();
  return FromQRect(desktop);
}

PlacementRect FormPlacement::PrimaryScreenRect() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return FromQRect(screen ? screen->geometry() : QRect(0, 0, 1024, 768));
}

void FormPlacement::Restore(QWidget& window) {
  const std::string text = store_.ReadString(kCommonSection, kPlacementKey, "");
  const QMargins frame = FrameMargins(window);
  const QSize designedOuter = designedClientSize_.grownBy(frame);
  const bool normalState =
      !(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
  // The minimum counts the window's frame. Where the window system draws none (no window
  // manager), the designed client area is accepted as it is, as the window's own minimum does.
  const QSize minimum(std::min(kMinimumWindowWidth, designedOuter.width()),
                      std::min(kMinimumWindowHeight, designedOuter.height()));
  restoredOuter_ = ToQRect(RestoredPlacement(text, DesktopRect(), PrimaryScreenRect(),
                                             designedOuter.width(), designedOuter.height(),
                                             normalState, minimum.width(), minimum.height()));
  adjusted_ = false;
  // Before the first showing the frame is usually unknown (zero); AdjustForFrame corrects it.
  window.setGeometry(restoredOuter_.marginsRemoved(frame));
}

void FormPlacement::AdjustForFrame(QWidget& window) {
  if (adjusted_ || restoredOuter_.isNull()) return;
  const QMargins frame = FrameMargins(window);
  if (frame.isNull()) return;
  adjusted_ = true;
  if (window.windowState() != Qt::WindowNoState) return;
  window.setGeometry(restoredOuter_.marginsRemoved(frame));
}

QRect FormPlacement::OuterNormalRect(const QWidget& window) {
  return window.normalGeometry().marginsAdded(FrameMargins(window));
}

void FormPlacement::Save(const QWidget& window) {
  StoredPlacement placement;
  const Qt::WindowStates state = window.windowState();
  placement.ShowCommand = (state & Qt::WindowMinimized)   ? kShowMinimized
                          : (state & Qt::WindowMaximized) ? kShowMaximized
                                                          : kShowNormal;
  placement.Normal = FromQRect(OuterNormalRect(window));
  SettingsStore::Batch save(store_);
  store_.WriteString(kCommonSection, kPlacementKey, FormatPlacementText(placement));
  store_.DeleteValue(kCommonSection, "MainFormColor");
  store_.DeleteValue(kCommonSection, "MainFormFont");
}
