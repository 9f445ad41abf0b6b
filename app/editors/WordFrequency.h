// The personality analyzer's word counting: a text is split into words (runs of the letters
// A to Z and a to z, the digits and the apostrophe), each distinct word is counted once per
// occurrence without regard to letter case and kept as spelled at its first occurrence, and the
// table is shown as a fixed-pitch text, sorted by count or by length, and written with each
// word's part-of-speech flags to "Data\localPOS.txt".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Files.h"

namespace wordcount {

inline constexpr std::size_t kWordCapacity = 5000;

struct WordEntry {
  std::string word;    // as spelled at its first occurrence
  std::int64_t count;  // occurrences, at least 1
};

// Asked between steps of a long run: false stops the run where it stands.
using KeepGoing = std::function<bool()>;

// The word table: entries in table order (first occurrence after an analysis, the sort's order
// after a sort), found by their upper-cased word through a hash.
class WordTable {
 public:
  enum class Tally { Counted, Added, Full };

  // Counts one occurrence of a non-empty word: its entry's count grows, or a new entry is made
  // at the end; a new word finds the table Full when it holds kWordCapacity entries.
  Tally tally(std::string_view word);
  void clear();
  const std::vector<WordEntry>& entries() const { return entries_; }

  // Stable sorts, descending: entries with equal keys keep their order. They give the order of
  // repeated exchange passes from the bottom that exchange neighbours whose lower key is greater.
  void sortByFrequency();
  void sortByLength();

 private:
  void reindex();
  std::vector<WordEntry> entries_;
  std::unordered_map<std::string, std::size_t> index_;  // upper-cased word -> entry
};

// What an analysis found.
struct Analysis {
  bool stopped = false;             // keepGoing said stop; the table holds what was counted
  std::int64_t wordsNotStored = 0;  // occurrences of new words met after the table was full
};

// Splits text into words and counts them into a fresh table. A line feed neither ends nor
// extends a word; every other character that is no word character (codes above 127 included)
// ends one. keepGoing is asked before each word.
Analysis Analyse(std::string_view text, WordTable& table, const KeepGoing& keepGoing);

// The table text: the header, a rule of 71 "=", and one row per entry (number in 7 columns, a
// blank, the word padded to 30, the count in 16, a blank, the length in 9), each line ended by
// CR LF. A word longer than 30 characters stands whole; the columns after it keep their widths.
// `progress` is called before each row with the whole percent of the rows done so far.
std::string TableText(const std::vector<WordEntry>& entries,
                      const std::function<void(int percent)>& progress = {});

// The 0-based start of the first occurrence of `search` in `text`, letters compared without
// regard to case; 0 for an empty search text; nothing when it does not occur or text is empty.
std::optional<std::size_t> FindText(std::string_view text, std::string_view search);

// The part-of-speech list: one line per entry, the word, "^", its flags from `flagsOf`, CR LF,
// and one more CR LF at the end. `each` is called with the entry number after each line.
std::string PartOfSpeechText(const std::vector<WordEntry>& entries,
                             const std::function<std::string(const std::string&)>& flagsOf,
                             const std::function<void(std::size_t)>& each = {});
// Writes the part-of-speech list to "Data\localPOS.txt" under the data root.
std::optional<files::Failure> WritePartOfSpeechFile(std::string_view text);

// The memory text as the analyzer shows it at load: every trailer line text removed.
std::string WithoutMemoryTrailer(std::string_view memoryText);

}  // namespace wordcount
