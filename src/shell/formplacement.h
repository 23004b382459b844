#pragma once

#include <QRect>
#include <QWidget>

#include "shell/placement.h"
#include "shell/settingsstore.h"

// Keeps the main window's place and size between runs under "MainForm", as the outer window
// rectangle in its normal (restored) state.
class FormPlacement {
 public:
  FormPlacement(SettingsStore& store, QSize designedClientSize);

  // Before the window is first shown: the stored rectangle kept inside the desktop (the union of
  // all screens), or the designed size centred on the primary screen; never below 640 x 480.
  void Restore(QWidget& window);
  // Once the window manager has framed the window: makes the outer rectangle what Restore
  // meant, now that the frame's size is known.
  void AdjustForFrame(QWidget& window);
  // When the window is destroyed: the outer normal rectangle, also when maximised or
  // minimised; and the two values older versions left behind are removed.
  void Save(const QWidget& window);

  // The outer rectangle of the window in its normal state, in screen pixels.
  static QRect OuterNormalRect(const QWidget& window);
  static PlacementRect DesktopRect();
  static PlacementRect PrimaryScreenRect();

 private:
  SettingsStore& store_;
  QSize designedClientSize_;
  QRect restoredOuter_;
  bool adjusted_ = false;
};
