#pragma once

#include <string>

// The tile picture as SVG text: 10 x 10 tiles of 100 units each on black, tile k at column
// k mod 10, row k div 10. Plain text so that every run writes the same bytes.
std::string TileSheetSvg();

// The program's icon as SVG text, 256 units square.
std::string IconSvg();
