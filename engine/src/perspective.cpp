// Perspective switching. Each word is rewritten exactly once, in one left-to-right pass, so a
// swap is never undone by a later rule. The "previous word" of a rule is the word before as
// already rewritten; the "next word" is the word after as it was given.
#include "perspective.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "grammar_repair.h"
#include "pos_lookup.h"
#include "text_helpers.h"
#include "tokenisers.h"
#include "wildcard.h"

namespace xaro {
namespace {

constexpr int kSentenceWords = 101;  // word-list capacity of the two sentence rewriters
constexpr int kSwapWords = 1001;     // word-list capacity of SwapIamYouAre

template <size_t N>
bool IsOneOf(std::string_view word, const std::array<std::string_view, N>& list) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// Neighbour words that decide the "you" choice, tested in this order.
constexpr std::array<std::string_view, 3> kSubjectNextWords{"hope", "would", "can"};
constexpr std::array<std::string_view, 18> kSubjectPrevWords{
    "then",      "Then",    "When", "when", "well", "if",   "why",   "think", "and",
    "sometimes", "because", "do",   "am",   "but",  "that", "guess", "hope",  "as"};
constexpr std::array<std::string_view, 16> kObjectPrevWords{
    "to",    "like", "love", "getting", "tell", "tells", "with",   "With",
    "loves", "help", "are",  "let",     "make", "makes", "making", "inside"};
constexpr std::array<std::string_view, 2> kObjectNextWords{"sometimes", "baby"};

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool HasAnyOf(std::string_view flags, std::string_view letters) {
  return flags.find_first_of(letters) != std::string_view::npos;
}

// "I" or "me" for a "you" at index h, by the first step that applies.
std::string_view ChooseIOrMe(int h, std::string_view previous, std::string_view next) {
  if (h >= 1 && Contains(previous, "ing") && !Contains(previous, "som") &&
      !Contains(previous, "any")) {
    return "me";
  }
  if (IsOneOf(next, kSubjectNextWords)) return "I";
  if (h >= 1 && IsOneOf(previous, kSubjectPrevWords)) return "I";
  if (h >= 1 && IsOneOf(previous, kObjectPrevWords)) return "me";
  if (IsOneOf(next, kObjectNextWords)) return "me";

  std::string stem;
  if (h >= 1) {
    stem = std::string(previous);
    if (stem.size() >= 1 && stem.back() == 's' && !(stem.size() >= 2 && stem.ends_with("ss"))) {
      stem.pop_back();
    }
  }
  const std::string nextFlags = RawWordFlags(next);
  const bool nextVerb = Contains(nextFlags, "V");
  const bool nextConjunction = Contains(nextFlags, "C");
  if (stem.empty()) return nextConjunction ? "me" : "I";
  const std::string previousFlags = RawWordFlags(stem);
  if (!HasAnyOf(previousFlags, "VitPCA")) {
    if (nextVerb) return "I";
    return nextConjunction ? "me" : "I";
  }
  return nextVerb ? "I" : "me";
}

// A one-for-one replacement of a whole word.
using WordSwap = std::pair<std::string_view, std::string_view>;

template <size_t N>
bool ApplySwap(std::string& word, const std::array<WordSwap, N>& swaps) {
  for (const auto& [from, to] : swaps) {
    if (word == from) {
      word = to;
      return true;
    }
  }
  return false;
}

constexpr std::array<WordSwap, 11> kChangeYouMySwaps{{{"yours", "mine"},
                                                      {"I am", "you are"},
                                                      {"I'm", "you are"},
                                                      {"mine", "yours"},
                                                      {"I", "you"},
                                                      {"me", "you"},
                                                      {"myself", "yourself"},
                                                      {"yourself", "myself"},
                                                      {"my", "your"},
                                                      {"your", "my"},
                                                      {"you're", "I am"}}};

constexpr std::array<WordSwap, 13> kSwitchYouMeSwaps{{{"yours", "mine"},
                                                      {"i'm", "You are"},
                                                      {"mine", "yours"},
                                                      {"i", "you"},
                                                      {"i've", "you've"},
                                                      {"you've", "I've"},
                                                      {"me", "you"},
                                                      {"myself", "yourself"},
                                                      {"was", "were"},
                                                      {"yourself", "myself"},
                                                      {"my", "your"},
                                                      {"your", "my"},
                                                      {"you're", "I am"}}};

constexpr std::array<WordSwap, 19> kPlainSwaps{{{"yours", "mine"},
                                                {"Yours", "mine"},
                                                {"mine", "yours"},
                                                {"Mine", "yours"},
                                                {"I", "you"},
                                                {"me", "you"},
                                                {"Me", "you"},
                                                {"myself", "yourself"},
                                                {"Myself", "yourself"},
                                                {"yourself", "myself"},
                                                {"Yourself", "myself"},
                                                {"you", "me"},
                                                {"You", "me"},
                                                {"my", "your"},
                                                {"My", "your"},
                                                {"your", "my"},
                                                {"Your", "my"},
                                                {"you're", "I am"},
                                                {"You're", "I am"}}};

// Rows 1 and 2 of both rewriters: "are" and "am" agreeing with the rewritten subject; true
// when one of them decided the word. `subject` is the first person as the rewriter writes it
// ("I" or "i"); `previousForAre` is the previous word as the "are" row compares it (lower-cased
// by SwitchYouMeText), `previous` as the "am" row does.
bool AgreeVerb(std::string& word, int h, std::string_view previousForAre, std::string_view previous,
               std::string_view next, const std::string& output, std::string_view subject) {
  const bool outputAsks = output.find('?') != std::string::npos;
  if (word == "are") {
    if (next == "you" && !outputAsks) {
      word = "am";
    } else if (h >= 1 && previousForAre == subject) {
      word = "am";
    }
    return true;
  }
  if (word == "am" && h >= 1) {
    if (LikeText(previous, "[!0-9]*") && previous != subject) {
      word = "are";
    } else if (next == "you" && outputAsks) {
      word = "are";
    }
    return true;
  }
  return false;
}

// One word to rewrite, with its neighbours and the output built so far.
struct WordInContext {
  int h;
  std::string& word;
  std::string_view previous;  // the word before, as already rewritten
  std::string_view next;      // the word after, as given (empty for the last word)
  const std::string& output;
};

// Rewrites each word of the list up to its end marker in one left-to-right pass and joins
// them, each with one blank before it.
template <typename Rewrite>
std::string RewriteWords(const WordList& words, Rewrite rewrite) {
  int count = 0;
  while (count < static_cast<int>(words.size()) && !words[count].empty()) ++count;
  std::string output;
  std::string previous;
  for (int h = 0; h < count; ++h) {
    std::string word = words[h];
    const std::string_view next = h + 1 < count ? std::string_view(words[h + 1]) : "";
    rewrite(WordInContext{h, word, previous, next, output});
    output += ' ';
    output += word;
    previous = std::move(word);
  }
  return output;
}

}  // namespace

void ChangeYouMyText(std::string& sentence) {
  if (sentence.empty()) return;
  WordList words(kSentenceWords);
  SplitWordsKeepDots(sentence, words);
  if (words[0] != "I" && words[0] != "You") words[0] = LowerCopy(words[0]);
  if (words[0] == "i'm") words[0] = "I am";
  if (words[0] == "i") words[0] = "I";

  std::string output = RewriteWords(words, [](const WordInContext& w) {
    if (w.word == "i") w.word = "I";
    if (w.word == "i'm") w.word = "I'm";
    if (AgreeVerb(w.word, w.h, w.previous, w.previous, w.next, w.output, "I")) return;
    if (w.word == "you" && w.h == 0) {
      w.word = "I";
    } else if (w.word == "you" || w.word == "You") {
      w.word = ChooseIOrMe(w.h, w.previous, w.next);
    } else {
      ApplySwap(w.word, kChangeYouMySwaps);
    }
  });
  NormaliseSpacing(output);
  FixMeAndYou(output);
  sentence = std::move(output);
}

void SwitchYouMeText(std::string& sentence) {
  sentence = LowerCopy(sentence);
  FixMeAndYou(sentence);
  if (sentence.empty()) return;
  WordList words(kSentenceWords);
  SplitWords(sentence, words);

  bool quoted = false;
  std::string output = RewriteWords(words, [&quoted](const WordInContext& w) {
    if (w.word == "\"" || w.word == "'") quoted = !quoted;
    if (AgreeVerb(w.word, w.h, LowerCopy(w.previous), w.previous, w.next, w.output, "i")) {
      return;
    }
    if (quoted) return;
    if (w.word == "you") {
      w.word = ChooseIOrMe(w.h, w.previous, w.next);
    } else {
      ApplySwap(w.word, kSwitchYouMeSwaps);
    }
  });
  NormaliseSpacing(output);
  FixMeAndYou(output);
  sentence = std::move(output);
}

void SwapIamYouAre(std::string& sentence) {
  sentence = ReplaceNoCase(sentence, "I'm", "I am");
  sentence = ReplaceNoCase(sentence, "I've", "I have");
  sentence = ReplaceNoCase(sentence, "you've", "you have");
  sentence = ReplaceNoCase(sentence, "You've", "You have");
  WordList words(kSwapWords);
  SplitWordsKeepDots(sentence, words);
  if (words[0] != "I" && words[0] != "You") words[0] = LowerCopy(words[0]);

  std::string output =
      RewriteWords(words, [](const WordInContext& w) { ApplySwap(w.word, kPlainSwaps); });
  NormaliseSpacing(output);
  sentence = std::move(output);
}

}  // namespace xaro
