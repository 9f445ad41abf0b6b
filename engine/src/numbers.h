// Number parsing and formatting in the engine's own forms. All of them are independent of
// the machine's locale: the decimal separator is always ".".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xaro {

// Reads a number from the start of the text as scanf's "%lg" does (leading white space,
// optional sign, digits, decimal point, exponent); 0 when there is none.
double ParseNumber(std::string_view text);

// ParseNumber rounded half away from zero to a 32-bit integer ("2.5" gives 3, "-2.5" gives -3,
// "7 days" gives 7, "abc" gives 0). Values beyond the 32-bit range are clamped to it.
int32_t ParseRoundedNumber(std::string_view text);

// "%d" with one leading blank for values of 0 or more (" 5", "-5").
std::string NumberToText(int32_t value);
// "%hd" of the 16-bit value, with the same leading blank.
std::string ShortToText(int16_t value);
// "%lg" (six significant digits, no trailing zeros) with the same leading blank (" 1.5").
std::string DoubleToText(double value);

// Plain "%d" without a leading blank.
std::string IntegerText(int32_t value);
// Plain "%f": six decimals, no leading blank ("0.000000").
std::string FixedText(double value);

// Rounds toward minus infinity (-2.5 gives -3.0).
double RoundDown(double value);
// Rounds half away from zero to a 32-bit whole number, returned as a double.
double RoundHalfAway(double value);
// The same rounding, as an integer; values beyond the 32-bit range are clamped to it.
int32_t RoundHalfAwayToInt(double value);

}  // namespace xaro
