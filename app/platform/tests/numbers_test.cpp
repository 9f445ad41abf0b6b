// Reading texts as numbers and writing numbers as texts, locale-free.
#include <gtest/gtest.h>

#include <clocale>
#include <optional>

#include "platform/Numbers.h"

using numbers::textToInteger;

// An empty `expected` means the text must be refused; no number stands in for a failure.
struct IntegerCase {
  const char* text;
  std::optional<int16_t> expected;
};

class TextToInteger : public ::testing::TestWithParam<IntegerCase> {};

// A half goes to the even neighbour: "2.5" gives 2, "3.5" gives 4 and "-2.5" gives -2.
TEST_P(TextToInteger, RoundsHalvesToEvenAndChecksRange) {
  EXPECT_EQ(textToInteger(GetParam().text), GetParam().expected) << GetParam().text;
}

// The range applies to the rounded value: "32767.5" would round to the even 32768, one past the
// largest int16_t, so it is refused, while "-32768" just fits. Text left over after a number, as
// in "5x" or "0x10", refuses the whole text.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextToInteger,
    ::testing::Values(IntegerCase{"7", 7}, IntegerCase{" 7 ", 7}, IntegerCase{"-3", -3},
                      IntegerCase{"+4", 4}, IntegerCase{"2.0", 2}, IntegerCase{"2.5", 2},
                      IntegerCase{"3.5", 4}, IntegerCase{"-2.5", -2}, IntegerCase{"1e2", 100},
                      IntegerCase{"32767", 32767}, IntegerCase{"32767.5", std::nullopt},
                      IntegerCase{"-32768", -32768}, IntegerCase{"99999", std::nullopt},
                      IntegerCase{"", std::nullopt}, IntegerCase{"abc", std::nullopt},
                      IntegerCase{"5x", std::nullopt}, IntegerCase{"inf", std::nullopt},
                      IntegerCase{"nan", std::nullopt}, IntegerCase{"0x10", std::nullopt},
                      IntegerCase{".", std::nullopt}, IntegerCase{"1e", std::nullopt}));

TEST(Numbers, LongAndSingleConversions) {
  EXPECT_EQ(numbers::textToLong("2147483647"), 2147483647);
  // One past the largest 32-bit value is refused, not wrapped to a negative number.
  EXPECT_EQ(numbers::textToLong("2147483648"), std::nullopt);
  EXPECT_EQ(numbers::textToLong("-2147483640"), -2147483640);
  EXPECT_FLOAT_EQ(*numbers::textToSingle("0.25"), 0.25f);
  // A float ends near 3.4e38, so this is refused instead of becoming infinity.
  EXPECT_EQ(numbers::textToSingle("1e40"), std::nullopt);
}

TEST(Numbers, WritesShortestFormsWithAPoint) {
  EXPECT_EQ(numbers::formatWhole(-2147483640), "-2147483640");
  EXPECT_EQ(numbers::formatFixedPoint(9.75), "9.75");
  EXPECT_EQ(numbers::formatFixedPoint(12), "12");
  EXPECT_EQ(numbers::formatFixedPoint(8.25), "8.25");
  EXPECT_EQ(numbers::formatSingle(36.0f), "36");
  EXPECT_EQ(numbers::formatSingle(1.0f), "1");
  EXPECT_EQ(numbers::formatSingle(0.1f), "0.1");
  // Seven significant digits are written, so the digits beyond a float's precision don't show.
  EXPECT_EQ(numbers::formatSingle(0.333333343f), "0.3333333");
  EXPECT_EQ(numbers::formatNumber(333), "333");
  EXPECT_EQ(numbers::formatNumber(-1.5), "-1.5");
  EXPECT_EQ(numbers::formatNumber(1e20), "1E+20");
}

TEST(Numbers, CommaLocaleChangesNothing) {
  // The text setlocale returns may be overwritten by the next call, so it is copied before the
  // locale changes.
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous ? previous : "C";
  // A setlocale that fails leaves the locale as it was, so skipping here needs no restoring.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale installed";
  EXPECT_EQ(numbers::formatFixedPoint(9.75), "9.75");
  EXPECT_EQ(numbers::formatSingle(0.5f), "0.5");
  EXPECT_EQ(numbers::parseNumber("9.75"), 9.75);
  // The locale belongs to the whole process. The checks above are EXPECTs, so a failed one still
  // reaches this line.
  std::setlocale(LC_ALL, saved.c_str());
}
