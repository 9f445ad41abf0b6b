// Relation learning and the related-words text. The text holds one entry line per word:
// "%" word "{|" related "|" related "|" ... CR LF, words in lower case, a word holding a blank
// written between apostrophes; the text ends with a blank line (CR LF CR LF).
#pragma once

#include <string>

namespace xaro {

// Adds `related` to the entry of `word` in the related-words text. False, with nothing
// changed, when either holds a character that the format reserves ("%", "{", "|", CR, LF).
bool ParseMatchWordEntry(std::string word, std::string related);

// The same on the word-web parse result.
bool ParseMatchWordEntry2(std::string word, std::string related);

// Adds `related` to the entry of `word` in `text` (see ParseMatchWordEntry).
bool AddRelation(std::string& text, std::string word, std::string related);

// Learns the relation that the current input teaches ("cat=pet." or "cat relates to pet.")
// into the related-words text, both ways; a question or any other line teaches nothing.
void LearnRelation();

}  // namespace xaro
