#pragma once

#include <string>

// Which of Qt's window-system platforms the game asks for when the player named none.
//
// On a Wayland session the game goes through the session's X server (XWayland) where there is
// one: there it keeps its stored place, the desktop draws its title bar, its dialogs sit where
// the game puts them and its opening flourish shows. Wayland itself stays the fallback, and a
// player who prefers it asks for it with QT_QPA_PLATFORM.

// The platform list for QT_QPA_PLATFORM, from the values of QT_QPA_PLATFORM, WAYLAND_DISPLAY
// and DISPLAY (null where unset); empty to leave Qt's own choice.
std::string DefaultPlatform(const char* requested, const char* waylandDisplay,
                            const char* x11Display);

// Sets QT_QPA_PLATFORM from the environment as above; before the application object exists.
void ChooseDefaultPlatform();
