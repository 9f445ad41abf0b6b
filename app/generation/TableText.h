// The text of a word-pair table as it is built: lines ending in CR LF, each appended only when
// the text so far does not already contain it anywhere, letters compared without regard to
// case (so a line that is the end of a longer line taken before is left out too). The test
// is exact and fast: every end of a stretch between two line breaks is kept by its hash, and a
// hit is confirmed against the text itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TableText {
 public:
  // Appends `line` (which ends in CR LF) unless the text already contains it; true when
  // appended.
  bool append(std::string_view line);
  const std::string& text() const { return text_; }

 private:
  struct Suffix {
    uint64_t hash = 0;
    uint32_t start = 0;   // in folded_
    uint32_t length = 0;  // 0: free slot
  };
  bool contains(const std::string& foldedLine) const;
  // True when an end of a stretch equal to `foldedEnd` (with this hash) is kept.
  bool known(uint64_t hash, std::string_view foldedEnd) const;
  void remember(uint64_t hash, size_t start, size_t length);
  void growSuffixes();

  std::string text_;
  std::string folded_;  // text_ with letter case folded
  std::vector<Suffix> suffixes_ = std::vector<Suffix>(1024);
  size_t suffixCount_ = 0;
};
