#include "candidate_texts.h"

namespace xaro {

std::string_view& CandidateTexts::Slot(size_t i) {
  if (i >= views_.size()) views_.resize(i + 1);
  return views_[i];
}

void CandidateTexts::SetRecord(size_t i, std::string_view record) {
  if (!owned_.empty()) owned_.erase(i);
  Slot(i) = record;
}

void CandidateTexts::SetText(size_t i, std::string text) {
  std::string& own = owned_[i];
  own = std::move(text);
  Slot(i) = own;
}

void CandidateTexts::Detach() {
  std::string copies;
  std::vector<size_t> starts(views_.size());
  for (size_t i = 0; i < views_.size(); ++i) {
    if (owned_.contains(i)) continue;
    starts[i] = copies.size();
    copies += views_[i];
  }
  // The views point into the copies only once they are the table's own (a short text lies
  // inside the string itself, which a swap would leave behind).
  detached_.swap(copies);
  const std::string_view kept = detached_;
  for (size_t i = 0; i < views_.size(); ++i)
    if (!owned_.contains(i)) views_[i] = kept.substr(starts[i], views_[i].size());
}

void CandidateTexts::Detach(std::string_view changing) {
  const char* const begin = changing.data();
  const char* const end = begin + changing.size();
  for (size_t i = 0; i < views_.size(); ++i) {
    const std::string_view text = views_[i];
    if (!text.empty() && text.data() < end && text.data() + text.size() > begin &&
        !owned_.contains(i))
      SetText(i, std::string(text));
  }
}

}  // namespace xaro
