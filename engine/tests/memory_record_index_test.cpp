// The memory index finds a word where a plain walk over its vocabulary finds it: at every word
// start of every piece, among pieces that open alike for eight characters and more, with
// characters beyond ASCII, in the sorted starts and in those added since.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "memory_record_index.h"
#include "state.h"

namespace {

using Starts = std::vector<std::pair<size_t, std::string>>;  // piece id, text from the start

Starts Found(const xaro::MemoryRecordIndex& index, std::string_view word) {
  Starts found;
  index.ForEachWordStart(word, [&](size_t piece, std::string_view rest) {
    found.emplace_back(piece, std::string(rest));
  });
  std::sort(found.begin(), found.end());
  return found;
}

// Every place of every piece where a word starts (its beginning, or behind a character that
// is no letter a to z) and `word` stands.
Starts Walked(const xaro::MemoryRecordIndex& index, std::string_view word) {
  Starts found;
  for (size_t id = 0; id < index.VocabularySize(); ++id) {
    const std::string_view piece = index.VocabularyPiece(id);
    for (size_t at = 0; at < piece.size(); ++at) {
      const bool start = at == 0 || piece[at - 1] < 'a' || piece[at - 1] > 'z';
      if (start && piece.substr(at).starts_with(word))
        found.emplace_back(id, std::string(piece.substr(at)));
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST(MemoryRecordIndex, FindsAWordAtEveryWordStartOfItsVocabulary) {
  xaro::ResetEngineState();
  xaro::MemoryRecordIndex index;
  // Enough pieces that their starts are sorted, many alike in their first eight characters.
  for (int k = 0; k < 400; ++k) {
    std::string letters;
    for (int n = k; n > 0 || letters.empty(); n /= 26) letters += static_cast<char>('a' + n % 26);
    index.Append("The caterpil" + letters + " and cat" + letters + " (cat-" + letters + ")");
  }
  index.Append("Cat, cat's, cats, catalogue, scatter, caterpillar CAT\xC9GORIE cat\xE9 \xE9t\xE9");
  index.Append("a dog doggedness dog's do, dogs");
  index.SettleWordStarts();
  const char* const words[] = {"c",         "cat",         "cat'",        "cate",       "caterpil",
                               "caterpila", "caterpillar", "caterpilzz",  "catx",       "cat\xE9",
                               "\xE9",      "do",          "dog",         "doggedness", "z",
                               ")",         "(cat-",       "caterpilaaaa"};
  for (const char* word : words) EXPECT_EQ(Found(index, word), Walked(index, word)) << word;
  EXPECT_EQ(Found(index, "caterpillar").size(), 1u);
  // Pieces of a record added after the starts were sorted.
  index.Append("caterpilab cat\xE9s zebra");
  for (const char* word : words) EXPECT_EQ(Found(index, word), Walked(index, word)) << word;
  EXPECT_FALSE(Found(index, "zebra").empty());
}

}  // namespace
