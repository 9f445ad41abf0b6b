// Indexes over the engine's large knowledge texts (related words, word-weight map, word-web
// library), each built from its own copy of the text it indexes. Before every use the copy is
// compared with the live text and the index is rebuilt when they differ, so a lookup always
// gives what a plain search of the live text gives, whoever changed the text and however.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace xaro {

// Where every "%" + key + "{" of a related-words text stands. A key is the text between a
// "%" and the first "{" after it, so every key that holds no "{" is found through the index.
class RelatedWordsIndex {
 public:
  // Makes the index describe `text`; returns the indexed copy, equal to `text`.
  const std::string& Update(std::string_view text);

  // 0-based positions of the "%" of every "%" + key + "{" in the text, in text order.
  std::vector<size_t> Occurrences(std::string_view key) const;

 private:
  void Rebuild();

  bool built_ = false;
  std::string text_;
  std::unordered_map<std::string_view, std::vector<uint32_t>> keys_;
};

}  // namespace xaro
