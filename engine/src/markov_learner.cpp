// The Markov learner: sentence cutting, learning of successions and sentence generation.
#include "markov_learner.h"

#include <string_view>

#include "host_services.h"
#include "numbers.h"
#include "random_source.h"
#include "state.h"
#include "text_helpers.h"

namespace xaro {
namespace {

// Characters taken out of a text before it is learnt: "!", the pound sign, "$", "%", "^", "&",
// "*", "(", ")", "_", "+", "|", "}", "{", "@", "?", ">", "/", "#", the backslash, "=", and the
// double quote. Commas and everything else stay.
constexpr std::string_view kDroppedCharacters = "!\xA3$%^&*()_+|}{@?>/#\\=\"";

// The longest sentence generation makes: as many words as the dictionary can hold.
constexpr int kMaxGeneratedWords = kNiallWordCapacity;

std::string& WordText(int32_t word) { return g.niallSuccessorTable[2 * static_cast<size_t>(word)]; }
std::string& SuccessorList(int32_t word) {
  return g.niallSuccessorTable[2 * static_cast<size_t>(word) + 1];
}

// One entry " <word>(<count>)" of a successor list: where its count stands in the list.
struct SuccessorEntry {
  double word = 0;
  double count = 0;
  size_t countBegin = 0;  // first character after "("
  size_t countEnd = 0;    // the ")"
};

// Walks the entries of a successor list in order. The number of an entry is read two
// characters behind the "|" or behind the previous entry's ")", past the entry's blank.
class SuccessorWalk {
 public:
  explicit SuccessorWalk(const std::string& list) : list_(list) {
    const size_t bar = list.find('|');
    next_ = bar == std::string::npos ? std::string::npos : bar + 2;
  }

  bool Next(SuccessorEntry& entry) {
    if (next_ == std::string::npos || next_ >= list_.size()) return false;
    const size_t open = list_.find('(', next_);
    const size_t close = open == std::string::npos ? open : list_.find(')', open);
    if (close == std::string::npos) return false;
    entry.word = ParseNumber(std::string_view(list_).substr(next_, open - next_));
    entry.countBegin = open + 1;
    entry.countEnd = close;
    entry.count = ParseNumber(std::string_view(list_).substr(open + 1, close - open - 1));
    next_ = close + 2;
    return true;
  }

 private:
  const std::string& list_;
  size_t next_;
};

// Counts one more succession from `previous` to `current` in previous's successor list.
void AddSuccession(int32_t previous, int32_t current) {
  std::string& list = SuccessorList(previous);
  if (list.empty()) {
    list = "1|" + NumberToText(current) + "(1)";
    return;
  }
  const size_t bar = list.find('|');
  if (bar == std::string::npos) return;  // not a list this learner wrote
  list = DoubleToText(ParseNumber(list) + 1) + list.substr(bar);

  SuccessorWalk walk(list);
  SuccessorEntry entry;
  while (walk.Next(entry)) {
    if (entry.word == current) {
      list.replace(entry.countBegin, entry.countEnd - entry.countBegin,
                   DoubleToText(entry.count + 1));
      return;
    }
  }
  list += NumberToText(current) + "(1)";
}

// The number of the first dictionary word whose text is `word`, 0 when none.
int32_t FindWord(const std::string& word) {
  for (int32_t number = 1; number <= g.niallDictCount; ++number)
    if (WordText(number) == word) return number;
  return 0;
}

// Cuts one sentence into niallWordTable[1 .. niallSentenceLength]. A blank followed by a
// character other than a blank (or standing last) starts the next word; every other
// character, a blank before another blank included, goes to the current word. Words past the
// table's room are dropped.
void CutSentence(std::string_view sentence) {
  auto& words = g.niallWordTable;
  int32_t length = 1;
  words[1].clear();
  bool full = false;
  for (size_t i = 0; i < sentence.size() && !full; ++i) {
    const char c = sentence[i];
    const bool startsWord = c == ' ' && (i + 1 == sentence.size() || sentence[i + 1] != ' ');
    if (!startsWord) {
      words[length] += c;
    } else if (length + 1 < kNiallWordCapacity) {
      words[++length].clear();
    } else {
      full = true;
    }
  }
  g.niallSentenceLength = length;
}

void LearnPiece(std::string_view sentence) {
  CutSentence(sentence);
  if (g.niallDictCount < g.niallEndIndex - 1) NiallLearnSentence();
}

}  // namespace

void NiallSplitInput(const std::string& text) {
  g.niallEndIndex = kNiallEndNumber;
  WordText(0) = " ";
  WordText(kNiallEndNumber) = ".";
  g.niallText = text;
  if (text.empty()) return;

  std::string cleaned;
  for (char c : LowerCopy(text))
    if (kDroppedCharacters.find(c) == std::string_view::npos) cleaned += c;
  g.niallText = cleaned;

  if (!cleaned.empty() && cleaned.back() == '.') {
    for (char& c : cleaned)
      if (c == '.') c = ' ';
    LearnPiece(cleaned);
    return;
  }
  std::string_view rest = cleaned;
  for (size_t dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
    LearnPiece(rest.substr(0, dot));
    rest.remove_prefix(dot + 1);
  }
  LearnPiece(rest);
}

void NiallLearnSentence() {
  int32_t previous = 0;
  const int32_t length = g.niallSentenceLength;
  for (int32_t position = 1; position <= length + 1; ++position) {
    int32_t current = g.niallEndIndex;
    bool sentenceCut = false;
    if (position <= length) {
      const std::string& word = g.niallWordTable[position];
      current = (word.empty() || word == " ") ? 0 : FindWord(word);
      if (current == 0) {
        // New words are numbered up to the last number before the end marker; a word past
        // that ends what is learnt of the sentence, as the end marker.
        if (g.niallDictCount + 1 < g.niallEndIndex) {
          current = ++g.niallDictCount;
          WordText(current) = word;
        } else {
          current = g.niallEndIndex;
          sentenceCut = true;
        }
      }
    }
    AddSuccession(previous, current);
    if (sentenceCut) return;
    previous = current;
  }
}

void NiallMakeSentence() {
  int32_t current = 0;
  std::string sentence;
  for (int words = 0; words < kMaxGeneratedWords; ++words) {
    PumpHostMessages();
    const std::string& list = SuccessorList(current);
    if (list.empty()) break;

    const double total = ParseNumber(list);
    double draw = RoundDown(RandomFraction() * total + 1);
    // A draw past the total (the random fraction was exactly 1) takes the last entry.
    SuccessorWalk walk(list);
    SuccessorEntry entry;
    bool any = false;
    double next = 0;
    while (walk.Next(entry)) {
      any = true;
      next = entry.word;
      draw -= entry.count;
      if (draw <= 0) break;
    }
    if (!any) break;

    PumpHostMessages();
    const double nextNumber = RoundHalfAway(next);
    if (WordText(current) == "i") WordText(current) = "I";
    sentence += WordText(current);
    sentence += ' ';
    if (nextNumber >= g.niallEndIndex - 1 || nextNumber == 1 || nextNumber < 0 ||
        nextNumber >= kNiallWordCapacity)
      break;
    current = static_cast<int32_t>(nextNumber);
  }
  if (!sentence.empty()) g.niallOutput = TrimText(sentence);
}

void NiallRemove() {
  g.niallEndIndex = 0;
  g.niallSentenceLength = 0;
  g.niallDictCount = 0;
  g.niallText.clear();
  g.niallSuccessorTable.reset();
}

}  // namespace xaro
