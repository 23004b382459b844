#pragma once

// Runs every test of the process inside a QApplication that never touches the player's real
// settings (a private, temporary config folder) and never makes a sound unless a test asks for
// an audio driver itself. The window-system platform is whatever the caller set before.
int RunQtTests(int argc, char** argv);
