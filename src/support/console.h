#pragma once
// The node's local screen as a model of cells; the terminal, when there is
// one, only mirrors it.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screen_cells.h"
#include "platform/terminal.h"
#include "support/call_site.h"

namespace kaldo {

class Console {
 public:
  explicit Console(Terminal& terminal);

  void ConsoleClear();
  void ConsoleClearTextArea();
  // Foreground 0 to 31 (16 and above blink), background 0 to 15.
  void ConsoleColours(int foreground, int background, CallSite at = {});
  void ConsoleMoveTo(int row, int column, CallSite at = {});
  void ConsoleWrite(std::string_view text);
  void ConsoleWriteLine(std::string_view text);
  void ConsoleWriteNumber(std::int64_t n);

  // Shows the model on the terminal (changed cells only).
  void Flush();

  const ScreenCells& Screen() const { return cells_; }
  std::uint8_t Attribute() const { return attribute_; }
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_ > kScreenColumns ? kScreenColumns : column_; }
  // Row r's 80 bytes, and the attribute of one cell.
  std::string RowText(int row) const;
  std::uint8_t AttributeAt(int row, int column) const;

 private:
  void FillRows(int first, int last);
  void LineEnd();
  void PutByte(char c);

  Terminal& terminal_;
  ScreenCells cells_;
  std::uint8_t attribute_ = 0x07;
  int row_ = 1;
  int column_ = 1;  // 81 after a write in column 80: the next byte goes to the next row
};

}  // namespace kaldo
