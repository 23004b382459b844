#include "shell/desktopplatform.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopPlatform, PrefersTheSessionsXServerOnlyWhereThePlayerChoseNothing) {
  struct Case {
    const char* requested;
    const char* waylandDisplay;
    const char* x11Display;
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, "wayland-0", ":0", "xcb;wayland"},
      // The player's own choice stands, whichever it is.
      {"wayland", "wayland-0", ":0", ""},
      {"xcb", "wayland-0", ":0", ""},
      // An empty value is no choice.
      {"", "wayland-0", ":0", "xcb;wayland"},
      // No X server beside the compositor: Wayland it is.
      {nullptr, "wayland-0", nullptr, ""},
      {nullptr, "wayland-0", "", ""},
      // A plain X11 desktop.
      {nullptr, nullptr, ":0", ""},
      {nullptr, "", ":0", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DefaultPlatform(c.requested, c.waylandDisplay, c.x11Display), c.expected)
        << (c.requested ? c.requested : "(unset)") << " / "
        << (c.waylandDisplay ? c.waylandDisplay : "(unset)") << " / "
        << (c.x11Display ? c.x11Display : "(unset)");
  }
}

}  // namespace
