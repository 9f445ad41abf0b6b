// The Aho-Corasick automaton of the needle matcher, with a complete transition table over
// byte classes (bytes that no needle uses share class 0 and lead back to the root).
#include "needle_matcher.h"

#include <deque>

namespace xaro {

// Ids count up from zero and index needles_. Adding a text again through here returns its first id
// and stores nothing new.
int NeedleMatcher::Add(std::string_view needle) {
  const auto [entry, added] = ids_.try_emplace(std::string(needle), size());
  if (added) {
    needles_.emplace_back(needle);
    if (needle.empty()) emptyNeedle_ = entry->second;
  }
  return entry->second;
}

// Skips the lookup in ids_, so the caller must pass a text not added before: two ids for one text
// would end in the same trie state, where output_ holds only the later.
int NeedleMatcher::AddDistinct(std::string_view needle) {
  const int id = size();
  needles_.emplace_back(needle);
  if (needle.empty()) emptyNeedle_ = id;
  return id;
}

// Leaves -1 wherever a state has no edge, which Build relies on to tell trie edges from gaps.
void NeedleMatcher::BuildTrie() {
  for (auto& c : byteClass_) c = 0;
  classCount_ = 1;
  for (const std::string& needle : needles_) {
    for (const char c : needle) {
      uint8_t& cls = byteClass_[static_cast<unsigned char>(c)];
      if (cls == 0) cls = static_cast<uint8_t>(classCount_++);
    }
  }
  const size_t classes = static_cast<size_t>(classCount_);
  // One row of `classes` entries per state, rows end to end. With needles "ab" and "ac" the
  // classes are a=1, b=2, c=3, so state 1 on 'b' is slot 1 * 4 + 2 = 6.
  next_.assign(classes, -1);
  output_.assign(1, -1);
  // The trie.
  for (size_t id = 0; id < needles_.size(); ++id) {
    const std::string& needle = needles_[id];
    // An empty needle would end at the root and match in every state, so emptyNeedle_ alone
    // remembers it.
    if (needle.empty()) continue;
    size_t state = 0;
    for (const char c : needle) {
      const size_t slot = state * classes + byteClass_[static_cast<unsigned char>(c)];
      if (next_[slot] < 0) {
        // output_ has one entry per state, so its size is the next free state number; it and next_
        // must grow together.
        next_[slot] = static_cast<int32_t>(output_.size());
        output_.push_back(-1);
        next_.resize(next_.size() + classes, -1);
      }
      state = static_cast<size_t>(next_[slot]);
    }
    output_[state] = static_cast<int32_t>(id);
  }
  reported_.assign(needles_.size(), 0);
}

void NeedleMatcher::Build() {
  BuildTrie();
  const size_t classes = static_cast<size_t>(classCount_);
  // Number the states by breadth, so the shallow states, where a scan spends most of its time,
  // share a few cache lines.
  const size_t states = output_.size();
  {
    // `order` maps new numbers to old ones and doubles as the queue of the walk; `renumbered` maps
    // old to new.
    std::vector<int32_t> order;
    order.reserve(states);
    std::vector<int32_t> renumbered(states, -1);
    order.push_back(0);
    renumbered[0] = 0;
    for (size_t head = 0; head < order.size(); ++head) {
      const size_t row = static_cast<size_t>(order[head]) * classes;
      for (size_t cls = 0; cls < classes; ++cls) {
        const int32_t target = next_[row + cls];
        if (target >= 0 && renumbered[static_cast<size_t>(target)] < 0) {
          renumbered[static_cast<size_t>(target)] = static_cast<int32_t>(order.size());
          order.push_back(target);
        }
      }
    }
    std::vector<int32_t> next(next_.size(), -1);
    std::vector<int32_t> output(states, -1);
    for (size_t state = 0; state < states; ++state) {
      const size_t from = static_cast<size_t>(order[state]);
      output[state] = output_[from];
      for (size_t cls = 0; cls < classes; ++cls) {
        const int32_t target = next_[from * classes + cls];
        next[state * classes + cls] = target < 0 ? -1 : renumbered[static_cast<size_t>(target)];
      }
    }
    next_.swap(next);
    output_.swap(output);
  }
  // Failure links by breadth, completing the transition table as it goes.
  std::vector<int32_t> failure(states, 0);
  outputLink_.assign(states, -1);
  std::deque<int32_t> queue;
  for (size_t cls = 0; cls < classes; ++cls) {
    int32_t& target = next_[cls];
    if (target < 0) {
      // The root's row must be complete before the queue runs, since every fallback chain ends
      // there.
      target = 0;
    } else {
      failure[static_cast<size_t>(target)] = 0;
      queue.push_back(target);
    }
  }
  while (!queue.empty()) {
    const int32_t state = queue.front();
    queue.pop_front();
    const size_t row = static_cast<size_t>(state) * classes;
    for (size_t cls = 0; cls < classes; ++cls) {
      const int32_t target = next_[row + cls];
      // The failure state is shallower, so its row is already complete. With "ab" and "bc", state
      // "ab" fails to "b"; its missing 'c' therefore takes the edge from "b" to "bc".
      const int32_t fallback =
          next_[static_cast<size_t>(failure[static_cast<size_t>(state)]) * classes + cls];
      if (target < 0) {
        next_[row + cls] = fallback;
        continue;
      }
      failure[static_cast<size_t>(target)] = fallback;
      // Links to the longest proper suffix that is a whole needle, passing over states that report
      // nothing.
      outputLink_[static_cast<size_t>(target)] = output_[static_cast<size_t>(fallback)] >= 0
                                                     ? fallback
                                                     : outputLink_[static_cast<size_t>(fallback)];
      queue.push_back(target);
    }
  }
  // Where reporting starts for each state, or -1 when no needle ends there.
  reportFrom_.resize(states);
  for (size_t state = 0; state < states; ++state)
    reportFrom_[state] = output_[state] >= 0 ? static_cast<int32_t>(state) : outputLink_[state];
  reported_.assign(needles_.size(), 0);
}

}  // namespace xaro
