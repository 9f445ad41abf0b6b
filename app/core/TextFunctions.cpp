// Windows-1252 letter case and the searches built on it.
#include "core/TextFunctions.h"

// Works on one byte at a time and never changes the length of a text, which the case-blind
// replacement below relies on.
char LowerChar(char c) {
  // Where char is signed, bytes from 0x80 up are negative, so without this conversion the accented
  // ranges below would never match.
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
  // Accented capitals À..Þ, less the multiplication sign ×.
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
  // These four pairs do not lie 32 apart: 0x8A to 0x9A is a step of 16, 0x9F to 0xFF one of 96.
  switch (b) {
    case 0x8A: return static_cast<char>(0x9A);  // Š
    case 0x8C: return static_cast<char>(0x9C);  // Œ
    case 0x8E: return static_cast<char>(0x9E);  // Ž
    case 0x9F: return static_cast<char>(0xFF);  // Ÿ
    default: return c;
  }
}

char UpperChar(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
  // Accented small letters à..þ, less the division sign ÷.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
  // 0xFF stays out of the range above because 0xFF - 32 is 0xDF, the sharp s, not its capital.
  switch (b) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return c;
  }
}

std::string LCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = LowerChar(c);
  return result;
}

std::string UCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = UpperChar(c);
  return result;
}

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  // The + 1 counts the last character itself: "  ab " gives first 2 and last 3, so 2 characters
  // are kept.
  return std::string(text.substr(first, last - first + 1));
}

bool ContainsNoCase(std::string_view text, std::string_view needle) {
  return LCase(text).find(LCase(needle)) != std::string::npos;
}

bool IsWordCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= '0' && byte <= '9') return true;
  // A letter is recognised by having two cases; the three bytes listed are letters with one form
  // only (ß, ª, º), which that test misses.
  return LowerChar(c) != UpperChar(c) || byte == 0xDF || byte == 0xAA || byte == 0xBA;
}

bool ContainsWords(std::string_view text, std::string_view needle) {
  if (needle.empty()) return true;
  const bool boundedBefore = IsWordCharacter(needle.front());
  const bool boundedAfter = IsWordCharacter(needle.back());
  // The search resumes one character after a rejected match, not behind it, because matches may
  // overlap: "a-a" in "ba-a-a" fails at 1, after the "b", but stands at 3.
  for (std::size_t at = text.find(needle); at != std::string_view::npos;
       at = text.find(needle, at + 1)) {
    const std::size_t after = at + needle.size();
    if (boundedBefore && at > 0 && IsWordCharacter(text[at - 1])) continue;
    if (boundedAfter && after < text.size() && IsWordCharacter(text[after])) continue;
    return true;
  }
  return false;
}

namespace {
// Replaces in text the matches found in haystack, which has the same length as text.
std::string ReplaceFound(std::string_view text, std::string_view haystack, std::string_view what,
                         std::string_view with) {
  // An empty text is found at every position without moving `from` forward, so the loop would
  // never end.
  if (what.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  std::size_t from = 0;
  for (auto at = haystack.find(what); at != std::string_view::npos;
       at = haystack.find(what, from)) {
    // Copied from `text`, not from `haystack`, so the parts between matches keep their letter
    // case.
    result.append(text.substr(from, at - from));
    result.append(with);
    from = at + what.size();
  }
  result.append(text.substr(from));
  return result;
}
}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
  return ReplaceFound(text, text, what, with);
}

std::string ReplaceAllNoCase(std::string_view text, std::string_view what, std::string_view with) {
  const std::string lowerText = LCase(text);
  const std::string lowerWhat = LCase(what);
  // Positions found in the lower-case copy hold for the original, since lowering maps byte to
  // byte: "Cat, cat" with "CAT" replaced by "dog" gives "dog, dog".
  return ReplaceFound(text, lowerText, lowerWhat, with);
}
