// The program's general value: a shared variable that holds nothing yet, a text or a number.
// The settings reader stores the texts it reads; the editors store numbers. Its text form is
// the held text unchanged, a number in its shortest decimal form, and the empty text for a
// value never set.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

class Variant {
 public:
  Variant() = default;
  Variant(const char* text) : value_(std::string(text)) {}
  Variant(std::string text) : value_(std::move(text)) {}
  Variant(double number) : value_(number) {}
  Variant(int number) : value_(static_cast<double>(number)) {}

  bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  bool isText() const { return std::holds_alternative<std::string>(value_); }
  bool isNumber() const { return std::holds_alternative<double>(value_); }

  // The text form (see above).
  std::string text() const;
  // The value as a number: a held number, a text that reads as a number, 0 for a value never
  // set; nothing for a text that is not a number.
  std::optional<double> number() const;
  // The value as a 16-bit whole number, halves to even; throws the run-time errors 13 (type
  // mismatch) for a text that is not a number and 6 (overflow) outside the range.
  int16_t toInteger() const;
  int32_t toLong() const;

  // Comparison with a number as the program compares: a text that reads as that number
  // counts, one that is not a number never equals.
  bool equals(double number) const;

  bool operator==(const Variant& other) const = default;

 private:
  std::variant<std::monostate, std::string, double> value_;
};
