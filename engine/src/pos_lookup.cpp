// Part-of-speech lookup. Every lookup goes through the state's dictionary index, built once
// per loaded dictionary, and answers what a search of the whole text would answer.
#include "pos_lookup.h"

#include <algorithm>

#include "grammar_repair.h"
#include "memory_cursor.h"
#include "perspective.h"
#include "state.h"
#include "text_helpers.h"
#include "tokenisers.h"

namespace xaro {
namespace {

// Answers flag lookups from the index over g.mobyText and builds the listing of memory records on
// top of them. Suffix reduction tries candidate forms against the index, and the form found is
// what gets looked up. The index must be rebuilt through DictionaryTextChanged whenever the text
// changes.
constexpr int kListingWords = 201;

bool IsListed(std::string_view word) { return g.mobyIndex.Find(g.mobyText, word).has_value(); }

}  // namespace

void DictionaryTextChanged() {
  g.mobyIndex.Invalidate();
  g.mobyIndex.Prepare(g.mobyText);
}

std::string RawWordFlags(std::string_view word) {
  const auto flags = g.mobyIndex.Find(g.mobyText, word);
  return flags ? std::string(*flags) : std::string();
}

std::string StripSuffixEd(std::string_view word) {
  const std::string stem(word.substr(0, word.size() - 2));
  // The order decides: "walked" tries "walked", "walke", then "walk".
  for (const std::string& candidate : {stem + "ed", stem + "e", stem}) {
    if (IsListed(candidate)) return candidate;
  }
  return {};
}

std::string StripSuffixS(std::string_view word) {
  const std::string stem(word.substr(0, word.size() - 1));
  const std::string stem2(word.substr(0, word.size() - 2));
  for (const std::string& candidate : {stem, stem + "s", stem2 + "ss"}) {
    if (IsListed(candidate)) return candidate;
  }
  return {};
}

std::string GetMobyFlags(std::string word) {
  if (word.size() > 2) {
    if (word.ends_with("ed")) word = StripSuffixEd(word);
    // Tests the outcome of the "ed" step: "passed" may become "pass" and then be tried as "pas"
    // first. A failed reduction leaves the word empty, so no flags of the original form are used.
    if (word.ends_with("s")) word = StripSuffixS(word);
  }
  return RawWordFlags(word);
}

std::string PartOfSpeechListing() {
  std::string listing;
  g.memoryPosition = static_cast<double>(g.memoryText.size());
  WordList words(kListingWords);
  for (std::string record = GetMemoryRecordAt(); !record.empty(); record = GetMemoryRecordAt()) {
    // The two rewrites largely cancel out: "my" becomes "your" here and "my" again in the next
    // call, but expanded contractions stay expanded.
    SwapIamYouAre(record);
    ChangeYouMyText(record);
    FinishSentence(record);
    // The use counter " #[n]#" is not part of the sentence; one at the very start stays.
    const size_t counter = record.find("#[");
    if (counter != std::string::npos && counter > 0) {
      const size_t close = record.find("]#");
      // Guards the subtraction below against a "]#" that stands before the counter. In "you know
      // #[7]#" the marks are at 9 and 12, giving a count of one character.
      if (close != std::string::npos && close >= counter + 2) {
        const std::string count = record.substr(counter + 2, close - counter - 2);
        record = ReplaceNoCase(record, " #[" + count + "]#", "");
      }
    }
    // The list is shared by all records, so words left from a longer one must not trail this
    // sentence.
    std::fill(words.begin(), words.end(), std::string());
    SplitWords(record, words);
    std::string flagsLine;
    for (std::string& word : words) {
      if (word.empty() || word == "." || word == "?") break;
      word = LowerCopy(word);
      flagsLine += GetMobyFlags(word);
      // Added even when a word has no flags, so each word keeps its place in the line.
      flagsLine += ' ';
    }
    listing += flagsLine;
    listing += " # ";
    listing += record;
    listing += "%\r\n";
  }
  return listing;
}

}  // namespace xaro
