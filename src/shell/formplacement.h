#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>

#include <string>

#include "shell/placement.h"
#include "shell/settingsstore.h"

// Keeps the main window's place and size between runs under "MainForm", as the outer window
// rectangle in its normal (restored) state.
//
// The outer rectangle includes the window manager's frame, which is known only after the
// window is on the screen. So Restore places the frame's corner (a position given before the
// window is made is taken as the frame's), and once the frame is known AdjustForFrame sizes the
// window so that the frame's outer edges are where they were stored. Without a window manager
// there is no frame and the outer rectangle is the window itself.
class FormPlacement {
 public:
  FormPlacement(SettingsStore& store, QSize designedClientSize);

  // Before the window is first shown: the stored rectangle kept inside the desktop (the union of
  // all screens), or the designed size centred on the primary screen; never below 640 x 480.
  void Restore(QWidget& window);
  // Called whenever the window may have learnt its frame (shown, moved, resized, and a while
  // after showing). The first time a frame is known it puts the outer rectangle where Restore
  // meant it; answers whether it still waits for a frame.
  bool AdjustForFrame(QWidget& window);
  // When the window is destroyed: the outer normal rectangle, also when maximised or
  // minimised; and the two values older versions left behind are removed.
  void Save(const QWidget& window);

  // The outer rectangle of the window in its normal state, in screen pixels.
  QRect OuterNormalRect(const QWidget& window) const;
  static PixelRect DesktopRect();
  static PixelRect PrimaryScreenRect();

 private:
  // Where Restore puts the outer rectangle for a window with this frame.
  QRect Target(const QWidget& window, const QMargins& frame) const;
  // Keeps the frame for OuterNormalRect when the window wears its normal one.
  void NoteFrame(const QWidget& window, const QMargins& frame);

  SettingsStore& store_;
  QSize designedClientSize_;
  std::string storedText_;
  bool waitingForFrame_ = false;
  // The frame as last seen in the normal state; a maximised window may wear a thinner one.
  QMargins normalFrame_;
};
