#pragma once
// Texts are byte strings in code page 437: any byte, NUL included.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kaldo {

// A record field of fixed width: its text left-aligned, filled with spaces.
template <std::size_t Width>
struct FixedField {
  static constexpr std::size_t width = Width;
  std::array<char, Width> bytes{};
};

// Copies the first Width bytes of source and fills the rest with spaces.
template <std::size_t Width>
void StoreField(FixedField<Width>& field, std::string_view source) {
  const std::size_t kept = source.size() < Width ? source.size() : Width;
  for (std::size_t i = 0; i < Width; ++i) field.bytes[i] = i < kept ? source[i] : ' ';
}

template <std::size_t Width, std::size_t SourceWidth>
void StoreField(FixedField<Width>& field, const FixedField<SourceWidth>& source) {
  StoreField(field, std::string_view(source.bytes.data(), SourceWidth));
}

// All Width bytes, the filling spaces included.
template <std::size_t Width>
std::string FieldText(const FixedField<Width>& field) {
  return std::string(field.bytes.data(), Width);
}

// Removes spaces and NUL bytes at both ends; tabs and all else stay.
std::string TrimBlanks(std::string_view text);
// The same, as a view into text.
std::string_view TrimmedView(std::string_view text);

// Whether TrimBlanks(text) equals trimmed (a text with no blanks at its ends),
// decided at the first byte that differs. Inline: scans call it per record.
inline bool TrimsTo(std::string_view text, std::string_view trimmed) {
  const auto blank = [](char c) { return c == ' ' || c == '\0'; };
  std::size_t first = 0;
  while (first < text.size() && blank(text[first])) ++first;
  if (text.size() - first < trimmed.size()) return false;
  // Most names differ at once: settle that without a call.
  if (!trimmed.empty() && text[first] != trimmed[0]) return false;
  if (text.compare(first, trimmed.size(), trimmed) != 0) return false;
  for (std::size_t i = first + trimmed.size(); i < text.size(); ++i) {
    if (!blank(text[i])) return false;
  }
  return true;
}

// Same length and same bytes.
bool SameText(std::string_view a, std::string_view b);

}  // namespace kaldo
