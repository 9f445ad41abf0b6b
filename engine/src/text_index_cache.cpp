// Indexes over the engine's knowledge texts, kept equal to the texts by comparison.
#include "text_index_cache.h"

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
