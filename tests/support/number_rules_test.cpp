/*
 * Checks the conversions between text and numbers. ReadNumber takes the longest usable number at
 * the start of a text and gives 0 when there is none, RoundToWhole brings a double into the 16-bit
 * range, and ReadWholeNumber and ReadWideNumber yield 16-bit and 32-bit results. Values out of
 * range raise RunError instead of wrapping.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/error_messages.h"
#include "support/number_rules.h"
#include "support/run_error.h"

namespace kaldo {
namespace {

using namespace std::string_literals;

TEST(DecimalText, HasASignPlaceThenDigits) {
  EXPECT_EQ(DecimalText(0), " 0");
  EXPECT_EQ(DecimalText(12), " 12");
  EXPECT_EQ(DecimalText(-1), "-1");
  EXPECT_EQ(DecimalText(32767), " 32767");
  EXPECT_EQ(DecimalText(-32768), "-32768");
  // The lowest value has no positive counterpart in 64 bits, so printing it by negating first
  // would overflow.
  EXPECT_EQ(DecimalText(INT64_MIN), "-9223372036854775808");
}

TEST(ReadNumber, ReadsTheDecimalNumberAtTheStart) {
  struct Case {
    std::string text;
    double value;
  };
  // Blanks are skipped even between digits, so "4 2" is 42 and "1 e 2" is 100. Tabs and line ends
  // may lead, but a leading NUL stops the reading at 0. D works as an exponent letter like E, and
  // an exponent without digits is dropped: "2e" is 2.
  for (const Case& c : {Case{"", 0},       Case{"  42", 42},   Case{"42 ", 42},   Case{"4 2", 42},
                        Case{"12abc", 12}, Case{"abc", 0},     Case{"-7", -7},    Case{"+7", 7},
                        Case{"1.5", 1.5},  Case{"1E3", 1000},  Case{"1d3", 1000}, Case{"7\0"s, 7},
                        Case{"\0" "7"s, 0}, Case{"3-4", 3},    Case{"1.2.3", 1.2}, Case{"\t\r\n5", 5},
                        Case{"2e", 2},     Case{"2e-1", 0.2},  Case{".5", 0.5},   Case{"-", 0},
                        Case{"12 ", 12},   Case{"1 e 2", 100}, Case{"+-1", 0}}) {
    EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(ReadNumber, ReadsHexadecimalAndOctalAfterAnAmpersand) {
  struct Case {
    std::string text;
    double value;
  };
  // After the ampersand a blank ends the number, so "&H1 0" is 1. Without a letter the digits are
  // octal: "&17" is 15. "&HFFFF" stays 65535 and does not turn into -1.
  for (const Case& c : {Case{"&H1F", 31}, Case{"&hff", 255}, Case{"&O17", 15}, Case{"&o17", 15}, Case{"&17", 15},
                        Case{"&H", 0}, Case{"&", 0}, Case{"  &H10", 16}, Case{"&H1 0", 1}, Case{"&O9", 0},
                        Case{"&HFFFF", 65535}}) {
    EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.value) << c.text;
  }
  // Far too many digits never wrap into a small number.
  EXPECT_TRUE(std::isinf(ReadNumber("&H" + std::string(400, 'F'))));
}

TEST(RoundToWhole, GoesHalfToEvenAndRefusesWhatDoesNotFit) {
  struct Case {
    double x;
    int whole;
  };
  // Rounding comes before the range check: -32768.5 goes to the even -32768 and fits, whereas
  // 32767.5 in the list below goes to 32768 and overflows.
  for (const Case& c : {Case{1.5, 2}, Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{-0.5, 0},
                        Case{32767.4, 32767}, Case{-32768.5, -32768}}) {
    EXPECT_EQ(RoundToWhole(c.x), c.whole) << c.x;
  }
  const double inf = HUGE_VAL;
  for (double x : {32767.5, 32768.0, -32769.0, inf, -inf}) {
    try {
      RoundToWhole(x);
      ADD_FAILURE() << x << " did not overflow";
    } catch (const RunError& error) {
      EXPECT_EQ(error.number, kOverflow);
    }
  }
}

TEST(ReadWholeNumber, ReadsFieldsAndTotals) {
  EXPECT_EQ(ReadWholeNumber("12 "), 12);
  EXPECT_EQ(ReadWholeNumber("0  "), 0);
  EXPECT_EQ(ReadWholeNumber("   "), 0);
  EXPECT_EQ(ReadWholeNumber("-3 "), -3);
  EXPECT_THROW(ReadWholeNumber("40000"), RunError);
  // The text reads as infinity, which must also end in an error.
  EXPECT_THROW(ReadWholeNumber("&H" + std::string(400, 'F')), RunError);
  EXPECT_EQ(ReadWideNumber("40000"), 40000);
  EXPECT_EQ(ReadWideNumber("-2147483648"), INT32_MIN);
  EXPECT_THROW(ReadWideNumber("2147483648"), RunError);
}

TEST(ReadWholeNumber, ReportsWhereItWasCalled) {
  // The call must stay exactly two lines below this one, since its line number is compared with
  // the one in the error.
  const unsigned line = __LINE__ + 2;
  try {
    ReadWholeNumber("99999");
    FAIL();
  } catch (const RunError& error) {
    EXPECT_EQ(error.at.line, line);
    EXPECT_NE(std::string(error.at.file).find("number_rules_test.cpp"), std::string::npos);
  }
}

}  // namespace
}  // namespace kaldo
