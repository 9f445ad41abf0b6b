// Indexes over the engine's knowledge texts, kept equal to the texts by comparison.
#include "text_index_cache.h"

#include <algorithm>

#include "numbers.h"

namespace xaro {

const std::string& RelatedWordsIndex::Update(std::string_view text) {
  if (!built_ || text_ != text) {
    text_.assign(text);
    Rebuild();
  }
  return text_;
}

void RelatedWordsIndex::Rebuild() {
  keys_.clear();
  built_ = true;
  const std::string_view text(text_);
  size_t percent = text.find('%');
  while (percent != std::string_view::npos) {
    const size_t brace = text.find('{', percent + 1);
    if (brace == std::string_view::npos) break;  // no later "%" has a "{" after it either
    keys_[text.substr(percent + 1, brace - percent - 1)].push_back(static_cast<uint32_t>(percent));
    percent = text.find('%', percent + 1);
  }
}

std::vector<size_t> RelatedWordsIndex::Occurrences(std::string_view key) const {
  std::vector<size_t> found;
  if (key.find('{') != std::string_view::npos) {
    // Such a key spans a "{" and is not an index key: search the text itself.
    std::string sought = "%";
    sought.append(key).push_back('{');
    for (size_t at = text_.find(sought); at != std::string::npos; at = text_.find(sought, at + 1))
      found.push_back(at);
    return found;
  }
  const auto entry = keys_.find(key);
  if (entry != keys_.end()) found.assign(entry->second.begin(), entry->second.end());
  return found;
}

}  // namespace xaro

namespace xaro {

const std::string& WordPairIndex::Update(std::string_view text) {
  if (!built_ || text_ != text) {
    text_.assign(text);
    Rebuild();
  }
  return text_;
}

// The second word runs from behind the key to the first blank found from the third character
// on; the count runs from behind that blank to the next CR LF, less the CR that a map line
// written in text mode carries before it (only when that character is a CR).
WordPairIndex::Line WordPairIndex::ReadLine(size_t afterKey) const {
  Line line;
  const size_t blank = text_.find(' ', afterKey + 2);
  if (blank == std::string::npos) {
    line.unreadable = true;
    return line;
  }
  line.second = static_cast<uint32_t>(afterKey);
  line.secondLength = static_cast<uint32_t>(blank - afterKey);
  size_t end = text_.find("\r\n", blank + 1);
  if (end == std::string::npos) end = text_.size();
  if (end > blank + 1 && text_[end - 1] == '\r') --end;
  line.count = static_cast<int16_t>(
      ParseRoundedNumber(std::string_view(text_).substr(blank + 1, end - blank - 1)));
  return line;
}

void WordPairIndex::Rebuild() {
  words_.clear();
  built_ = true;
  const std::string_view text(text_);
  size_t lineBreak = text.find("\r\n");
  while (lineBreak != std::string_view::npos) {
    const size_t start = lineBreak + 2;
    const size_t next = text.find("\r\n", start);
    const size_t stop = next == std::string_view::npos ? text.size() : next;
    // Every "-" of the line ends a possible key: a first word may itself hold dashes.
    for (size_t dash = text.find('-', start); dash < stop; dash = text.find('-', dash + 1))
      words_[text.substr(start, dash - start)].push_back(ReadLine(dash + 1));
    lineBreak = next;
  }
}

std::vector<WordPairIndex::Line> WordPairIndex::Lines(std::string_view word, size_t limit) const {
  std::vector<Line> lines;
  if (word.find("\r\n") != std::string_view::npos) {
    // A key that spans a line break is no index key: search the text itself.
    std::string key = "\r\n";
    key.append(word).push_back('-');
    for (size_t at = text_.find(key); at != std::string::npos && lines.size() < limit;
         at = text_.find(key, at + 1))
      lines.push_back(ReadLine(at + key.size()));
    return lines;
  }
  const auto entry = words_.find(word);
  if (entry == words_.end()) return lines;
  const size_t n = std::min(limit, entry->second.size());
  lines.assign(entry->second.begin(), entry->second.begin() + static_cast<long>(n));
  return lines;
}

}  // namespace xaro
