#pragma once
#include <array>
#include <string>
#include <string_view>

namespace kaldo {

extern const std::array<char32_t, 256> kCp437Glyphs;

// Appends code point cp (below 0x10000) in UTF-8.
void AppendUtf8(std::string& out, char32_t cp);
// Every byte as its code page 437 glyph, in UTF-8.
std::string Cp437ToUtf8(std::string_view text);

}  // namespace kaldo
