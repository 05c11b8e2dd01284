/*
 * Keeps the screen as cells in memory, with a cursor and a current attribute that later writes and
 * clears use. Text passes from ConsoleWrite through PutByte into the cells, and LineEnd moves or
 * scrolls. The terminal sees nothing until Flush presents the cells.
 */
#include "support/console.h"

#include <algorithm>

#include "support/error_messages.h"
#include "support/number_rules.h"
#include "support/run_error.h"

namespace kaldo {

namespace {
constexpr int kTextAreaRows = 24;
}

Console::Console(Terminal& terminal) : terminal_(terminal) {
  cells_.chars.fill(' ');
  cells_.attrs.fill(0x07);
}

void Console::FillRows(int first, int last) {
  const int from = ScreenCells::Index(first, 1);
  const int to = ScreenCells::Index(last, kScreenColumns) + 1;
  std::fill(cells_.chars.begin() + from, cells_.chars.begin() + to, ' ');
  std::fill(cells_.attrs.begin() + from, cells_.attrs.begin() + to, attribute_);
}

void Console::ConsoleClear() {
  FillRows(1, kScreenRows);
  row_ = column_ = 1;
}

void Console::ConsoleClearTextArea() {
  FillRows(1, kTextAreaRows);
  row_ = column_ = 1;
}

void Console::ConsoleColours(int foreground, int background, CallSite at) {
  if (foreground < 0 || foreground > 31 || background < 0 || background > 15) {
    RaiseRunError(kIllegalFunctionCall, at);
  }
  // Foreground 30 on background 9 gives 16 + 14 + 128 = 158: background 9 counts as 1, and bit 7
  // makes the text blink.
  attribute_ = static_cast<std::uint8_t>((background % 8) * 16 + foreground % 16 + (foreground >= 16 ? 128 : 0));
}

void Console::ConsoleMoveTo(int row, int column, CallSite at) {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) {
    RaiseRunError(kIllegalFunctionCall, at);
  }
  row_ = row;
  column_ = column;
}

// To column 1 of the next row; below row 24 the text area scrolls and row 25 stays.
void Console::LineEnd() {
  column_ = 1;
  if (row_ < kTextAreaRows) {
    ++row_;
    return;
  }
  // Reached from row 24 or 25: rows 2 to 24 move up one, row 24 is blanked in the current
  // attribute, and the cursor ends there.
  const int rowBytes = kScreenColumns;
  std::copy(cells_.chars.begin() + rowBytes, cells_.chars.begin() + kTextAreaRows * rowBytes, cells_.chars.begin());
  std::copy(cells_.attrs.begin() + rowBytes, cells_.attrs.begin() + kTextAreaRows * rowBytes, cells_.attrs.begin());
  FillRows(kTextAreaRows, kTextAreaRows);
  row_ = kTextAreaRows;
}

void Console::PutByte(char c) {
  // Wrapping waits for the next byte, so an 80-byte line followed by LineEnd uses one row, not
  // two, and a full row 24 does not scroll early.
  if (column_ > kScreenColumns) LineEnd();
  const int index = ScreenCells::Index(row_, column_);
  cells_.chars[index] = static_cast<std::uint8_t>(c);
  cells_.attrs[index] = attribute_;
  ++column_;
}

void Console::ConsoleWrite(std::string_view text) {
  const int room = kScreenColumns - column_ + 1;
  // Text that does not fit starts on a new row: 10 bytes at column 75 have room for 6, so all go
  // to the next row. From column 1, longer text wraps byte by byte.
  if (static_cast<long long>(text.size()) > room && column_ != 1) LineEnd();
  for (char c : text) PutByte(c);
}

void Console::ConsoleWriteLine(std::string_view text) {
  ConsoleWrite(text);
  LineEnd();
}

void Console::ConsoleWriteNumber(std::int64_t n) { ConsoleWriteLine(DecimalText(n) + " "); }

void Console::Flush() {
  cells_.cursorRow = row_;
  cells_.cursorColumn = std::min(column_, kScreenColumns);
  terminal_.Present(cells_);
}

std::string Console::RowText(int row) const {
  const auto begin = cells_.chars.begin() + ScreenCells::Index(row, 1);
  return std::string(begin, begin + kScreenColumns);
}

std::uint8_t Console::AttributeAt(int row, int column) const { return cells_.attrs[ScreenCells::Index(row, column)]; }

}  // namespace kaldo
