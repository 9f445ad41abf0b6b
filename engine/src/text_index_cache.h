// Indexes over the engine's large knowledge texts (related words, word-weight map, word-web
// library), each built from its own copy of the text it indexes. Before every use the copy is
// compared with the live text and the index is rebuilt when they differ, so a lookup always
// gives what a plain search of the live text gives, whoever changed the text and however. A
// tracked text is compared only when its stamp differs from the one the index was built for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tracked_text.h"

namespace xaro {

// Where every "%" + key + "{" of a related-words text stands. A key is the text between a
// "%" and the first "{" after it, so every key that holds no "{" is found through the index.
class RelatedWordsIndex {
 public:
  // Makes the index describe `text`; returns the indexed copy, equal to `text`.
  const std::string& Update(std::string_view text);
  // The same for a tracked text, compared only when its stamp has changed since.
  const std::string& Update(const TrackedText& text);

  // 0-based positions of the "%" of every "%" + key + "{" in the text, in text order.
  std::vector<size_t> Occurrences(std::string_view key) const;

 private:
  void Rebuild();

  static constexpr uint32_t kNoKey = UINT32_MAX;
  // One "%" + key + "{": where its "%" stands, the key's length, and the next key filed under
  // the same part (kNoKey for the last).
  struct Key {
    uint32_t percent = 0;
    uint32_t length = 0;
    uint32_t next = kNoKey;
  };
  // The keys filed under one part: the first and the last, in keys_.
  struct Group {
    uint32_t first = kNoKey;
    uint32_t last = kNoKey;
  };

  bool built_ = false;
  std::string text_;
  uint64_t stamp_ = 0;  // the tracked text's stamp text_ was last found equal to, or 0
  // Every key in text order, and its group under its part behind its last "%": one list for
  // all of them, where a list of its own for each part made the index's building slow.
  std::vector<Key> keys_;
  std::unordered_map<std::string_view, Group> groups_;
};

// The word-pair lines of a pair text (word-weight map, word-relations library): a line is
// CR LF, the first word, "-", the second word, a blank and a count, and is found by its key
// CR LF + first word + "-". The first line of a text has no CR LF before it and is never found.
class WordPairIndex {
 public:
  // One found line: where its second word stands in the text, and its count.
  struct Line {
    uint32_t second = 0;  // 0-based start of the second word in the indexed text
    uint32_t secondLength = 0;
    int16_t count = 0;
    bool unreadable = false;  // no blank follows the second word anywhere in the text
  };

  // Makes the index describe `text`; returns the indexed copy, equal to `text`.
  const std::string& Update(std::string_view text);
  // The same for a tracked text, compared only when its stamp has changed since.
  const std::string& Update(const TrackedText& text);

  // The lines whose key is CR LF + `word` + "-", in text order, at most `limit` of them.
  std::vector<Line> Lines(std::string_view word, size_t limit) const;

  std::string_view Second(const Line& line) const {
    return std::string_view(text_).substr(line.second, line.secondLength);
  }

 private:
  struct Searches;

  void Rebuild();
  Line ReadLine(size_t afterKey, Searches& searches) const;

  // One key of a line: where the line starts, the first word's length (to the key's "-"), and
  // what follows the key.
  struct Key {
    uint32_t lineStart = 0;
    uint32_t length = 0;
    Line line;
  };

  bool built_ = false;
  std::string text_;
  uint64_t stamp_ = 0;  // the tracked text's stamp text_ was last found equal to, or 0
  // The keys, filed under their first word's part before its first "-", in text order.
  std::unordered_map<std::string_view, std::vector<Key>> words_;
};

}  // namespace xaro
