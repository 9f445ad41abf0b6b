// An index over the part-of-speech dictionary text, so that a word's flags are found in
// constant time instead of by a scan of the whole text. It gives exactly what the search for
// the last line starting with CR LF + word + 0xD7 gives: the flags of the last such line,
// the first line of the text never being found.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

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
  void Build(const std::string& text);

  bool indexed_ = false;
  const char* indexedData_ = nullptr;  // the text the index was built over: a lookup on any
  size_t indexedSize_ = 0;             //   other buffer or length indexes again
  // Word to flags, both viewing the indexed text; later lines replace earlier ones.
  std::unordered_map<std::string_view, std::string_view> flags_;
};

}  // namespace xaro
