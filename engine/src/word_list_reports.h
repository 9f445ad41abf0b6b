// The two word-list reports behind GetWWWordList1 and GetWW3WordList1: the match words and
// the word-web words that the scorer would weigh for a sentence, one per line.
#pragma once

#include <string>
#include <string_view>

namespace xaro {

// The second words the word-relations library lists for the sentence's words with a count
// above 0, each followed by CR LF.
std::string BuildWW3WordList(std::string_view sentence);

// The stems and related words of the sentence's words, each followed by CR LF; related words
// come from the related-words text, and from the personality word web too while word weights
// are on.
std::string BuildMatchWordList(std::string_view sentence);

}  // namespace xaro
