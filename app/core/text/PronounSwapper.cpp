// The swap pass. Each word is rewritten by the first replacement rule that fits, at most once;
// the rules read the preceding word as already rewritten and the following word as split.
#include "core/text/PronounSwapper.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "core/TextFunctions.h"
#include "core/text/ReplyFormatting.h"
#include "core/text/SentenceSplitting.h"
#include "core/text/WildcardPattern.h"

namespace {

// Splits a sentence into words, swaps first and second person from left to right and joins the
// words again. ChangeYourForMyEtc drives the pass and asks Replacement about each word outside
// quotes. A "you" has two possible results, so Replacement hands it to DecideYou, which tries the
// lists below before it asks the dictionary. The joined text is then re-spaced and patched.
constexpr std::array<std::string_view, 4> kNextWordsForI = {"just", "hope", "would", "can"};
constexpr std::array<std::string_view, 25> kPrevWordsForI = {
    "When", "when", "Well",      "well",      "If",      "if",      "Why", "why", "think",
    "and",  "And",  "sometimes", "Sometimes", "because", "Because", "do",  "Do",  "am",
    "Am",   "but",  "But",       "that",      "That",    "guess",   "hope"};
constexpr std::array<std::string_view, 23> kPrevWordsForMe = {
    "love",  "Love",  "getting", "tell",   "Tell",   "tells",  "with",  "With",
    "loves", "help",  "Help",    "are",    "Are",    "Let",    "let",   "make",
    "Make",  "makes", "Makes",   "making", "Making", "inside", "Inside"};
constexpr std::array<std::string_view, 2> kNextWordsForMe = {"sometimes", "baby"};

template <std::size_t N>
bool Listed(const std::array<std::string_view, N>& list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

bool IsOneOf(std::string_view word, std::string_view a, std::string_view b) {
  return word == a || word == b;
}

// The subject "I" or the object "me" for a "you". previous is empty for the first word;
// next is nothing where the array has no following slot.
std::string_view DecideYou(const std::string* previous, const std::string* next,
                           const PartOfSpeechDictionary& dictionary) {
  // A sentence that ends before the array does has an empty word as next, not null; null means
  // that "you" fills the very last slot.
  if (!next) return "me";
  // "seeing you" gives "seeing me" whatever follows, while "something you" and "anything you" go
  // on to the lists.
  if (previous && ContainsNoCase(*previous, "ing") && !ContainsNoCase(*previous, "som") &&
      !ContainsNoCase(*previous, "any"))
    return "me";
  // The order of these tests settles conflicts: in "tell you would" the following "would" gives
  // "I" before "tell" can give "me".
  if (Listed(kNextWordsForI, *next)) return "I";
  if (previous && Listed(kPrevWordsForI, *previous)) return "I";
  if (previous && Listed(kPrevWordsForMe, *previous)) return "me";
  if (Listed(kNextWordsForMe, *next)) return "me";
  if (!previous) return "I";

  std::string key = *previous;
  // "needs" is looked up as "need", but "miss" stays whole because of its double s. The size test
  // keeps the index in range.
  if (key.size() >= 2 && key.back() == 's' && key[key.size() - 2] != 's') key.pop_back();
  const std::string_view previousCodes = dictionary.CodesIgnoringCase(key).value_or("");
  const std::string_view nextCodes = dictionary.CodesIgnoringCase(*next).value_or("");
  // A preceding word with none of these codes, or one the dictionary lacks, gives "I". Otherwise
  // the next word decides, and an unknown one gives "me".
  if (previousCodes.find_first_of("VitPCA") == std::string_view::npos) return "I";
  return nextCodes.find('V') != std::string_view::npos ? "I" : "me";
}

// The replacement of the word by the first rule that fits; nothing when none fits.
std::optional<std::string_view> Replacement(const std::string& word, const std::string* previous,
                                            const std::string* next,
                                            const PartOfSpeechDictionary& dictionary) {
  if (IsOneOf(word, "yours", "Yours")) return "mine";
  if (IsOneOf(word, "I am", "I'm")) return "You are";
  if (IsOneOf(word, "mine", "Mine")) return "yours";
  if (word == "I") return "you";
  if (IsOneOf(word, "me", "Me")) return "you";
  if (IsOneOf(word, "myself", "Myself")) return "yourself";
  if (word == "was" && previous && *previous == "you") return "were";
  if (word == "were" && previous && *previous == "I") return "was";
  if (IsOneOf(word, "yourself", "Yourself")) return "myself";
  // In "are you" the word ahead is still unswapped, so the test is for "you"; in "you are" the
  // word behind has already become "I", which the next rule catches.
  if (IsOneOf(word, "are", "Are") && next && *next == "you") return "am";
  if (IsOneOf(word, "are", "Are") && previous && *previous == "I") return "am";
  // A time such as "7 am" keeps its "am".
  if (IsOneOf(word, "am", "Am") && previous && Like(*previous, "[!0-9]*")) return "are";
  if (IsOneOf(word, "you", "You")) return DecideYou(previous, next, dictionary);
  if (IsOneOf(word, "my", "My")) return "your";
  if (IsOneOf(word, "your", "Your")) return "my";
  if (IsOneOf(word, "you're", "You're")) return "I am";
  return std::nullopt;
}

}  // namespace

void ChangeYourForMyEtc(std::string& text, const PartOfSpeechDictionary& dictionary) {
  if (text.empty()) return;
  WordArray words = MakeWordArray(100);
  BreakUpSentence(text, words);
  text.clear();
  bool insideQuote = false;
  for (std::size_t i = 0; i < words.size() && !words[i].empty(); ++i) {
    // One flag serves both kinds of mark, and a mark without a partner leaves the rest of the
    // sentence unswapped.
    if (words[i] == "\"" || words[i] == "'") insideQuote = !insideQuote;
    if (!insideQuote) {
      const std::string* previous = i > 0 ? &words[i - 1] : nullptr;
      const std::string* next = i + 1 < words.size() ? &words[i + 1] : nullptr;
      if (const auto replacement = Replacement(words[i], previous, next, dictionary))
        words[i] = std::string(*replacement);
    }
    text += ' ';
    text += words[i];
  }
  // Every word, even the first, was joined with a blank before it. The surplus must go before
  // WierdStuff runs, since that looks for single blanks.
  RemoveUnwantedSpaces(text);
  WierdStuff(text);
}

void WierdStuff(std::string& text) {
  if (ContainsNoCase(text, "love I just "))
    text = ReplaceAllNoCase(text, "love I just ", "love me just ");
}
