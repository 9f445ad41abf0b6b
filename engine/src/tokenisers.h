// The tokenisers that cut a sentence into a word list. They share one cutting rule and
// differ only in which finished tokens they keep.
//
// A word list's capacity is its size, fixed by the caller (at least 2). Tokens go from entry 0
// on, then an empty entry, the end marker, by which readers find the end. At most capacity - 1
// tokens are stored; when that many are, the end marker replaces the last of them, so a full
// list keeps capacity - 2 tokens. Entries behind the end marker keep what they held.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xaro {

using WordList = std::vector<std::string>;

// Keeps every token but the empty one and "!"; every "." becomes ". " (a sentence-ending "."
// is stored as ". ").
void SplitWords(std::string_view text, WordList& list);

// Removes every "." and drops the empty token, "!" and any token that is a whole line of
// trivial-word list 1 followed directly by list 2 of the engine state.
void SplitWordsB(std::string_view text, WordList& list);

// SplitWordsB up to the first word it keeps of more than `longest` characters, the last it
// stores: the list holds what SplitWordsB's would up to that word, and the end marker behind
// it, unless the list is full then.
void SplitWordsBToLonger(std::string_view text, WordList& list, size_t longest);

// Keeps every token but the empty one and "!", dots as they are.
void SplitWordsKeepDots(std::string_view text, WordList& list);

// Removes every "." and drops the empty token, "!" and "?".
void SplitWordsNoQuestion(std::string_view text, WordList& list);

}  // namespace xaro
