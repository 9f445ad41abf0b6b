// Part-of-speech flags over the dictionary index.
#include "core/text/WordFlags.h"

#include "core/TextFunctions.h"

namespace {
std::string WithoutLast(std::string_view word, std::size_t count) {
  return std::string(word.substr(0, word.size() >= count ? word.size() - count : 0));
}
}  // namespace

std::optional<std::string> GetED(std::string_view word, const PartOfSpeechDictionary& dictionary) {
  const std::string base = WithoutLast(word, 2);
  // The order decides: the word as it stands, then the form with "e", so "hoped" gives "hope"
  // before "hop".
  for (const std::string& form : {base + "ed", base + "e", base})
    if (dictionary.Holds(form)) return form;
  return std::nullopt;
}

std::optional<std::string> GetS(std::string_view word, const PartOfSpeechDictionary& dictionary) {
  const std::string base = WithoutLast(word, 1);
  // Unlike in GetED, the shortened form comes before the word itself: "cats" gives "cat" even when
  // both are held.
  for (const std::string& form : {base, base + "s", WithoutLast(word, 2) + "ss"})
    if (dictionary.Holds(form)) return form;
  return std::nullopt;
}

std::optional<std::string> GetWordFlags(std::string_view word,
                                        const PartOfSpeechDictionary& dictionary) {
  std::string key(word);
  // Words of one or two letters are looked up unchanged, so "is" is not cut to "i".
  if (key.size() > 2) {
    if (key.ends_with("ed")) {
      auto form = GetED(key, dictionary);
      if (!form) return std::nullopt;
      // This form may end in "s" and then passes through GetS as well, as "kiss" from "kissed"
      // does.
      key = *form;
    }
    // A word without a form is looked up as the empty word, which only a line that begins
    // with the separator holds.
    if (key.ends_with('s')) key = GetS(key, dictionary).value_or(std::string());
  }
  const auto codes = dictionary.Codes(key);
  if (!codes) return std::nullopt;
  return std::string(*codes);
}

bool EndsWithIng(std::string_view word) {
  // Length and ending alone decide: "king" is too short, "thing" passes.
  return word.size() > 4 && LCase(word.substr(word.size() - 3)) == "ing";
}
