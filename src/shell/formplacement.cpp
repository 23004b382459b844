#include "shell/formplacement.h"

#include "shell/settingskeys.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {
// Stored as the window system reports a window's show state: normal, minimised, maximised.
constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;
// How often and for how long to look for the frame once the window is on the screen.
constexpr int kFramePollMs = 20;
constexpr int kFramePollLimitMs = 3000;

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

FormPlacement::FormPlacement(QWidget& window, SettingsStore& store, QSize designedClientSize,
                             bool positionsKnown)
    : window_(window),
      store_(store),
      designedClientSize_(designedClientSize),
      positionsKnown_(positionsKnown) {
  framePoll_.setInterval(kFramePollMs);
  connect(&framePoll_, &QTimer::timeout, this, &FormPlacement::PollFrame);
  KeepOuterMinimum();
  window_.installEventFilter(this);
}

PixelRect FormPlacement::DesktopRect() {
  QRect desktop;
  for (const QScreen* screen : QGuiApplication::screens()) desktop |= screen->geometry();
  return FromQRect(desktop);
}

PixelRect FormPlacement::PrimaryScreenRect() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return FromQRect(screen ? screen->geometry() : QRect(0, 0, 1024, 768));
}

bool FormPlacement::PlatformKnowsPositions() {
  // Wayland leaves windows' places to the compositor and tells a window nothing of its own.
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void FormPlacement::NoteFrame(const QMargins& frame) {
  if (!frame.isNull() && NormalState(window_)) normalFrame_ = frame;
}

QRect FormPlacement::Target(const QMargins& frame) const {
  const QSize designedOuter = designedClientSize_.grownBy(frame);
  // The minimum counts the window's frame. Where the window system draws none (no window
  // manager), the designed client area is accepted as it is, as the window's own minimum does.
  const QSize minimum(std::min(kMinimumWindowWidth, designedOuter.width()),
                      std::min(kMinimumWindowHeight, designedOuter.height()));
  return ToQRect(RestoredPlacement(storedText_, DesktopRect(), PrimaryScreenRect(),
                                   designedOuter.width(), designedOuter.height(),
                                   NormalState(window_), minimum.width(), minimum.height()));
}

void FormPlacement::Restore() {
  storedText_ = store_.ReadString(kCommonSection, kPlacementKey, "");
  const QMargins frame = FrameMargins(window_);
  NoteFrame(frame);
  const QRect outer = Target(frame);
  waitingForFrame_ = frame.isNull();
  if (!waitingForFrame_) {
    window_.setGeometry(outer.marginsRemoved(frame));
    return;
  }
  // Until the frame is known the window takes the whole outer size; AdjustForFrame takes the
  // frame off again.
  window_.resize(outer.size());
  MoveFrameTo(window_, outer.topLeft());
}

void FormPlacement::AdjustForFrame() {
  const QMargins frame = FrameMargins(window_);
  NoteFrame(frame);
  if (!waitingForFrame_ || frame.isNull()) return;
  waitingForFrame_ = false;
  // A window the player has maximised meanwhile keeps its state; its normal rectangle is
  // whatever the window system remembered.
  if (!NormalState(window_)) return;
  window_.setGeometry(Target(frame).marginsRemoved(frame));
}

void FormPlacement::KeepOuterMinimum() {
  // The designed client area must always fit, also where the frame is thinner than designed.
  const QSize margins = window_.frameGeometry().size() - window_.size();
  const QSize minimum(
      std::min(kMinimumWindowWidth - margins.width(), designedClientSize_.width()),
      std::min(kMinimumWindowHeight - margins.height(), designedClientSize_.height()));
  const QSize bounded = minimum.expandedTo(QSize(0, 0));
  if (window_.minimumSize() != bounded) window_.setMinimumSize(bounded);
}

void FormPlacement::PollFrame() {
  AdjustForFrame();
  if (!waitingForFrame_ || framePollClock_.elapsed() >= kFramePollLimitMs) framePoll_.stop();
}

bool FormPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    switch (event->type()) {
      case QEvent::Show:
        // The window is made by now; the moment it is first on the screen is its handle's.
        if (QWindow* handle = window_.windowHandle()) handle->installEventFilter(this);
        [[fallthrough]];
      case QEvent::Move:
      case QEvent::Resize:
        KeepOuterMinimum();
        AdjustForFrame();
        break;
      default:
        break;
    }
  } else if (event->type() == QEvent::Expose && waitingForFrame_ && !framePollClock_.isValid()) {
    // The frame comes from the window manager some time after the window is mapped, and the
    // first start's language question may keep it from being mapped for long. So look for a
    // while from the moment it is on the screen; without a window manager the frame never
    // comes, and the window is already right.
    framePollClock_.start();
    framePoll_.start();
  }
  return QObject::eventFilter(watched, event);
}

QRect FormPlacement::OuterNormalRect() const {
  QMargins frame = FrameMargins(window_);
  // A maximised window may wear a thinner frame, or none, than in its normal state.
  if (!NormalState(window_) || frame.isNull()) frame = normalFrame_;
  return window_.normalGeometry().marginsAdded(frame);
}

void FormPlacement::Save() {
  StoredPlacement placement;
  const Qt::WindowStates state = window_.windowState();
  placement.ShowCommand = (state & Qt::WindowMinimized)   ? kShowMinimized
                          : (state & Qt::WindowMaximized) ? kShowMaximized
                                                          : kShowNormal;
  const QRect outer = OuterNormalRect();
  placement.Normal = positionsKnown_
                         ? FromQRect(outer)
                         : WithStoredPosition(store_.ReadString(kCommonSection, kPlacementKey, ""),
                                              outer.width(), outer.height(), PrimaryScreenRect());
  SettingsStore::Batch save(store_);
  store_.WriteString(kCommonSection, kPlacementKey, FormatPlacementText(placement));
  store_.DeleteValue(kCommonSection, kOldColorKey);
  store_.DeleteValue(kCommonSection, kOldFontKey);
}
