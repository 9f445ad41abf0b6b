// Rule and agreement answers. All pattern tests are anchored, case-sensitive wildcard
// matches; "contains" tests are case-sensitive substring searches; replacements are
// case-insensitive.
#include "rule_answers.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "state.h"
#include "text_helpers.h"
#include "wildcard.h"

namespace xaro {
namespace {

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Which earlier reply an agreement word points back to.
enum class Refers { kLast, kBefore };

struct AgreementTest {
  std::string_view word;
  Refers refers;
};

// Tested in order; every hit sets the input, so the last hit decides.
constexpr std::array<AgreementTest, 21> kAgreementWords{{
    {"they", Refers::kLast},       {"tell me", Refers::kLast},      {"yeah", Refers::kLast},
    {"you do", Refers::kLast},     {"don't know", Refers::kBefore}, {"dont know", Refers::kBefore},
    {"yes", Refers::kLast},        {"sure.", Refers::kLast},        {"fine", Refers::kLast},
    {"yep", Refers::kLast},        {"i agree", Refers::kLast},      {"right", Refers::kLast},
    {"maybe", Refers::kLast},      {"is true", Refers::kLast},      {"ok", Refers::kLast},
    {"i bet", Refers::kLast},      {"of course", Refers::kLast},    {"no.", Refers::kBefore},
    {"not true", Refers::kBefore}, {"not really", Refers::kBefore}, {"disagree", Refers::kBefore},
}};

// The words of agreeing, disagreeing, reacting and pointing back, which say nothing of a topic.
constexpr std::array<std::string_view, 52> kReferringWords{
    "they",    "tell",    "yeah",        "yes",     "sure",       "fine",     "yep",      "agree",
    "agreed",  "right",   "maybe",       "true",    "ok",         "okay",     "bet",      "course",
    "no",      "nope",    "not",         "really",  "disagree",   "know",     "thinking", "it",
    "that",    "this",    "mean",        "hope",    "sounds",     "sound",    "why",      "think",
    "guess",   "suppose", "exactly",     "totally", "definitely", "probably", "cool",     "wow",
    "awesome", "amazing", "interesting", "funny",   "weird",      "sweet",    "lovely",   "sad",
    "indeed",  "same",    "haha",        "lol"};

// True when the line holds a word that is neither trivial nor a word of agreeing or pointing
// back: such a line carries enough to be searched for itself.
bool CarriesWordsOfItsOwn(std::string_view lower) {
  const std::string trivial = g.trivialList1 + g.trivialList2 + g.trivialList3;
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || c == '\''; };
  for (size_t at = 0; at < lower.size();) {
    while (at < lower.size() && !isLetter(lower[at])) ++at;
    size_t end = at;
    while (end < lower.size() && isLetter(lower[end])) ++end;
    const std::string_view word = lower.substr(at, end - at);
    at = end;
    if (word.size() < 2 || IsTrivialWord(trivial, word)) continue;
    if (std::find(kReferringWords.begin(), kReferringWords.end(), word) != kReferringWords.end())
      continue;
    return true;
  }
  return false;
}

constexpr std::array<std::string_view, 13> kFollowUpPatterns{
    "Which*", "Why*",       "Where*",    "When*",        "What*",          "Who*",          "How*",
    "did*",   "yes[!a-z]*", "no[!a-z]*", "maybe[!a-z]*", "because[!a-z]*", "perhaps[!a-z]*"};

constexpr std::array<std::string_view, 10> kPossessiveVerbs{"are",   "has",  "is",    "was", "were",
                                                            "could", "will", "might", "may", "can"};

// A wildcard test behind a cheap one: every fixed piece of the pattern (`pieces`) stands in a
// text the pattern matches, so a text that lacks one is no match, found without the matcher.
// The rule answer asks this of every record of a memory as it is loaded.
bool LikeTextHolding(const std::string& text, std::string_view pattern,
                     std::initializer_list<std::string_view> pieces) {
  for (const std::string_view piece : pieces) {
    if (!Contains(text, piece)) return false;
  }
  return LikeText(text, pattern);
}

void RemoveFinal(std::string& text, std::string_view ending) {
  if (text.ends_with(ending)) text.erase(text.size() - ending.size());
}

// The working subject for a record with blanks, or false when the record has no subject.
bool SubjectOfSentence(const std::string& record, std::string& subject) {
  if (LikeTextHolding(record, "* means *", {" means "})) {
    subject = TextBetween(record, "", "means");
    return true;
  }
  if (LikeTextHolding(record, "*'s * *", {"'s "})) {
    for (std::string_view verb : kPossessiveVerbs) {
      if (!LikeText(record, "* " + std::string(verb) + " *")) continue;
      const std::string marker = " " + std::string(verb) + " ";
      subject = TextBetween(record, "", marker);
      if (subject.empty()) {
        subject = TextBetween(record, marker, "");
        RemoveFinal(subject, "?.");
        RemoveFinal(subject, ".");
      }
      return true;
    }
    subject = "I";
    return true;
  }
  if (LikeTextHolding(record, "*subject*[?]*", {"subject", "?"})) return false;
  if (LikeText(record, "Who is it[?]*") || LikeText(record, "Who am I speaking to[?]*") ||
      LikeText(record, "Who am I talking to[?]*")) {
    subject = "My name";
    return true;
  }
  if (LikeText(record, "Is it you *[?]*") || LikeText(record, "Is that you *[?]*")) {
    if (LikeText(record, "* who *") || LikeText(record, "* that *")) return false;
    subject = "My name";
    return true;
  }
  if (LikeTextHolding(record, "* the *est [a-z]*[?]*", {" the ", "est ", "?"})) {
    subject = "the " + TextBetween(record, "the ", "?");
    return true;
  }
  subject = TextBetween(record, "talk about", "");
  return true;
}

// The working subject for a one-word record, or false when the record has no subject.
bool SubjectOfWord(const std::string& record, std::string& subject) {
  for (std::string_view pattern : kFollowUpPatterns) {
    if (LikeText(record, pattern)) return true;
  }
  if (LikeText(record, "[a-z0-9]*")) {
    subject = record;
    return true;
  }
  return LikeText(record, "*are[!a-z]*");
}

}  // namespace

void AnswerAgreement() {
  const std::string lower = LowerCopy(g.currentInput);
  // Every word sought stands as whole words: "ok" is not in "book", nor "yes" in "yesterday".
  const auto says = [&lower](std::string_view words) { return ContainsWords(lower, words); };
  bool agreed = false;
  if (says("lets talk about")) {
    g.currentInput = ReplaceNoCase(g.currentInput, "Lets talk about", "");
    g.currentInput = ReplaceNoCase(g.currentInput, "lets talk about", "");
    agreed = true;
  }
  if (says("talk about")) {
    g.currentInput = ReplaceNoCase(g.currentInput, "talk about", "");
    agreed = true;
  }
  if (says("do you think") && Contains(lower, "?")) {
    g.currentInput = ReplaceNoCase(g.currentInput, "do you think", "");
  }
  if (g.rawOutMessage.empty()) return;
  // Only a line that carries little to search with points back to her replies: "i went for a
  // run this morning" is about the run, though it holds "this".
  if (CarriesWordsOfItsOwn(lower)) {
    if (agreed) g.skipLearning = 1;
    return;
  }

  auto referBack = [&](Refers refers) {
    g.currentInput = refers == Refers::kLast ? g.rawOutMessage : g.prevRawOutMessage;
    agreed = true;
  };
  for (const AgreementTest& test : kAgreementWords) {
    if (says(test.word)) referBack(test.refers);
  }
  if (says("what") && says("thinking")) referBack(Refers::kLast);
  for (std::string_view word : {" it.", "that", "this", " it "}) {
    if (says(word)) referBack(Refers::kLast);
  }
  if (ContainsWords(g.currentInput, "It ")) referBack(Refers::kLast);
  for (std::string_view word : {"what do you mean", "hope so", "sounds"}) {
    if (says(word)) referBack(Refers::kLast);
  }

  if (says("why?") || says("what?") || says("do you think?")) {
    referBack(Refers::kLast);
  } else if (agreed && Contains(lower, "?")) {
    g.currentInput = g.prevRawOutMessage;
  }
  if (agreed) g.skipLearning = 1;
}

void AnswerRuleQuestion(std::string_view recordText, RuleAnswer& state) {
  if (recordText.empty()) return;
  const std::string record(recordText);
  state.text.clear();
  state.subject.clear();
  std::string& subject = state.workSubject;
  const bool found =
      LikeText(record, "* *") ? SubjectOfSentence(record, subject) : SubjectOfWord(record, subject);
  if (!found || subject.empty()) return;
  std::string answer = subject;
  while (!answer.empty() && LikeText(answer.substr(answer.size() - 1), "[.?!]")) answer.pop_back();
  state.text = answer;
  state.subject = answer;
}

void AnswerRuleQuestion(std::string_view recordText) {
  RuleAnswer state{std::move(g.ruleAnswerText), std::move(g.ruleAnswerSubject),
                   std::move(g.ruleWorkSubject)};
  AnswerRuleQuestion(recordText, state);
  g.ruleAnswerText = std::move(state.text);
  g.ruleAnswerSubject = std::move(state.subject);
  g.ruleWorkSubject = std::move(state.workSubject);
}

}  // namespace xaro
