// Indexes over the engine's knowledge texts, kept equal to the texts by comparison.
#include "text_index_cache.h"

#include <algorithm>

#include "numbers.h"

namespace xaro {

namespace {

// The first `sought` at or after a position, for positions asked in rising order: a search
// starts only where the last one's answer no longer holds, so one pass over a text walks it
// once however many positions it asks about.
class ForwardSearch {
 public:
  ForwardSearch(std::string_view text, std::string_view sought) : text_(text), sought_(sought) {}

  size_t From(size_t at) {
    // The last answer holds for every position between where it was sought and where it is.
    if (!searched_ || at < from_ || (found_ != std::string_view::npos && at > found_)) {
      found_ = text_.find(sought_, at);
      from_ = at;
      searched_ = true;
    }
    return found_;
  }

 private:
  std::string_view text_;
  std::string_view sought_;
  bool searched_ = false;
  size_t from_ = 0;
  size_t found_ = std::string_view::npos;
};

}  // namespace

const std::string& RelatedWordsIndex::Update(std::string_view text) {
  stamp_ = 0;
  if (!built_ || text_ != text) {
    text_.assign(text);
    Rebuild();
  }
  return text_;
}

const std::string& RelatedWordsIndex::Update(const TrackedText& text) {
  if (built_ && stamp_ == text.Stamp()) return text_;
  Update(text.str());
  stamp_ = text.Stamp();
  return text_;
}

void RelatedWordsIndex::Rebuild() {
  keys_.clear();
  groups_.clear();
  built_ = true;
  const std::string_view text(text_);
  // A key and at most one group for each "%": room for all of them at once.
  const size_t percents = static_cast<size_t>(std::count(text.begin(), text.end(), '%'));
  keys_.reserve(percents);
  groups_.reserve(percents);
  ForwardSearch braces(text, "{");
  // The "%"s before one "{" share the part of their keys behind the last of them, which is
  // hashed once for all of them.
  size_t groupBrace = std::string_view::npos;
  Group* group = nullptr;
  size_t percent = text.find('%');
  while (percent != std::string_view::npos) {
    const size_t brace = braces.From(percent + 1);
    if (brace == std::string_view::npos) break;  // no later "%" has a "{" after it either
    if (brace != groupBrace) {
      const size_t last = text.rfind('%', brace);
      group = &groups_[text.substr(last + 1, brace - last - 1)];
      groupBrace = brace;
    }
    const uint32_t key = static_cast<uint32_t>(keys_.size());
    keys_.push_back(
        Key{static_cast<uint32_t>(percent), static_cast<uint32_t>(brace - percent - 1)});
    (group->first == kNoKey ? group->first : keys_[group->last].next) = key;
    group->last = key;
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
  const size_t lastPercent = key.rfind('%');
  const auto entry =
      groups_.find(lastPercent == std::string_view::npos ? key : key.substr(lastPercent + 1));
  if (entry == groups_.end()) return found;
  const std::string_view text(text_);
  for (uint32_t at = entry->second.first; at != kNoKey; at = keys_[at].next) {
    const Key& candidate = keys_[at];
    if (candidate.length == key.size() &&
        (lastPercent == std::string_view::npos ||
         text.substr(candidate.percent + 1, candidate.length) == key))
      found.push_back(candidate.percent);
  }
  return found;
}

}  // namespace xaro

namespace xaro {

const std::string& WordPairIndex::Update(std::string_view text) {
  stamp_ = 0;
  if (!built_ || text_ != text) {
    text_.assign(text);
    Rebuild();
  }
  return text_;
}

const std::string& WordPairIndex::Update(const TrackedText& text) {
  if (built_ && stamp_ == text.Stamp()) return text_;
  Update(text.str());
  stamp_ = text.Stamp();
  return text_;
}

// The second word runs from behind the key to the first blank found from the third character
// on; the count runs from behind that blank to the next CR LF, less the CR that a map line
// written in text mode carries before it (only when that character is a CR).
// Keys are read in text order, so the blanks and line ends are sought forward only.
struct WordPairIndex::Searches {
  explicit Searches(std::string_view text) : blanks(text, " "), lineEnds(text, "\r\n") {}
  ForwardSearch blanks;
  ForwardSearch lineEnds;
};

WordPairIndex::Line WordPairIndex::ReadLine(size_t afterKey, Searches& searches) const {
  Line line;
  const size_t blank = searches.blanks.From(afterKey + 2);
  if (blank == std::string::npos) {
    line.unreadable = true;
    return line;
  }
  line.second = static_cast<uint32_t>(afterKey);
  line.secondLength = static_cast<uint32_t>(blank - afterKey);
  size_t end = searches.lineEnds.From(blank + 1);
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
  Searches searches(text);
  size_t lineBreak = text.find("\r\n");
  while (lineBreak != std::string_view::npos) {
    const size_t start = lineBreak + 2;
    const size_t next = text.find("\r\n", start);
    const size_t stop = next == std::string_view::npos ? text.size() : next;
    // Every "-" of the line ends a possible key: a first word may itself hold dashes. The
    // line's keys are filed under the part before its first dash, hashed once.
    const std::string_view line = text.substr(start, stop - start);
    const size_t firstDash = line.find('-');
    if (firstDash != std::string_view::npos) {
      std::vector<Key>& group = words_[line.substr(0, firstDash)];
      for (size_t dash = firstDash; dash != std::string_view::npos; dash = line.find('-', dash + 1))
        group.push_back(Key{static_cast<uint32_t>(start), static_cast<uint32_t>(dash),
                            ReadLine(start + dash + 1, searches)});
    }
    lineBreak = next;
  }
}

std::vector<WordPairIndex::Line> WordPairIndex::Lines(std::string_view word, size_t limit) const {
  std::vector<Line> lines;
  if (word.find("\r\n") != std::string_view::npos) {
    // A key that spans a line break is no index key: search the text itself.
    std::string key = "\r\n";
    key.append(word).push_back('-');
    Searches searches(text_);
    for (size_t at = text_.find(key); at != std::string::npos && lines.size() < limit;
         at = text_.find(key, at + 1))
      lines.push_back(ReadLine(at + key.size(), searches));
    return lines;
  }
  const size_t firstDash = word.find('-');
  const auto entry = words_.find(word.substr(0, firstDash));
  if (entry == words_.end()) return lines;
  const std::string_view text(text_);
  for (const Key& candidate : entry->second) {
    if (lines.size() == limit) break;
    if (candidate.length == word.size() &&
        (firstDash == std::string_view::npos ||
         text.substr(candidate.lineStart, candidate.length) == word))
      lines.push_back(candidate.line);
  }
  return lines;
}

}  // namespace xaro
