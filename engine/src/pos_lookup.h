// Part-of-speech lookup in the loaded dictionary text (lines of word, byte 0xD7, flag letters,
// each line after the first found only behind a CR LF): the raw lookup the perspective
// rewriters use, the suffix-reducing lookup behind GetWordFlagsMOBY, and the listing of every
// memory record with the flags of its words behind GetWordFlagsMOBYB.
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

// One line per memory record, from the end of the memory text towards its start (the first
// record never appears): the flags of each word of the record's first sentence, each followed
// by a blank, then " # ", the record rewritten and finished without its use counter, "%" and
// CR LF. Moves the memory cursor.
std::string PartOfSpeechListing();

// Indexes the dictionary text anew after a change; the loaders call it, so a turn finds the
// index ready.
void DictionaryTextChanged();

}  // namespace xaro
