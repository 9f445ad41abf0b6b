// Match-word extraction. The four variants share one algorithm and differ in the text they
// read entries from, the tokeniser, the trivial-word test, stemming and the table they fill.
#include "match_words.h"

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "state.h"
#include "text_helpers.h"
#include "text_index_cache.h"
#include "tokenisers.h"
#include "wildcard.h"

namespace xaro {
namespace {

constexpr int kWordListCapacity = 201;
constexpr int kLastWordRow = 198;    // at most 198 words get rows
constexpr int kRowEntryLimit = 200;  // entries a match-word row takes

// A view onto one of the tables: the cells (row-major) and the per-row counts.
template <typename Count>
struct Table {
  std::string* cells;
  int columns;
  Count* counts;
  std::string& at(int row, int column) const {
    return cells[static_cast<size_t>(row) * columns + column];
  }
};

struct Variant {
  const char* unit;  // source unit named in the overflow trace line
  bool splitB;       // tokeniser that refuses trivial words (else the plain one)
  bool dropTrivial;  // drop tokens listed in trivial lists 1 and 2
  bool stems;        // run the suffix stripper
  int entryLimit;    // entries a row takes
};

constexpr Variant kStatementVariant{"getmatchwordsmod", false, true, true, kRowEntryLimit};
constexpr Variant kListVariant{"getmatchwordsmod", true, false, true, kRowEntryLimit};
// The logic tables are 41 entries wide: a row stops there, with the overflow trace line.
constexpr Variant kLogicVariant{"getmatchwordlogic", false, false, false, kLogicWordColumns};

void TraceOverflow(const char* unit, int line) {
  std::fprintf(stderr, "%s(%d): \nMATCHWORDS OVERFLOW!!\n", unit, line);
}

// Replaces the first occurrence of `sought` and repeats until the text no longer changes.
void ReplaceEvery(std::string_view sought, std::string_view replacement, std::string& text) {
  if (sought.empty() || sought == replacement) return;
  // A replacement that holds the sought text would never settle: it is replaced once.
  const bool once = replacement.find(sought) != std::string_view::npos;
  for (size_t at = text.find(sought); at != std::string::npos;) {
    text.replace(at, sought.size(), replacement);
    if (once) return;
    // A new occurrence can only start where it overlaps the replaced piece.
    at = text.find(sought, at >= sought.size() - 1 ? at - (sought.size() - 1) : 0);
  }
}

// Joins the phrase entries of `source` ("%'" + phrase + "'{") that stand in the sentence into
// single tokens (blanks turned into "-"). The gate before each phrase is the fixed whole-word
// pattern below on the padded sentence.
void JoinPhrases(std::string_view source, std::string& text) {
  if (source.empty()) return;
  text.insert(text.begin(), ' ');
  if (LikeText(text, "*[!a-z]Words[!a-z]*")) {
    for (size_t at = source.find("%'"); at != std::string_view::npos;
         at = source.find("%'", at + 1)) {
      const size_t brace = source.find('{', at + 2);
      if (brace == std::string_view::npos || brace < at + 4) continue;
      const std::string_view phrase = source.substr(at + 2, brace - 1 - (at + 2));
      std::string joined(phrase);
      for (char& c : joined)
        if (c == ' ') c = '-';
      ReplaceEvery(phrase, joined, text);
    }
  }
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  text.erase(0, first);
  text.erase(text.find_last_not_of(' ') + 1);
}

// What an extraction into a table last made of the line's words: the words of its rows, the
// stamps of the texts it read the entries from and the rows' counts it left. Nothing but the
// extraction writes the table, and a row is made of its word alone, so a row whose word and
// texts are the same holds the entries it would read again (a turn asks twice for its line's
// table, once for the topic the line points back to and once for its search, the second time
// without the line's full stop). A reset of the engine's state gives the texts new stamps.
struct MadeTable {
  std::vector<std::string> words;
  uint64_t text = 0, work = 0;
  std::vector<int> counts;
};

// Calls `each` with the stems cut from `word`, in the order the extraction stores them.
template <class Each>
void CutSuffixStems(std::string_view word, Each&& each) {
  const auto cut = [word](size_t n) { return word.substr(0, word.size() - n); };
  // A stem that ends in a doubled letter loses one ("stopp" is "stop").
  const auto undoubled = [&cut](size_t n) {
    std::string_view stem = cut(n);
    const size_t size = stem.size();
    if (size >= 2 && stem[size - 1] == stem[size - 2]) stem.remove_suffix(1);
    return stem;
  };
  // The ending, after at least `before` characters of any kind.
  const auto endsIn = [word](size_t before, std::string_view ending) {
    return word.size() >= before + ending.size() && word.ends_with(ending);
  };
  if (endsIn(0, "'s")) {
    each(cut(2));
    return;
  }
  if (endsIn(2, "ing")) each(undoubled(3));
  if (endsIn(3, "y")) each(undoubled(1));
  if (endsIn(3, "iest")) each(undoubled(4));
  if (endsIn(2, "est")) each(undoubled(3));
  if (endsIn(3, "ed")) each(undoubled(2));
  if (endsIn(2, "s")) {
    each(cut(1));
  } else if (endsIn(3, "er")) {
    each(undoubled(2));
  }
}

template <typename Count>
class Extraction {
 public:
  Extraction(const Variant& variant, Table<Count> table) : variant_(variant), table_(table) {}

  // `made`, when given, is what the last extraction into the same table made (and is made
  // so for this one), with the stamps of `source` and of the text `index` was made for.
  void Run(std::string sentence, std::string_view source, const RelatedWordsIndex& index,
           MadeTable* made = nullptr, uint64_t text = 0, uint64_t work = 0) {
    JoinPhrases(source, sentence);
    WordList words(kWordListCapacity);
    if (variant_.splitB) {
      SplitWordsB(sentence, words);
    } else {
      SplitWords(sentence, words);
    }
    if (!words[0].empty() && words[0] != "I" && words[0] != "You") words[0] = LowerCopy(words[0]);
    Compact(words);

    for (int i = 0;; ++i) {
      if (i == kLastWordRow) {
        table_.at(i, 0).clear();
        break;
      }
      std::string token = words[static_cast<size_t>(i)];
      ReplaceEvery("-", " ", token);
      table_.at(i, 0) = LowerCopy(token);
      table_.counts[i] = 1;
      if (token.empty()) break;
    }
    if (source.empty()) return;
    // A row is made of its word alone: one the last extraction made of the same word, over
    // the same texts, is as it left it.
    const bool sameTexts = made != nullptr && made->text == text && made->work == work;
    int rows = 0;
    for (row_ = 0; row_ < kLastWordRow && !table_.at(row_, 0).empty(); ++row_, ++rows) {
      const auto row = static_cast<size_t>(row_);
      if (sameTexts && row < made->words.size() && made->words[row] == table_.at(row_, 0)) {
        table_.counts[row_] = static_cast<Count>(made->counts[row]);
        continue;
      }
      if (variant_.stems) StripWordSuffix();
      std::string key = table_.at(row_, 0);
      std::vector<size_t> found = index.Occurrences(key);
      if (found.empty() && !table_.at(row_, 1).empty()) {
        key = table_.at(row_, 1);
        found = index.Occurrences(key);
      }
      if (found.empty()) continue;
      AddMatchWordEntry(source, key, found[0]);
      for (size_t next = 1; next < found.size(); ++next) {
        if (table_.counts[row_] >= variant_.entryLimit) break;
        if (variant_.stems) StripWordSuffix();
        AddMatchWordEntry(source, key, found[next]);
      }
    }
    if (made != nullptr) {
      made->text = text;
      made->work = work;
      made->words.clear();
      made->counts.clear();
      for (int row = 0; row < rows; ++row) {
        made->words.push_back(table_.at(row, 0));
        made->counts.push_back(table_.counts[row]);
      }
    }
  }

 private:
  // Drops punctuation tokens (and, where the variant says so, trivial words) in place.
  void Compact(WordList& words) const {
    std::string trivial;
    if (variant_.dropTrivial) trivial = g.trivialList1 + g.trivialList2;
    size_t kept = 0;
    for (size_t i = 0; i < words.size() && !words[i].empty(); ++i) {
      const std::string& token = words[i];
      if (token == "?" || token == "." || token == "," || token == "!" || token == "-" ||
          token == "\"")
        continue;
      if (variant_.dropTrivial && IsTrivialWord(trivial, token)) continue;
      if (kept != i) words[kept] = token;
      ++kept;
    }
    if (kept < words.size()) words[kept].clear();
  }

  // Reads the related words of the entry whose "%" stands at `percent` into the current row.
  void AddMatchWordEntry(std::string_view source, std::string_view key, size_t percent) {
    const size_t lineEnd = source.find("\r\n", percent);
    if (lineEnd == std::string_view::npos) return;
    size_t from = percent + key.size() + 3;
    while (from < lineEnd) {
      const size_t bar = source.find('|', from);
      if (bar == std::string_view::npos || bar >= lineEnd) return;
      std::string related(source.substr(from, bar - from));
      from = bar + 1;
      if (table_.counts[row_] >= variant_.entryLimit) {
        TraceOverflow(variant_.unit, __LINE__);
        return;
      }
      StoreMatchWord(related);
      if (variant_.stems) StripWordSuffix();
    }
  }

  void StoreMatchWord(std::string word) {
    std::erase(word, '\'');
    Count& count = table_.counts[row_];
    if (count >= variant_.entryLimit || count >= table_.columns) return;
    table_.at(row_, count) = LowerCopy(word);
    ++count;
  }

  // Derives stems from the row's last entry by cutting common suffixes.
  void StripWordSuffix() {
    const Count count = table_.counts[row_];
    if (count < 1) return;
    const std::string word = table_.at(row_, count - 1);
    if (count < table_.columns) table_.at(row_, count).clear();
    CutSuffixStems(word, [this](std::string_view stem) { StoreMatchWord(std::string(stem)); });
  }

  const Variant& variant_;
  Table<Count> table_;
  int row_ = 0;
};

}  // namespace

int SuffixStemCount(std::string_view word) {
  int count = 0;
  CutSuffixStems(word, [&count](std::string_view) { ++count; });
  return count;
}

namespace {

// One index per text the extraction reads entries from.
RelatedWordsIndex& RelatedWordsTextIndex() {
  static RelatedWordsIndex index;
  return index;
}
RelatedWordsIndex& MatchWordSourceIndex() {
  static RelatedWordsIndex index;
  return index;
}
RelatedWordsIndex& PersonalityWordWebIndex() {
  static RelatedWordsIndex index;
  return index;
}

// Makes the work copy equal to `text`. Neither is compared while both still carry the stamps
// they had when the copy was last found equal.
void RefreshWorkCopy(const TrackedText& text) {
  if (g.relatedWordsWorkOf == text.Stamp() && g.relatedWordsWorkStamp == g.relatedWordsWork.Stamp())
    return;
  if (!(g.relatedWordsWork == text.str())) g.relatedWordsWork = text.str();
  g.relatedWordsWorkOf = text.Stamp();
  g.relatedWordsWorkStamp = g.relatedWordsWork.Stamp();
}

// Refreshes the work copy from `text` and runs the extraction on it; `made`, when given, is
// what the last extraction into the same table made.
template <typename Count>
void ExtractFromWorkCopy(const std::string& sentence, const TrackedText& text,
                         RelatedWordsIndex& index, const Variant& variant, Table<Count> table,
                         MadeTable* made = nullptr) {
  RefreshWorkCopy(text);
  index.Update(text);
  Extraction<Count>(variant, table)
      .Run(sentence, g.relatedWordsWork.str(), index, made, text.Stamp(),
           g.relatedWordsWork.Stamp());
}

}  // namespace

void GetMatchWordsMod(const std::string& sentence) {
  static MadeTable made;
  ExtractFromWorkCopy<int16_t>(
      sentence, g.relatedWordsText, RelatedWordsTextIndex(), kStatementVariant,
      {g.matchWordTable.data(), kMatchWordColumns, g.matchWordCounts.data()}, &made);
}

void GetMatchWordsMod2(const std::string& sentence, MatchWordRows& rows) {
  RelatedWordsIndex& index = MatchWordSourceIndex();
  index.Update(g.matchWordSource);
  Extraction<int32_t>(kListVariant, {rows.cells.data(), rows.columns, rows.counts.data()})
      .Run(sentence, g.matchWordSource, index);
}

void GetMatchWordLogic(const std::string& sentence) {
  ExtractFromWorkCopy<int16_t>(
      sentence, g.relatedWordsText, RelatedWordsTextIndex(), kLogicVariant,
      {g.logicWordTable1.data(), kLogicWordColumns, g.logicWordCounts1.data()});
}

void GetMatchWordLogic2(const std::string& sentence) {
  ExtractFromWorkCopy<int16_t>(
      sentence, g.dt3PersonalityText, PersonalityWordWebIndex(), kLogicVariant,
      {g.logicWordTable2.data(), kLogicWordColumns, g.logicWordCounts2.data()});
}

void PrepareRelatedWordsIndex() {
  RefreshWorkCopy(g.relatedWordsText);
  RelatedWordsTextIndex().Update(g.relatedWordsText);
}

void ClearLogicTables() {
  for (int row = 0; row < 35; ++row) {
    for (int column = 0; column < 40; ++column) {
      g.logicWordTable1[static_cast<size_t>(row) * kLogicWordColumns + column].clear();
      g.logicWordTable2[static_cast<size_t>(row) * kLogicWordColumns + column].clear();
    }
    g.logicWordCounts1[row] = 0;
    g.logicWordCounts2[row] = 0;
  }
}

}  // namespace xaro
