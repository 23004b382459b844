#pragma once

// Lets the windows follow the desktop's scale: on X11 the dots per inch in the X resources
// (Xft.dpi 96 is 1, 120 is 1.25, 144 is 1.5, 192 is 2), on Wayland the output's scale. The
// game's sizes stay its own pixels; the ratio only says how many device pixels each one gets.
// A scale the player sets for Qt (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS) takes the desktop's
// place on X11 rather than multiplying it. Must run before the application object exists.
void FollowDesktopScale();
