// Part-of-speech lookup in the loaded dictionary text (lines of word, byte 0xD7, flag letters,
// each line after the first found only behind a CR LF): the raw lookup the perspective
// rewriters use and the suffix-reducing lookup behind GetWordFlagsMOBY.
#pragma once

#include <string>
#include <string_view>

namespace xaro {

// The flags of the last line that starts with the word exactly as given (case-sensitive);
// empty when no line does.
std::string RawWordFlags(std::string_view word);

// The flags of the word after reducing a final "ed" and then a final "s" to a form the
// dictionary holds (words of more than two characters only).
std::string GetMobyFlags(std::string word);

// For a word ending in "ed": the first listed of the word, stem + "e", stem; else empty.
std::string StripSuffixEd(std::string_view word);

// For a word ending in "s": the first listed of stem, the word, word less "s" + "ss"; else
// empty.
std::string StripSuffixS(std::string_view word);

// Tells the index that the dictionary text changed; the loaders call it.
void DictionaryTextChanged();

}  // namespace xaro
