#include "shell/desktopplatform.h"

#include <cstdlib>

namespace {
bool Given(const char* value) { return value != nullptr && *value != '\0'; }
}  // namespace

std::string DefaultPlatform(const char* requested, const char* waylandDisplay,
                            const char* x11Display) {
  if (Given(requested) || !Given(waylandDisplay) || !Given(x11Display)) return {};
  // Should the X server not answer after all, Qt goes on to the next in the list.
  return "xcb;wayland";
}

void ChooseDefaultPlatform() {
  const std::string platform = DefaultPlatform(
      std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"));
  if (!platform.empty()) setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}
