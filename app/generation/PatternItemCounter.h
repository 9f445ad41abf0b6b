// Counting in how many texts each of many search texts occurs, in one pass over each text: an
// Aho-Corasick automaton over the search texts. The word-pair tables ask, for every word group
// of a memory, how many memory items contain it; searching each group in each item would take
// hours on a large memory, this takes one pass over the memory. Texts and search texts are
// compared as given: callers fold letter case first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PatternItemCounter {
 public:
  PatternItemCounter();

  // Adds a search text and returns its number; equal texts share one number. An empty search
  // text is refused with -1. Adding ends once the first text has been scanned.
  int add(std::string_view pattern);
  // Counts every search text that occurs in `text` once for this text, however often it occurs.
  void scan(std::string_view text);
  // The number of scanned texts that contained the search text `id`.
  int32_t count(int id) const { return counts_[static_cast<size_t>(id)]; }

 private:
  int32_t child(int32_t node, unsigned char byte) const;
  void setChild(int32_t node, unsigned char byte, int32_t target);
  void grow();
  void build();

  // The trie's edges: an open-addressing map from node * 256 + byte to the child node.
  std::vector<uint64_t> edgeKeys_;
  std::vector<int32_t> edgeTargets_;
  size_t edgeCount_ = 0;
  // Per node: its parent, the byte leading to it, its depth, the search text ending there
  // (-1 none), the failure link and the nearest node on the failure chain that ends a text.
  std::vector<int32_t> parent_, depth_, pattern_, fail_, output_;
  std::vector<unsigned char> byte_;
  // Per search text: its count and the number of the last scan that counted it.
  std::vector<int32_t> counts_, lastScan_;
  int32_t scans_ = 0;
  bool built_ = false;
};
