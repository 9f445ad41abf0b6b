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

// Many records at once are described as they are one by one: their flags, the rule answer's
// outcome, the working subjects they set (in the record or pooled), their pieces and the
// records always visited.
TEST(MemoryRecordIndex, DescribesManyRecordsAsItDescribesThemOneByOne) {
  xaro::ResetEngineState();
  const char* const shapes[] = {"Who is it?",
                                "My sister's dog is called Rex",
                                "Why?",
                                "dogs",
                                "",
                                "A kite means freedom to me.",
                                "Do I know you? You said I was the best singer",
                                "what is the tallest tree?",
                                "I love a kiss in the rain = romance",
                                "Let us talk about cats",
                                "yes, maybe",
                                "Is it you again?",
                                "Tell me about yourself, my friend"};
  xaro::MemoryLines list;
  for (size_t i = 0; i < 3000; ++i) {
    const std::string shape = shapes[i % std::size(shapes)];
    if (i % 5 == 0) {
      // A subject of its own that is no piece of the record: "the biggest dog 5".
      list.push_back("We saw the  biggest dog " + std::to_string(i) + "?");
    } else {
      list.push_back(i % 7 == 0 && !shape.empty() ? shape + " " + std::to_string(i) : shape);
    }
  }
  xaro::MemoryRecordIndex many, oneByOne;
  many.AppendFrom(list, list.size());
  for (size_t i = 0; i < list.size(); ++i) oneByOne.Append(list[i]);
  ASSERT_EQ(many.size(), list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const xaro::RecordFacts &a = many.facts(i), &b = oneByOne.facts(i);
    EXPECT_EQ(a.flags, b.flags) << list[i];
    EXPECT_EQ(a.rule, b.rule) << list[i];
    EXPECT_EQ(a.subjectFound, b.subjectFound) << list[i];
    EXPECT_EQ(a.ruleTextFound, b.ruleTextFound) << list[i];
    EXPECT_EQ(a.subjectInRecord, b.subjectInRecord) << list[i];
    EXPECT_EQ(many.Lowered(i), oneByOne.Lowered(i));
    EXPECT_EQ(many.RuleSubject(i, list[i]), oneByOne.RuleSubject(i, list[i])) << list[i];
  }
  EXPECT_EQ(many.AlwaysVisited(), oneByOne.AlwaysVisited());
  ASSERT_EQ(many.VocabularySize(), oneByOne.VocabularySize());
  for (size_t id = 0; id < many.VocabularySize(); ++id) {
    EXPECT_EQ(many.VocabularyPiece(id), oneByOne.VocabularyPiece(id));
    EXPECT_EQ(many.RecordsWith(id).cost(), oneByOne.RecordsWith(id).cost());
  }
  // The records set subjects of both kinds, so the pooled ones are tried too.
  EXPECT_FALSE(many.facts(2995).subjectInRecord);
  EXPECT_EQ(many.RuleSubject(2995, list[2995]), "the biggest dog 2995");
  EXPECT_EQ(many.RuleSubject(1, list[1]), "My sister's dog");
  EXPECT_TRUE(many.facts(1).subjectInRecord);
}

}  // namespace
