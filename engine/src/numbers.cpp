// Number parsing and formatting. std::from_chars and std::to_chars are used throughout
// because they never consult the locale, unlike scanf, printf and iostreams.
#include "numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace xaro {
namespace {

bool IsScanSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string WithBlank(std::string text, bool nonNegative) {
  return nonNegative ? " " + text : text;
}

}  // namespace

double ParseNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsScanSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // from_chars takes no sign of its own before the digits.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) return 0;
  double value = 0;
  const char* begin = text.data() + i;
  const auto [end, error] =
      std::from_chars(begin, text.data() + text.size(), value, std::chars_format::general);
  if (end == begin) return 0;
  if (error == std::errc::result_out_of_range) {
    // Like strtod: too large gives infinity, too small gives zero. A number is too small when
    // its exponent is negative or it has no digit before the point other than zeros.
    const std::string_view number(begin, static_cast<size_t>(end - begin));
    const size_t exponent = number.find_first_of("eE");
    const bool tiny = (exponent != std::string_view::npos && exponent + 1 < number.size() &&
                       number[exponent + 1] == '-') ||
                      number.find_first_not_of("0") == number.find('.');
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  } else if (error != std::errc()) {
    return 0;
  }
  return negative ? -value : value;
}

int32_t RoundHalfAwayToInt(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = value >= 0 ? value + 0.5 : value - 0.5;
  if (rounded >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (rounded <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(rounded);  // cuts toward zero
}

int32_t ParseRoundedNumber(std::string_view text) { return RoundHalfAwayToInt(ParseNumber(text)); }

std::string IntegerText(int32_t value) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string NumberToText(int32_t value) { return WithBlank(IntegerText(value), value >= 0); }

std::string ShortToText(int16_t value) { return WithBlank(IntegerText(value), value >= 0); }

std::string DoubleToText(double value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  return WithBlank(std::string(buffer, result.ptr), value >= 0);
}

std::string FixedText(double value) {
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  return std::string(buffer, result.ptr);
}

double RoundDown(double value) {
  if (value >= 0) return std::trunc(value);
  const double cut = std::trunc(value);
  return cut != value ? cut - 1.0 : cut;
}

double RoundHalfAway(double value) { return static_cast<double>(RoundHalfAwayToInt(value)); }

}  // namespace xaro
