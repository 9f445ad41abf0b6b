// The program's number conversions: texts read as numbers and numbers written as texts,
// independent of the locale. Whole-number conversions round halves to the even neighbour and
// fail outside their type's range, as the program's integer conversions do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numbers {

// A decimal number: optional blanks around it, an optional sign, digits with an optional
// "." fraction, an optional exponent ("1E3"). Nothing else is a number.
std::optional<double> parseNumber(std::string_view text);

// The number rounded to the nearest whole number, halves to the even neighbour, when it
// lies in the type's range.
std::optional<int16_t> toInteger(double value);
std::optional<int32_t> toLong(double value);

// A text read as a number and converted as above; empty when it is not such a number.
std::optional<int16_t> textToInteger(std::string_view text);
std::optional<int32_t> textToLong(std::string_view text);
std::optional<float> textToSingle(std::string_view text);

// Decimal digits with a leading "-" when negative.
std::string formatWhole(int64_t value);
// The shortest decimal form with at most `significantDigits` digits, "." as separator, no
// fraction part for a whole value ("36", "9.75", "0.1"); exponent form only for very large
// or very small values ("1E+20", "1E-05").
std::string formatNumber(double value, int significantDigits = 15);
// A single-precision number: at most seven significant digits.
std::string formatSingle(float value);
// A fixed-point value of at most four decimals (font sizes).
std::string formatFixedPoint(double value);

}  // namespace numbers
