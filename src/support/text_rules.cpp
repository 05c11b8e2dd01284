/*
 * Trims and compares byte texts; trimming only narrows a view, and TrimBlanks copies the result.
 */
#include "support/text_rules.h"

namespace kaldo {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\0'; }
}  // namespace

// In an all-blank text the first loop reaches last, so the result is empty. The view must not
// outlive the bytes of text.
std::string_view TrimmedView(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::string TrimBlanks(std::string_view text) { return std::string(TrimmedView(text)); }

bool SameText(std::string_view a, std::string_view b) { return a == b; }

}  // namespace kaldo
