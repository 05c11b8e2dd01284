/*
 * Scans the bytes once from left to right, carrying the current attribute along, and emits pieces
 * in the order they appear. A colour code yields no piece of its own; it only changes the
 * attribute given to later ones.
 */
#include "view/display_codes.h"

namespace kaldo {

namespace {

// Small letters are refused, so "@1f@" stays text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AddText(std::vector<DisplayPiece>& pieces, char c, std::uint8_t attribute) {
  // A run goes on while kind and colour stay the same, so repeating the current colour code does
  // not split it.
  if (pieces.empty() || pieces.back().kind != DisplayPiece::Kind::Text || pieces.back().attribute != attribute) {
    pieces.push_back({DisplayPiece::Kind::Text, "", attribute});
  }
  pieces.back().text += c;
}

}  // namespace

std::vector<DisplayPiece> ParseDisplayCodes(const std::string& bytes) {
  std::vector<DisplayPiece> pieces;
  std::uint8_t attribute = 0x07;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '@' && bytes.compare(i, 5, "@CLS@") == 0) {
      pieces.push_back({DisplayPiece::Kind::ClearScreen, "", attribute});
      // The loop's own ++i steps over the fifth byte.
      i += 4;
    } else if (c == '@' && i + 3 < bytes.size() && HexDigit(bytes[i + 1]) >= 0 && HexDigit(bytes[i + 2]) >= 0 &&
               bytes[i + 3] == '@') {
      // "@1F@" gives 1 * 16 + 15 = 0x1F.
      attribute = static_cast<std::uint8_t>(HexDigit(bytes[i + 1]) * 16 + HexDigit(bytes[i + 2]));
      i += 3;
    } else if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      pieces.push_back({DisplayPiece::Kind::LineEnd, "", attribute});
      ++i;
    } else if (c == '\n') {
      pieces.push_back({DisplayPiece::Kind::LineEnd, "", attribute});
    } else {
      // A CR without LF also lands here and stays in the text.
      AddText(pieces, c, attribute);
    }
  }
  return pieces;
}

PcColours ColoursOf(std::uint8_t attribute) {
  // 0x9E gives foreground 14, background 1 and blink.
  return {attribute & 0x0F, (attribute >> 4) & 0x07, (attribute & 0x80) != 0};
}

}  // namespace kaldo
