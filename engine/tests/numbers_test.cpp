// Number parsing and formatting in the engine's forms, under the "C" locale and under a
// locale whose decimal separator is a comma.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "comma_locale.h"
#include "numbers.h"

namespace {

// Both locale tests run this same table, so a form that depends on the locale's decimal separator
// fails only in the second.
void ExpectEngineNumberForms() {
  EXPECT_EQ(xaro::ParseRoundedNumber("2.5"), 3);
  EXPECT_EQ(xaro::ParseRoundedNumber("-2.5"), -3);
  EXPECT_EQ(xaro::ParseRoundedNumber("2.49"), 2);
  EXPECT_EQ(xaro::ParseRoundedNumber("7 days"), 7);
  EXPECT_EQ(xaro::ParseRoundedNumber("abc"), 0);
  EXPECT_EQ(xaro::ParseRoundedNumber(" 12.5"), 13);
  EXPECT_EQ(xaro::ParseRoundedNumber("-0.4"), 0);
  EXPECT_EQ(xaro::ParseRoundedNumber(""), 0);
  // The sign and the exponent count and the x ends the number: 4.6e1 is 46.
  EXPECT_EQ(xaro::ParseRoundedNumber("+4.6e1x"), 46);
  EXPECT_EQ(xaro::ParseRoundedNumber("1,5"), 1);  // the comma is never a decimal point
  // A value beyond the int range is held at its maximum, 2147483647.
  EXPECT_EQ(xaro::ParseRoundedNumber("1e300"), 2147483647);
  EXPECT_DOUBLE_EQ(xaro::ParseNumber("\t.25"), 0.25);
  EXPECT_DOUBLE_EQ(xaro::ParseNumber("-1.5e-3"), -0.0015);
  EXPECT_DOUBLE_EQ(xaro::ParseNumber("--1"), 0);
  EXPECT_DOUBLE_EQ(xaro::ParseNumber("1e-400"), 0);

  // A number that is not negative gets a blank where the minus sign would stand; FixedText below
  // adds none.
  EXPECT_EQ(xaro::NumberToText(0), " 0");
  EXPECT_EQ(xaro::NumberToText(5), " 5");
  EXPECT_EQ(xaro::NumberToText(-5), "-5");
  EXPECT_EQ(xaro::ShortToText(-32768), "-32768");
  EXPECT_EQ(xaro::ShortToText(3), " 3");
  EXPECT_EQ(xaro::DoubleToText(1.5), " 1.5");
  EXPECT_EQ(xaro::DoubleToText(-1.5), "-1.5");
  // Six significant digits are kept, so 1234567 loses its last digit and turns to exponent form.
  EXPECT_EQ(xaro::DoubleToText(1234567.0), " 1.23457e+06");
  EXPECT_EQ(xaro::DoubleToText(0.0001), " 0.0001");
  EXPECT_EQ(xaro::FixedText(0), "0.000000");
  EXPECT_EQ(xaro::FixedText(12.25), "12.250000");
}

TEST(Numbers, ParseAndFormatInTheEngineForms) { ExpectEngineNumberForms(); }

TEST(Numbers, AreTheSameUnderACommaDecimalLocale) {
  const std::string active = UseCommaDecimalLocale();
  RecordProperty("locale", active);
  // Where another locale was chosen, the forms are still checked but nothing proves that a comma
  // is in force.
  if (active == "de_DE.UTF-8") {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
    ASSERT_STREQ(buffer, "1,5") << "the comma locale is not in force";
  }
  ExpectEngineNumberForms();
  UseClassicLocale();
}

TEST(Numbers, Rounding) {
  // Rounding goes toward minus infinity: -0.5 gives -1, where truncation would give 0.
  EXPECT_DOUBLE_EQ(xaro::RoundDown(-0.5), -1.0);
  EXPECT_DOUBLE_EQ(xaro::RoundDown(-2.5), -3.0);
  EXPECT_DOUBLE_EQ(xaro::RoundDown(-2.0), -2.0);
  EXPECT_DOUBLE_EQ(xaro::RoundDown(2.7), 2.0);
  EXPECT_DOUBLE_EQ(xaro::RoundHalfAway(-0.5), -1.0);
  EXPECT_DOUBLE_EQ(xaro::RoundHalfAway(0.49), 0.0);
  EXPECT_DOUBLE_EQ(xaro::RoundHalfAway(2.5), 3.0);
}

}  // namespace
