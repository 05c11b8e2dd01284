#pragma once
// The host's display-code dialect: "@" + background digit + foreground digit
// + "@" sets the colour of what follows, "@CLS@" clears the screen. Anything
// else, however much it looks like a code, is text.

#include <cstdint>
#include <string>
#include <vector>

namespace kaldo {

struct DisplayPiece {
  enum class Kind { Text, LineEnd, ClearScreen } kind = Kind::Text;
  std::string text;             // code page 437 bytes, for Text
  std::uint8_t attribute = 0x07;
};

// Splits a display file into text runs (each with its attribute), line ends
// (CR LF, or LF alone) and clear-screen codes. Colour starts as 0x07.
std::vector<DisplayPiece> ParseDisplayCodes(const std::string& bytes);

// A colour code's attribute as the PC shows it: foreground 8 to 15 bright,
// background 8 to 15 blinking on its dark colour.
struct PcColours {
  int foreground;  // 0 to 15
  int background;  // 0 to 7
  bool blink;
};
PcColours ColoursOf(std::uint8_t attribute);

}  // namespace kaldo
