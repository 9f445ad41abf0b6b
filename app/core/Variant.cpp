// Conversions of the general value.
#include "core/Variant.h"

#include "platform/ErrorReport.h"
#include "platform/Numbers.h"

std::string Variant::text() const {
  if (const auto* held = std::get_if<std::string>(&value_)) return *held;
  if (const auto* held = std::get_if<double>(&value_)) return numbers::formatNumber(*held);
  return {};
}

std::optional<double> Variant::number() const {
  if (const auto* held = std::get_if<double>(&value_)) return *held;
  if (const auto* held = std::get_if<std::string>(&value_)) return numbers::parseNumber(*held);
  // Only a value never set gets here, so it converts to 0 instead of raising a type mismatch.
  return 0.0;
}

int16_t Variant::toInteger() const {
  const auto value = number();
  if (!value) throw RuntimeError(13, "Type mismatch");
  // The range is tested only after the value has read as a number: a held 40000 raises error 6
  // here, yet fits toLong.
  const auto integer = numbers::toInteger(*value);
  if (!integer) throw RuntimeError(6, "Overflow");
  return *integer;
}

int32_t Variant::toLong() const {
  const auto value = number();
  if (!value) throw RuntimeError(13, "Type mismatch");
  const auto integer = numbers::toLong(*value);
  if (!integer) throw RuntimeError(6, "Overflow");
  return *integer;
}

bool Variant::equals(double other) const {
  const auto value = number();
  // Goes through number(), so a value never set equals 0; the test for a result comes first
  // because a text that is no number has none to compare.
  return value && *value == other;
}
