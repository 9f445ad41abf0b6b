// A table of a fixed number of slots that holds only the slots up to the highest one used so
// far: a slot never used reads as its first value. The search's candidate tables have room for
// a hundred thousand entries, of which a search fills a few thousand.
#pragma once

#include <cstddef>
#include <vector>

namespace xaro {

template <typename T>
class SlotTable {
 public:
  using FirstValue = T (*)(size_t slot);

  SlotTable(size_t capacity, FirstValue first) : capacity_(capacity), first_(first) {}

  size_t size() const { return capacity_; }

  // Slot `i` (below size()); the slots up to it are made on first use.
  T& operator[](size_t i) {
    if (i >= slots_.size()) Grow(i);
    return slots_[i];
  }

  // Every slot back to its first value.
  void reset() { std::vector<T>().swap(slots_); }

 private:
  // Makes the slots up to `i`, out of the way of the reads of slots already made.
  void Grow(size_t i) {
    const size_t from = slots_.size();
    slots_.resize(i + 1);
    for (size_t s = from; s <= i; ++s) slots_[s] = first_(s);
  }

  size_t capacity_;
  FirstValue first_;
  std::vector<T> slots_;
};

}  // namespace xaro
