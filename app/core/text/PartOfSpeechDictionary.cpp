// Building the index: one walk over the lines. A line may hold the separator more than once
// ("a×b×c" is found by the keys "a" and "a×b"), so every separator of a line gives a key; a later
// line replaces the codes of an earlier one, which makes the last line win.
#include "core/text/PartOfSpeechDictionary.h"

#include <algorithm>

#include "core/TextFunctions.h"

namespace {
// Turns the dictionary text into two hash maps, one keyed by the words as written and one by their
// lower-case form, so that a look-up needs no walk over the text. The maps own no characters: keys
// and codes point into the two shared strings. A key with a CR LF in it bypasses the maps and goes
// to Search. ProgramDictionary keeps one index between calls.
constexpr char kSeparator = static_cast<char>(0xD7);
constexpr std::string_view kLineEnd = "\r\n";
}  // namespace

// foldedText_ is made from *text_, so text_ must stay declared before it in the class.
PartOfSpeechDictionary::PartOfSpeechDictionary(std::string text)
    : text_(std::make_shared<const std::string>(std::move(text))),
      foldedText_(std::make_shared<const std::string>(LCase(*text_))) {
  const std::string_view all = *text_;
  const std::string_view folded = *foldedText_;
  const auto lines = static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n'));
  exact_.reserve(lines);
  folded_.reserve(lines);
  // For "x", CR LF, "run×V" the first find gives 1, the line starts at 3 and its separator is at 3
  // within it, so "run" gets "V".
  for (auto lineStart = all.find(kLineEnd); lineStart != std::string_view::npos;) {
    lineStart += kLineEnd.size();
    const auto lineEnd = all.find(kLineEnd, lineStart);
    const auto stop = lineEnd == std::string_view::npos ? all.size() : lineEnd;
    const std::string_view line = all.substr(lineStart, stop - lineStart);
    for (auto sep = line.find(kSeparator); sep != std::string_view::npos;
         sep = line.find(kSeparator, sep + 1)) {
      const std::string_view codes = line.substr(sep + 1);
      exact_[line.substr(0, sep)] = codes;
      // Offsets found in text_ are used on foldedText_ too, so LCase must keep every character at
      // its position. The codes come from the unfolded text because their letter case counts.
      folded_[folded.substr(lineStart, sep)] = codes;
    }
    lineStart = lineEnd;
  }
}

std::optional<std::string_view> PartOfSpeechDictionary::Codes(std::string_view key) const {
  if (key.find(kLineEnd) != std::string_view::npos) return Search(key, false);
  const auto found = exact_.find(key);
  if (found == exact_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string_view> PartOfSpeechDictionary::CodesIgnoringCase(
    std::string_view key) const {
  if (key.find(kLineEnd) != std::string_view::npos) return Search(key, true);
  const auto found = folded_.find(LCase(key));
  if (found == folded_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string_view> PartOfSpeechDictionary::Search(std::string_view key,
                                                               bool ignoreCase) const {
  const std::string needle = std::string(kLineEnd) + std::string(key) + kSeparator;
  // rfind takes the last match, as the maps keep the last line.
  const auto at = ignoreCase ? foldedText_->rfind(LCase(needle)) : text_->rfind(needle);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view all = *text_;
  const auto codesStart = at + needle.size();
  const auto codesEnd = all.find(kLineEnd, codesStart);
  return all.substr(codesStart,
                    (codesEnd == std::string_view::npos ? all.size() : codesEnd) - codesStart);
}

const PartOfSpeechDictionary& ProgramDictionary(const std::string& dictionaryText) {
  static PartOfSpeechDictionary index;
  // Views handed out before a rebuild stay valid only while a copy of the old index still holds
  // its text.
  if (index.Text() != dictionaryText) index = PartOfSpeechDictionary(dictionaryText);
  return index;
}
