// English inflection by the spelling rules, checked against the exception lists and the
// known words.
#include "word_forms.h"

#include <algorithm>
#include <string_view>

namespace wordforms {
namespace {

using wordnet::Pos;

// Lower-case only: 'y', a capital and the space that stands for a missing letter all count as no
// vowel.
bool isVowel(char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; }

bool endsWith(const std::string& word, std::string_view end) {
  return word.size() >= end.size() && word.compare(word.size() - end.size(), end.size(), end) == 0;
}

// Needs n <= word.size(), or the subtraction wraps and the whole word comes back; callers test the
// ending or the last letter first.
std::string cut(const std::string& word, size_t n) { return word.substr(0, word.size() - n); }

// The kinds of inflection that one exception may stand for.
enum Kind { Plural, ThirdPerson, Past, Present, Comparative, Superlative };

// A verb form with neither ending counts as Past, so irregular forms such as "bought" block the
// regular "-ed" one.
Kind kindOf(Pos pos, const std::string& form) {
  if (pos == Pos::Noun) return Plural;
  if (pos == Pos::Verb) {
    if (endsWith(form, "ing")) return Present;
    if (endsWith(form, "s")) return ThirdPerson;
    return Past;
  }
  return endsWith(form, "st") ? Superlative : Comparative;
}

// "-s" as nouns and verbs take it: boxes, churches, cities, days; goes beside radios.
std::vector<std::string> sForms(const std::string& word) {
  // back() needs a word that is not empty; formsOf returns early for an empty base.
  const char last = word.back();
  const char before = word.size() > 1 ? word[word.size() - 2] : ' ';
  if (endsWith(word, "s") || endsWith(word, "x") || endsWith(word, "z") || endsWith(word, "ch") ||
      endsWith(word, "sh"))
    return {word + "es"};
  if (last == 'y' && !isVowel(before)) return {cut(word, 1) + "ies"};
  // Spelling alone can't decide here, so both go back and formsOf keeps those that isKnown
  // accepts: "go" gives "gos" and "goes". In "radio" a vowel precedes the "o", so it takes plain
  // "s".
  if (last == 'o' && !isVowel(before)) return {word + "s", word + "es"};
  return {word + "s"};
}

// A short word that ends in one vowel and one consonant doubles it (stop, stopped), when the
// known words say so.
std::string doubled(const std::string& word) {
  const size_t n = word.size();
  if (n < 3) return "";
  const char last = word[n - 1];
  // The third letter from the end must be no vowel: "stop" gives "stopp", "rain" gives nothing.
  // Stress is not looked at, so "open" gives "openn" too, and isKnown has to reject "openned".
  if (isVowel(last) || last == 'w' || last == 'x' || last == 'y' || !isVowel(word[n - 2]) ||
      isVowel(word[n - 3]))
    return "";
  return word + last;
}

// A suffix that begins with a vowel ("ed", "ing", "er", "est") on `word`: live/lived/living,
// carry/carried, die/dying, see/seeing.
std::vector<std::string> vowelSuffixForms(const std::string& word, const std::string& suffix) {
  const char last = word.back();
  const char before = word.size() > 1 ? word[word.size() - 2] : ' ';
  std::vector<std::string> forms;
  if (suffix == "ing") {
    // Must come before the silent "e" rule, which would turn "die" into "diing".
    if (endsWith(word, "ie")) return {cut(word, 2) + "ying"};
    // The "e" stays after "e", "y" or "o" (seeing, dyeing, shoeing), and the length test keeps it
    // in "be" (being).
    if (last == 'e' && before != 'e' && before != 'y' && before != 'o' && word.size() > 2)
      return {cut(word, 1) + "ing"};
    forms.push_back(word + "ing");
  } else if (last == 'e') {
    // Drops the suffix's own "e", so "live" and "ed" give "lived"; "ing" never reaches this
    // branch.
    return {word + suffix.substr(1)};
  } else if (last == 'y' && !isVowel(before)) {
    return {cut(word, 1) + "i" + suffix};
  } else {
    forms.push_back(word + suffix);
  }
  // The plain form stays beside the doubled one: "stop" yields "stoped" and "stopped", and isKnown
  // picks.
  if (const std::string twice = doubled(word); !twice.empty()) forms.push_back(twice + suffix);
  return forms;
}

}  // namespace

std::vector<std::string> formsOf(const wordnet::Database& database, Pos pos,
                                 const std::string& base, const IsKnown& isKnown) {
  std::vector<std::string> forms;
  if (base.empty() || pos == Pos::Adverb) return forms;
  // Indexed by Kind, so Superlative must stay the last enumerator.
  bool covered[Superlative + 1] = {};
  for (const std::string& form : database.exceptionFormsOf(pos, base)) {
    // A form of several words is skipped before it can mark its kind as covered, so the regular
    // form still gets its chance.
    if (form.find('_') != std::string::npos) continue;
    // Marked even when the form equals the base: a plural spelled like its singular adds no form
    // but still rules out the regular "-s".
    covered[kindOf(pos, form)] = true;
    if (form != base) forms.push_back(form);
  }
  std::vector<std::pair<Kind, std::vector<std::string>>> regular;
  if (pos == Pos::Noun) regular.emplace_back(Plural, sForms(base));
  if (pos == Pos::Verb) {
    regular.emplace_back(ThirdPerson, sForms(base));
    regular.emplace_back(Past, vowelSuffixForms(base, "ed"));
    regular.emplace_back(Present, vowelSuffixForms(base, "ing"));
  }
  if (pos == Pos::Adjective) {
    regular.emplace_back(Comparative, vowelSuffixForms(base, "er"));
    regular.emplace_back(Superlative, vowelSuffixForms(base, "est"));
  }
  for (const auto& [kind, candidates] : regular) {
    if (covered[kind]) continue;
    for (const std::string& form : candidates)
      if (isKnown(form)) forms.push_back(form);
  }
  // Keeps the first of each duplicate, so the order stays fixed with exception forms ahead of
  // regular ones.
  std::vector<std::string> once;
  for (const std::string& form : forms)
    if (std::find(once.begin(), once.end(), form) == once.end()) once.push_back(form);
  return once;
}

std::vector<std::string> candidateBases(const wordnet::Database& database, Pos pos,
                                        const std::string& word) {
  std::vector<std::string> bases = database.basesOf(pos, word);
  // The suffixes taken off, with what each leaves behind in place of it.
  static const std::vector<std::pair<std::string_view, std::string_view>> kNoun{
      {"s", ""}, {"es", ""}, {"ies", "y"}};
  static const std::vector<std::pair<std::string_view, std::string_view>> kVerb{
      {"s", ""},    {"es", ""},  {"ies", "y"}, {"ed", ""},    {"ed", "e"},
      {"ied", "y"}, {"ing", ""}, {"ing", "e"}, {"ying", "ie"}};
  static const std::vector<std::pair<std::string_view, std::string_view>> kAdjective{
      {"er", ""}, {"er", "e"}, {"ier", "y"}, {"est", ""}, {"est", "e"}, {"iest", "y"}};
  const auto& rules = pos == Pos::Noun ? kNoun : pos == Pos::Verb ? kVerb : kAdjective;
  // The choice of rules above falls through to the adjective ones for adverbs, so this return must
  // precede the loop.
  if (pos == Pos::Adverb) return bases;
  for (const auto& [suffix, replacement] : rules) {
    // At least two letters must remain: "going" yields "go", but "sing" and "bed" are left whole.
    if (word.size() <= suffix.size() + 1 || !endsWith(word, suffix)) continue;
    std::string base = cut(word, suffix.size()) + std::string(replacement);
    // "stopped" adds "stopp", "stop" and "stoppe", and "falling" adds "fall", "fal" and "falle".
    // Wrong guesses and repeats stay in the list for the caller to sort out.
    bases.push_back(base);
    // A doubled consonant: stopped, running, bigger.
    if (replacement.empty() && base.size() > 2 && base.back() == base[base.size() - 2])
      bases.push_back(cut(base, 1));
  }
  return bases;
}

}  // namespace wordforms
