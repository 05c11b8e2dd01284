#pragma once
// The forms kaldo-view turns a display file into.

#include <string>
#include <vector>

#include "view/display_codes.h"

namespace kaldo {

// ANSI colours with each byte drawn as its code page 437 glyph in UTF-8.
std::string RenderForTerminal(const std::vector<DisplayPiece>& pieces);
// An .ANS file: the code page 437 bytes themselves with ANSI colours.
std::string RenderAnsiFile(const std::vector<DisplayPiece>& pieces);
// Plain UTF-8 text, every code removed.
std::string RenderPlainText(const std::vector<DisplayPiece>& pieces);
// One standalone HTML page: a fixed-width grid in the 16 PC colours.
std::string RenderHtmlPage(const std::vector<DisplayPiece>& pieces, const std::string& title);

}  // namespace kaldo
