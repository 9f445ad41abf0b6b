// Builds the dictionary index in one pass over the text's lines.
#include "dictionary_index.h"

#include <algorithm>
#include <limits>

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

uint64_t HashWord(std::string_view word) {
  uint64_t hash = 0xcbf29ce484222325ull ^ word.size();
  for (const char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  return hash ^ (hash >> 29);
}

}  // namespace

size_t DictionaryIndex::Slot(std::string_view text, std::string_view word) const {
  const size_t mask = lines_.size() - 1;
  size_t slot = HashWord(word) & mask;
  for (; lines_[slot].separator != 0; slot = (slot + 1) & mask) {
    const Line& line = lines_[slot];
    if (text.substr(line.word, line.separator - line.word) == word) break;
  }
  return slot;
}

std::optional<std::string_view> DictionaryIndex::Find(const std::string& text,
                                                      std::string_view word) {
  if (NeedsPlainSearch(word)) return PlainSearch(text, word);
  Prepare(text);
  if (lines_.empty()) return PlainSearch(text, word);
  const std::string_view all(text);
  const Line& line = lines_[Slot(all, word)];
  if (line.separator == 0) return std::nullopt;
  // The flags run to the line's CR LF; a line that none ends has empty flags.
  const size_t end = all.find(kLineBreak, line.separator + 1);
  if (end == std::string_view::npos) return std::string_view();
  return all.substr(line.separator + 1, end - line.separator - 1);
}

void DictionaryIndex::Build(const std::string& text) {
  lines_.clear();
  indexed_ = true;
  indexedData_ = text.data();
  indexedSize_ = text.size();
  const std::string_view all(text);
  if (all.size() >= std::numeric_limits<uint32_t>::max()) return;
  const size_t lineCount = static_cast<size_t>(std::count(all.begin(), all.end(), '\n'));
  size_t capacity = 16;
  while (capacity < 2 * lineCount) capacity *= 2;
  lines_.assign(capacity, Line{});
  // A line is found only behind a CR LF, so the first line never is.
  size_t lineBreak = all.find(kLineBreak);
  while (lineBreak != std::string_view::npos) {
    const size_t start = lineBreak + kLineBreak.size();
    const size_t next = all.find(kLineBreak, start);
    const size_t lineEnd = next == std::string_view::npos ? all.size() : next;
    const size_t separator = all.find(kFlagSeparator, start);
    if (separator != std::string_view::npos && separator < lineEnd) {
      lines_[Slot(all, all.substr(start, separator - start))] =
          Line{static_cast<uint32_t>(start), static_cast<uint32_t>(separator)};
    }
    lineBreak = next;
  }
}

}  // namespace xaro
