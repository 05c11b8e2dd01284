/*
 * Checks that the system date is written as MM-DD-YYYY from the injected clock, with month and day
 * padded to two digits.
 */
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "support/date_rules.h"

namespace kaldo {
namespace {

TEST(SystemDateText, IsMonthDayAndTheFullYear) {
  testing::FakeClock clock;
  struct Case {
    CalendarDate date;
    std::string text;
  };
  for (const Case& c : {Case{{2026, 12, 31}, "12-31-2026"}, Case{{2027, 1, 1}, "01-01-2027"},
                        Case{{2024, 3, 5}, "03-05-2024"}}) {
    // One clock serves all cases, so the text must follow its current date.
    clock.today = c.date;
    EXPECT_EQ(SystemDateText(clock), c.text);
  }
}

}  // namespace
}  // namespace kaldo
