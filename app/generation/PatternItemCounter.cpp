// The automaton: a trie of the search texts with failure links computed breadth first, then
// each scanned text walked once.
#include "generation/PatternItemCounter.h"

#include <algorithm>

namespace {

// Builds a trie from search texts and counts in how many scanned texts each one occurs. add lays
// down nodes whose data sits in parallel arrays indexed by node number, while the edges share one
// hash table. The first scan calls build, which sets the failure and output links and closes the
// trie to new texts. A scan then moves from node to node, byte by byte, falling back along failure
// links when an edge is missing, and counts the texts that end at each stop.
constexpr uint64_t kEmpty = ~uint64_t{0};

// `mask` must be a power of two less one; starting at 1024 places and doubling in grow keeps it
// so. The unsigned product may wrap.
size_t slotOf(uint64_t key, size_t mask) {
  // Fibonacci hashing spreads the consecutive node numbers over the table.
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask;
}

}  // namespace

PatternItemCounter::PatternItemCounter() : edgeKeys_(1024, kEmpty), edgeTargets_(1024, 0) {
  // Node 0 is the root. Its failure link points to itself, and it ends no search text, so 0 can
  // serve as the stop of the failure walks.
  parent_.push_back(-1);
  depth_.push_back(0);
  pattern_.push_back(-1);
  fail_.push_back(0);
  output_.push_back(-1);
  byte_.push_back(0);
}

int32_t PatternItemCounter::child(int32_t node, unsigned char byte) const {
  const uint64_t key = static_cast<uint64_t>(node) << 8 | byte;
  const size_t mask = edgeKeys_.size() - 1;
  // Linear probing ends because setChild keeps at least half of the places empty.
  for (size_t slot = slotOf(key, mask);; slot = (slot + 1) & mask) {
    if (edgeKeys_[slot] == key) return edgeTargets_[slot];
    if (edgeKeys_[slot] == kEmpty) return -1;
  }
}

// Does not look for an existing edge, so the caller must have seen child return -1 first.
void PatternItemCounter::setChild(int32_t node, unsigned char byte, int32_t target) {
  if ((edgeCount_ + 1) * 2 > edgeKeys_.size()) grow();
  const uint64_t key = static_cast<uint64_t>(node) << 8 | byte;
  const size_t mask = edgeKeys_.size() - 1;
  size_t slot = slotOf(key, mask);
  while (edgeKeys_[slot] != kEmpty) slot = (slot + 1) & mask;
  edgeKeys_[slot] = key;
  edgeTargets_[slot] = target;
  ++edgeCount_;
}

void PatternItemCounter::grow() {
  std::vector<uint64_t> keys(edgeKeys_.size() * 2, kEmpty);
  std::vector<int32_t> targets(keys.size(), 0);
  const size_t mask = keys.size() - 1;
  // A slot depends on the table size, so the edges are placed afresh instead of copied across.
  for (size_t i = 0; i < edgeKeys_.size(); ++i) {
    if (edgeKeys_[i] == kEmpty) continue;
    size_t slot = slotOf(edgeKeys_[i], mask);
    while (keys[slot] != kEmpty) slot = (slot + 1) & mask;
    keys[slot] = edgeKeys_[i];
    targets[slot] = edgeTargets_[i];
  }
  edgeKeys_.swap(keys);
  edgeTargets_.swap(targets);
}

int PatternItemCounter::add(std::string_view pattern) {
  // Nodes added after build would have no failure links, so late texts are refused as well.
  if (pattern.empty() || built_) return -1;
  int32_t node = 0;
  for (char c : pattern) {
    const auto byte = static_cast<unsigned char>(c);
    int32_t next = child(node, byte);
    if (next < 0) {
      // The new node's number is the arrays' size before the pushes; all six must grow together to
      // stay aligned.
      next = static_cast<int32_t>(parent_.size());
      parent_.push_back(node);
      depth_.push_back(depth_[static_cast<size_t>(node)] + 1);
      pattern_.push_back(-1);
      fail_.push_back(0);
      output_.push_back(-1);
      byte_.push_back(byte);
      setChild(node, byte, next);
    }
    node = next;
  }
  int32_t& id = pattern_[static_cast<size_t>(node)];
  // An equal text ends at the same node and gets the number already there: "he", "she", "he"
  // return 0, 1, 0.
  if (id < 0) {
    id = static_cast<int32_t>(counts_.size());
    counts_.push_back(0);
    lastScan_.push_back(-1);
  }
  return id;
}

void PatternItemCounter::build() {
  built_ = true;
  // Nodes in order of depth, so a node's parent and every shorter node are linked before it.
  const size_t nodes = parent_.size();
  int32_t deepest = 0;
  for (int32_t d : depth_) deepest = std::max(deepest, d);
  // A counting sort by depth. Depths 0, 1, 2, 1 give starts 0, 1, 3, and so the order 0, 1, 3, 2.
  std::vector<size_t> start(static_cast<size_t>(deepest) + 2, 0);
  for (int32_t d : depth_) ++start[static_cast<size_t>(d) + 1];
  for (size_t d = 1; d < start.size(); ++d) start[d] += start[d - 1];
  std::vector<int32_t> order(nodes);
  for (size_t v = 0; v < nodes; ++v)
    order[start[static_cast<size_t>(depth_[v])]++] = static_cast<int32_t>(v);
  for (int32_t v : order) {
    const auto node = static_cast<size_t>(v);
    if (depth_[node] <= 1) {
      fail_[node] = 0;
    } else {
      // The link leads to the longest proper suffix that is also in the trie. For "she" the parent
      // "sh" links to "h", whose child by "e" is "he".
      int32_t f = fail_[static_cast<size_t>(parent_[node])];
      int32_t next = child(f, byte_[node]);
      while (next < 0 && f != 0) {
        f = fail_[static_cast<size_t>(f)];
        next = child(f, byte_[node]);
      }
      fail_[node] = next < 0 ? 0 : next;
    }
    const auto f = static_cast<size_t>(fail_[node]);
    output_[node] = v == 0 ? -1 : (pattern_[f] >= 0 ? fail_[node] : output_[f]);
  }
}

void PatternItemCounter::scan(std::string_view text) {
  if (!built_) build();
  // Scan numbers start at 0 and lastScan_ at -1, so no search text looks counted before its first
  // hit.
  const int32_t scan = scans_++;
  int32_t state = 0;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    int32_t next = child(state, byte);
    while (next < 0 && state != 0) {
      state = fail_[static_cast<size_t>(state)];
      next = child(state, byte);
    }
    state = next < 0 ? 0 : next;
    // The texts ending here: the node's own and those along its output chain. A text already
    // counted in this scan had its whole chain counted with it, so the walk stops there.
    int32_t found =
        pattern_[static_cast<size_t>(state)] >= 0 ? state : output_[static_cast<size_t>(state)];
    while (found > 0) {
      const auto id = static_cast<size_t>(pattern_[static_cast<size_t>(found)]);
      if (lastScan_[id] == scan) break;
      lastScan_[id] = scan;
      ++counts_[id];
      found = output_[static_cast<size_t>(found)];
    }
  }
}
