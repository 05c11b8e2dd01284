#pragma once
// Draws the screen model on an ANSI terminal: cursor moves, 16-colour
// attributes (blink for bit 7) and each byte as its code page 437 glyph.

#include <cstdint>
#include <string>

#include "platform/screen_cells.h"

namespace kaldo {

// The SGR sequence of a PC attribute, for example "\x1b[0;97;44m" for 0x1F.
std::string AttributeSgr(std::uint8_t attribute);

// The bytes that turn a terminal showing `previous` (nullptr: unknown) into
// `current`, drawing only the cells inside rows x columns and never writing
// in the terminal's last cell, so it cannot scroll.
std::string RenderScreen(const ScreenCells* previous, const ScreenCells& current, int rows, int columns);

}  // namespace kaldo
