// Locale-independent number reading and writing for the program's texts.
#include "platform/Numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace numbers {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs go; a line end left in the text makes parseNumber fail. The result is a
// view into the caller's text.
std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

template <typename T>
std::optional<T> roundInto(double value) {
  // NaN would pass both range comparisons below, and casting it to a whole number is undefined.
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = std::nearbyint(value);  // default rounding mode: halves to even
  if (rounded < static_cast<double>(std::numeric_limits<T>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<T>::max()))
    return std::nullopt;
  return static_cast<T>(rounded);
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
  text = trimBlanks(text);
  if (text.empty()) return std::nullopt;
  // Check the shape first: from_chars alone would accept "inf", "nan" and hex forms.
  size_t i = 0;
  if (text[i] == '+' || text[i] == '-') ++i;
  // Counts digits on both sides of the point together, so "5." and ".5" are numbers while "." and
  // "-" are not.
  size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
      ++i, ++exponentDigits;
    // An exponent mark needs a digit after it: "1E" and "1E+" fail.
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  std::string_view body = text;
  // from_chars takes a leading minus but not a plus. A second sign, as in "+-5", has already
  // failed the shape check.
  if (body.front() == '+') body.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
  // A well-formed text can still fail here, when its value is outside the range of a double, as
  // "1E999" is.
  if (error != std::errc() || end != body.data() + body.size()) return std::nullopt;
  return value;
}

std::optional<int16_t> toInteger(double value) { return roundInto<int16_t>(value); }
std::optional<int32_t> toLong(double value) { return roundInto<int32_t>(value); }

// Fractions are rounded, not refused: "2.5" gives 2 and "1E3" gives 1000, while "40000" is out of
// range and gives nothing.
std::optional<int16_t> textToInteger(std::string_view text) {
  auto number = parseNumber(text);
  return number ? toInteger(*number) : std::nullopt;
}

std::optional<int32_t> textToLong(std::string_view text) {
  auto number = parseNumber(text);
  return number ? toLong(*number) : std::nullopt;
}

std::optional<float> textToSingle(std::string_view text) {
  auto number = parseNumber(text);
  // Tested before the cast, as converting a double beyond the float range is undefined; "1E39"
  // gives nothing.
  if (!number || std::fabs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*number);
}

std::string formatWhole(int64_t value) { return std::to_string(value); }

std::string formatNumber(double value, int significantDigits) {
  // Also catches negative zero, which would be printed as "-0".
  if (value == 0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*G", significantDigits, value);
  std::string text = buffer;
  // %G keeps trailing zeros of the fraction out already; the exponent is written "E+20"
  // and "E-05" as the program's conversion writes it.
  const auto exponent = text.find('E');
  std::string mantissa = text.substr(0, exponent);
  std::string tail = exponent == std::string::npos ? "" : text.substr(exponent);
  // Zeros are cut only behind a point, so "100" keeps its own.
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  if (!tail.empty()) {
    // "E+020" style three-digit exponents do not occur with glibc; keep two digits at least.
    std::string digits = tail.substr(2);
    while (digits.size() > 2 && digits.front() == '0') digits.erase(0, 1);
    // The first two characters are the "E" and its sign; only the digits after them were
    // shortened.
    tail = tail.substr(0, 2) + digits;
  }
  return mantissa + tail;
}

// Seven digits hide the noise of widening to double: 0.1f is about 0.10000000149 and prints as
// "0.1".
std::string formatSingle(float value) { return formatNumber(value, 7); }

// The four printed decimals are cut back from the end: 8.25 goes from "8.2500" to "8.25", and 12
// from "12.0000" through "12." to "12".
std::string formatFixedPoint(double value) {
  const double scaled = std::nearbyint(value * 10000.0) / 10000.0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.4f", scaled);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  // A small negative value such as -0.00001 rounds to negative zero and would leave "-0".
  if (text == "-0") text = "0";
  return text;
}

}  // namespace numbers
