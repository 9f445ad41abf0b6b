// The program's wildcard matcher: does a whole text fit a pattern? "*" stands for any run of
// characters (also none), "?" for one character, "#" for one digit, "[a-z]" for one character of
// a list or range, "[!a-z]" for one character outside it; inside brackets "*", "?", "#" and "["
// stand for themselves ("[?]" is a literal question mark). Characters are compared by their
// codes, so letter case counts; callers lower-case first where case must not matter.
#pragma once

#include <string>
#include <string_view>

// True when the whole text fits the pattern. A malformed pattern (an unclosed "[" or a range
// that runs backwards) fits no text.
bool Like(std::string_view text, std::string_view pattern);

// Like, for patterns that seek words: no "*" begins or ends its run inside a word of the text,
// so every piece of the pattern between stars stands as whole words. "*bye*" fits "bye now."
// but not "byelaw."; "hi*" fits "hi there." but not "history."; "*talk*you*later*" fits
// "talk to you later." but not "talking with youth relaters.".
bool LikeWords(std::string_view text, std::string_view pattern);

// The pattern that fits exactly the given literal text: every character that the matcher would
// read as a wildcard is put in brackets. Used wherever outside text, such as a user's name, is
// pasted into a pattern.
std::string LikeLiteral(std::string_view literal);
