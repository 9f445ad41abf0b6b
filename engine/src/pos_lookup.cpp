// Part-of-speech lookup. Every lookup goes through the state's dictionary index, built once
// per loaded dictionary, and answers what a search of the whole text would answer.
#include "pos_lookup.h"

#include "state.h"

namespace xaro {
namespace {

bool IsListed(std::string_view word) {
  return g.mobyIndex.Find(g.mobyText, word).has_value();
}

}  // namespace

void DictionaryTextChanged() { g.mobyIndex.Invalidate(); }

std::string RawWordFlags(std::string_view word) {
  const auto flags = g.mobyIndex.Find(g.mobyText, word);
  return flags ? std::string(*flags) : std::string();
}

std::string StripSuffixEd(std::string_view word) {
  const std::string stem(word.substr(0, word.size() - 2));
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
    if (word.ends_with("s")) word = StripSuffixS(word);
  }
  return RawWordFlags(word);
}

}  // namespace xaro
