#pragma once

// The look of every hint (tooltip) in the program: Arial 13 pixels in the system's tooltip
// colours, in a window with rounded corners and no shadow.
void InstallHintStyle();
