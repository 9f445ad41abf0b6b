// Word-pair lookups and learning over the two pair texts: the word-weight map (LoadDT3) and
// the word-relations library (LoadWW3). A lookup gives, for every kept word of a sentence,
// the second words that the pair text lists for it with their counts as weights; learning
// counts the word pairs between the companion's last reply and the user's new line into the
// word-relations library.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xaro {

// One row of a lookup: a kept word of the sentence in lower case and the lines found for it.
struct PairRow {
  std::string word;
  std::vector<std::string> seconds;  // second words, in text order (at most 798)
  std::vector<int32_t> weights;      // their counts, index for index
};

// The rows of a lookup in sentence order (at most 198); no row means the text was empty or
// the sentence kept no word.
using PairRows = std::vector<PairRow>;

// Rows from the word-weight map.
PairRows LookupWordWeights(std::string_view sentence);

// Rows from the word-relations library, read through its stored form.
PairRows LookupWordWebPairs(std::string_view sentence);

// Indexes the word-weight map and the word-relations library now; their loaders call it, so
// that the first lookup finds the indexes ready.
void PrepareWordPairIndexes();

// Counts the pairs between the words of the current input and of the last raw reply into
// the word-relations library, each pair in both orders.
void LearnWordWebPairs();

// The word-relations library's stored form and back. The stored form of this engine is the
// plain text itself, so learned lines (written plain) are found by the lookups; these two are
// the one place that would change if the library file were ever scrambled.
std::string ToStoredText(std::string_view text);
std::string FromStoredText(std::string_view text);

}  // namespace xaro
