#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "support/call_site.h"

namespace kaldo {

// A space (n >= 0) or "-", then the digits of the magnitude.
std::string DecimalText(std::int64_t n);

// Reads a decimal number at the start of text; no number reads as 0.
// "&H" starts hexadecimal digits, "&O" (or "&" and anything else) octal ones.
double ReadNumber(std::string_view text);

// The nearest whole number, a half going to the even neighbour; outside the
// 16-bit range it raises "Overflow".
std::int16_t RoundToWhole(double x, CallSite at = {});
std::int16_t ReadWholeNumber(std::string_view text, CallSite at = {});

// The same rules into the 32-bit range, for the caller's running totals.
std::int32_t RoundToWide(double x, CallSite at = {});
std::int32_t ReadWideNumber(std::string_view text, CallSite at = {});

}  // namespace kaldo
