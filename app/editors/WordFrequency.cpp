// Counting, sorting and listing the words of a text for the personality analyzer.
#include "editors/WordFrequency.h"

#include <algorithm>

#include "core/DataFolder.h"
#include "core/TextFunctions.h"

namespace wordcount {

namespace {

// The ranges are spelled out in ASCII, so the result does not hang on a locale, and a byte above
// 127, negative where char is signed, simply fails every comparison.
bool IsWordCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '\'';
}

std::string UpperAscii(std::string_view word) {
  std::string upper(word);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// The size is tested before subtracting because both values are unsigned; a text wider than the
// field comes back whole.
std::string RightAligned(std::string_view text, std::size_t width) {
  return std::string(text.size() < width ? width - text.size() : 0, ' ') + std::string(text);
}

}  // namespace

WordTable::Tally WordTable::tally(std::string_view word) {
  std::string key = UpperAscii(word);
  // The key serves the lookup only: "Dog" followed by "DOG" leaves one entry, spelled "Dog", with
  // count 2.
  if (const auto found = index_.find(key); found != index_.end()) {
    ++entries_[found->second].count;
    return Tally::Counted;
  }
  // Tested after the lookup, so a full table still counts further occurrences of the words it
  // holds.
  if (entries_.size() >= kWordCapacity) return Tally::Full;
  // The size before push_back is the position the new entry will take, so the index must be filled
  // first.
  index_.emplace(std::move(key), entries_.size());
  entries_.push_back({std::string(word), 1});
  return Tally::Added;
}

void WordTable::clear() {
  entries_.clear();
  index_.clear();
}

void WordTable::sortByFrequency() {
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const WordEntry& a, const WordEntry& b) { return a.count > b.count; });
  // The index holds positions in entries_, which the sort has just moved; without rebuilding it, a
  // later tally would raise the count of another word.
  reindex();
}

void WordTable::sortByLength() {
  std::stable_sort(entries_.begin(), entries_.end(), [](const WordEntry& a, const WordEntry& b) {
    return a.word.size() > b.word.size();
  });
  reindex();
}

void WordTable::reindex() {
  index_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(UpperAscii(entries_[i].word), i);
}

Analysis Analyse(std::string_view text, WordTable& table, const KeepGoing& keepGoing) {
  table.clear();
  Analysis analysis;
  std::string word;
  // Returns false only when the run is to stop, leaving the pending word uncounted. A row of
  // separators closes an empty word, which neither asks keepGoing nor counts anything.
  const auto close = [&] {
    if (word.empty()) return true;
    if (keepGoing && !keepGoing()) return false;
    if (table.tally(word) == WordTable::Tally::Full) ++analysis.wordsNotStored;
    word.clear();
    return true;
  };
  for (const char c : text) {
    if (c == '\n') continue;
    if (IsWordCharacter(c)) {
      word += c;
    } else if (!close()) {
      analysis.stopped = true;
      return analysis;
    }
  }
  // A text may end inside a word, with no separator to close it, so the last word is counted here.
  analysis.stopped = !close();
  return analysis;
}

std::string TableText(const std::vector<WordEntry>& entries,
                      const std::function<void(int percent)>& progress) {
  std::string text = "      # Word                                 Frequency    Length \r\n";
  text += std::string(71, '=') + "\r\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Multiplied before dividing, since whole-number division would otherwise give 0 until the
    // last row: three entries report 33, 66 and 100.
    if (progress) progress(static_cast<int>((i + 1) * 100 / entries.size()));
    const WordEntry& entry = entries[i];
    text += RightAligned(std::to_string(i + 1), 7) + " " + entry.word;
    if (entry.word.size() < 30) text += std::string(30 - entry.word.size(), ' ');
    text += RightAligned(std::to_string(entry.count), 16) + " " +
            RightAligned(std::to_string(entry.word.size()), 9) + "\r\n";
  }
  return text;
}

std::optional<std::size_t> FindText(std::string_view text, std::string_view search) {
  // An empty search would be found at 0 even in an empty text, so this case is settled first.
  if (text.empty()) return std::nullopt;
  // The position is found in the upper-cased copy but returned for the original, which relies on
  // UCase keeping the length.
  const auto at = UCase(text).find(UCase(search));
  if (at == std::string::npos) return std::nullopt;
  return at;
}

std::string PartOfSpeechText(const std::vector<WordEntry>& entries,
                             const std::function<std::string(const std::string&)>& flagsOf,
                             const std::function<void(std::size_t)>& each) {
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    text += entries[i].word + "^" + flagsOf(entries[i].word) + "\r\n";
    if (each) each(i + 1);
  }
  return text + "\r\n";
}

std::optional<files::Failure> WritePartOfSpeechFile(std::string_view text) {
  return files::writeWhole(DataPath("Data\\localPOS.txt"), text);
}

std::string WithoutMemoryTrailer(std::string_view memoryText) {
  return ReplaceAll(memoryText, "$ZIZEDE DERODODI VERSION 3.07", "");
}

}  // namespace wordcount
