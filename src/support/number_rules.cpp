/*
 * Reads numbers from text and writes whole numbers as text. ReadNumber passes over leading blanks,
 * then hands the rest to a radix reader after "&" or else to the decimal reader; both work in
 * double and simply stop at the first character that does not fit. Narrowing to 16 or 32 bits
 * comes afterwards in one shared template, so a range failure is raised there and not during
 * reading.
 */
#include "support/number_rules.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "support/error_messages.h"
#include "support/run_error.h"

namespace kaldo {

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Reads the digits of a "&H" or "&O" number; too many digits give infinity,
// which no range holds, so the caller's rounding reports "Overflow".
double ReadRadixNumber(std::string_view digits, int radix) {
  double value = 0;
  for (char raw : digits) {
    const char c = Upper(raw);
    int digit;
    if (IsDigit(c)) {
      digit = c - '0';
    } else if (radix == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      break;
    }
    // In octal, 8 and 9 pass the digit test above and have to end the number here: "&O178" gives 1
    // * 8 + 7 = 15.
    if (digit >= radix) break;
    value = value * radix + digit;
    if (value > 1e300) return std::numeric_limits<double>::infinity();
  }
  return value;
}

double ReadAmpersandNumber(std::string_view rest) {
  if (!rest.empty() && Upper(rest[0]) == 'H') return ReadRadixNumber(rest.substr(1), 16);
  if (!rest.empty() && Upper(rest[0]) == 'O') return ReadRadixNumber(rest.substr(1), 8);
  // With no radix letter the first character may already be a digit, so nothing is cut off: "&17"
  // also reads as 15.
  return ReadRadixNumber(rest, 8);
}

// Collects sign, digits, point and exponent with the skipped bytes left out.
double ReadDecimalNumber(std::string_view text) {
  std::string clean;
  bool digits = false, point = false;
  std::size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && IsSkipped(text[i])) ++i;
  };
  skip();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) clean += text[i++];
  // Skipping again after each character lets blanks stand inside a number: "1 2.5" reads as 12.5.
  // A second point ends the number.
  for (skip(); i < text.size(); ++i, skip()) {
    const char c = text[i];
    if (IsDigit(c)) {
      clean += c;
      digits = true;
    } else if (c == '.' && !point) {
      clean += c;
      point = true;
    } else {
      break;
    }
  }
  // A sign or a point without digits is no number, so strtod never sees "-." or an empty string.
  if (!digits) return 0;
  skip();
  if (i < text.size() && (Upper(text[i]) == 'E' || Upper(text[i]) == 'D')) {
    // Built apart and joined only when a digit follows: "2D3" becomes "2e3", 2000, while "2E+"
    // stays 2. The letter is rewritten because strtod does not know D.
    std::string exponent = "e";
    ++i;
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
    bool exponentDigits = false;
    for (skip(); i < text.size() && IsDigit(text[i]); ++i, skip()) {
      exponent += text[i];
      exponentDigits = true;
    }
    if (exponentDigits) clean += exponent;
  }
  return std::strtod(clean.c_str(), nullptr);
}

template <typename Whole>
Whole RoundInto(double x, CallSite at) {
  const double nearest = std::nearbyint(x);  // the default rounding mode: half to even
  // The test comes after rounding, so in 16 bits 32767.4 passes as 32767 but 32767.5 becomes 32768
  // and raises. It is negated so that NaN, which fails every comparison, raises too. It must
  // precede the cast, which is undefined for a value out of range.
  if (!(nearest >= std::numeric_limits<Whole>::min() && nearest <= std::numeric_limits<Whole>::max())) {
    RaiseRunError(kOverflow, at);
  }
  return static_cast<Whole>(nearest);
}

}  // namespace

std::string DecimalText(std::int64_t n) {
  // Negated as unsigned, because -n would overflow for the smallest 64-bit value.
  const std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  std::string text(1, n < 0 ? '-' : ' ');
  text += std::to_string(magnitude);
  return text;
}

double ReadNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSkipped(text[i])) ++i;
  if (i < text.size() && text[i] == '&') return ReadAmpersandNumber(text.substr(i + 1));
  return ReadDecimalNumber(text);
}

std::int16_t RoundToWhole(double x, CallSite at) { return RoundInto<std::int16_t>(x, at); }
std::int16_t ReadWholeNumber(std::string_view text, CallSite at) { return RoundToWhole(ReadNumber(text), at); }
std::int32_t RoundToWide(double x, CallSite at) { return RoundInto<std::int32_t>(x, at); }
std::int32_t ReadWideNumber(std::string_view text, CallSite at) { return RoundToWide(ReadNumber(text), at); }

}  // namespace kaldo
