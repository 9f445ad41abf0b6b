// Walking the memory text item by item, from the newest item back to the oldest. A memory
// item is the text between two blank lines (CR LF CR LF); longer runs of blank lines count as
// one separator. Each walk owns its cursor and a copy of the text it walks, so two walks (the
// word-weight build, the sentence generator's tables, the dream feed) never move each other's
// place, and a turn that appends to the memory while a walk lets window messages run does not
// shift it.
#pragma once

#include <cstdint>
#include <string>

// The item before the 1-based position `cursor`: its text, with `cursor` moved to the item's
// start; the empty text, with `cursor` unchanged, when there is no earlier item.
std::string PreviousMemoryItem(const std::string& memory, int32_t& cursor);

// The item around the 1-based position `position`: its text, with `position` and `cursor`
// both moved to the item's start; the empty text, with both unchanged, when the position lies
// in no item that a separator closes.
std::string LocalItem(const std::string& memory, int32_t& position, int32_t& cursor);

// One walk from the end of a memory text towards its start.
class MemoryWalk {
 public:
  explicit MemoryWalk(std::string memory)
      : memory_(std::move(memory)), cursor_(static_cast<int32_t>(memory_.size())) {}
  // The next item towards the start; the empty text ends the walk.
  std::string previous() { return PreviousMemoryItem(memory_, cursor_); }
  int32_t cursor() const { return cursor_; }

 private:
  std::string memory_;
  int32_t cursor_;
};
