// Word-pair lookups through indexes kept equal to the pair texts, and word-pair learning.
#include "word_pairs.h"

#include <algorithm>

#include "numbers.h"
#include "state.h"
#include "text_helpers.h"
#include "text_index_cache.h"
#include "tokenisers.h"

namespace xaro {
namespace {

constexpr int kWordListCapacity = 201;
constexpr size_t kMaxRows = 198;
constexpr size_t kMaxLinesPerWord = 798;
constexpr int kLearningListCapacity = 2001;

// The kept words of a sentence: the trivial-refusing tokeniser, punctuation tokens dropped.
std::vector<std::string> KeptWords(std::string_view sentence) {
  WordList words(kWordListCapacity);
  SplitWordsB(sentence, words);
  std::vector<std::string> kept;
  for (const std::string& token : words) {
    if (token.empty() || kept.size() == kMaxRows) break;
    if (token == "?" || token == "." || token == "," || token == "!" || token == "-" ||
        token == "\"")
      continue;
    kept.push_back(LowerCopy(token));
  }
  return kept;
}

// A lookup ends silently at a line it cannot read; the rows before it keep what they found and
// the row being read and every later row keep their word only.
PairRows Lookup(std::string_view sentence, const TrackedText& text, WordPairIndex& index,
                bool stored) {
  PairRows rows;
  if (text.empty()) return rows;
  index.Update(text);
  for (std::string& word : KeptWords(sentence)) rows.push_back(PairRow{std::move(word), {}, {}});
  for (PairRow& row : rows) {
    const std::string key = stored ? ToStoredText(row.word) : row.word;
    for (const WordPairIndex::Line& line : index.Lines(key, kMaxLinesPerWord)) {
      if (line.unreadable) {
        row.seconds.clear();
        row.weights.clear();
        return rows;
      }
      const std::string_view second = index.Second(line);
      row.seconds.push_back(stored ? FromStoredText(second) : std::string(second));
      row.weights.push_back(line.count);
    }
  }
  return rows;
}

WordPairIndex& WordWeightIndex() {
  static WordPairIndex index;
  return index;
}

WordPairIndex& WordWebIndex() {
  static WordPairIndex index;
  return index;
}

}  // namespace

void PrepareWordPairIndexes() {
  if (!g.dt3Text.empty()) WordWeightIndex().Update(g.dt3Text);
  if (!g.ww3Text.empty()) WordWebIndex().Update(g.ww3Text);
}

namespace {

// The leading run of words of one or two characters: the words that take part in learning.
std::vector<std::string> LearningWords(const std::string& text) {
  // A text has fewer tokens than characters, so a list two entries longer than the text is
  // never filled: it holds what the full-sized list would.
  WordList words(std::min<size_t>(kLearningListCapacity, text.size() + 2));
  SplitWordsBToLonger(text, words, 2);
  std::vector<std::string> taking;
  for (const std::string& word : words) {
    if (word.empty() || word.size() > 2) break;
    taking.push_back(word);
  }
  return taking;
}

void CountPair(const std::string& a, const std::string& b) {
  std::string& library = g.ww3Text.Edit();
  const std::string forward = "\r\n" + a + "-" + b;
  const std::string backward = "\r\n" + b + "-" + a;
  const size_t found = library.find(forward + " ");
  if (found == std::string::npos) {
    library += forward + NumberToText(1) + backward + NumberToText(1);
    return;
  }
  const size_t countStart = found + forward.size() + 1;
  size_t countEnd = library.find("\r\n", countStart);
  if (countEnd == std::string::npos) countEnd = library.size();
  const auto n = static_cast<int16_t>(
      ParseRoundedNumber(std::string_view(library).substr(countStart, countEnd - countStart)));
  library = ReplaceAll(library, forward + NumberToText(n), forward + NumberToText(n + 1));
  library = ReplaceAll(library, backward + NumberToText(n), backward + NumberToText(n + 1));
}

}  // namespace

PairRows LookupWordWeights(std::string_view sentence) {
  return Lookup(sentence, g.dt3Text, WordWeightIndex(), false);
}

PairRows LookupWordWebPairs(std::string_view sentence) {
  return Lookup(sentence, g.ww3Text, WordWebIndex(), true);
}

void LearnWordWebPairs() {
  if (g.rawOutMessage.empty() || g.currentInput.empty()) return;
  const std::vector<std::string> inputWords = LearningWords(g.currentInput);
  const std::vector<std::string> replyWords = LearningWords(g.rawOutMessage);
  const std::string trivial = g.trivialList1 + g.trivialList2 + g.trivialList3;
  for (const std::string& a : inputWords) {
    if (IsTrivialWord(trivial, a)) continue;
    for (const std::string& b : replyWords) {
      if (a == b || IsTrivialWord(trivial, b)) continue;
      CountPair(a, b);
    }
  }
}

std::string ToStoredText(std::string_view text) { return std::string(text); }

std::string FromStoredText(std::string_view text) { return std::string(text); }

}  // namespace xaro
