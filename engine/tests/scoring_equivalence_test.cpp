// The statement scorer against its rules taken literally: a plain scorer that walks the memory
// records and tests every word against every lower-cased record, written from the rules alone,
// gives the same candidates, scores, ranking and working subject as the engine's scorer with
// its record index, vocabulary and needle matchers, on random memories, inputs and tuning. The
// index is also checked to stay exact while turns learn sentences and memories are reloaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drive_dice.h"
#include "match_words.h"
#include "memory_cursor.h"
#include "memory_record_index.h"
#include "memory_text.h"
#include "pos_lookup.h"
#include "rule_answers.h"
#include "speaker_mentions.h"
#include "state.h"
#include "statement_scoring.h"
#include "text_helpers.h"
#include "tokenisers.h"
#include "turn.h"
#include "wildcard.h"
#include "word_pairs.h"
#include "xarocore.h"

namespace {

using xaro::g;

bool Holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// `part` starts a word of `text`: it stands at the beginning or behind a character that is no
// lower-case letter.
bool StartsAWord(const std::string& text, const std::string& part) {
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    if (at == 0 || text[at - 1] < 'a' || text[at - 1] > 'z') return true;
  return false;
}

// What a search leaves: the count, and rank by rank the slot's record, its score and slot.
struct Outcome {
  int count = 0;
  std::vector<std::string> records;
  std::vector<double> scores;
  std::vector<int> slots;
  std::string workSubject;
  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
  *os << "count " << o.count << ", subject \"" << o.workSubject << "\":";
  for (size_t r = 0; r < o.records.size(); ++r)
    *os << " [" << o.slots[r] << "] \"" << o.records[r] << "\" " << o.scores[r] << ";";
}

Outcome Read(int ranks) {
  Outcome o;
  o.count = g.recNumber;
  for (int r = 0; r < ranks; ++r) {
    const int slot = g.candidateOrder[static_cast<size_t>(r)];
    o.slots.push_back(slot);
    o.records.emplace_back(g.candidateStatements[static_cast<size_t>(slot)]);
    o.scores.push_back(g.candidateScores[static_cast<size_t>(r)]);
  }
  o.workSubject = g.ruleWorkSubject;
  return o;
}

// The scorer as its rules read, step by step. Returns the number of ranks that hold results.
int ScoreLiterally(std::string s, const xaro::ScoringValues& values) {
  std::erase(s, '.');
  g.recNumber = 0;
  g.perspectiveInput = s;
  const bool inHasMe = xaro::MessageHasMe(s), inHasYou = xaro::MessageHasYou(s);
  const bool inYouBeforeMe = xaro::YouBeforeMe(s), inMeBeforeYou = xaro::MeBeforeYou(s);
  const bool inIsQuestion = Holds(s, "?");
  xaro::StripNegation(s);
  const std::string lowered = xaro::LowerCopy(s);
  // A question of how a thing is done asks for advice, and is no question put to her.
  const bool inAsksHow = inIsQuestion && xaro::AsksHowToDo(lowered);
  const bool inAsksAdvice = inIsQuestion && (xaro::ContainsWords(lowered, "should") ||
                                             xaro::ContainsWords(lowered, "shall") || inAsksHow);
  const bool aboutTheUser = inIsQuestion && inHasYou && !inHasMe && !inAsksAdvice;
  xaro::WordList words(41);
  xaro::SplitWords(s, words);
  if (!words[0].empty() && words[0] != "I" && words[0] != "You")
    words[0] = xaro::LowerCopy(words[0]);
  if (s.empty()) return 0;
  const bool weightsOn = !g.dt3Text.empty() && g.wordWeightsOn == 1;
  const xaro::PairRows weightRows = weightsOn ? xaro::LookupWordWeights(s) : xaro::PairRows();
  if (g.fractalRelType == 0) xaro::GetMatchWordsMod(s);
  const xaro::PairRows webRows =
      g.fractalRelType == 1 ? xaro::LookupWordWebPairs(s) : xaro::PairRows();
  g.memoryPosition = static_cast<double>(g.memoryText.size());
  const std::string trivAll = g.trivialList1 + g.trivialList2 + g.trivialList3;
  // A trivial word is a whole line of the lists.
  auto trivial = [&trivAll](const std::string& w) {
    return w.empty() || Holds("\n" + trivAll, "\n" + w + "\r\n");
  };

  const xaro::MemoryLines& list = g.memoryList;
  const long n = static_cast<long>(list.size());
  bool relaxed = false;
  long i = 0;
  while (true) {
    while (true) {
      if (g.forceReturn == 1 || (relaxed && g.recNumber >= 2)) break;
      if (i > n - 2) break;
      const std::string d(list[static_cast<size_t>(i++)]);
      if (d.empty()) break;
      if (Holds(d, "=")) continue;
      // The user's lines of this session answer only a question about the user's life: not a
      // statement, a request for advice, a question put to her (I without you), nor a line
      // that only reacts to her reply (the turn's skipLearning), which is searched with a
      // reply of hers.
      if ((!inIsQuestion || inAsksAdvice || g.skipLearning == 1 || (inHasMe && !inHasYou)) &&
          g.learnedThisSession.contains(d))
        continue;
      const bool recHasMe = xaro::MessageHasMe(d), recHasYou = xaro::MessageHasYou(d);
      const bool recYouBeforeMe = xaro::YouBeforeMe(d), recMeBeforeYou = xaro::MeBeforeYou(d);
      const bool recIsQuestion = Holds(d, "?");
      double P = 0, R = 0, H = 0, Same = 0, WW = 0, F = 0;
      // Every word is looked for where it starts a word of the lower-cased record.
      const std::string e = xaro::LowerCopy(" " + d + " ");
      for (const std::string& word : g.highRelWord)
        if (word.size() > 2 && StartsAWord(e, xaro::LowerCopy(word))) H = 100;
      const bool naughty = xaro::NaughtyWordList(d);
      if (g.driveAct[xaro::kDriveLibido] == 1 && naughty) continue;
      if (g.behaveFlags[xaro::kDriveLibido] == 1 && g.naughtyFlag == 0 && naughty) continue;
      if (g.suggestible == 0 && recIsQuestion && recHasMe && !recHasYou) continue;
      if (!relaxed) {
        bool out =
            (g.askQuestion == 1 && !recIsQuestion && g.recNumber > 2) ||
            (recHasMe && recIsQuestion && recHasYou && recMeBeforeYou) ||
            (Holds(d, "Do I") && recIsQuestion) ||
            (inIsQuestion && inMeBeforeYou && recYouBeforeMe) ||
            (inHasYou && !inHasMe && recHasMe) || (inIsQuestion && recIsQuestion) ||
            (inHasYou && inHasMe &&
             ((inYouBeforeMe && recMeBeforeYou) || (inMeBeforeYou && !recMeBeforeYou))) ||
            (Holds(d, "?") && Holds(xaro::LowerCopy(g.perspectiveInput), "do you ") && recHasYou) ||
            (g.driveAct[xaro::kDriveEgo] == 1 && recHasMe) ||
            (g.hornyValue == 10 && g.naughtyFlag == 1 && !naughty) ||
            (g.driveAct[xaro::kDriveLove] == 1 && xaro::RomanticWordList(d));
        bool holdsIdea = false;
        for (int idea = 1; idea <= 10; ++idea) {
          const std::string& text = g.ideaText[static_cast<size_t>(idea)];
          const bool held = Holds(d, text) && StartsAWord(e, xaro::LowerCopy(text));
          if (text.size() > 1 && g.driveAct[static_cast<size_t>(2 + idea)] == 1 && held) out = true;
          if (!text.empty() && held) holdsIdea = true;
        }
        if (g.ideasOnly == 1 && !holdsIdea) out = true;
        if (out) continue;
      }
      for (int row = 0; row < xaro::kMatchWordRows; ++row) {
        const size_t base = static_cast<size_t>(row) * xaro::kMatchWordColumns;
        if (g.matchWordTable[base].empty()) break;
        // A word of the line counts once: the best of its row's entries the record holds,
        // and the related value once when one of them is no trivial word.
        double best = -1;
        bool relatedHeld = false;
        for (int k = 2; k < g.matchWordCounts[static_cast<size_t>(row)]; ++k) {
          const std::string& w = g.matchWordTable[base + static_cast<size_t>(k)];
          if (!StartsAWord(e, w)) continue;
          if (!trivial(w)) relatedHeld = true;
          double points = 0;
          if (xaro::LikeText(e, "*[!a-z]" + w + "[!a-z]*")) points += 100;
          // A form (the first three letters of the line's word the row is for) counts its
          // letters up to that word's length.
          const std::string& own = g.matchWordTable[base];
          const bool form = w.size() >= 3 && own.size() >= 3 && w.compare(0, 3, own, 0, 3) == 0;
          const size_t letters = form ? std::min(w.size(), own.size()) : w.size();
          if (xaro::LikeText(e, "*[!a-z]" + w + "*")) points += 2.0 * static_cast<double>(letters);
          best = std::max(best, points);
        }
        if (best >= 0) P += best;
        if (relatedHeld) R += values.relatedWordValue;
      }
      const std::string savedText = g.ruleAnswerText, savedSubject = g.ruleAnswerSubject;
      xaro::AnswerRuleQuestion(d);
      const bool S = !g.ruleAnswerSubject.empty(), T = !g.ruleAnswerText.empty();
      g.ruleAnswerText = savedText;
      g.ruleAnswerSubject = savedSubject;
      if (S && !T) {
        P += 1000;
      } else if (S) {
        if (weightsOn) {
          int64_t sum = 0;
          for (const xaro::PairRow& row : weightRows)
            for (size_t k = 0; k < row.seconds.size(); ++k)
              if (StartsAWord(e, row.seconds[k]) && !trivial(row.seconds[k]))
                sum += g.ww3MultiplierB * static_cast<int64_t>(row.weights[k]);
          WW = static_cast<double>(sum);
        }
        if (g.fractalRelType == 1) {
          const int64_t units = static_cast<int64_t>(g.memoryText.size() / 25000);
          const int64_t factor = units == 0 ? 0 : g.ww3Multiplier / units;
          int64_t sum = 0;
          for (const xaro::PairRow& row : webRows)
            for (size_t k = 0; k < row.seconds.size(); ++k) {
              const std::string& w = row.seconds[k];
              std::string W = w;
              if (!W.empty()) W[0] = xaro::UpperChar(W[0]);
              if ((StartsAWord(e, W) || StartsAWord(e, w)) && !trivial(w))
                sum += factor * row.weights[k];
            }
          F = static_cast<double>(sum);
        }
        for (const std::string& w : words) {
          if (w.empty()) break;
          if (trivial(w)) continue;
          if (StartsAWord(e, w)) {
            Same += values.sameWordValue;
          } else if (StartsAWord(e, w.substr(0, 5))) {
            Same += values.sameWordValue / 2;
          }
        }
      }
      double total = P;
      if (g.fractalRelType == 0) total = P + R + Same + WW + H;
      if (g.fractalRelType == 1) total = P + R + Same + F + H;
      if (total < 0) continue;
      if (g.learnedThisSession.contains(d) && P + R + Same <= 0) continue;
      const int slot = g.recNumber;
      if (total > 99999) {
        g.candidateStatements.SetText(static_cast<size_t>(slot), d);
        g.candidateScores[0] = total;
        g.candidateOrder[0] = slot;
        g.recNumber = static_cast<int16_t>(slot + 1);
        return g.recNumber;
      }
      if (total < values.minimumRelevance) continue;
      g.candidateStatements.SetText(static_cast<size_t>(slot), d);
      g.candidateScores[static_cast<size_t>(slot)] = total;
      g.candidateOrder[static_cast<size_t>(slot)] = slot;
      g.recNumber = static_cast<int16_t>(slot + 1);
    }
    if (g.recNumber < 2 && g.memoryText.size() > 500 && g.forceReturn == 0) {
      // The relaxed pass goes on behind the record that ended the loop; with the list
      // exhausted the scorer waits until the host raises the abort flag.
      relaxed = true;
      if (i > n - 2) g.forceReturn = 1;
      continue;
    }
    break;
  }
  // Fewer than two found: the last records of the memory fill ranks 0 and 1, at 100 and 99;
  // one record found keeps rank 0 and the last record of the memory follows it, at 99 or one
  // point below it.
  if (g.recNumber < 2) {
    g.memoryPosition = static_cast<double>(g.memoryText.size());
    if (g.recNumber == 0) {
      g.candidateStatements.SetText(0, xaro::GetMemoryRecordAt());
      g.candidateScores[0] = 100;
      g.candidateOrder[0] = 0;
    }
    g.candidateStatements.SetText(1, xaro::GetMemoryRecordAt());
    g.candidateScores[1] = g.recNumber == 0 ? 99 : std::min(99.0, g.candidateScores[0] - 1);
    g.candidateOrder[1] = 1;
  }
  // A question about the user ("you" without "I" in the line as the search gets it) ranks the
  // later of equal scores first: the candidates are turned round before the stable sort.
  if (aboutTheUser) {
    for (int a = 0, b = g.recNumber - 1; a < b; ++a, --b) {
      std::swap(g.candidateScores[static_cast<size_t>(a)],
                g.candidateScores[static_cast<size_t>(b)]);
      std::swap(g.candidateOrder[static_cast<size_t>(a)], g.candidateOrder[static_cast<size_t>(b)]);
    }
  }
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int r = 0; r + 1 < g.recNumber; ++r) {
      if (g.candidateScores[static_cast<size_t>(r + 1)] >
          g.candidateScores[static_cast<size_t>(r)]) {
        std::swap(g.candidateScores[static_cast<size_t>(r)],
                  g.candidateScores[static_cast<size_t>(r + 1)]);
        std::swap(g.candidateOrder[static_cast<size_t>(r)],
                  g.candidateOrder[static_cast<size_t>(r + 1)]);
        swapped = true;
      }
    }
  }
  // Then, in each run of scores within 30 points of its first (of a first of 130 or more,
  // within 130 points and no lower than 100) that begins within the first 32 ranks, to at most
  // its first 128 ranks, of two neighbouring ranks the one that stands higher comes first with
  // its score. For a line about her (I without you), her own statements (I without "?")
  // scoring within 30 points of the run's first stand highest. Otherwise a record stands by the
  // sum of: for each telling word of the line (no trivial word, no name the line gives and no
  // "called" or "named" giving one), taken once, that the record holds in one of its forms,
  // ln(records of the memory / (1 + the sum over its forms of the records holding the form)),
  // or 0 where that is below 0, the highest of these whole and the others halved; half a point
  // for each of the line's word pairs (not two trivial words) it says, each pair once; and,
  // unless the line asks about the user (a question, you without I, asking no advice with
  // "should" or "shall"), a quarter of a point when
  // its first word that is no trivial word is a telling word of the line, or a form of one
  // (`SameOrFormOf`: the first four letters the same and the rest an ending). A word's forms are
  // the word and, lower-cased, the entries of its match-word row from the third on that begin with
  // its letter. Lower-cased, a record holds a form, or says a pair, where it stands with no letter,
  // digit or apostrophe on either side, but for a possessive "'s" after it; in counting the
  // records that hold a form, only a letter before it keeps it from standing there.
  auto wordish = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '\'';
  };
  auto lower = [](std::string text) {
    for (char& c : text)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
  };
  // The words of a lowered text.
  const auto wordsOf = [&wordish](const std::string& text) {
    std::vector<std::string> words;
    std::string piece;
    for (const char c : text + " ") {
      if (wordish(c)) {
        piece += c;
      } else if (!piece.empty()) {
        words.push_back(piece);
        piece.clear();
      }
    }
    return words;
  };
  const std::vector<std::string> line = wordsOf(lower(s));
  std::set<std::string> phrases;
  for (size_t k = 0; k + 1 < line.size(); ++k)
    if (!(trivial(line[k]) && trivial(line[k + 1]))) phrases.insert(line[k] + " " + line[k + 1]);
  auto standsIn = [&wordish](const std::string& text, const std::string& form, bool counting) {
    for (size_t at = text.find(form); at != std::string::npos; at = text.find(form, at + 1)) {
      const size_t after = at + form.size();
      const bool before =
          at > 0 && (counting ? text[at - 1] >= 'a' && text[at - 1] <= 'z' : wordish(text[at - 1]));
      const size_t end = text.compare(after, 2, "'s") == 0 ? after + 2 : after;
      if (!before && (end >= text.size() || !wordish(text[end]))) return true;
    }
    return false;
  };
  std::vector<std::vector<std::string>> forms;
  std::vector<double> rarity;
  // A name the line gives ("called biscuit", "name is ana", "my brother tom") tells nothing,
  // nor the word that gives it.
  auto isName = [&](size_t i) {
    return i > 0 && !trivial(line[i]) &&
           (line[i - 1] == "called" || line[i - 1] == "named" ||
            (i > 1 && (line[i - 1] == "is" || line[i - 1] == "was" || line[i - 1] == "were") &&
             line[i - 2].rfind("name", 0) == 0) ||
            (i > 1 && xaro::NamesSomeone(line[i - 2], line[i - 1], line[i])));
  };
  // A verb that leads a verb's -ing form after it ("stop swimming", "gave up smoking").
  std::set<std::string> leads;
  for (size_t k = 0; k + 1 < line.size(); ++k) {
    const std::string& next =
        line[k + 1] == "up" && k + 2 < line.size() ? line[k + 2] : line[k + 1];
    const std::string flags = xaro::RawWordFlags(next);
    if (xaro::IsLeadingVerb(line[k]) && next.size() >= 5 &&
        next.compare(next.size() - 3, 3, "ing") == 0 &&
        (flags.empty() || flags.find('V') != std::string::npos))
      leads.insert(line[k]);
  }
  std::vector<std::string> telling;
  for (size_t k = 0; k < line.size(); ++k) {
    const std::string& w = line[k];
    if (trivial(w) || isName(k) ||
        (k + 1 < line.size() && isName(k + 1) && (w == "called" || w == "named")))
      continue;
    telling.push_back(w);
    bool again = false;
    for (const auto& known : forms) again = again || known[0] == w;
    if (again) continue;
    std::vector<std::string> of{w};
    for (int row = 0; row < xaro::kMatchWordRows; ++row) {
      const size_t base = static_cast<size_t>(row) * xaro::kMatchWordColumns;
      if (g.matchWordTable[base].empty()) break;
      if (g.matchWordTable[base] != w) continue;
      for (int column = 2; column < std::min<int>(g.matchWordCounts[row], xaro::kMatchWordColumns);
           ++column) {
        const std::string form = lower(g.matchWordTable[base + column]);
        if (!form.empty() && form[0] == w[0] && std::find(of.begin(), of.end(), form) == of.end())
          of.push_back(form);
      }
      break;
    }
    size_t holders = 0;
    for (const std::string& form : of) {
      for (size_t r = 0; r < list.size(); ++r)
        holders += standsIn(lower(" " + std::string(list[r]) + " "), form, true);
    }
    rarity.push_back(std::max(0.0, std::log(static_cast<double>(std::max<size_t>(list.size(), 1)) /
                                            static_cast<double>(1 + holders))));
    forms.push_back(of);
  }
  // The words of a lowered record's opening: up to its first ".", "!" or "?" behind a word
  // character and before a space or the end (`mark`, 0 for none), or the whole record.
  const auto openingOf = [&](const std::string& record, char& mark) {
    size_t end = record.size();
    for (size_t at = 1; at < record.size() && end == record.size(); ++at)
      if ((record[at] == '.' || record[at] == '!' || record[at] == '?') &&
          wordish(record[at - 1]) && (at + 1 == record.size() || record[at + 1] == ' '))
        end = at;
    mark = end < record.size() ? record[end] : 0;
    return wordsOf(record.substr(0, end));
  };
  const auto denies = [](const std::vector<std::string>& words) {
    const std::set<std::string> no = {
        "not",   "no",     "never", "nothing", "cannot",  "nobody",   "nowhere", "neither",
        "nor",   "dont",   "cant",  "wont",    "didnt",   "doesnt",   "isnt",    "arent",
        "wasnt", "havent", "hasnt", "couldnt", "wouldnt", "shouldnt", "aint"};
    for (const std::string& w : words)
      if (no.count(w) || (w.size() >= 3 && w.compare(w.size() - 3, 3, "n't") == 0)) return true;
    return false;
  };
  const bool lineDenies = !inIsQuestion && denies(line);
  const std::vector<std::string> herLast = wordsOf(lower(g.rawOutMessage));
  // The number a word says, in figures or in words to ninety-nine, or -1.
  const auto numberOf = [](const std::string& w) {
    const std::vector<std::string> named = {
        "zero",     "one",     "two",     "three",     "four",     "five",    "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    const std::vector<std::string> tens = {"twenty", "thirty",  "forty",  "fifty",
                                           "sixty",  "seventy", "eighty", "ninety"};
    for (size_t k = 0; k < named.size(); ++k)
      if (w == named[k]) return static_cast<int>(k);
    for (size_t k = 0; k < tens.size(); ++k)
      if (w == tens[k]) return static_cast<int>(20 + 10 * k);
    if (w == "hundred") return 100;
    if (w.empty() || w.size() > 9 || w.find_first_not_of("0123456789") != std::string::npos)
      return -1;
    return std::stoi(w);
  };
  const std::set<std::string> asking = {
      "do",   "does",  "did",   "are",   "is",    "was",    "were",  "have", "has",
      "had",  "can",   "could", "will",  "would", "should", "shall", "may",  "might",
      "what", "which", "who",   "whose", "how",   "why",    "where", "when"};
  // Of the run's first and the records that stand alike with it above 0, the one whose opening (up
  // to its first ".", "!" or "?" behind a word character and before a space or the end) denies
  // something (a word "not", "no", "never", ... or one ending "n't") as a statement of the line
  // does comes first; then the higher score; then, but for a question about the user, the opening
  // with the fewer words that are no trivial word and share no form with a word of the line (a word
  // of when or how many counting three).
  const auto opening = [&](int rank, int& brings) {
    const std::string record = lower(std::string(
        g.candidateStatements[static_cast<size_t>(g.candidateOrder[static_cast<size_t>(rank)])]));
    char mark = 0;
    const std::vector<std::string> words = openingOf(record, mark);
    brings = 0;
    for (const std::string& w : words) {
      if (aboutTheUser || trivial(w)) continue;
      bool own = false;
      for (const std::string& l : line) own = own || xaro::SameOrFormOf(l, w);
      if (!own) brings += xaro::TellsWhenOrHowMany(w) ? 3 : 1;
    }
    return inIsQuestion || denies(words) == lineDenies;
  };
  auto said = [&](int rank, double runFirst) {
    const int slot = g.candidateOrder[static_cast<size_t>(rank)];
    const std::string record0(g.candidateStatements[static_cast<size_t>(slot)]);
    const std::string record = lower(record0);
    const auto saysPhrase = [&](const std::string& phrase) {
      for (size_t at = record.find(phrase); at != std::string::npos;
           at = record.find(phrase, at + 1)) {
        const size_t after = at + phrase.size();
        const size_t end = record.compare(after, 2, "'s") == 0 ? after + 2 : after;
        if ((at == 0 || !wordish(record[at - 1])) &&
            (end >= record.size() || !wordish(record[end])))
          return true;
      }
      return false;
    };
    int count = 0;
    for (const std::string& phrase : phrases) count += saysPhrase(phrase) ? 1 : 0;
    const bool herOwn = inHasMe && !inHasYou && !inAsksHow && xaro::MessageHasMe(record0) &&
                        !Holds(record0, "?") &&
                        g.candidateScores[static_cast<size_t>(rank)] >= runFirst - 30;
    double held = 0, most = 0;
    for (size_t w = 0; w < forms.size(); ++w) {
      bool holds = false;
      for (const std::string& form : forms[w]) holds = holds || standsIn(record, form, false);
      // An adverb (the dictionary's "v", or a word it lacks ending in "ly", of five letters or
      // more), a word the dictionary knows only as an adverb, a preposition or a conjunction
      // (its flags all "v", "P" or "C"), or a word of when or how many is never the most
      // telling word, nor a verb that leads another.
      const std::string& word = forms[w][0];
      const std::string flags = xaro::RawWordFlags(word);
      const bool adverb =
          flags == "v" || (!flags.empty() && flags.find_first_not_of("vPC") == std::string::npos) ||
          (flags.empty() && word.size() > 4 && word.compare(word.size() - 2, 2, "ly") == 0) ||
          xaro::TellsWhenOrHowMany(word) || leads.count(word) > 0;
      // A number (in figures, or in words up to a hundred, but "one") counts only where the
      // record says a pair of the line that holds it.
      static const std::set<std::string> kNumbers = {
          "zero",    "two",     "three",     "four",     "five",     "six",      "seven",
          "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen", "fourteen",
          "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty",   "thirty",
          "forty",   "fifty",   "sixty",     "seventy",  "eighty",   "ninety",   "hundred"};
      const bool number =
          kNumbers.count(word) > 0 || (!word.empty() && word.size() < 10 &&
                                       word.find_first_not_of("0123456789") == std::string::npos);
      if (holds && number) {
        bool paired = false;
        for (const std::string& phrase : phrases) {
          const size_t blank = phrase.find(' ');
          if ((phrase.substr(0, blank) == word || phrase.substr(blank + 1) == word) &&
              saysPhrase(phrase))
            paired = true;
        }
        holds = paired;
      }
      if (holds) {
        held += rarity[w];
        if (!adverb) most = std::max(most, rarity[w]);
      }
    }
    held = most + (held - most) / 2;
    const std::vector<std::string> recordWords = wordsOf(record);
    std::string first;
    for (const std::string& w : recordWords) {
      if (!trivial(w)) {
        first = w;
        break;
      }
    }
    bool takesUp = false;
    if (!first.empty() && !aboutTheUser) {
      for (const std::string& w : telling) {
        if (xaro::SameOrFormOf(w, first)) takesUp = true;
      }
    }
    // The sooner it comes to a telling word of the line, within its first six, the more.
    int before = 6;
    if (!aboutTheUser) {
      int seen = 0;
      for (const std::string& w : recordWords) {
        if (seen == 6) break;
        if (trivial(w)) continue;
        bool told = false;
        for (const std::string& t : telling) told = told || xaro::SameOrFormOf(t, w);
        if (told) {
          before = seen;
          break;
        }
        ++seen;
      }
    }
    const double soon = 0.2 * (1.0 - before / 6.0);
    // A line that gives a name is not answered by asking it.
    bool givesName = false;
    for (size_t k = 0; k < line.size(); ++k) givesName = givesName || isName(k);
    // Nor one that tells a favourite ("your favourite band is coldplay", as the search reads it).
    bool tellsFavourite = false;
    for (size_t k = 0; !inIsQuestion && k + 2 < line.size(); ++k)
      if (line[k] == "your" && (line[k + 1] == "favourite" || line[k + 1] == "favorite"))
        for (size_t j = k + 2; j + 1 < line.size(); ++j)
          tellsFavourite =
              tellsFavourite || line[j] == "is" || line[j] == "are" || line[j] == "was";
    // Nor one that tells what the user does to what ("you support leeds", as the search reads it)
    // by an opening question (as below) whose first word is "who", "what", "where" or "which" and
    // that says "you" and a form of the word after the line's first "you", which is no trivial
    // word, but none of the line's words after it that are no trivial word (there being one).
    bool asksWhatWasDone = false;
    for (size_t k = 0; !inIsQuestion && k + 2 < line.size(); ++k) {
      if (line[k] != "you" || trivial(line[k + 1])) continue;
      std::vector<std::string> things;
      for (size_t j = k + 2; j < line.size(); ++j)
        if (!trivial(line[j])) things.push_back(line[j]);
      if (things.empty()) continue;
      char mark = 0;
      const std::vector<std::string> opening = openingOf(record, mark);
      bool you = false, verb = false, thing = false;
      for (const std::string& w : opening) {
        you = you || w == "you";
        verb = verb || xaro::SameOrFormOf(line[k + 1], w);
        for (const std::string& t : things) thing = thing || xaro::SameOrFormOf(t, w);
      }
      asksWhatWasDone = mark == '?' && !opening.empty() &&
                        (opening[0] == "who" || opening[0] == "what" || opening[0] == "where" ||
                         opening[0] == "which") &&
                        you && verb && !thing;
      break;
    }
    const bool asksTheName =
        asksWhatWasDone ||
        (Holds(record0, "?") &&
         ((givesName && (standsIn(record, "called", false) || standsIn(record, "named", false) ||
                         standsIn(record, "name", false))) ||
          (tellsFavourite && (standsIn(record, "your favourite", false) ||
                              standsIn(record, "your favorite", false)))));
    // A record whose opening (as below) is a question of at most sixteen words whose first word
    // does not ask ("do", "is", "what", ...) presumes what the line does not say when its words
    // that are no trivial word bring in two that are none of the forms of the line's telling
    // words, are no form (`SameOrFormOf`) of a word of the line or of her last reply, and are no
    // denial where the line denies; a person or a pet of someone's (a plural of one, "kids",
    // "children") brings two. It stands 100 lower.
    bool presumes = false;
    {
      char mark = 0;
      const std::vector<std::string> opening = openingOf(record, mark);
      // "Had" asks only before who is asked: "Had a job interview today?" asks back.
      static const std::set<std::string> kWho = {"you", "i",    "we",    "they",   "he",     "she",
                                                 "it",  "your", "there", "anyone", "someone"};
      const bool asks = !opening.empty() && asking.count(opening[0]) &&
                        !(opening[0] == "had" && opening.size() > 1 && !kWho.count(opening[1]));
      if (mark == '?' && !opening.empty() && opening.size() <= 16 && !asks) {
        int brought = 0, untrivial = 0, heldSomeone = 0, heldOther = 0;
        bool deniedUnsaid = false;
        size_t at = 0;
        for (size_t k = 0; k < opening.size(); ++k) {
          const std::string& w = opening[k];
          // A denial the line does not say, as the opening's first or second word, presumes,
          // whatever else the opening brings.
          if (!denies(line) && k < 2 && denies({w})) brought = 2;
          deniedUnsaid = deniedUnsaid || (!denies(line) && k + 2 < opening.size() && denies({w}));
          if (trivial(w)) continue;
          ++untrivial;
          bool known = lineDenies && denies({w});
          for (const auto& of : forms)
            known = known || std::find(of.begin(), of.end(), w) != of.end();
          for (const std::string& l : line)
            known = known || xaro::SameOrFormOf(l, w) ||
                    (numberOf(l) >= 0 && numberOf(l) == numberOf(w));
          for (const std::string& l : herLast) known = known || xaro::SameOrFormOf(l, w);
          if (!known) {
            brought += xaro::IsSomeone(w) || xaro::TellsOfLoss(w) ? 2 : 1;
            at = k;
          } else if (!std::set<std::string>{"say",     "says", "said",  "saying", "think", "thinks",
                                            "thought", "keep", "keeps", "want",   "wants", "wanted",
                                            "get",     "gets", "got",   "make",   "makes", "made",
                                            "lot",     "lots", "go",    "goes",   "going", "come",
                                            "comes",   "came"}
                          .count(w)) {
            ++(xaro::IsSomeone(w) ? heldSomeone : heldOther);
          }
        }
        // So does one brought in that is the opening's only word that is no trivial word, and
        // any brought in, or a denial the line does not say before the opening's last two
        // words, where the only words it keeps of the line (no light verb: "says", "wants",
        // "got") name a person or a pet.
        presumes = brought >= 2 || (brought == 1 && untrivial == 1) ||
                   ((brought >= 1 || deniedUnsaid) && heldOther == 0 && heldSomeone > 0);
        // An opening that holds "he", "she", "him", "his", "her" (or "hes", "he's", "shes",
        // "she's", "he'll", "she'll", "he'd", "she'd") presumes where the line (with its topic)
        // holds none of the first nine and no person or pet of someone's.
        static const std::set<std::string> kSomeone = {"he",    "hes", "he's", "she", "shes",
                                                       "she's", "him", "his",  "her"};
        static const std::set<std::string> kWillOrWould = {"he'll", "she'll", "he'd", "she'd"};
        bool named = false;
        for (const std::string& l : line) named = named || kSomeone.count(l) || xaro::IsSomeone(l);
        for (const std::string& w : opening)
          presumes = presumes || ((kSomeone.count(w) || kWillOrWould.count(w)) && !named);
        // So does a first word of liking or disliking (`FeelsAbout`) of which the line holds no
        // form, and a word of the past (`ToldInThePast`) where the line speaks of what is to
        // come ("tomorrow", "soon", "next", "will", "gonna", "might", "later", a word ending in
        // "'ll", "going to", "on" or "this" before a day of the week or "weekend") and holds no
        // word of the past, nor "yesterday", "ago" or "last".
        bool feltByLine = false;
        for (const std::string& l : line)
          feltByLine = feltByLine || xaro::SameOrFormOf(l, opening[0]);
        presumes = presumes || (xaro::FeelsAbout(opening[0]) && !feltByLine);
        static const std::set<std::string> kAhead = {"tomorrow", "soon",  "next", "will",
                                                     "gonna",    "might", "later"};
        bool ahead = false, past = false;
        for (size_t k = 0; k < line.size(); ++k) {
          const std::string& l = line[k];
          past = past || xaro::ToldInThePast(l) || l == "yesterday" || l == "ago" || l == "last";
          static const std::set<std::string> kDays = {"monday", "tuesday",  "wednesday", "thursday",
                                                      "friday", "saturday", "sunday",    "weekend"};
          ahead = ahead || kAhead.count(l) || l.ends_with("'ll") ||
                  (l == "going" && k + 1 < line.size() && line[k + 1] == "to") ||
                  ((l == "on" || l == "this") && k + 1 < line.size() && kDays.count(line[k + 1]));
        }
        for (const std::string& w : opening)
          presumes = presumes || (ahead && !past && xaro::ToldInThePast(w));
        // Where the line tells what was done (a word of the past, "got", "just") and does not
        // speak of what is to come, so does an opening word of what is to come ("tomorrow",
        // "soon", "next", "will", "gonna", "later", "planning", "thinking", "going" before "to",
        // "for" or "on").
        bool behind = false;
        for (const std::string& l : line)
          behind = behind || xaro::ToldInThePast(l) || l == "got" || l == "just";
        behind = behind && !(ahead && !past);
        static const std::set<std::string> kComing = {"tomorrow", "soon",  "next",     "will",
                                                      "gonna",    "later", "planning", "thinking"};
        for (size_t k = 0; k < opening.size() && behind; ++k)
          presumes =
              presumes || kComing.count(opening[k]) ||
              (opening[k] == "going" && k + 1 < opening.size() &&
               (opening[k + 1] == "to" || opening[k + 1] == "for" || opening[k + 1] == "on"));
        // One word brought in presumes where it stands next to a word that is a form of a line's
        // word, on the side where the line has beside that word a word that is no trivial word
        // and no form of a word of the opening; a form of "be" between stands beside nothing.
        static const std::set<std::string> kBe = {"is", "are", "was", "were", "am", "be", "been"};
        const auto skipBe = [](const std::vector<std::string>& words, long at, long step) {
          while (at >= 0 && at < static_cast<long>(words.size()) &&
                 kBe.count(words[static_cast<size_t>(at)]))
            at += step;
          return at;
        };
        for (const int side : {-1, 1}) {
          const long beside = skipBe(opening, static_cast<long>(at) + side, side);
          if (brought != 1 || beside < 0 || beside >= static_cast<long>(opening.size()) ||
              trivial(opening[static_cast<size_t>(beside)]))
            continue;
          for (long j = 0; j < static_cast<long>(line.size()); ++j) {
            if (!xaro::SameOrFormOf(line[static_cast<size_t>(j)],
                                    opening[static_cast<size_t>(beside)]))
              continue;
            const long own = skipBe(line, j - side, -side);
            if (own < 0 || own >= static_cast<long>(line.size()) ||
                trivial(line[static_cast<size_t>(own)]))
              continue;
            bool echoed = false;
            for (const std::string& w : opening)
              echoed = echoed || xaro::SameOrFormOf(line[static_cast<size_t>(own)], w);
            presumes = presumes || !echoed;
          }
        }
      }
    }
    // Where the line (with its topic) holds a person or a pet of someone's, a record whose
    // opening holds a word that names a person or a pet (`NamesPersonOrPet`; a friend names
    // nobody), of which no word of the line is a form and which is none of the forms of the line's
    // telling words, presumes too.
    bool personKnown = false;
    for (const std::string& l : line) personKnown = personKnown || xaro::IsSomeone(l);
    if (personKnown) {
      char mark = 0;
      for (const std::string& w : openingOf(record, mark)) {
        if (!xaro::NamesPersonOrPet(w) || w.starts_with("friend")) continue;
        bool known = false;
        for (const auto& of : forms)
          known = known || std::find(of.begin(), of.end(), w) != of.end();
        for (const std::string& l : line) known = known || xaro::SameOrFormOf(l, w);
        presumes = presumes || !known;
      }
    }
    // Where the line speaks of the user alone (it holds "you", "you're", "youre", "you've" or
    // "your", no person or pet of someone's and none of "he", "she", "him", "his", "her", "hes",
    // "he's", "shes", "she's"), a record whose opening holds a word that names a person or a pet,
    // or "pet" or "pets" (a friend names nobody), of which no word of the line is a form, presumes.
    static const std::set<std::string> kHeOrShe = {"he",    "hes", "he's", "she", "shes",
                                                   "she's", "him", "his",  "her"};
    bool userAlone = false, someoneSaid = personKnown;
    for (const std::string& l : line) {
      someoneSaid = someoneSaid || kHeOrShe.count(l);
      userAlone =
          userAlone || l == "you" || l == "you're" || l == "youre" || l == "you've" || l == "your";
    }
    if (userAlone && !someoneSaid) {
      char mark = 0;
      for (const std::string& w : openingOf(record, mark)) {
        if (!(xaro::NamesPersonOrPet(w) || w == "pet" || w == "pets") || w.starts_with("friend"))
          continue;
        bool known = false;
        for (const std::string& l : line) known = known || xaro::SameOrFormOf(l, w);
        presumes = presumes || !known;
      }
    }
    // Where it holds a telling word, each thing its opening brings in (as below, at most six)
    // lowers it by 0.05.
    int brings = 0;
    opening(rank, brings);
    return (herOwn ? 1e6 : 0) + held + 0.5 * count + (takesUp ? 0.25 : 0) + soon -
           (held > 0 ? 0.05 * std::min(brings, 6) : 0) - (asksTheName ? 100 : 0) -
           (presumes ? 100 : 0);
  };

  // Of the run's first and the records alike with it, rank a before rank b.
  const auto before = [&](int a, int b) {
    int ba = 0, bb = 0;
    const bool oa = opening(a, ba), ob = opening(b, bb);
    if (oa != ob) return oa;
    const double sa = g.candidateScores[static_cast<size_t>(a)];
    const double sb = g.candidateScores[static_cast<size_t>(b)];
    if (sa != sb) return sa > sb;
    return ba < bb;
  };
  // A line with no telling word and no word pair, and not about her, keeps the order.
  const bool ordered = !telling.empty() || !phrases.empty() || (inHasMe && !inHasYou && !inAsksHow);
  for (int begin = 0, end = 0; ordered && begin < std::min<int>(g.recNumber, 32); begin = end) {
    const double first = g.candidateScores[static_cast<size_t>(begin)];
    const double lowest = first >= 130 ? std::max(first - 130, 100.0) : first - 30;
    for (end = begin + 1;
         end < g.recNumber && g.candidateScores[static_cast<size_t>(end)] >= lowest; ++end) {}
    // A run of more than 128 ranks: of the ranks that score as its 128th, those whose first
    // word that is no trivial word is a telling word of the line or a form of one come first,
    // as many as fill the run's first 128 ranks, in their order; the rest follow in theirs.
    if (end - begin > 128) {
      const double cut = g.candidateScores[static_cast<size_t>(begin + 127)];
      int from = begin;
      while (g.candidateScores[static_cast<size_t>(from)] != cut) ++from;
      std::vector<int32_t> taking, rest;
      for (int r = from; r < end && g.candidateScores[static_cast<size_t>(r)] == cut; ++r) {
        const int32_t slot = g.candidateOrder[static_cast<size_t>(r)];
        bool takes = false;
        if (static_cast<int>(taking.size()) < begin + 128 - from) {
          for (const std::string& w :
               wordsOf(lower(std::string(g.candidateStatements[static_cast<size_t>(slot)])))) {
            if (trivial(w)) continue;
            for (const std::string& t : telling) takes = takes || xaro::SameOrFormOf(t, w);
            break;
          }
        }
        (takes ? taking : rest).push_back(slot);
      }
      int at = from;
      for (const auto* part : {&taking, &rest})
        for (const int32_t slot : *part) g.candidateOrder[static_cast<size_t>(at++)] = slot;
    }
    const int last = std::min(end, begin + 128);
    for (bool swapped = true; swapped;) {
      swapped = false;
      for (int r = begin; r + 1 < last; ++r) {
        if (said(r + 1, first) > said(r, first)) {
          std::swap(g.candidateOrder[static_cast<size_t>(r)],
                    g.candidateOrder[static_cast<size_t>(r + 1)]);
          std::swap(g.candidateScores[static_cast<size_t>(r)],
                    g.candidateScores[static_cast<size_t>(r + 1)]);
          swapped = true;
        }
      }
    }
    const double top = said(begin, first);
    int alike = begin + 1;
    while (alike < last && said(alike, first) == top) ++alike;
    for (bool swapped = top > 0; swapped;) {
      swapped = false;
      for (int r = begin; r + 1 < alike; ++r) {
        if (before(r + 1, r)) {
          std::swap(g.candidateOrder[static_cast<size_t>(r)],
                    g.candidateOrder[static_cast<size_t>(r + 1)]);
          std::swap(g.candidateScores[static_cast<size_t>(r)],
                    g.candidateScores[static_cast<size_t>(r + 1)]);
          swapped = true;
        }
      }
    }
  }
  return std::max<int>(g.recNumber, 2);
}

// The host's pump during the engine's search: a search that waits for ForceReturn calls it
// again and again, once the scan is over; the third call of a search ends the wait.
int g_pumpCalls = 0;
void EndTheWait() {
  if (++g_pumpCalls >= 3) g.forceReturn = 1;
}

class RandomKnowledge {
 public:
  explicit RandomKnowledge(unsigned seed) : random_(seed) {}

  int Number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int percent) { return Number(1, 100) <= percent; }
  const std::string& Pick(const std::vector<std::string>& list) {
    return list[static_cast<size_t>(Number(0, static_cast<int>(list.size()) - 1))];
  }

  std::string Text(int maxWords) {
    std::string text;
    const int count = Number(1, maxWords);
    for (int w = 0; w < count; ++w) {
      if (w > 0) text += Chance(8) ? "  " : " ";
      text += Pick(kWords);
      if (Chance(10)) text += Pick(kMarks);
    }
    return text;
  }

  std::vector<std::string> Records() {
    std::vector<std::string> records;
    const int count = Number(0, 30);
    for (int r = 0; r < count; ++r) {
      if (Chance(3)) {
        records.emplace_back();
      } else if (Chance(12)) {
        records.push_back(Pick(kWords) + (Chance(50) ? Pick(kMarks) : ""));
      } else {
        records.push_back(Text(9));
      }
    }
    return records;
  }

  std::string Related() {
    std::string text;
    for (int entry = Number(0, 8); entry > 0; --entry) {
      text += "%" + Pick(kWords) + "{|";
      for (int k = Number(0, 5); k > 0; --k)
        text += Pick(kWords) + (Chance(10) ? " too" : "") + "|";
      text += "\r\n";
    }
    return text;
  }

  std::string PairMap() {
    std::string text = " 1\r\r\n";
    for (int line = Number(0, 25); line > 0; --line)
      text += xaro::LowerCopy(Pick(kWords)) + "-" + xaro::LowerCopy(Pick(kWords)) + " " +
              std::to_string(Number(-3, 40)) + "\r\r\n";
    return text;
  }

  std::string TrivialList() {
    std::string text;
    for (int k = Number(0, 4); k > 0; --k) text += xaro::LowerCopy(Pick(kWords)) + "\r\n";
    return text;
  }

  // Every value the scorer reads, drawn afresh.
  xaro::ScoringValues Tuning() {
    g.trivialList1 = TrivialList();
    g.trivialList2 = TrivialList();
    g.trivialList3 = Chance(50) ? TrivialList() : "";
    g.relatedWordsText = Related();
    g.dt3Text = Chance(60) ? PairMap() : "";
    g.ww3Text = Chance(60) ? PairMap() : "";
    g.wordWeightsOn = Chance(60) ? 1 : 0;
    g.fractalRelType = static_cast<int16_t>(Number(0, 2));
    g.ww3Multiplier = static_cast<int16_t>(Number(0, 40));
    g.ww3MultiplierB = static_cast<int16_t>(Number(0, 9));
    for (std::string& word : g.highRelWord) word = Chance(20) ? Pick(kWords) : "";
    for (int idea = 1; idea <= 10; ++idea) {
      g.ideaText[static_cast<size_t>(idea)] = Chance(10) ? Pick(kWords) : "";
      g.driveAct[static_cast<size_t>(2 + idea)] = static_cast<int16_t>(Number(0, 1));
    }
    for (int drive = 0; drive < 3; ++drive) g.driveAct[static_cast<size_t>(drive)] = Chance(30);
    g.behaveFlags[xaro::kDriveLibido] = static_cast<xaro::Flag>(Chance(20));
    g.naughtyFlag = static_cast<xaro::Flag>(Chance(20));
    g.hornyValue = static_cast<int16_t>(Chance(20) ? 10 : Number(0, 9));
    g.ideasOnly = static_cast<xaro::Flag>(Chance(10));
    g.suggestible = static_cast<xaro::Flag>(Chance(50));
    g.askQuestion = static_cast<xaro::Flag>(Chance(20));
    g.ruleWorkSubject = Chance(50) ? "" : Pick(kWords);
    return {Number(-5, 150), Number(0, 30), static_cast<int16_t>(Number(0, 30))};
  }

  // A memory text as long as the rules distinguish: short, over 500 characters, over 25,000.
  void MemoryText() {
    std::string text;
    for (const std::string_view record : g.memoryList) text.append(record).append("\r\n\r\n");
    const int size = Number(0, 2);
    if (size > 0) {
      const size_t length = size == 1 ? 600 : 26000 + static_cast<size_t>(Number(0, 30000));
      while (text.size() < length) text += Text(8) + "\r\n\r\n";
    }
    g.memoryText = text;
  }

 private:
  inline static const std::vector<std::string> kWords = {
      "I",          "me",        "my",   "My",     "you",       "You",       "Do I",
      "do you",     "tea",       "Tea",  "teapot", "coffee",    "green",     "apple",
      "apples",     "love",      "kiss", "sex",    "cat",       "cats",      "dog",
      "means",      "Bob's",     "is",   "not",    "Why",       "yes",       "what",
      "talk about", "the",       "best", "nicest", "=",         "care",      "I am",
      "walking",    "walks",     "a",    "it",     "Who is it", "Is it you", "subject",
      "happy",      "Green Tea", "me?",  "me.",    "dogs",      "x",         "favourite"};
  inline static const std::vector<std::string> kMarks = {"?", ".", ",", "!", "'s", "s"};
  std::mt19937 random_;
};

class ScoringEquivalence : public ::testing::Test {
 protected:
  void SetUp() override { xaro::ResetEngineState(); }
  void TearDown() override { g.hostMessagePump = nullptr; }

  // Scores `input` both ways and expects the same outcome.
  void ExpectSameScoring(const std::string& input, const xaro::ScoringValues& values, int round) {
    const std::string subject = g.ruleWorkSubject;
    const int ranks = ScoreLiterally(input, values);
    const Outcome literal = Read(ranks);
    g.forceReturn = 0;
    g.ruleWorkSubject = subject;
    g_pumpCalls = 0;
    g.hostMessagePump = &EndTheWait;
    xaro::ScoreStatements(input, values);
    g.hostMessagePump = nullptr;
    g.forceReturn = 0;
    std::string list;
    for (const std::string_view record : g.memoryList) list.append("<").append(record).append(">");
    ASSERT_EQ(Read(ranks), literal)
        << "round " << round << ", input \"" << input << "\", memory " << list;
  }
};

TEST_F(ScoringEquivalence, TheScorerAgreesWithItsRulesTakenLiterally) {
  RandomKnowledge draw(5);
  for (int round = 0; round < 2500; ++round) {
    xaro::ScoringValues values = draw.Tuning();
    // Half the rounds change the memory list as a reload does, the others keep it.
    if (round == 0 || draw.Chance(50)) {
      std::vector<std::string> records = draw.Records();
      if (draw.Chance(40) && !g.memoryList.empty()) {
        // A reload that keeps the records so far and adds learned ones behind them.
        records.assign(g.memoryList.begin(), g.memoryList.end());
        for (int k = draw.Number(1, 3); k > 0; --k) records.push_back(draw.Text(6));
      }
      xaro::SetMemoryList(std::move(records));
      draw.MemoryText();
    }
    ExpectSameScoring(draw.Text(7), values, round);
    if (HasFatalFailure()) return;
  }
}

// A line that only reacts to her reply is searched with that reply: the user's lines of this
// session are left out for it even where the line asks about the user's life, so none of them
// is a candidate or sets the working subject, and the scorer agrees with the literal rules
// both ways.
TEST_F(ScoringEquivalence, AReactionToHerReplyLeavesTheUsersLinesOut) {
  xaro::LoadMemoryText("Dogs bark at night.\r\n\r\nMy cat sleeps.\r\n\r\n");
  xaro::AddLearnedRecord("Your dog barked all night.");
  const std::string learned = "Your dog barked all night.";
  for (const xaro::Flag reacts : {xaro::Flag{0}, xaro::Flag{1}}) {
    g.skipLearning = reacts;
    g.ruleWorkSubject = "cats";
    ExpectSameScoring("why does your dog bark?", {1, 10, 10}, reacts);
    if (HasFatalFailure()) return;
    bool offered = false;
    for (int r = 0; r < g.recNumber; ++r)
      offered = offered || g.candidateStatements[static_cast<size_t>(r)] == learned;
    EXPECT_EQ(offered, reacts == 0);
  }
}

// A memory of more than 2^16 records, where those that hold the search's words lie far apart
// and in runs of neighbours, across the places where a record number takes another byte: the
// scorer still agrees with the literal rules.
TEST_F(ScoringEquivalence, ALargeMemoryWithItsWordsFarApartScoresAsTheRulesSay) {
  RandomKnowledge draw(29);
  const std::vector<std::string> filler = {"Zebras run far.", "Quiet rivers flow", "Soon, maybe!"};
  std::vector<std::string> records;
  for (size_t r = 0; r < 66000; ++r) {
    const bool near = r % 4099 < 3 || (r >= 254 && r <= 257) || (r >= 65534 && r <= 65537);
    records.push_back(near || draw.Chance(1) ? draw.Text(9) : filler[r % filler.size()]);
  }
  xaro::SetMemoryList(std::move(records));
  draw.MemoryText();
  for (int round = 0; round < 4; ++round) {
    const xaro::ScoringValues values = draw.Tuning();
    ExpectSameScoring(draw.Text(7), values, round);
    if (HasFatalFailure()) return;
  }
}

// The pieces of each record as the index lists them: the record's number under every piece
// that lists it, which must list records in memory order.
std::vector<std::vector<std::string>> ListedPieces(const xaro::MemoryRecordIndex& index) {
  std::vector<std::vector<std::string>> pieces(index.size());
  for (size_t id = 0; id < index.VocabularySize(); ++id) {
    std::vector<uint32_t> holders;
    index.RecordsWith(id).ForEach([&holders](uint32_t r) { holders.push_back(r); });
    EXPECT_TRUE(std::adjacent_find(holders.begin(), holders.end(), std::greater_equal<>()) ==
                holders.end())
        << index.VocabularyPiece(id);
    if (!holders.empty()) {
      EXPECT_EQ(index.RecordsWith(id).back(), holders.back());
    }
    for (const uint32_t r : holders) pieces.at(r).emplace_back(index.VocabularyPiece(id));
  }
  for (std::vector<std::string>& list : pieces) std::sort(list.begin(), list.end());
  return pieces;
}

// The index describes the live memory list record for record as a fresh index of the same
// list does, however the list came to be, and lists each record under exactly the distinct
// blank-free runs of its lowered text.
void ExpectIndexOfTheLiveList() {
  xaro::MemoryRecordIndex fresh;
  for (const std::string_view record : g.memoryList) fresh.Append(record);
  const xaro::MemoryRecordIndex& live = g.memoryIndex;
  ASSERT_EQ(live.size(), g.memoryList.size());
  const std::vector<std::vector<std::string>> listed = ListedPieces(live);
  for (size_t r = 0; r < g.memoryList.size(); ++r) {
    const xaro::RecordFacts &a = live.facts(r), &b = fresh.facts(r);
    EXPECT_EQ(live.Lowered(r), fresh.Lowered(r)) << r;
    EXPECT_EQ(a.flags, b.flags) << r;
    EXPECT_EQ(a.rule, b.rule) << r;
    EXPECT_EQ(a.subjectFound, b.subjectFound) << r;
    EXPECT_EQ(a.ruleTextFound, b.ruleTextFound) << r;
    EXPECT_EQ(a.learnedThisSession, g.learnedThisSession.contains(g.memoryList[r])) << r;
    EXPECT_EQ(live.RuleSubject(r, g.memoryList[r]), fresh.RuleSubject(r, g.memoryList[r])) << r;
    std::vector<std::string> runs;
    std::string run;
    for (const char c : live.Lowered(r)) {
      if (c != ' ') {
        run += c;
      } else if (!run.empty()) {
        runs.push_back(std::exchange(run, {}));
      }
    }
    std::sort(runs.begin(), runs.end());
    runs.erase(std::unique(runs.begin(), runs.end()), runs.end());
    EXPECT_EQ(listed[r], runs) << r;
  }
  EXPECT_EQ(listed, ListedPieces(fresh));
}

// A piece's record list gives back what was put in and taken out, at distances either side of
// the one that takes a second word.
TEST(RecordList, KeepsRecordsNearAndFarApart) {
  const std::vector<uint32_t> records = {0, 1, 32768, 65536, 65537, 98305, (1u << 30) - 1};
  xaro::RecordList list;
  for (const uint32_t r : records) list.push_back(r);
  for (size_t n = records.size(); n > 0; --n) {
    std::vector<uint32_t> listed;
    list.ForEach([&listed](uint32_t r) { listed.push_back(r); });
    EXPECT_EQ(listed, std::vector<uint32_t>(records.begin(), records.begin() + n));
    EXPECT_EQ(list.back(), records[n - 1]);
    list.pop_back();
  }
  EXPECT_TRUE(list.empty());
  list.push_back(7);
  EXPECT_EQ(list.back(), 7u);
}

// Turns that learn the user's sentences (both memory priorities), reloads of the learned
// memory and lists whose last records change keep the index exact, and the scorer keeps agreeing
// with the literal rules.
TEST_F(ScoringEquivalence, LearningAndReloadingKeepTheIndexExact) {
  RandomKnowledge draw(17);
  xaro::LoadMemoryText(
      "I like green tea.\r\n\r\nMy cat sleeps.\r\n\r\nDo you walk the dog?\r\n\r\n");
  g.learningOn = 1;
  for (int round = 0; round < 60; ++round) {
    g.memoryType = draw.Chance(50) ? "Short" : "Long";
    const std::string line = draw.Text(6);
    g_pumpCalls = 0;
    g.hostMessagePump = &EndTheWait;
    ASSERT_TRUE(xaro::DeliverLine(line));
    g.hostMessagePump = nullptr;
    ExpectIndexOfTheLiveList();
    if (draw.Chance(30)) {
      // The host reloads the memory with the learned sentences in it.
      const std::string learned = g.memoryText;
      xaro::LoadMemoryText(learned);
      ExpectIndexOfTheLiveList();
    }
    if (draw.Chance(30) && g.memoryList.size() > 1) {
      // A list that keeps its first records and changes the others, as an edit near its end
      // does: the index forgets the changed records and describes the new ones.
      std::vector<std::string> records(g.memoryList.begin(), g.memoryList.end());
      records.resize(static_cast<size_t>(draw.Number(1, static_cast<int>(records.size()) - 1)));
      for (int k = draw.Number(0, 3); k > 0; --k) records.push_back(draw.Text(8));
      xaro::SetMemoryList(std::move(records));
      ExpectIndexOfTheLiveList();
    }
    const xaro::ScoringValues values = draw.Tuning();
    ExpectSameScoring(draw.Text(6), values, round);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
