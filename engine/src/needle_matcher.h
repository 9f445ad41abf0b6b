// Finds which of a set of needles a text contains, in one pass over the text: an Aho-Corasick
// automaton over the bytes the needles use. The statement scorer builds one per search from
// the words it weighs (match words, word weights, word-web pairs, input words) and runs it
// once over each memory record, instead of one substring search per word and record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace xaro {

class NeedleMatcher {
 public:
  // The id of `needle`, added when new. Equal needles share one id.
  int Add(std::string_view needle);
  // The id of `needle`, which the caller knows to differ from every needle added so far: no
  // look-up is made, so a matcher filled this way is filled this way only.
  int AddDistinct(std::string_view needle);
  int size() const { return static_cast<int>(needles_.size()); }
  const std::string& needle(int id) const { return needles_[static_cast<size_t>(id)]; }

  // Builds the automaton; call after the last Add and before Scan.
  void Build();

  // As Scan, calling `found(id, end)` with the 0-based end (one past the last character) of
  // the needle's first occurrence in `text`; the empty needle ends at 0.
  template <typename Found>
  void ScanForEnds(std::string_view text, uint32_t pass, Found&& found) {
    size_t end = 0;
    auto report = [&found, &end](int id) { found(id, end); };
    if (emptyNeedle_ >= 0) Report(emptyNeedle_, pass, report);
    const int32_t* const next = next_.data();
    const int32_t* const reportFrom = reportFrom_.data();
    const size_t classes = static_cast<size_t>(classCount_);
    size_t state = 0;
    for (const char c : text) {
      ++end;
      state =
          static_cast<size_t>(next[state * classes + byteClass_[static_cast<unsigned char>(c)]]);
      if (reportFrom[state] >= 0) ReportFrom(reportFrom[state], pass, report);
    }
  }

  // Calls `found(id)` once for every needle that `text` contains (the empty needle is in
  // every text). `pass` (1 or more) must differ between calls; it marks the needles already
  // reported.
  template <typename Found>
  void Scan(std::string_view text, uint32_t pass, Found&& found) {
    if (emptyNeedle_ >= 0) Report(emptyNeedle_, pass, found);
    // Locals, so the loop keeps them in registers.
    const int32_t* const next = next_.data();
    const int32_t* const reportFrom = reportFrom_.data();
    const uint8_t* const byteClass = byteClass_;
    const size_t classes = static_cast<size_t>(classCount_);
    size_t state = 0;
    for (const char c : text) {
      state = static_cast<size_t>(next[state * classes + byteClass[static_cast<unsigned char>(c)]]);
      if (reportFrom[state] >= 0) ReportFrom(reportFrom[state], pass, found);
    }
  }

 private:
  // Builds the trie of the needles, the first step of Build.
  void BuildTrie();

  // Reports the needles that end at `state` and at its shorter suffix states.
  template <typename Found>
  void ReportFrom(int32_t state, uint32_t pass, Found& found) {
    for (; state >= 0; state = outputLink_[static_cast<size_t>(state)])
      Report(output_[static_cast<size_t>(state)], pass, found);
  }

  template <typename Found>
  void Report(int32_t id, uint32_t pass, Found& found) {
    uint32_t& mark = reported_[static_cast<size_t>(id)];
    if (mark == pass) return;
    mark = pass;
    found(id);
  }

  std::vector<std::string> needles_;
  std::unordered_map<std::string, int> ids_;
  int emptyNeedle_ = -1;
  int classCount_ = 1;
  uint8_t byteClass_[256] = {};
  std::vector<int32_t> next_;        // state x class -> state (complete transition table)
  std::vector<int32_t> output_;      // the needle that ends at a state, or -1
  std::vector<int32_t> outputLink_;  // the nearest shorter suffix state with a needle, or -1
  std::vector<int32_t> reportFrom_;  // the state itself when a needle ends there, else its link
  std::vector<uint32_t> reported_;   // per needle: the last pass that reported it
};

}  // namespace xaro
