#pragma once
// The PC text screen: 80 x 25 cells of a code page 437 byte and an attribute.

#include <array>
#include <cstdint>

namespace kaldo {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

struct ScreenCells {
  std::array<std::uint8_t, kScreenColumns * kScreenRows> chars{};
  std::array<std::uint8_t, kScreenColumns * kScreenRows> attrs{};
  int cursorRow = 1;     // 1 to 25
  int cursorColumn = 1;  // 1 to 80

  static constexpr int Index(int row, int column) { return (row - 1) * kScreenColumns + (column - 1); }
};

}  // namespace kaldo
