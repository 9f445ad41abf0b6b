// Key lookup and value conversions of skin files.
#include "presentation/SkinText.h"

#include <cctype>

#include "core/SettingsRepair.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"

namespace skintext {
namespace {

// Works byte by byte, so the result keeps the length of the input and an offset found in it fits
// the original text, which skinValue depends on. The cast to unsigned char is needed because
// std::tolower is undefined for negative char values.
std::string lower(std::string value) {
  for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return value;
}

double numberOrMismatch(const std::string& value) {
  const auto number = numbers::parseNumber(value);
  if (!number) throw RuntimeError(13, "Type mismatch");
  return *number;
}

}  // namespace

// Searches lower-cased copies but cuts from the original, so the value keeps its letter case. With
// key "Left=" and text "left=12\r\n", at is 0 and end is 7, and the cut takes 2 characters from
// offset 5, "12".
std::optional<std::string> skinValue(const std::string& text, const std::string& key) {
  const size_t at = lower(text).find(lower(key));
  if (at == std::string::npos) return std::nullopt;
  const size_t end = text.find("\r\n", at);
  if (end == std::string::npos) throw RuntimeError(5, "Invalid procedure call or argument");
  return settings::boundedValue(text.substr(at + key.size(), end - at - key.size()), "skin", key);
}

std::optional<float> skinNumber(const std::string& text, const std::string& key) {
  const auto value = skinValue(text, key);
  if (!value) return std::nullopt;
  return static_cast<float>(numberOrMismatch(*value));
}

std::optional<int16_t> skinWhole(const std::string& text, const std::string& key) {
  const auto value = skinValue(text, key);
  if (!value) return std::nullopt;
  // Conversion goes through double first, so text that is no number raises 13 before the range
  // check can raise 6.
  const auto whole = numbers::toInteger(numberOrMismatch(*value));
  if (!whole) throw RuntimeError(6, "Overflow");
  return *whole;
}

bool skinContains(const std::string& text, const std::string& wanted) {
  return lower(text).find(lower(wanted)) != std::string::npos;
}

}  // namespace skintext
