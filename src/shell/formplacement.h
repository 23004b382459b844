#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <string>

#include "shell/placement.h"
#include "shell/settingsstore.h"

// Keeps the main window's place and size between runs under "MainForm", as the outer window
// rectangle in its normal (restored) state, and holds the window to its minimum size.
//
// The outer rectangle includes the window manager's frame, which is known only after the
// window is on the screen. So Restore places the frame's corner (a position given before the
// window is made is taken as the frame's), and once the frame is known the window is sized so
// that the frame's outer edges are where they were stored. Without a window manager there is no
// frame and the outer rectangle is the window itself. The placement watches the window for
// this on its own: its shows, moves and resizes, and for a while after it is first on the
// screen, since not every window manager tells of the frame with an event.
//
// Some platforms (Wayland) place windows themselves and never tell a window where it is. There
// the stored position is left as it was and only the size is written, so a placement from a
// desktop that knows positions survives any number of runs on one that does not.
class FormPlacement : public QObject {
 public:
  // `positionsKnown`: whether the platform reports and honours window positions.
  FormPlacement(QWidget& window, SettingsStore& store, QSize designedClientSize,
                bool positionsKnown = PlatformKnowsPositions());

  // Before the window is first shown: the stored rectangle kept inside the desktop (the union of
  // all screens), or the designed size centred on the primary screen; never below 640 x 480.
  void Restore();
  // When the window is destroyed: the outer normal rectangle, also when maximised or
  // minimised; and the two values older versions left behind are removed.
  void Save();

  // The outer rectangle of the window in its normal state, in screen pixels.
  QRect OuterNormalRect() const;
  // Whether it still waits for the window manager's frame.
  bool WaitingForFrame() const { return waitingForFrame_; }
  static PixelRect DesktopRect();
  static PixelRect PrimaryScreenRect();
  static bool PlatformKnowsPositions();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Where Restore puts the outer rectangle for a window with this frame.
  QRect Target(const QMargins& frame) const;
  // Keeps the frame for OuterNormalRect when the window wears its normal one.
  void NoteFrame(const QMargins& frame);
  // The first time a frame is known it puts the outer rectangle where Restore meant it.
  void AdjustForFrame();
  // The minimum is for the outer window, so it follows the frame.
  void KeepOuterMinimum();
  void PollFrame();

  QWidget& window_;
  SettingsStore& store_;
  QSize designedClientSize_;
  bool positionsKnown_;
  std::string storedText_;
  bool waitingForFrame_ = false;
  // The frame as last seen in the normal state; a maximised window may wear a thinner one.
  QMargins normalFrame_;
  QTimer framePoll_;
  QElapsedTimer framePollClock_;
};
