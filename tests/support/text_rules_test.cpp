/*
 * Checks the fixed-width text fields and the comparisons used with them. StoreField cuts or pads a
 * text to the width of the field, TrimBlanks takes the padding off again, and TrimsTo answers the
 * comparison with a trimmed text in one step. SameText compares bytes without any trimming.
 */
#include <gtest/gtest.h>

#include "support/text_rules.h"

namespace kaldo {
namespace {

using namespace std::string_literals;

TEST(StoreField, CutsOrFillsToTheWidth) {
  FixedField<20> name;
  StoreField(name, "Smith");
  EXPECT_EQ(FieldText(name), "Smith" + std::string(15, ' '));
  StoreField(name, "ABCDEFGHIJKLMNOPQRSTUVWXY");
  EXPECT_EQ(FieldText(name), "ABCDEFGHIJKLMNOPQRST");

  struct Case {
    std::string source, stored;
  };
  // Cutting is silent and keeps the left end, so "1000" in three places becomes "100". A NUL
  // inside the text counts as an ordinary character.
  for (const Case& c : {Case{"", "   "}, Case{"0", "0  "}, Case{"1000", "100"}, Case{"-5", "-5 "},
                        Case{"a\0b"s, "a\0b"s}, Case{" 7", " 7 "}}) {
    FixedField<3> count;
    StoreField(count, c.source);
    EXPECT_EQ(FieldText(count), c.stored) << c.source;
  }

  FixedField<5> date;
  StoreField(date, "12-31-2026");
  EXPECT_EQ(FieldText(date), "12-31");
}

TEST(StoreField, TakesAnotherFieldWhole) {
  FixedField<3> count;
  StoreField(count, "7");
  FixedField<5> wider;
  // The source counts with its padding, "7  ", and two more blanks fill the wider field.
  StoreField(wider, count);
  EXPECT_EQ(FieldText(wider), "7    ");
}

TEST(TrimBlanks, RemovesSpacesAndNulsAtBothEndsOnly) {
  struct Case {
    std::string text, trimmed;
  };
  // Only blanks and NULs go, so a leading tab stays, as do blanks between words.
  for (const Case& c : {Case{"  John Smith  ", "John Smith"}, Case{"\0\0Ann\0 "s, "Ann"}, Case{"\tAnn", "\tAnn"},
                        Case{"   ", ""}, Case{"", ""}, Case{"7  ", "7"}, Case{"a  b", "a  b"}}) {
    EXPECT_EQ(TrimBlanks(c.text), c.trimmed);
  }
}

TEST(TrimsTo, AgreesWithTrimBlanks) {
  const std::string texts[] = {"Ada", "  Ada  ", "\0Ada\0"s, "Ada Q", " Ad", "Adam", "", "   ", "x Ada", "Ada x"};
  for (const std::string& text : texts) {
    for (const char* trimmed : {"Ada", "", "Ada Q", "Ad"}) {
      // TrimBlanks serves as the reference, so the two functions must change together.
      EXPECT_EQ(TrimsTo(text, trimmed), TrimBlanks(text) == trimmed) << '"' << text << "\" vs " << trimmed;
    }
  }
}

TEST(SameText, IsExactBytes) {
  EXPECT_FALSE(SameText("N", "n"));
  EXPECT_FALSE(SameText("ALIAS", "ALIAS "));
  // A padded field does not equal its bare text; trim it before comparing.
  EXPECT_FALSE(SameText("0  ", "0"));
  EXPECT_TRUE(SameText("", ""));
  EXPECT_TRUE(SameText("a\0b"s, "a\0b"s));
}

}  // namespace
}  // namespace kaldo
