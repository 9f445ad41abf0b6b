// Text helpers of the engine: searching, cutting, trimming, replacing and case copies.
// Texts are bytes in Windows-1252; positions that a helper returns are 1-based, 0 meaning
// "not found". None of them keeps state between calls.
#pragma once

#include <string>
#include <string_view>

namespace xaro {

inline constexpr std::string_view kCrLf = "\r\n";

// 1-based start of the last occurrence of `sought` within the first `limit` bytes of `text`
// (the whole text when `limit` is negative; a limit past the end is clamped), 0 when none.
// An empty `sought` gives the searched length + 1.
int InStrRev(std::string_view text, std::string_view sought, long limit = -1);

// The trimmed piece of `source` behind the first `start` marker and before the first `end`
// marker at or after it. An empty start marker starts at the first character; a start marker
// that does not occur counts as standing at the very start. An empty or missing end marker
// runs to the end of the source. Empty when the end lies at or before the start.
std::string TextBetween(std::string_view source, std::string_view start, std::string_view end);

// A copy without leading and trailing blanks, tabs, line feeds, vertical tabs, form feeds and
// carriage returns.
std::string TrimText(std::string_view text);

// Case copies for Windows-1252: "A".."Z" and the accented letters the code page pairs
// (for example 0xC0..0xDE with 0xE0..0xFE, 0x8A with 0x9A, 0x9F with 0xFF).
char LowerChar(char c);
char UpperChar(char c);
std::string LowerCopy(std::string_view text);
std::string UpperCopy(std::string_view text);

// Every occurrence of `from` replaced by `to`, left to right, in one pass; an empty `from`
// changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Every occurrence of `from`, found without regard to case (Windows-1252 case pairs),
// replaced by `to` as given. The search resumes at the first character of each inserted
// replacement, so the replacement followed by the rest of the text can match again ("abb"
// with "ab" by "a" gives "a"); when `to` itself holds `from` (lower-cased) it resumes behind
// the replacement ("me" by "me too" gives "me too"). An empty `from` changes nothing.
std::string ReplaceNoCase(std::string_view text, std::string_view from, std::string_view to);

// Replaces the first exact occurrence of `sought` in `text`, if there is one.
void ReplaceFirst(std::string_view sought, std::string_view replacement, std::string& text);

// A letter (of Windows-1252, accented ones included) or a digit: what words are made of.
bool IsWordCharacter(char c);

// `sought` stands in `text` as whole words (case-sensitive): where its first character is a
// word character the one before it is not, and where its last is one the one after it is not
// ("ok" stands in "ok then" but not in "book", "tell me" in "tell me more" but not in
// "tell meg").
bool ContainsWords(std::string_view text, std::string_view sought);
// The first place at or after `from` where `sought` stands in `text` as whole words, as
// ContainsWords takes them; npos when there is none.
size_t FindWords(std::string_view text, std::string_view sought, size_t from);

// `word` is trivial: it is a whole line of `lists`, the trivial-word lists joined, each line
// ended by a line break (case-sensitive; "he" is not trivial for a list holding "she"). The
// empty word counts as trivial.
bool IsTrivialWord(std::string_view lists, std::string_view word);

}  // namespace xaro
