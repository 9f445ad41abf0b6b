// An index over the part-of-speech dictionary text, so that a word's flags are found in
// constant time instead of by a scan of the whole text. It gives exactly what the search for
// the last line starting with CR LF + word + 0xD7 gives: the flags of the last such line,
// the first line of the text never being found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xaro {

class DictionaryIndex {
 public:
  // Forgets the index; the next lookup indexes the text again. The loaders that change the
  // dictionary text call it.
  void Invalidate() { indexed_ = false; }

  // Indexes `text` now, when the index does not describe it yet, so that the first lookup finds
  // the index ready.
  void Prepare(const std::string& text) {
    if (!indexed_ || indexedData_ != text.data() || indexedSize_ != text.size()) Build(text);
  }

  // The flags of `word` in `text`, or nothing when no line holds the word. The text must be
  // the one the engine state holds; it is indexed on first use after a change.
  std::optional<std::string_view> Find(const std::string& text, std::string_view word);

 private:
  // A word's line: where its word starts in the text and where its separator stands.
  struct Line {
    uint32_t word = 0;
    uint32_t separator = 0;  // 0: a free slot (no line's separator stands at the text's start)
  };
  void Build(const std::string& text);
  // The slot of `word` in the table, or the free slot it would take.
  size_t Slot(std::string_view text, std::string_view word) const;

  bool indexed_ = false;
  const char* indexedData_ = nullptr;  // the text the index was built over: a lookup on any
  size_t indexedSize_ = 0;             //   other buffer or length indexes again
  // Word to line, by open addressing over the indexed text (a few bytes a word, where a node
  // map takes tens); later lines replace earlier ones. Empty for a text too long for it,
  // which is searched plainly.
  std::vector<Line> lines_;
};

}  // namespace xaro
