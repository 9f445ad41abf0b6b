// The wildcard matcher. Every pattern element other than "*" consumes exactly one text
// character, so when an element fails it is enough to retry from the most recent "*" one
// character further on: earlier stars never need revisiting, because the latest star can
// absorb anything they could. That keeps the matcher free of exponential backtracking.
#include "wildcard.h"

#include <cstddef>

namespace xaro {
namespace {

enum class Step { kHit, kMiss, kMalformed };

// Matches the set starting at pattern[p] ("[") against character c; on a hit sets `next` to
// the position behind the set's "]".
Step MatchSet(std::string_view pattern, size_t p, char c, size_t& next) {
  const signed char value = static_cast<signed char>(c);
  size_t i = p + 1;
  bool negated = i < pattern.size() && pattern[i] == '!';
  if (negated) ++i;
  signed char previous = 0;  // a "-" first in the set ranges from code 0
  bool hit = false;
  while (true) {
    if (i >= pattern.size()) return Step::kMalformed;
    const char member = pattern[i];
    if (member == ']') break;
    if (member == '-') {
      if (i + 1 >= pattern.size() || pattern[i + 1] == ']') return Step::kMalformed;
      const signed char high = static_cast<signed char>(pattern[i + 1]);
      if (value >= previous && value <= high) hit = true;
      previous = high;
      i += 2;
    } else {
      previous = static_cast<signed char>(member);
      if (value == previous) hit = true;
      ++i;
    }
    if (hit) {
      if (negated) return Step::kMiss;
      // Skip the rest of the set up to and including its "]".
      while (i < pattern.size() && pattern[i] != ']') ++i;
      if (i >= pattern.size()) return Step::kMalformed;
      next = i + 1;
      return Step::kHit;
    }
  }
  if (!negated) return Step::kMiss;
  next = i + 1;
  return Step::kHit;
}

// Matches the single-character element at pattern[p] against c.
Step MatchElement(std::string_view pattern, size_t p, char c, size_t& next) {
  switch (pattern[p]) {
    case '?': next = p + 1; return Step::kHit;
    case '#': next = p + 1; return (c >= '0' && c <= '9') ? Step::kHit : Step::kMiss;
    case '[': return MatchSet(pattern, p, c, next);
    default: next = p + 1; return pattern[p] == c ? Step::kHit : Step::kMiss;
  }
}

}  // namespace

int MatchLike(std::string_view text, std::string_view pattern) {
  constexpr size_t kNoStar = static_cast<size_t>(-1);
  size_t t = 0, p = 0;
  size_t starPattern = kNoStar;  // pattern position behind the latest "*"
  size_t starText = 0;           // text position that latest "*" currently absorbs up to
  while (true) {
    if (p < pattern.size() && pattern[p] == '*') {
      while (p < pattern.size() && pattern[p] == '*') ++p;
      if (p == pattern.size()) return 1;  // a trailing star takes the rest of the text
      starPattern = p;
      starText = t;
      continue;
    }
    if (p == pattern.size()) {
      if (t == text.size()) return 1;
    } else if (t < text.size()) {
      size_t next = p;
      const Step step = MatchElement(pattern, p, text[t], next);
      if (step == Step::kMalformed) return 0;
      if (step == Step::kHit) {
        p = next;
        ++t;
        continue;
      }
    }
    // This try failed: let the latest star absorb one more character and try again.
    if (starPattern == kNoStar || starText >= text.size()) return 0;
    ++starText;
    t = starText;
    p = starPattern;
  }
}

}  // namespace xaro
