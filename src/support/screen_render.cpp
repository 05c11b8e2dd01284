/*
 * Builds the ANSI bytes that bring a terminal up to date with a screen model. RenderScreen walks
 * the cells row by row, passes over those that match the previous screen, and tracks the
 * terminal's cursor and colour so that it sends a move or an attribute only when one changes. The
 * cursor is placed last, because drawing moves it.
 */
#include "support/screen_render.h"

#include <algorithm>

#include "support/cp437.h"

namespace kaldo {

namespace {
// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) in ANSI numbers.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string MoveTo(int row, int column) { return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H"; }
}  // namespace

std::string AttributeSgr(std::uint8_t attribute) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  std::string sgr = "\x1b[0;";
  // Bright colours start at 90, dark ones at 30. For 0x4E, foreground 14 gives 90 + 3 = 93 and
  // background 4 gives 40 + 1 = 41. The leading 0 in the sequence resets an earlier blink.
  sgr += std::to_string((foreground >= 8 ? 90 : 30) + kAnsiColour[foreground & 7]);
  sgr += ';';
  sgr += std::to_string(40 + kAnsiColour[background]);
  if (attribute & 0x80) sgr += ";5";
  return sgr + "m";
}

std::string RenderScreen(const ScreenCells* previous, const ScreenCells& current, int rows, int columns) {
  const int lastRow = std::min(rows, kScreenRows);
  const int lastColumn = std::min(columns, kScreenColumns);
  std::string out;
  int atRow = 0, atColumn = 0;  // where the terminal's cursor is; 0 = unknown
  // No attribute byte equals -1, so the first cell drawn sends its colours.
  int attribute = -1;
  for (int row = 1; row <= lastRow; ++row) {
    for (int column = 1; column <= lastColumn; ++column) {
      // Compares with the terminal's own size, not the clipped one: on a larger terminal the
      // model's last cell is still drawn.
      if (row == rows && column == columns) continue;  // writing there may scroll
      const int i = ScreenCells::Index(row, column);
      if (previous && previous->chars[i] == current.chars[i] && previous->attrs[i] == current.attrs[i]) continue;
      if (row != atRow || column != atColumn) out += MoveTo(row, column);
      if (current.attrs[i] != attribute) {
        attribute = current.attrs[i];
        out += AttributeSgr(current.attrs[i]);
      }
      AppendUtf8(out, kCp437Glyphs[current.chars[i]]);
      atRow = row;
      // Right-hand neighbours then need no move, while the first cell drawn in a new row gets one.
      atColumn = column + 1;
    }
  }
  const int cursorRow = std::min(current.cursorRow, lastRow);
  const int cursorColumn = std::min(current.cursorColumn, lastColumn);
  if (cursorRow != atRow || cursorColumn != atColumn) out += MoveTo(cursorRow, cursorColumn);
  return out;
}

}  // namespace kaldo
