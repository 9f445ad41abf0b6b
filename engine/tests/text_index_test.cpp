// The knowledge-text indexes give what a plain search of the text gives, for texts of every
// shape: keys with dashes or "%" inside, lines without a dash or a blank, a "{" far away.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "numbers.h"
#include "text_index_cache.h"

namespace {

// A pair line as a plain search reads it: the second word up to the first blank from its
// third character on, the count up to the next CR LF less a CR before it.
struct Found {
  std::string second;
  int32_t count = 0;
  bool unreadable = false;
  bool operator==(const Found&) const = default;
};

std::vector<Found> SearchPairLines(const std::string& text, const std::string& word, size_t limit) {
  std::vector<Found> found;
  const std::string key = "\r\n" + word + "-";
  for (size_t at = text.find(key); at != std::string::npos && found.size() < limit;
       at = text.find(key, at + 1)) {
    const size_t second = at + key.size();
    const size_t blank = text.find(' ', second + 2);
    if (blank == std::string::npos) {
      found.push_back(Found{"", 0, true});
      continue;
    }
    size_t end = text.find("\r\n", blank + 1);
    if (end == std::string::npos) end = text.size();
    if (end > blank + 1 && text[end - 1] == '\r') --end;
    found.push_back(
        Found{text.substr(second, blank - second),
              xaro::ParseRoundedNumber(std::string_view(text).substr(blank + 1, end - blank - 1)),
              false});
  }
  return found;
}

std::vector<Found> IndexedPairLines(const xaro::WordPairIndex& index, const std::string& word,
                                    size_t limit) {
  std::vector<Found> found;
  for (const auto& line : index.Lines(word, limit))
    found.push_back(line.unreadable ? Found{"", 0, true}
                                    : Found{std::string(index.Second(line)), line.count, false});
  return found;
}

std::vector<size_t> SearchRelatedKeys(const std::string& text, const std::string& key) {
  std::vector<size_t> found;
  const std::string sought = "%" + key + "{";
  for (size_t at = text.find(sought); at != std::string::npos; at = text.find(sought, at + 1))
    found.push_back(at);
  return found;
}

// Seeded texts and words over a small alphabet, so that keys, dashes, blanks, line ends and
// braces meet in every order.
std::string RandomText(std::mt19937& random, const std::string& alphabet, size_t length) {
  std::string text;
  for (size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
  return text;
}

TEST(TextIndexes, WordPairLinesAreWhatAPlainSearchFinds) {
  std::mt19937 random(7);
  const std::vector<std::string> fixed = {
      "\r\nbig-cat 1\r\nbig-red-ox 4\r\nbig-red 2\r\r\nred-big 5",
      "\r\nno dash on this line\r\nnor on this\r\nbig-x",
      "\r\na-b-c-d\r\na-b-c 3\r\n",
      "first-line 1\r\nfirst-second 2",
  };
  std::vector<std::string> texts = fixed;
  for (int i = 0; i < 300; ++i)
    texts.push_back(RandomText(random, "ab-- \r\n\r\n12", 10 + random() % 120));
  const std::vector<std::string> words = {"a",  "b",   "ab",      "a-b",   "a-b-c",
                                          "",   "big", "big-red", "first", "no dash on this line",
                                          "ba", "-"};
  for (const std::string& text : texts) {
    xaro::WordPairIndex index;
    index.Update(text);
    for (const std::string& word : words)
      for (size_t limit : {size_t{1}, size_t{798}})
        ASSERT_EQ(IndexedPairLines(index, word, limit), SearchPairLines(text, word, limit))
            << "text \"" << text << "\" word \"" << word << "\"";
  }
}

TEST(TextIndexes, RelatedWordKeysAreWhatAPlainSearchFinds) {
  std::mt19937 random(11);
  std::vector<std::string> texts = {"%cat{a}%dog{b}%cat{c}", "%%%%x{", "%a%b{%b{", "%{%%{"};
  for (int i = 0; i < 300; ++i) texts.push_back(RandomText(random, "ab%%{ ", 5 + random() % 80));
  const std::vector<std::string> words = {"a", "b",   "ab", "a%b", "%b", "%",
                                          "",  "cat", "x",  "%%x", "a b"};
  for (const std::string& text : texts) {
    xaro::RelatedWordsIndex index;
    index.Update(text);
    for (const std::string& word : words)
      ASSERT_EQ(index.Occurrences(word), SearchRelatedKeys(text, word))
          << "text \"" << text << "\" key \"" << word << "\"";
  }
}

}  // namespace
