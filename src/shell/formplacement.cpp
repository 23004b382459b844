#include "shell/formplacement.h"

#include "shell/settingskeys.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {
// Stored as the window system reports a window's show state: normal, minimised, maximised.
constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;

PixelRect FromQRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

QRect ToQRect(const PixelRect& rect) {
  return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

// Frame thickness around the client area; zero until a window manager has framed the window,
// and always zero without one.
QMargins FrameMargins(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                  outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

bool NormalState(const QWidget& window) {
  return !(window.windowState() &
           (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

// A position given to a window that is not made yet is the position of its frame's corner: the
// window manager then frames the window there, whatever the frame's size.
void MoveFrameTo(QWidget& window, QPoint corner) {
  QWindow* handle = window.windowHandle();
  if (handle != nullptr && window.testAttribute(Qt::WA_WState_Created)) {
    handle->setFramePosition(corner);
  } else {
    window.move(corner);
  }
}
}  // namespace

FormPlacement::FormPlacement(SettingsStore& store, QSize designedClientSize)
    : store_(store), designedClientSize_(designedClientSize) {}

PixelRect FormPlacement::DesktopRect() {
  QRect desktop;
  for (const QScreen* screen : QGuiApplication::screens()) desktop |= screen->geometry();
  return FromQRect(desktop);
}

PixelRect FormPlacement::PrimaryScreenRect() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return FromQRect(screen ? screen->geometry() : QRect(0, 0, 1024, 768));
}

void FormPlacement::NoteFrame(const QWidget& window, const QMargins& frame) {
  if (!frame.isNull() && NormalState(window)) normalFrame_ = frame;
}

QRect FormPlacement::Target(const QWidget& window, const QMargins& frame) const {
  const QSize designedOuter = designedClientSize_.grownBy(frame);
  // The minimum counts the window's frame. Where the window system draws none (no window
  // manager), the designed client area is accepted as it is, as the window's own minimum does.
  const QSize minimum(std::min(kMinimumWindowWidth, designedOuter.width()),
                      std::min(kMinimumWindowHeight, designedOuter.height()));
  return ToQRect(RestoredPlacement(storedText_, DesktopRect(), PrimaryScreenRect(),
                                   designedOuter.width(), designedOuter.height(),
                                   NormalState(window), minimum.width(), minimum.height()));
}

void FormPlacement::Restore(QWidget& window) {
  storedText_ = store_.ReadString(kCommonSection, kPlacementKey, "");
  const QMargins frame = FrameMargins(window);
  NoteFrame(window, frame);
  const QRect outer = Target(window, frame);
  waitingForFrame_ = frame.isNull();
  if (!waitingForFrame_) {
    window.setGeometry(outer.marginsRemoved(frame));
    return;
  }
  // Until the frame is known the window takes the whole outer size; AdjustForFrame takes the
  // frame off again.
  window.resize(outer.size());
  MoveFrameTo(window, outer.topLeft());
}

bool FormPlacement::AdjustForFrame(QWidget& window) {
  const QMargins frame = FrameMargins(window);
  NoteFrame(window, frame);
  if (!waitingForFrame_) return false;
  if (frame.isNull()) return true;
  waitingForFrame_ = false;
  // A window the player has maximised meanwhile keeps its state; its normal rectangle is
  // whatever the window system remembered.
  if (!NormalState(window)) return false;
  window.setGeometry(Target(window, frame).marginsRemoved(frame));
  return false;
}

QRect FormPlacement::OuterNormalRect(const QWidget& window) const {
  QMargins frame = FrameMargins(window);
  // A maximised window may wear a thinner frame, or none, than in its normal state.
  if (!NormalState(window) || frame.isNull()) frame = normalFrame_;
  return window.normalGeometry().marginsAdded(frame);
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
  store_.DeleteValue(kCommonSection, kOldColorKey);
  store_.DeleteValue(kCommonSection, kOldFontKey);
}
