// The shared tokeniser of the program's text handling: a line is cut into words and punctuation
// tokens, one a slot of a caller-owned word array, closed by an empty slot.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A word array: slots 0 to its upper bound. The splitter fills it from slot 0 and writes the
// empty text behind the last token; every reader stops at the first empty slot.
using WordArray = std::vector<std::string>;

// A word array with slots 0 to upperBound, all empty.
inline WordArray MakeWordArray(std::size_t upperBound) { return WordArray(upperBound + 1); }

// Cuts the sentence into the array. With upper bound B at most B - 1 tokens are stored, so the
// end marker always fits; tokens beyond that are dropped. Slots behind the end marker are left
// as they were. Letter case is kept.
void BreakUpSentence(std::string_view sentence, WordArray& words);

// Stores a finished token in slot count and empties it, unless the token is empty or the array
// has no room left before its last slot.
void GetWord(std::size_t& count, std::string& word, WordArray& words);

// Whether a line opens the way a question does: with a question word ("what", "hows"), or
// with a verb that asks when a subject follows it ("do you", "is it", "can we"). People often
// leave out the question mark.
bool OpensAsQuestion(const std::string& line);
