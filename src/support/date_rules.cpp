/*
 * Formats the clock's date at a fixed width; the remainders cut each field to its digits.
 */
#include "support/date_rules.h"

#include <cstdio>

namespace kaldo {

std::string SystemDateText(Clock& clock) {
  const CalendarDate today = clock.Today();
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", today.month % 100, today.day % 100, today.year % 10000);
  return text;
}

}  // namespace kaldo
