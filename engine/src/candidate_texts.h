// The texts of the candidates one search collected, by slot. A candidate found in the memory
// list is kept as a view of its record there, so a search copies no record and the table costs
// a view a slot; the few texts that are no record of the list (the random record of a search
// that found too few) are kept whole. A slot keeps its text until a search writes it again,
// even across a new memory list, since the ranking can show a slot of an earlier search: the
// list's loader calls Detach() first, which copies every text that views the list.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace xaro {

class CandidateTexts {
 public:
  explicit CandidateTexts(size_t capacity) : capacity_(capacity) {}

  size_t size() const { return capacity_; }

  // Slot `i`'s text; a slot never written is empty.
  // (const, so that assigning to a slot through it does not compile: slots are set below)
  const std::string_view operator[](size_t i) const {
    return i < views_.size() ? views_[i] : std::string_view();
  }
  // Slot `i` (below size()) shows `record`, a record of the memory list.
  void SetRecord(size_t i, std::string_view record);
  // Slot `i` (below size()) holds a copy of `text`.
  void SetText(size_t i, std::string text);
  // Every slot that shows a record of the memory list gets a copy of its text, so the list
  // can change.
  void Detach();
  // Every slot that shows characters of `changing`, a part of the memory list's text that is
  // about to change in its place, gets a copy of its text; the others keep showing the list.
  void Detach(std::string_view changing);

 private:
  std::string_view& Slot(size_t i);

  size_t capacity_;
  std::vector<std::string_view> views_;
  std::unordered_map<size_t, std::string> owned_;  // the slots that hold their own text
  std::string detached_;                           // the texts Detach() copied, end to end
};

}  // namespace xaro
