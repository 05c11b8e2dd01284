/*
 * Checks how a grid of character and attribute cells becomes terminal output. RenderScreen
 * compares an earlier screen with a new one and sends cursor moves, colour sequences and UTF-8
 * glyphs for the cells that differ, then places the cursor. Without an earlier screen it is given
 * a null pointer.
 */
#include <gtest/gtest.h>

#include "support/cp437.h"
#include "support/screen_render.h"

namespace kaldo {
namespace {

ScreenCells BlankScreen() {
  ScreenCells cells;
  cells.chars.fill(' ');
  cells.attrs.fill(0x07);
  return cells;
}

TEST(AttributeSgr, UsesTheSixteenPcColours) {
  EXPECT_EQ(AttributeSgr(0x07), "\x1b[0;37;40m");
  EXPECT_EQ(AttributeSgr(0x0C), "\x1b[0;91;40m");
  // The PC counts blue as 1 and red as 4, ANSI the other way round, so background 1 becomes 44.
  // Foregrounds from 8 up use the 90 range, and attribute bit 0x80 adds the blink code 5.
  EXPECT_EQ(AttributeSgr(0x1F), "\x1b[0;97;44m");
  EXPECT_EQ(AttributeSgr(0x1E), "\x1b[0;93;44m");
  EXPECT_EQ(AttributeSgr(0x8E), "\x1b[0;93;40;5m");
}

TEST(RenderScreen, DrawsOnlyChangedCellsAsGlyphs) {
  const ScreenCells before = BlankScreen();
  ScreenCells after = before;
  after.chars[ScreenCells::Index(7, 13)] = 0xDA;
  after.attrs[ScreenCells::Index(7, 13)] = 0x1F;
  after.chars[ScreenCells::Index(7, 14)] = 0xC4;
  after.attrs[ScreenCells::Index(7, 14)] = 0x1F;
  after.cursorRow = 22;
  after.cursorColumn = 1;
  // The two changed cells are neighbours with one attribute, so a single move and a single colour
  // sequence serve both.
  EXPECT_EQ(RenderScreen(&before, after, 25, 80),
            "\x1b[7;13H\x1b[0;97;44m\xE2\x94\x8C\xE2\x94\x80\x1b[22;1H");
  // With no cell changed, the cursor position is still sent.
  EXPECT_EQ(RenderScreen(&after, after, 25, 80), "\x1b[22;1H");
}

TEST(RenderScreen, NeverSendsARawControlByte) {
  ScreenCells cells = BlankScreen();
  const std::string hostile = "\x1B[2J\r\n\a\x7F";
  for (std::size_t i = 0; i < hostile.size(); ++i) cells.chars[i] = static_cast<std::uint8_t>(hostile[i]);
  const std::string bytes = RenderScreen(nullptr, cells, 25, 80);
  std::string withoutSequences;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Skips a whole sequence up to its final byte, 0x40 to 0x7E. The opening bracket lies in that
    // range too and must not count as the end.
    if (bytes[i] == '\x1b') {
      while (i < bytes.size() && !(bytes[i] >= 0x40 && bytes[i] <= 0x7E && bytes[i] != '[')) ++i;
      continue;
    }
    withoutSequences += bytes[i];
  }
  for (unsigned char c : withoutSequences) EXPECT_GE(c, 0x20) << int(c);
  EXPECT_EQ(Cp437ToUtf8("\x1B"), "\xE2\x86\x90");  // the PC's arrow, not ESC
}

TEST(RenderScreen, DrawsWhatFitsOnASmallTerminal) {
  ScreenCells cells = BlankScreen();
  cells.chars[ScreenCells::Index(25, 80)] = 'Z';
  cells.chars[ScreenCells::Index(10, 50)] = 'Y';
  // On 24 rows by 40 columns, Z in row 25 and Y in column 50 both fall outside and are left out.
  const std::string bytes = RenderScreen(nullptr, cells, 24, 40);
  EXPECT_EQ(bytes.find('Z'), std::string::npos);
  EXPECT_EQ(bytes.find('Y'), std::string::npos);
  EXPECT_EQ(bytes.find("\x1b[24;40H "), std::string::npos);  // the last cell is never written
}

}  // namespace
}  // namespace kaldo
