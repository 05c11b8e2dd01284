/*
 * Drives a Console over a recording terminal and checks the cell grid it keeps, which is 25 rows
 * by 80 columns, numbered from 1. A test places the cursor, sets the colours and writes, then
 * reads back row text, attributes and cursor position. Rows 1 to 24 form the text area that clears
 * and scrolls, while row 25 stays put. The fixture gives every test a fresh console, so nothing
 * carries over between tests.
 */
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "support/console.h"
#include "support/error_messages.h"
#include "support/run_error.h"

namespace kaldo {
namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  std::string Blank() const { return std::string(80, ' '); }
  bool RowHasAttribute(int row, std::uint8_t attribute) const {
    for (int column = 1; column <= 80; ++column) {
      if (console.AttributeAt(row, column) != attribute) return false;
    }
    return true;
  }
  // Declared before console, which is built from it; members are initialised in declaration order.
  testing::RecordingTerminal terminal;
  Console console{terminal};
};

TEST_F(ConsoleTest, ClearFillsAllRowsInTheCurrentColours) {
  console.ConsoleWrite("text");
  // Colours are set before the clear because clearing stamps the current attribute on each cell:
  // 12 on 0 gives 0x0C.
  console.ConsoleColours(12, 0);
  console.ConsoleClear();
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(console.RowText(row), Blank());
    EXPECT_TRUE(RowHasAttribute(row, 0x0C)) << row;
  }
  EXPECT_EQ(console.CursorRow(), 1);
  EXPECT_EQ(console.CursorColumn(), 1);
}

TEST_F(ConsoleTest, ClearTextAreaLeavesRow25) {
  console.ConsoleMoveTo(25, 1);
  console.ConsoleColours(14, 1);
  console.ConsoleWrite("status line");
  console.ConsoleMoveTo(3, 3);
  console.ConsoleWrite("gone");
  // Going back to 7 on 0 makes the two areas distinguishable: cleared cells show 0x07, while row
  // 25 must keep the 0x1E of 14 on 1.
  console.ConsoleColours(7, 0);
  console.ConsoleClearTextArea();
  for (int row = 1; row <= 24; ++row) EXPECT_TRUE(RowHasAttribute(row, 0x07) && console.RowText(row) == Blank());
  EXPECT_EQ(console.RowText(25).substr(0, 11), "status line");
  EXPECT_EQ(console.AttributeAt(25, 1), 0x1E);
  EXPECT_EQ(console.CursorRow(), 1);
}

TEST_F(ConsoleTest, ATextThatDoesNotFitStartsOnTheNextRow) {
  // 36 columns are used, so 50 more would need 86 of 80. The whole text moves to row 3, and the
  // rest of row 2 stays blank.
  console.ConsoleMoveTo(2, 1);
  console.ConsoleWrite(std::string(36, 'a'));
  console.ConsoleWriteLine(std::string(50, 'b'));
  EXPECT_EQ(console.RowText(2), std::string(36, 'a') + std::string(44, ' '));
  EXPECT_EQ(console.RowText(3), std::string(50, 'b') + std::string(30, ' '));
  EXPECT_EQ(console.CursorRow(), 4);
  // In column 1 a long text is not moved but wraps after column 80.
  console.ConsoleWrite(std::string(90, 'c'));
  EXPECT_EQ(console.RowText(4), std::string(80, 'c'));
  EXPECT_EQ(console.RowText(5).substr(0, 11), std::string(10, 'c') + " ");
}

TEST_F(ConsoleTest, WritingBelowRow24ScrollsTheTextAreaOnly) {
  console.ConsoleMoveTo(25, 1);
  console.ConsoleWrite("fixed");
  console.ConsoleMoveTo(1, 1);
  console.ConsoleWrite("first");
  console.ConsoleMoveTo(2, 1);
  console.ConsoleWrite("second");
  console.ConsoleMoveTo(24, 1);
  // The line end on row 24 moves rows 2 to 24 up by one: "first" is lost, "second" reaches row 1,
  // "last" lands on row 23 and the cursor stays on row 24.
  console.ConsoleWriteLine("last");
  EXPECT_EQ(console.RowText(1).substr(0, 6), "second");
  EXPECT_EQ(console.RowText(23).substr(0, 4), "last");
  EXPECT_EQ(console.RowText(24), Blank());
  EXPECT_EQ(console.RowText(25).substr(0, 5), "fixed");
  EXPECT_EQ(console.CursorRow(), 24);
}

TEST_F(ConsoleTest, LineEndsAndNumbers) {
  console.ConsoleWriteLine("");
  EXPECT_EQ(console.RowText(1), Blank());
  EXPECT_EQ(console.CursorRow(), 2);
  // Each number takes a line of its own and starts with a sign place, blank for zero and above.
  console.ConsoleWriteNumber(0);
  console.ConsoleWriteNumber(-2);
  console.ConsoleWriteNumber(7);
  EXPECT_EQ(console.RowText(2).substr(0, 4), " 0  ");
  EXPECT_EQ(console.RowText(3).substr(0, 4), "-2  ");
  EXPECT_EQ(console.RowText(4).substr(0, 4), " 7  ");
  EXPECT_EQ(console.CursorRow(), 5);
  EXPECT_EQ(console.CursorColumn(), 1);
}

TEST_F(ConsoleTest, ColoursGiveTheirAttributeAndRefuseOutOfRange) {
  struct Case {
    int foreground, background;
    std::uint8_t attribute;
  };
  // The low four foreground bits go in as they are, foreground bit 16 becomes the top bit 0x80,
  // and only three background bits count. So 31 on 15 gives 0x0F + 0x70 + 0x80 = 0xFF, and 4 on 9
  // gives 0x14.
  for (const Case& c : {Case{7, 0, 0x07}, Case{12, 0, 0x0C}, Case{15, 1, 0x1F}, Case{14, 1, 0x1E},
                        Case{16, 0, 0x80}, Case{31, 15, 0xFF}, Case{4, 9, 0x14}}) {
    console.ConsoleColours(c.foreground, c.background);
    EXPECT_EQ(console.Attribute(), c.attribute) << c.foreground << " on " << c.background;
  }
  for (auto [f, b] : {std::pair{32, 0}, std::pair{-1, 0}, std::pair{7, 16}, std::pair{7, -1}}) {
    try {
      console.ConsoleColours(f, b);
      ADD_FAILURE();
    } catch (const RunError& error) {
      EXPECT_EQ(error.number, kIllegalFunctionCall);
    }
  }
  for (auto [r, c] : {std::pair{0, 1}, std::pair{26, 1}, std::pair{1, 0}, std::pair{1, 81}}) {
    EXPECT_THROW(console.ConsoleMoveTo(r, c), RunError);
  }
}

TEST_F(ConsoleTest, ControlBytesAreCellsNotCommands) {
  // Eight bytes must fill eight cells of row 1. If CR, LF or the escape sequence were obeyed, the
  // cursor would leave the row or the screen would clear.
  console.ConsoleWrite("a\r\n\x1B[2Jb");
  EXPECT_EQ(console.RowText(1).substr(0, 8), "a\r\n\x1B[2Jb");
  EXPECT_EQ(console.CursorRow(), 1);
}

}  // namespace
}  // namespace kaldo
