// Builds the dictionary index in one pass over the text's lines.
#include "dictionary_index.h"

#include <algorithm>

namespace xaro {
namespace {

constexpr char kFlagSeparator = '\xD7';
constexpr std::string_view kLineBreak = "\r\n";

// Words the index cannot answer: a key holding the separator or a line feed can match across
// a line's fields or across lines, which only the plain search of the text reproduces.
bool NeedsPlainSearch(std::string_view word) {
  return word.find(kFlagSeparator) != std::string_view::npos ||
         word.find('\n') != std::string_view::npos;
}

std::optional<std::string_view> PlainSearch(const std::string& text, std::string_view word) {
  std::string key;
  key.reserve(word.size() + 3);
  key.append(kLineBreak).append(word).push_back(kFlagSeparator);
  const size_t hit = text.rfind(key);
  if (hit == std::string::npos) return std::nullopt;
  const size_t start = hit + key.size();
  const size_t end = text.find(kLineBreak, start);
  if (end == std::string::npos) return std::string_view();
  return std::string_view(text).substr(start, end - start);
}

}  // namespace

std::optional<std::string_view> DictionaryIndex::Find(const std::string& text,
                                                      std::string_view word) {
  if (NeedsPlainSearch(word)) return PlainSearch(text, word);
  Prepare(text);
  const auto hit = flags_.find(word);
  if (hit == flags_.end()) return std::nullopt;
  return hit->second;
}

void DictionaryIndex::Build(const std::string& text) {
  flags_.clear();
  const std::string_view all(text);
  flags_.reserve(static_cast<size_t>(std::count(all.begin(), all.end(), '\n')));
  // A line is found only behind a CR LF, so the first line never is.
  size_t lineBreak = all.find(kLineBreak);
  while (lineBreak != std::string_view::npos) {
    const size_t start = lineBreak + kLineBreak.size();
    const size_t next = all.find(kLineBreak, start);
    const size_t lineEnd = next == std::string_view::npos ? all.size() : next;
    const size_t separator = all.find(kFlagSeparator, start);
    if (separator != std::string_view::npos && separator < lineEnd) {
      const std::string_view word = all.substr(start, separator - start);
      // A line that no CR LF ends has empty flags.
      const std::string_view flags = next == std::string_view::npos
                                         ? std::string_view()
                                         : all.substr(separator + 1, next - separator - 1);
      flags_.insert_or_assign(word, flags);
    }
    lineBreak = next;
  }
  indexed_ = true;
  indexedData_ = text.data();
  indexedSize_ = text.size();
}

}  // namespace xaro
