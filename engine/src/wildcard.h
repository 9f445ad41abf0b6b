// The engine's one wildcard matcher, behind every pattern test of the engine.
//
// Pattern language, anchored at both ends, case-sensitive: "*" any run (empty included),
// "?" any one character, "#" one digit, "[..]" a set with ranges ("a-z"), "[!..]" a negated
// set; anything else matches itself. There is no escape: "[?]" matches a question mark.
// Range ends compare as signed 8-bit values, so bytes 128..255 order before 0..127.
#pragma once

#include <string_view>

namespace xaro {

// 1 when the whole text matches the whole pattern, else 0. Runs in place without allocating;
// a "*" never makes it backtrack more than once per text position, so a pattern with many
// stars on a long text takes time proportional to text length x pattern length at worst,
// never exponential time. A set whose "-" is followed by "]" or by the pattern's end, or a
// set left open at the pattern's end, fails the match.
int MatchLike(std::string_view text, std::string_view pattern);

// True when MatchLike gives 1.
inline bool LikeText(std::string_view text, std::string_view pattern) {
  return MatchLike(text, pattern) == 1;
}

}  // namespace xaro
