// The statement scorer. What does not change between searches comes from the memory record
// index; the words a search weighs are compiled once per search. A word without blanks stands
// in a lowered record exactly when it stands in one of the record's blank-free pieces, so the
// index's sorted word starts of the memory's vocabulary give, word by word, the pieces it
// starts a word in and whether it stands whole there; the index's list of the records each
// piece stands in then hands every record the words its pieces hold. Only words holding a
// blank are sought through the whole record, with a needle matcher, in the records whose
// pieces hold their first part. A record that holds none of the words is visited only when
// the index says its facts alone may count; the others only carry the working subject. The
// exclusions, which look only at a record's flags, are worked out once per set of flags. The
// results are those of testing every word against every record in turn.
#include "statement_scoring.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "match_words.h"
#include "memory_cursor.h"
#include "memory_record_index.h"
#include "message_pump.h"
#include "needle_matcher.h"
#include "pos_lookup.h"
#include "random_source.h"
#include "rule_answers.h"
#include "speaker_mentions.h"
#include "state.h"
#include "text_helpers.h"
#include "tokenisers.h"
#include "wildcard.h"
#include "word_pairs.h"

namespace xaro {
namespace {

constexpr int kInputWordCapacity = 41;
constexpr int kCandidateCountLimit = 32767;  // the candidate count is a 16-bit number
constexpr double kImmediateAccept = 99999;
constexpr int kRedrawsForLearned = 8;  // places drawn again for a fallback that hit the user's line
constexpr double kDetailWordWorth = 0.25;  // a word of when or how many, of a whole word
// How many records to visit lie between fetching a record's facts and reading them.
constexpr size_t kFetchAhead = 6;

bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }

bool HasPatternCharacter(std::string_view word) {
  return word.find_first_of("*?#[") != std::string_view::npos;
}

// `record` matches "*[!a-z]" + word + "[!a-z]*": the word stands in it with a character that
// is no lower-case letter on each side.
bool WholeWordIn(std::string_view record, std::string_view word) {
  if (HasPatternCharacter(word)) return LikeText(record, "*[!a-z]" + std::string(word) + "[!a-z]*");
  for (size_t at = record.find(word, 1); at != std::string_view::npos;
       at = record.find(word, at + 1)) {
    const size_t after = at + word.size();
    if (!IsLowerLetter(record[at - 1]) && after < record.size() && !IsLowerLetter(record[after]))
      return true;
  }
  return false;
}

// `record` matches "*[!a-z]" + word + "*": the word starts a word of the record.
bool WordStartIn(std::string_view record, std::string_view word) {
  if (HasPatternCharacter(word)) return LikeText(record, "*[!a-z]" + std::string(word) + "*");
  for (size_t at = record.find(word, 1); at != std::string_view::npos;
       at = record.find(word, at + 1)) {
    if (!IsLowerLetter(record[at - 1])) return true;
  }
  return false;
}

// The letters a match word's start is worth. A form of the line's word (one that shares its
// first three letters) counts up to the length of the line's word: "favourites" and "living"
// are worth no more than the "favourite" and "live" the user wrote. Other related words count
// all their letters.
size_t FormLetters(std::string_view entry, std::string_view lineWord) {
  const bool form =
      entry.size() >= 3 && lineWord.size() >= 3 && entry.substr(0, 3) == lineWord.substr(0, 3);
  return form ? std::min(entry.size(), lineWord.size()) : entry.size();
}

struct InputFlags {
  bool hasMe, hasYou, youBeforeMe, meBeforeYou, isQuestion, asksDoYou;
};

// What one needle is worth when a record holds it.
struct NeedleWorth {
  std::vector<int> rows;         // the match-word rows it stands in (from entry 2 on)
  std::vector<int64_t> letters;  // per row: the letters it counts there (FormLetters)
  bool trivial = false;          // it is a line of the trivial-word lists
  int64_t weightSum = 0;         // the word-weight counts of its entries
  int64_t webSum = 0;            // the word-web counts of its entries
  int32_t inputWords = 0;        // input words it is
  int32_t inputPrefixes = 0;     // input words whose first five characters it is
  bool pieceWord = false;        // found through the vocabulary's pieces (no blank, no pattern)
};

// A word-web entry whose capitalised form could stand in a lower-cased record too.
struct EitherEntry {
  int word, capitalised;
  int64_t count;
};

struct TextCheck {
  std::string text;   // tested in the record as it is (case-sensitive)
  int loweredNeedle;  // the lower-cased text, which a lower-cased record then holds
  bool holdsBack;     // an idea whose drive is held back this turn
};

// The short hash the word tables below are kept by: four characters a step, since the first
// words of every record a search orders are hashed, and most words are short.
size_t Hash(std::string_view word) {
  uint64_t hash = 14695981039346656037ull ^ word.size();
  size_t at = 0;
  for (; at + 4 <= word.size(); at += 4) {
    uint32_t four = 0;
    std::memcpy(&four, word.data() + at, 4);
    hash = (hash ^ four) * 0x9e3779b97f4a7c15ull;
  }
  for (; at < word.size(); ++at)
    hash = (hash ^ static_cast<unsigned char>(word[at])) * 1099511628211ull;
  return static_cast<size_t>(hash ^ (hash >> 29));
}

// The trivial-word lists as a set of their lines, made again only when a list changes. A word
// is trivial where it is a whole line of the lists. The set is read for most words of the
// records a search orders, so it is a table of its own: open addressing over a short hash,
// at most half full.
class TrivialWordSet {
 public:
  bool Holds(std::string_view word) const {
    if (word.empty()) return true;
    if (word.find_first_of("\r\n") != std::string_view::npos) return IsTrivialWord(lists_, word);
    return HoldsHashed(word, Hash(word));
  }
  // `Holds` for word `k` of `words`, a text cut into words (LoweredWords): a word whose
  // length and first characters no line has is not hashed.
  // The answer is kept with the word: a record's first words are asked for more than once.
  template <class Words>
  bool HoldsWord(Words& words, size_t k) const {
    int8_t& known = words.trivial(k);
    if (known < 0) {
      const std::string_view word = words.word(k);
      if (word.size() <= kShort) {
        known = HoldsShort(SieveKey(word));
      } else {
        const uint32_t bit = SieveBit(word);
        known = ((sieve_[bit / 64] >> (bit % 64)) & 1) != 0 && HoldsHashed(word, words.hash(k));
      }
    }
    return known != 0;
  }
  // `Holds` for a word of no line break whose `Hash` is known.
  bool HoldsHashed(std::string_view word, size_t hash) const {
    for (size_t at = hash & mask_;; at = (at + 1) & mask_) {
      const std::string_view held = slots_[at];
      if (held.data() == nullptr) return false;
      if (held == word) return true;
    }
  }
  void Follow(const std::string& lists) {
    if (lists == lists_ && !slots_.empty()) return;
    lists_ = lists;
    std::vector<std::string_view> words;
    for (size_t at = 0; at < lists_.size();) {
      const size_t end = std::min(lists_.find_first_of("\r\n", at), lists_.size());
      if (end > at) words.push_back(std::string_view(lists_).substr(at, end - at));
      at = end + 1;
    }
    size_t size = 16;
    while (size < 2 * words.size()) size *= 2;
    slots_.assign(size, std::string_view());
    mask_ = size - 1;
    sieve_.fill(0);
    shortWords_.assign(size, 0);
    for (const std::string_view word : words) {
      const uint32_t bit = SieveBit(word);
      sieve_[bit / 64] |= uint64_t{1} << (bit % 64);
      size_t at = Hash(word) & mask_;
      while (slots_[at].data() != nullptr && slots_[at] != word) at = (at + 1) & mask_;
      slots_[at] = word;
      if (word.size() <= kShort) {
        const uint64_t key = SieveKey(word);
        size_t slot = ShortSlot(key);
        while (shortWords_[slot] != 0 && shortWords_[slot] != key) slot = (slot + 1) & mask_;
        shortWords_[slot] = key;
      }
    }
  }

 private:
  static constexpr int kSieveBitsLog = 12;
  // The length and the first four characters (all of a shorter word): the whole of a word of
  // kShort characters or fewer, and never 0 for a word that is not empty.
  static constexpr size_t kShort = 4;
  static uint64_t SieveKey(std::string_view word) {
    uint64_t key = static_cast<uint64_t>(std::min<size_t>(word.size(), 255)) << 32;
    if (word.size() >= 4) {
      uint32_t opening = 0;
      std::memcpy(&opening, word.data(), 4);
      key |= opening;
    } else {
      for (size_t at = 0; at < word.size(); ++at)
        key |= static_cast<uint64_t>(static_cast<unsigned char>(word[at])) << (8 * at);
    }
    return key;
  }
  // A bit for the length and the first four characters.
  static uint32_t SieveBit(std::string_view word) {
    return static_cast<uint32_t>((SieveKey(word) * 0x9e3779b97f4a7c15ull) >> (64 - kSieveBitsLog));
  }
  // The short words are kept by their keys, and found without reading a text.
  size_t ShortSlot(uint64_t key) const {
    return static_cast<size_t>((key * 0x9e3779b97f4a7c15ull) >> 32) & mask_;
  }
  bool HoldsShort(uint64_t key) const {
    for (size_t at = ShortSlot(key);; at = (at + 1) & mask_) {
      if (shortWords_[at] == key) return true;
      if (shortWords_[at] == 0) return false;
    }
  }

  std::string lists_;
  std::vector<std::string_view> slots_;
  size_t mask_ = 0;
  std::array<uint64_t, (size_t{1} << kSieveBitsLog) / 64> sieve_{};
  std::vector<uint64_t> shortWords_;  // the keys of the words of kShort characters or fewer
};

// The set of the three trivial-word lists as they stand. One search runs at a time. (No
// thread_local here: it would keep the library loaded after the host unloads it.)
const TrivialWordSet& CurrentTrivialWords() {
  static TrivialWordSet trivial;
  trivial.Follow(g.trivialList1 + g.trivialList2 + g.trivialList3);
  return trivial;
}

// Sorts `keys` by their upper 32 bits, a record number below `records`, keeping the order of
// keys with equal records: a radix sort of as few passes over the keys as digits of at most
// eleven bits of the record number take (two up to two million records).
void SortByRecord(std::vector<uint64_t>& keys, size_t records) {
  constexpr int kMostDigitBits = 11;
  int bits = 0;
  while (bits < 32 && uint64_t{1} << bits < records) ++bits;
  const int passes = (bits + kMostDigitBits - 1) / kMostDigitBits;
  if (passes == 0) return;
  const int digitBits = (bits + passes - 1) / passes;
  const uint64_t mask = (uint64_t{1} << digitBits) - 1;
  std::vector<uint64_t> sorted(keys.size());
  std::array<uint32_t, (size_t{1} << kMostDigitBits) + 1> starts;
  for (int shift = 32; shift < 32 + bits; shift += digitBits) {
    std::fill(starts.begin(), starts.begin() + static_cast<ptrdiff_t>(mask + 2), 0u);
    for (const uint64_t key : keys) ++starts[((key >> shift) & mask) + 1];
    for (size_t digit = 1; digit <= mask; ++digit) starts[digit] += starts[digit - 1];
    for (const uint64_t key : keys) sorted[starts[(key >> shift) & mask]++] = key;
    keys.swap(sorted);
  }
}

// Everything one search weighs, compiled once per search.
class SearchWords {
 public:
  SearchWords(const std::vector<std::string>& inputWords, const PairRows& weightRows,
              const PairRows& webRows, int64_t webFactor,
              const std::vector<std::string>& phrases = {})
      : trivial_(CurrentTrivialWords()) {
    // A word counts once in a row, however many of the row's forms it is the stem of ("work"
    // from "works", "working" and "worked"): the record holding the input word itself is not
    // worth several times a record holding another of its forms.
    std::vector<int> rowWords;
    for (int row = 0; row < kMatchWordRows; ++row) {
      const size_t base = static_cast<size_t>(row) * kMatchWordColumns;
      if (g.matchWordTable[base].empty()) break;
      const int count = std::min<int>(g.matchWordCounts[row], kMatchWordColumns);
      rowWords.clear();
      lineWords_.push_back(g.matchWordTable[base]);
      for (int column = 2; column < count; ++column) {
        const int id = matcher_.Add(g.matchWordTable[base + column]);
        if (std::find(rowWords.begin(), rowWords.end(), id) != rowWords.end()) continue;
        rowWords.push_back(id);
        Worth(id).rows.push_back(row);
        Worth(id).letters.push_back(
            static_cast<int64_t>(FormLetters(matcher_.needle(id), lineWords_.back())));
      }
      rowCount_ = row + 1;
    }
    // A line of trivial words alone is sought by the runs of words it says ("so much to do"),
    // a row each, in the order the line says them: a later run is worth a little more, as the
    // end of such a line says what it is about ("much to do" of "i have so much to do").
    for (size_t k = 0; k < phrases.size(); ++k) {
      lineWords_.push_back(phrases[k]);
      const int id = matcher_.Add(phrases[k]);
      Worth(id).rows.push_back(rowCount_);
      Worth(id).letters.push_back(static_cast<int64_t>(k));
      ++rowCount_;
    }
    rowBest_.assign(static_cast<size_t>(rowCount_), -1);
    rowRelated_.assign(static_cast<size_t>(rowCount_), 0);
    for (const PairRow& row : weightRows) {
      for (size_t k = 0; k < row.seconds.size(); ++k) {
        if (IsTrivial(row.seconds[k])) continue;
        Worth(matcher_.Add(row.seconds[k])).weightSum += row.weights[k];
      }
    }
    if (webFactor != 0) {
      for (const PairRow& row : webRows) {
        for (size_t k = 0; k < row.seconds.size(); ++k) {
          const std::string& word = row.seconds[k];
          if (IsTrivial(word)) continue;
          const int64_t count = webFactor * row.weights[k];
          std::string capitalised = word;
          if (!capitalised.empty()) capitalised[0] = UpperChar(capitalised[0]);
          // A capital that lower-casing changes never stands in a lower-cased record.
          if (capitalised == word || LowerChar(capitalised[0]) != capitalised[0]) {
            Worth(matcher_.Add(word)).webSum += count;
          } else {
            either_.push_back({matcher_.Add(word), matcher_.Add(capitalised), count});
          }
        }
      }
    }
    for (const std::string& word : inputWords) {
      if (IsTrivial(word)) continue;
      ++Worth(matcher_.Add(word)).inputWords;
      ++Worth(matcher_.Add(word.substr(0, 5))).inputPrefixes;
    }
    for (const std::string& word : g.highRelWord) {
      if (word.size() > 2) highRelevance_.push_back({word, matcher_.Add(LowerCopy(word)), false});
    }
    for (int idea = 1; idea <= 10; ++idea) {
      const std::string& text = g.ideaText[static_cast<size_t>(idea)];
      if (text.empty()) continue;
      const bool holdsBack = text.size() > 1 && g.driveAct[static_cast<size_t>(2 + idea)] == 1;
      ideas_.push_back({text, matcher_.Add(LowerCopy(text)), holdsBack});
    }
    worth_.resize(static_cast<size_t>(matcher_.size()));
    for (int id = 0; id < matcher_.size(); ++id) {
      const std::string& needle = matcher_.needle(id);
      worth_[static_cast<size_t>(id)].trivial = IsTrivial(needle);
      if (needle.empty()) {
        everywhere_.push_back(id);
      } else if (needle.find(' ') == std::string::npos) {
        pieceWords_.push_back(needle);
        pieceNeedles_.push_back(id);
        worth_[static_cast<size_t>(id)].pieceWord = !HasPatternCharacter(needle);
      } else {
        phraseMatcher_.AddDistinct(needle);
        phraseNeedles_.push_back(id);
      }
    }
    // A record holding a word with a blank holds its first part as the end of a piece, where
    // it starts a word: the pieces holding the first parts tell the records worth a look.
    std::set<std::string_view> firstParts;
    for (const int id : phraseNeedles_) {
      const std::string_view needle = matcher_.needle(id);
      const std::string_view first = needle.substr(0, needle.find(' '));
      if (first.empty()) {
        everyRecord_ = true;
        break;
      }
      firstParts.insert(first);
    }
    for (const int id : pieceNeedles_) firstParts.erase(matcher_.needle(id));
    for (const std::string_view first : firstParts) {
      pieceWords_.emplace_back(first);
      pieceNeedles_.push_back(kFirstPart);
    }
    if (!everywhere_.empty()) everyRecord_ = true;
    phraseMatcher_.Build();
    found_.assign(static_cast<size_t>(matcher_.size()), 0);
    whole_.assign(static_cast<size_t>(matcher_.size()), 0);
  }

  // Finds, through the index's word starts, the pieces of the memory's vocabulary in which each
  // blank-free word starts a word ("rain" in "rainy" and "(rain", not in "training" or
  // "brains"), then lists the pieces that hold any by the records they stand in: afterwards
  // heldPieces_ holds, record by record, the record's pieces that hold a word (as places in
  // hitPieces_), heldRecords_ those records in memory order and heldPieceEnds_ where the pieces
  // of each end. The records that may hold a word, with those the index says every search looks
  // at, are the records to visit (Visits), in memory order.
  void FindInRecords(const MemoryRecordIndex& index) {
    heldPieces_.clear();
    heldRecords_.clear();
    heldPieceEnds_.clear();
    heldGroup_ = 0;
    visits_.clear();
    std::vector<uint32_t> mayHold;
    if (!pieceWords_.empty()) {
      // Each word's pieces, with whether it stands whole there (where it ends the piece or no
      // letter follows), gathered by piece.
      struct Found {
        uint32_t piece;
        int32_t hit;  // id * 2, plus 1 where it stands whole
      };
      std::vector<Found> found;
      std::vector<uint32_t> firstPartPieces;
      for (size_t k = 0; k < pieceWords_.size(); ++k) {
        const int id = pieceNeedles_[k];
        const std::string& word = pieceWords_[k];
        index.ForEachWordStart(word, [&](uint32_t piece, std::string_view rest) {
          if (id == kFirstPart) {
            firstPartPieces.push_back(piece);
            return;
          }
          const bool whole = rest.size() == word.size() || !IsLowerLetter(rest[word.size()]);
          found.push_back({piece, id << 1 | (whole ? 1 : 0)});
        });
      }
      std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.piece != b.piece ? a.piece < b.piece : a.hit < b.hit;
      });
      hitPieces_.clear();
      pieceHits_.clear();
      pieceHitEnds_.clear();
      for (const Found& f : found) {
        if (hitPieces_.empty() || hitPieces_.back() != f.piece) {
          hitPieces_.push_back(f.piece);
          pieceHitEnds_.push_back(static_cast<uint32_t>(pieceHits_.size()));
        }
        // A word at several starts of one piece: whole where it is whole at any.
        if (pieceHits_.size() > PieceHitsBegin(hitPieces_.size() - 1) &&
            pieceHits_.back() >> 1 == f.hit >> 1) {
          pieceHits_.back() |= f.hit;
        } else {
          pieceHits_.push_back(f.hit);
        }
        pieceHitEnds_.back() = static_cast<uint32_t>(pieceHits_.size());
      }
      // Each held piece's records, piece after piece, sorted by record: a record's pieces keep
      // their order. The work goes by the pieces' records, not by every record of the memory.
      size_t held = 0;
      for (const uint32_t piece : hitPieces_) held += index.RecordsWith(piece).cost();
      heldPieces_.resize(held);
      uint64_t* out = heldPieces_.data();
      for (uint32_t place = 0; place < hitPieces_.size(); ++place) {
        index.RecordsWith(hitPieces_[place]).ForEach([&out, place](uint32_t record) {
          *out++ = uint64_t{record} << 32 | place;
        });
      }
      heldPieces_.resize(static_cast<size_t>(out - heldPieces_.data()));
      SortByRecord(heldPieces_, index.size());
      // Each record once, with where its pieces end.
      heldRecords_.resize(heldPieces_.size());
      heldPieceEnds_.resize(heldPieces_.size());
      size_t records = 0;
      for (size_t k = 0; k < heldPieces_.size(); ++k) {
        const auto record = static_cast<uint32_t>(heldPieces_[k] >> 32);
        if (records == 0 || heldRecords_[records - 1] != record) heldRecords_[records++] = record;
        heldPieceEnds_[records - 1] = static_cast<uint32_t>(k + 1);
      }
      heldRecords_.resize(records);
      heldPieceEnds_.resize(records);
      visits_ = heldRecords_;
      std::sort(firstPartPieces.begin(), firstPartPieces.end());
      firstPartPieces.erase(std::unique(firstPartPieces.begin(), firstPartPieces.end()),
                            firstPartPieces.end());
      for (const uint32_t piece : firstPartPieces)
        index.RecordsWith(piece).ForEach(
            [&mayHold](uint32_t record) { mayHold.push_back(record); });
      std::sort(mayHold.begin(), mayHold.end());
      mayHold.erase(std::unique(mayHold.begin(), mayHold.end()), mayHold.end());
    }
    const std::vector<uint32_t>& always = index.AlwaysVisited();
    for (const std::vector<uint32_t>* more : {&std::as_const(mayHold), &always}) {
      if (more->empty()) continue;
      std::vector<uint32_t> both;
      both.reserve(visits_.size() + more->size());
      std::set_union(visits_.begin(), visits_.end(), more->begin(), more->end(),
                     std::back_inserter(both));
      visits_.swap(both);
    }
  }

  // Whether a record outside Visits() can matter only by the working subject it sets: false
  // when a word the search weighs stands in every record, or may stand where no piece tells.
  bool VisitsSuffice() const { return !everyRecord_; }
  const std::vector<uint32_t>& Visits() const { return visits_; }

  // Collects the words that start a word of the lowered record; `pass` differs for every
  // record. A word inside another word is no hit: it is not what the record speaks of.
  void Scan(const MemoryRecordIndex& index, size_t record, uint32_t pass) {
    pass_ = pass;
    hits_.clear();
    auto hit = [this, pass](int id, uint8_t whole) {
      uint32_t& mark = found_[static_cast<size_t>(id)];
      if (mark == pass) {
        whole_[static_cast<size_t>(id)] |= whole;
        return;
      }
      mark = pass;
      whole_[static_cast<size_t>(id)] = whole;
      hits_.push_back(id);
    };
    for (const int id : everywhere_) hit(id, 0);
    const auto [begin, end] = HeldPiecesOf(record);
    for (uint32_t k = begin; k < end; ++k) {
      const auto place = static_cast<uint32_t>(heldPieces_[k]);
      for (uint32_t h = PieceHitsBegin(place); h < pieceHitEnds_[place]; ++h)
        hit(pieceHits_[h] >> 1, static_cast<uint8_t>(pieceHits_[h] & 1));
    }
    if (!phraseNeedles_.empty()) {
      const std::string_view lowered = index.Lowered(record);
      phraseMatcher_.Scan(lowered, pass, [this, &hit, lowered](int local) {
        const int id = phraseNeedles_[static_cast<size_t>(local)];
        if (WordStartIn(lowered, matcher_.needle(id))) hit(id, 0);
      });
    }
  }

  bool Holds(int id) const { return found_[static_cast<size_t>(id)] == pass_; }

  // A text of the checks holds in the record: first through the lower-cased record, then exact.
  bool Contains(std::string_view record, const TextCheck& check) const {
    return Holds(check.loweredNeedle) && record.find(check.text) != std::string::npos;
  }

  // A high-relevance word starts a word of the record, in any letter case: "Rain" opening a
  // record is the user's "rain".
  bool HighRelevance() const {
    for (const TextCheck& check : highRelevance_)
      if (Holds(check.loweredNeedle)) return true;
    return false;
  }

  // Exclusions by idea: a held-back idea the record holds, or (ideas only) a record holding
  // no idea.
  bool ExcludedByIdeas(std::string_view record) const {
    bool holdsAny = false;
    for (const TextCheck& idea : ideas_) {
      if (!Contains(record, idea)) continue;
      if (idea.holdsBack) return true;
      holdsAny = true;
    }
    return g.ideasOnly == 1 && !holdsAny;
  }

  // The pattern and related terms of the match words the record holds; `lowered` is the
  // record lower-cased with a blank at each end, so a word opening the record with a capital
  // stands whole in it and "Training" does not start with "rain".
  // A word of the line counts once in a record: of the forms and related words its row gives,
  // the record is worth what the best of those it holds is worth ("families" beside "family"
  // adds nothing), and the related value once when it holds any of them.
  void MatchTerms(std::string_view lowered, int relatedValue, double& pattern,
                  double& related) const {
    touchedRows_.clear();
    for (const int id : hits_) {
      const NeedleWorth& worth = worth_[static_cast<size_t>(id)];
      if (worth.rows.empty()) continue;
      const std::string& word = matcher_.needle(id);
      // A word found through the pieces starts a word of the record, and the pieces told
      // whether it stands whole.
      const bool pieceWord = worth.pieceWord;
      const int64_t whole =
          (pieceWord ? whole_[static_cast<size_t>(id)] != 0 : WholeWordIn(lowered, word)) ? 100 : 0;
      const bool starts = pieceWord || WordStartIn(lowered, word);
      // Related words count for the rows that hold a word that is no trivial one.
      const int64_t worthRelated = worth.trivial ? 0 : 1;
      for (size_t r = 0; r < worth.rows.size(); ++r) {
        const int row = worth.rows[r];
        const int64_t points = whole + (starts ? 2 * worth.letters[r] : 0);
        int64_t& best = rowBest_[static_cast<size_t>(row)];
        if (best < 0) touchedRows_.push_back(row);
        best = std::max(best, points);
        rowRelated_[static_cast<size_t>(row)] |= worthRelated;
      }
    }
    // The words a line took from the topic of the lines before choose among the records that
    // hold a telling word of its own; only a line with none of its own is searched with them
    // alone. Else they would answer "i miss her a lot", said of a grandmother's apple pie, with
    // a record about apple pie.
    const int firstCarried = rowCount_ - carriedRows_;
    bool ownHeld = false;
    for (const int row : touchedRows_)
      ownHeld = ownHeld || (row < firstCarried && rowRelated_[static_cast<size_t>(row)] != 0 &&
                            telling_[static_cast<size_t>(row)]);
    const bool carriedCount = ownHeld || !ownTelling_;
    for (const int row : touchedRows_) {
      if (row < firstCarried || carriedCount) {
        pattern += static_cast<double>(rowBest_[static_cast<size_t>(row)]) *
                   rowWorth_[static_cast<size_t>(row)];
        related += static_cast<double>(relatedValue) * rowRelated_[static_cast<size_t>(row)];
      }
      rowBest_[static_cast<size_t>(row)] = -1;
      rowRelated_[static_cast<size_t>(row)] = 0;
    }
  }

  // The rows at the end that are for the words taken from the topic of the lines before (a
  // phrase of them may share a row).
  void SetCarriedRows(const std::vector<std::string>& topic,
                      const std::set<std::string, std::less<>>& howItFeels) {
    const auto carried = [&topic](std::string_view rowWord) {
      bool all = !rowWord.empty();
      for (size_t at = 0; at < rowWord.size();) {
        const size_t end = std::min(rowWord.find(' ', at), rowWord.size());
        all = all &&
              std::find(topic.begin(), topic.end(), rowWord.substr(at, end - at)) != topic.end();
        at = end + 1;
      }
      return all;
    };
    carriedRows_ = 0;
    while (carriedRows_ < rowCount_ &&
           carried(lineWords_[static_cast<size_t>(rowCount_ - 1 - carriedRows_)]))
      ++carriedRows_;
    // A word of when or how many ("i have to retake it in june") tells nothing the topic
    // could be chosen by, and is worth a quarter of a word: "my sister rang at nine tonight" is
    // not answered with whatever happens at nine tonight. So is a saying of how it feels: "it
    // drives me crazy" is not answered with whatever drives fans crazy.
    ownTelling_ = false;
    telling_.assign(static_cast<size_t>(rowCount_), false);
    rowWorth_.assign(static_cast<size_t>(rowCount_), 1.0);
    for (int row = 0; row < rowCount_ - carriedRows_; ++row) {
      const std::string& word = lineWords_[static_cast<size_t>(row)];
      const bool detail = TellsWhenOrHowMany(word) || howItFeels.contains(word);
      if (detail) rowWorth_[static_cast<size_t>(row)] = kDetailWordWorth;
      telling_[static_cast<size_t>(row)] = !IsTrivial(word) && !detail;
      ownTelling_ = ownTelling_ || telling_[static_cast<size_t>(row)];
    }
  }

  int64_t WeightSum() const {
    int64_t sum = 0;
    for (const int id : hits_) sum += worth_[static_cast<size_t>(id)].weightSum;
    return sum;
  }

  int64_t WebSum() const {
    int64_t sum = 0;
    for (const int id : hits_) sum += worth_[static_cast<size_t>(id)].webSum;
    for (const EitherEntry& entry : either_)
      if (Holds(entry.word) || Holds(entry.capitalised)) sum += entry.count;
    return sum;
  }

  // An input word is worth the same-word value in a record that holds it, half that value in
  // one that holds only its first five characters. Those characters stand wherever the word
  // does, so the word's needle adds what the half leaves and the needle of its first five
  // characters adds the half.
  double SameTerm(int sameValue) const {
    const int64_t half = sameValue / 2, rest = sameValue - half;
    int64_t same = 0;
    for (const int id : hits_) {
      const NeedleWorth& worth = worth_[static_cast<size_t>(id)];
      same += worth.inputWords * rest + worth.inputPrefixes * half;
    }
    return static_cast<double>(same);
  }

 private:
  uint32_t PieceHitsBegin(size_t place) const { return place == 0 ? 0 : pieceHitEnds_[place - 1]; }
  // Where the pieces of `record` that hold a word stand in heldPieces_ (an empty range when it
  // holds none). The scan asks in memory order, so the search goes on from the record before.
  std::pair<uint32_t, uint32_t> HeldPiecesOf(size_t record) {
    const auto from = heldRecords_.begin();
    if (heldGroup_ > 0 && heldRecords_[heldGroup_ - 1] >= record)
      heldGroup_ = static_cast<size_t>(std::lower_bound(from, from + heldGroup_, record) - from);
    while (heldGroup_ < heldRecords_.size() && heldRecords_[heldGroup_] < record) ++heldGroup_;
    if (heldGroup_ == heldRecords_.size() || heldRecords_[heldGroup_] != record) return {0, 0};
    return {heldGroup_ == 0 ? 0 : heldPieceEnds_[heldGroup_ - 1], heldPieceEnds_[heldGroup_]};
  }
  NeedleWorth& Worth(int id) {
    if (worth_.size() <= static_cast<size_t>(id)) worth_.resize(static_cast<size_t>(id) + 1);
    return worth_[static_cast<size_t>(id)];
  }
  bool IsTrivial(std::string_view word) const { return trivial_.Holds(word); }

  const TrivialWordSet& trivial_;
  NeedleMatcher matcher_;                                       // every word of the search, by id
  std::vector<std::string> pieceWords_;                         // the words without blanks
  NeedleMatcher phraseMatcher_;                                 // the words holding a blank
  std::vector<int> pieceNeedles_, phraseNeedles_, everywhere_;  // their ids
  static constexpr int kFirstPart = -1;  // a piece needle that is the first part of a phrase
  bool everyRecord_ = false;             // a search word may stand in any record
  std::vector<uint32_t> visits_;         // the records that may hold a word, or must be seen
  // The pieces that hold a word, and for each the words it holds: id * 2, plus 1 where one
  // stands whole in it.
  std::vector<uint32_t> hitPieces_;
  std::vector<int32_t> pieceHits_;
  std::vector<uint32_t> pieceHitEnds_;  // where each piece's ids end in pieceHits_
  // The records' pieces that hold a word, record by record: record * 2^32 + place.
  std::vector<uint64_t> heldPieces_;
  std::vector<uint32_t> heldRecords_;    // the records that hold any, in memory order
  std::vector<uint32_t> heldPieceEnds_;  // where each of those records' pieces end
  size_t heldGroup_ = 0;                 // the place in heldRecords_ of the last record scanned
  std::vector<NeedleWorth> worth_;
  std::vector<EitherEntry> either_;
  std::vector<TextCheck> highRelevance_;
  std::vector<TextCheck> ideas_;
  std::vector<uint32_t> found_;
  std::vector<uint8_t> whole_;  // per word found in this record: it stands whole in it
  std::vector<int> hits_;
  // A record's best points per row while its terms are summed (-1 for a row it holds nothing
  // of), and whether it holds a word of the row that is no trivial one.
  int rowCount_ = 0;
  std::vector<std::string> lineWords_;  // per row, the line's word it is for
  int carriedRows_ = 0;                 // the last rows: words of the topic of lines before
  bool ownTelling_ = false;             // a row before those is for a word that is no trivial one
  std::vector<bool> telling_;           // per row before those: a word that tells what
  std::vector<double> rowWorth_;        // per row: what a word of it is worth, of a whole word
  mutable std::vector<int64_t> rowBest_;
  mutable std::vector<int64_t> rowRelated_;
  mutable std::vector<int> touchedRows_;
  uint32_t pass_ = 0;
};

// The exclusions that apply in both passes.
bool AlwaysExcluded(const RecordFacts& facts) {
  const bool naughty = facts.has(RecordFacts::kNaughty);
  if (g.driveAct[kDriveLibido] == 1 && naughty) return true;
  if (g.behaveFlags[kDriveLibido] == 1 && g.naughtyFlag == 0 && naughty) return true;
  return g.suggestible == 0 && facts.has(RecordFacts::kIsQuestion) &&
         facts.has(RecordFacts::kHasMe) && !facts.has(RecordFacts::kHasYou);
}

// The exclusions of the strict pass that need no look at the record's words; `overTwo` tells
// whether more than two candidates are collected so far.
bool StrictlyExcluded(const RecordFacts& facts, const InputFlags& in, bool overTwo) {
  const bool isQuestion = facts.has(RecordFacts::kIsQuestion);
  const bool hasMe = facts.has(RecordFacts::kHasMe);
  const bool hasYou = facts.has(RecordFacts::kHasYou);
  const bool meBeforeYou = facts.has(RecordFacts::kMeBeforeYou);
  if (g.askQuestion == 1 && !isQuestion && overTwo) return true;
  if (hasMe && isQuestion && hasYou && meBeforeYou) return true;
  if (facts.has(RecordFacts::kHasDoI) && isQuestion) return true;
  if (in.isQuestion && in.meBeforeYou && facts.has(RecordFacts::kYouBeforeMe)) return true;
  if (in.hasYou && !in.hasMe && hasMe) return true;
  if (in.isQuestion && isQuestion) return true;
  if (in.hasYou && in.hasMe &&
      ((in.youBeforeMe && meBeforeYou) || (in.meBeforeYou && !meBeforeYou)))
    return true;
  if (isQuestion && in.asksDoYou && hasYou) return true;
  if (g.driveAct[kDriveEgo] == 1 && hasMe) return true;
  if (g.hornyValue == 10 && g.naughtyFlag == 1 && !facts.has(RecordFacts::kNaughty)) return true;
  return g.driveAct[kDriveLove] == 1 && facts.has(RecordFacts::kRomantic);
}

// The exclusions above by a record's flags, which are all they look at of the record: worked
// out once for each set of flags the search meets, and anew after the host has serviced its
// events (which may change the settings they read).
class Exclusions {
 public:
  explicit Exclusions(const InputFlags& in) : in_(in) { Forget(); }

  void Forget() { std::fill(std::begin(table_), std::end(table_), kUnknown); }

  // The record is left out of the strict pass (or, with `relaxed`, of the relaxed one).
  bool Excluded(const RecordFacts& facts, bool relaxed) {
    uint8_t entry = table_[facts.flags];
    if (entry == kUnknown) entry = WorkOut(facts);
    if (relaxed) return (entry & kAlways) != 0;
    return (entry & (kAlways | (g.recNumber > 2 ? kStrictlyOverTwo : kStrictlyWithTwo))) != 0;
  }

 private:
  // The exclusions of the record's set of flags, kept for the next record with the same.
  uint8_t WorkOut(const RecordFacts& facts) {
    uint8_t entry = 0;
    if (facts.has(RecordFacts::kHasEquals) || AlwaysExcluded(facts)) entry |= kAlways;
    if (StrictlyExcluded(facts, in_, false)) entry |= kStrictlyWithTwo;
    if (StrictlyExcluded(facts, in_, true)) entry |= kStrictlyOverTwo;
    table_[facts.flags] = entry;
    return entry;
  }
  static constexpr uint32_t kFlagSets = RecordFacts::kRomantic << 1;
  static constexpr uint8_t kAlways = 1, kStrictlyWithTwo = 2, kStrictlyOverTwo = 4, kUnknown = 8;
  InputFlags in_;
  uint8_t table_[kFlagSets];
};

// The rule answer's working subject as the scan carries it from record to record. Most
// records set it to a subject the index holds, so it is kept as a view of that subject and
// copied only when a record whose outcome depends on it is asked, and at the end.
class WorkingSubject {
 public:
  explicit WorkingSubject(std::string subject) : own_(std::move(subject)) {}
  void SetFromIndex(std::string_view subject) {
    indexed_ = subject;
    inIndex_ = true;
  }
  void Set(const std::string& subject) {
    own_ = subject;
    inIndex_ = false;
  }
  std::string_view get() const { return inIndex_ ? indexed_ : std::string_view(own_); }

 private:
  std::string own_;
  std::string_view indexed_;
  bool inIndex_ = false;
};

// The memory list's record that each slot of this search's candidates shows, and the index's
// stamp when they were collected: while the index stands still, it describes the candidates,
// their lowered copies among the rest. One search runs at a time.
struct CandidateRecords {
  std::vector<uint32_t> bySlot;
  uint64_t changes = 0;
  bool Described(const MemoryRecordIndex& index, size_t n) const {
    return changes == index.changes() && bySlot.size() >= n;
  }
} g_candidateRecords;

void AddCandidate(size_t record, std::string_view text, double total) {
  const int n = g.recNumber;
  g_candidateRecords.bySlot.resize(static_cast<size_t>(n) + 1);
  g_candidateRecords.bySlot[static_cast<size_t>(n)] = static_cast<uint32_t>(record);
  g.candidateStatements.SetRecord(static_cast<size_t>(n), text);
  g.candidateScores[static_cast<size_t>(n)] = total;
  g.candidateOrder[static_cast<size_t>(n)] = n;
  g.recNumber = static_cast<int16_t>(n + 1);
}

// Ranks 0 .. recNumber - 1 best first; equal scores keep memory order, or the reverse of it
// with `laterFirst`. Scores take few distinct values, so the ranks are dealt out score by score
// (a stable counting sort); the work lists are kept from search to search.
void RankCandidates(bool laterFirst) {
  const size_t n = static_cast<size_t>(std::max<int>(g.recNumber, 0));
  if (n < 2) return;
  constexpr uint32_t kFree = UINT32_MAX;
  // One search runs at a time. (No thread_local here: it would keep the library loaded after
  // the host unloads it.)
  static struct {
    std::vector<uint64_t> keys;
    std::vector<uint32_t> groupAt;  // per table slot: the score's group, or kFree
    std::vector<uint32_t> groupOf;  // per rank: its score's group
    std::vector<double> distinct;   // per group: its score
    std::vector<size_t> next;       // per group: its next rank
    std::vector<uint32_t> byScore;
    std::vector<double> scores;
    std::vector<int32_t> order;
  } work;
  auto& [keys, groupAt, groupOf, distinct, next, byScore, scores, order] = work;
  int shift = 64;
  size_t capacity = 1;
  while (capacity < 2 * n) capacity *= 2, --shift;
  keys.resize(capacity);
  groupAt.assign(capacity, kFree);
  groupOf.resize(n);
  distinct.clear();
  next.clear();
  for (size_t r = 0; r < n; ++r) {
    double score = g.candidateScores[r];
    if (score == 0) score = 0;  // -0 and 0 are equal scores
    uint64_t key;
    std::memcpy(&key, &score, sizeof key);
    size_t slot = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
    while (groupAt[slot] != kFree && keys[slot] != key) slot = (slot + 1) & (capacity - 1);
    if (groupAt[slot] == kFree) {
      keys[slot] = key;
      groupAt[slot] = static_cast<uint32_t>(distinct.size());
      distinct.push_back(score);
      next.push_back(0);
    }
    groupOf[r] = groupAt[slot];
    ++next[groupAt[slot]];
  }
  byScore.resize(distinct.size());
  std::iota(byScore.begin(), byScore.end(), 0u);
  // A structured binding is not captured by name (not every compiler allows it): the lambda
  // captures the vector itself.
  const std::vector<double>& groupScore = distinct;
  std::sort(byScore.begin(), byScore.end(),
            [&groupScore](uint32_t a, uint32_t b) { return groupScore[b] < groupScore[a]; });
  size_t first = 0;
  for (const uint32_t group : byScore) {
    const size_t count = next[group];
    next[group] = first;
    first += count;
  }
  scores.resize(n);
  order.resize(n);
  for (size_t k = 0; k < n; ++k) {
    const size_t r = laterFirst ? n - 1 - k : k;
    const size_t to = next[groupOf[r]]++;
    scores[to] = g.candidateScores[r];
    order[to] = g.candidateOrder[r];
  }
  for (size_t r = 0; r < n; ++r) {
    g.candidateScores[r] = scores[r];
    g.candidateOrder[r] = order[r];
  }
}

constexpr bool IsPairWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '\'';
}

// `text` with its ASCII capitals lowered, into `lowered`.
void LowerAsciiInto(std::string_view text, std::string& lowered) {
  lowered.assign(text);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

// The word of a lowered text that begins at `at` or after it, `at` moved behind it: a run of
// letters, digits and apostrophes; empty at the end of the text.
std::string_view NextWord(std::string_view lowered, size_t& at) {
  while (at < lowered.size() && !IsPairWordCharacter(lowered[at])) ++at;
  const size_t start = at;
  while (at < lowered.size() && IsPairWordCharacter(lowered[at])) ++at;
  return lowered.substr(start, at - start);
}

// The words of a lowered text, in order.
std::vector<std::string_view> WordsOf(std::string_view lowered) {
  std::vector<std::string_view> words;
  for (size_t at = 0;;) {
    const std::string_view word = NextWord(lowered, at);
    if (word.empty()) return words;
    words.push_back(word);
  }
}

// The words of a saying of how a thing makes the user feel, in a line as the search reads it:
// "it drives you crazy", "it nearly killed you", "she does your head in", "it gets on your
// nerves". They tell how it feels, not what it is: the thing is that of the lines before.
std::set<std::string, std::less<>> WordsOfHowItFeels(const std::vector<std::string_view>& line) {
  static const std::set<std::string_view> kDrive = {"drive", "drives", "driving", "drove"};
  static const std::set<std::string_view> kCrazy = {"crazy",  "mad",     "nuts",
                                                    "insane", "bonkers", "mental"};
  static const std::set<std::string_view> kKill = {"kill", "kills", "killing", "killed"};
  static const std::set<std::string_view> kDoes = {"does", "doing", "did", "do"};
  static const std::set<std::string_view> kGets = {"gets", "getting", "got", "get"};
  std::set<std::string, std::less<>> said;
  const auto add = [&](size_t from, size_t count) {
    for (size_t k = from; k < from + count; ++k)
      if (line[k] != "you" && line[k] != "your") said.emplace(line[k]);
  };
  for (size_t k = 0; k + 1 < line.size(); ++k) {
    const bool you = line[k + 1] == "you";
    if (you && k + 2 < line.size() && kDrive.contains(line[k]) && kCrazy.contains(line[k + 2]))
      add(k, 3);
    else if (you && kKill.contains(line[k]))
      add(k, 2);
    else if (k + 3 < line.size() && kDoes.contains(line[k]) && line[k + 1] == "your" &&
             line[k + 2] == "head" && line[k + 3] == "in")
      add(k, 4);
    else if (k + 3 < line.size() && kGets.contains(line[k]) && line[k + 1] == "on" &&
             line[k + 2] == "your" && line[k + 3] == "nerves")
      add(k, 4);
  }
  return said;
}

// A verb that only frames the clause after it ("i hope i made the right call", "i bet it was
// fun", "i reckon he's right"): the line is about the clause.
bool FramesTheClause(const std::vector<std::string_view>& line, size_t k) {
  static const std::set<std::string_view> kFraming = {
      "hope",    "hoped",    "hoping",  "wish",     "wished",  "bet",     "reckon",
      "guess",   "suppose",  "think",   "thought",  "believe", "doubt",   "suspect",
      "realise", "realised", "realize", "realized", "worry",   "worried", "heard"};
  static const std::set<std::string_view> kSubjects = {"i",  "you",  "we",   "he",   "she",
                                                       "it", "they", "that", "there"};
  // "thinking of taking up running", "i've been thinking about getting a dog"
  static const std::set<std::string_view> kThinking = {"thinking", "think", "thought"};
  if (k + 1 < line.size() && kThinking.contains(line[k]) &&
      (line[k + 1] == "of" || line[k + 1] == "about"))
    return true;
  return k + 1 < line.size() && kFraming.contains(line[k]) && kSubjects.contains(line[k + 1]);
}

// Word `k` of a line is a name it gives ("a cat called biscuit", "her name is ana", "my brother
// tom"): it tells her memory nothing of the cat, whatever records hold the word in its own sense.
bool IsName(const std::vector<std::string_view>& line, size_t k, const TrivialWordSet& trivial) {
  if (k == 0 || trivial.Holds(line[k])) return false;
  const std::string_view before = line[k - 1];
  if (before == "called" || before == "named" ||
      (k > 1 && (before == "is" || before == "was" || before == "were") &&
       line[k - 2].starts_with("name")))
    return true;
  return k > 1 && NamesSomeone(line[k - 2], before, line[k]);
}

// A word of `lowered` ends at `at`: no word character follows, or only a possessive "'s"
// ("lisbon's hills" says "lisbon").
bool WordEndsAt(std::string_view lowered, size_t at) {
  if (at < lowered.size() && lowered.substr(at, 2) == "'s") at += 2;
  return at >= lowered.size() || !IsPairWordCharacter(lowered[at]);
}

// `lowered` holds `phrase` with no word character on either side but a possessive "'s".
bool SaysPhrase(std::string_view lowered, std::string_view phrase) {
  for (size_t at = lowered.find(phrase); at != std::string_view::npos;
       at = lowered.find(phrase, at + 1)) {
    if ((at == 0 || !IsPairWordCharacter(lowered[at - 1])) &&
        WordEndsAt(lowered, at + phrase.size()))
      return true;
  }
  return false;
}

// Each character lowered, and which lowered characters stand in words.
struct Characters {
  std::array<unsigned char, 256> lowered{};
  std::array<bool, 256> inWord{};
  constexpr Characters() {
    for (int c = 0; c < 256; ++c) {
      lowered[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      inWord[c] = IsPairWordCharacter(static_cast<char>(c));
    }
  }
};
constexpr Characters kLowered{};

// A text lowered and cut into its words: the words are those `NextWord` gives, in order. A
// word's `Hash` is taken when first asked for: most words of a record are never looked up.
class LoweredWords {
 public:
  // Lowers a copy of `text` and cuts it.
  void Read(std::string_view text) {
    own_.resize(text.size());
    for (size_t at = 0; at < text.size(); ++at)
      own_[at] = static_cast<char>(kLowered.lowered[static_cast<unsigned char>(text[at])]);
    Cut(own_);
  }
  // Cuts `lowered`, a text lowered already that stays in its place while it is read. Every
  // character notes where a word would start or end there, and only a word's edges move on
  // to the next: the words' edges are hard to foresee, and a test at each cost more than the
  // rest of the reading.
  void Cut(std::string_view lowered) {
    lowered_ = lowered;
    const size_t n = lowered.size();
    if (starts_.size() < n / 2 + 2) {  // a word and a character between words at least
      starts_.resize(n / 2 + 2);
      ends_.resize(n / 2 + 2);
    }
    uint32_t* const starts = starts_.data();
    uint32_t* const ends = ends_.data();
    size_t started = 0, ended = 0;
    uint32_t inWord = 0;  // the character before the block stands in a word
    for (size_t base = 0; base < n; base += kBlock) {
      const size_t count = std::min(kBlock, n - base);
      const uint32_t here = WordCharacters(lowered.data() + base, count);
      const uint32_t behind = here << 1 | inWord;  // bit i: character i - 1 is in a word
      const auto at = [base](uint32_t edges) {
        return static_cast<uint32_t>(base) + static_cast<uint32_t>(std::countr_zero(edges));
      };
      for (uint32_t edges = here & ~behind; edges != 0; edges &= edges - 1)
        starts[started++] = at(edges);
      for (uint32_t edges = ~here & behind & ((1u << count) - 1); edges != 0; edges &= edges - 1)
        ends[ended++] = at(edges);
      inWord = here >> (count - 1) & 1;
    }
    ends[ended] = static_cast<uint32_t>(n);
    size_ = started;
    hashes_.assign(size_, kUnhashed);
    trivial_.assign(size_, -1);
  }
  std::string_view lowered() const { return lowered_; }
  size_t size() const { return size_; }
  std::string_view word(size_t k) const {
    return std::string_view(lowered_.data() + starts_[k], ends_[k] - starts_[k]);
  }
  size_t hash(size_t k) {
    if (hashes_[k] == kUnhashed) hashes_[k] = Hash(word(k));
    return hashes_[k];
  }
  // Whether word `k` is a trivial word, kept by TrivialWordSet::HoldsWord: -1 until it is
  // asked.
  int8_t& trivial(size_t k) { return trivial_[k]; }
  // Word `k + 1` follows word `k` behind a single blank.
  bool NextBehindBlank(size_t k) const {
    return k + 1 < size_ && starts_[k + 1] == ends_[k] + 1 && lowered_[ends_[k]] == ' ';
  }

 private:
  // Not yet hashed; a word whose hash is this is merely hashed again when asked.
  static constexpr size_t kUnhashed = SIZE_MAX;
  // The text is cut a block at a time: a bit for each of its characters that stands in a word,
  // and only the edges of the words are visited.
  static constexpr size_t kBlock = 16;
  // Bit i for characters[i] (i below `count`, at most kBlock) standing in a word.
  static uint32_t WordCharacters(const char* characters, size_t count) {
#if defined(__SSE2__)
    if (count == kBlock) {
      const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(characters));
      // c - first <= last - first, unsigned, is c in first .. last.
      const auto within = [text](char first, char last) {
        const __m128i offset = _mm_sub_epi8(text, _mm_set1_epi8(first));
        return _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(static_cast<char>(last - first))),
                              offset);
      };
      const __m128i in = _mm_or_si128(_mm_or_si128(within('a', 'z'), within('0', '9')),
                                      _mm_cmpeq_epi8(text, _mm_set1_epi8('\'')));
      return static_cast<uint32_t>(_mm_movemask_epi8(in));
    }
#endif
    uint32_t bits = 0;
    for (size_t i = 0; i < count; ++i)
      bits |= uint32_t{kLowered.inWord[static_cast<unsigned char>(characters[i])]} << i;
    return bits;
  }

  std::string own_;  // the copy Read lowers
  std::string_view lowered_;
  size_t size_ = 0;
  std::vector<uint32_t> starts_, ends_;  // per word: where it starts and ends in lowered_
  std::vector<size_t> hashes_;
  std::vector<int8_t> trivial_;
};

// A word, or a run of words behind single blanks, is a `SaysPhrase` match in a lowered text
// exactly where it is the text's word there or that word with a possessive "'s": no word
// character can stand on either side of it otherwise.
bool IsOneWord(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsPairWordCharacter);
}
bool IsWordOrPossessive(std::string_view said, std::string_view word) {
  return said == word ||
         (said.size() == word.size() + 2 && said.starts_with(word) && said.ends_with("'s"));
}

// Words of the line, each standing for a number (the telling word it is a form of, the word
// pair it opens), looked up by the words of a record; a word may stand for several.
class LineWordLookup {
 public:
  void Add(std::string_view word, uint32_t value) {
    entries_.push_back({std::string(word), Hash(word), value});
    lengths_[static_cast<unsigned char>(word[0])] |= LengthBit(word.size());
  }
  // Whether `word` can be one of the line's words, by its length and first character: most
  // words of a record are not, and are passed over unhashed.
  bool MayHold(std::string_view word) const {
    return (lengths_[static_cast<unsigned char>(word[0])] & LengthBit(word.size())) != 0;
  }
  // The lengths of the words beginning with `first`, a bit each (LengthBit).
  uint64_t LengthsOf(char first) const { return lengths_[static_cast<unsigned char>(first)]; }
  static uint64_t LengthBit(size_t length) { return uint64_t{1} << std::min<size_t>(length, 63); }
  void Build() {
    size_t size = 16;
    while (size < 2 * entries_.size()) size *= 2;
    slots_.assign(size, 0);
    mask_ = size - 1;
    for (uint32_t e = 0; e < entries_.size(); ++e) {
      size_t at = entries_[e].hash & mask_;
      while (slots_[at] != 0) at = (at + 1) & mask_;
      slots_[at] = e + 1;
    }
  }
  // Calls `each` with what the line's `word` of the given hash stands for.
  template <class Each>
  void ForEach(std::string_view word, size_t hash, Each&& each) const {
    for (size_t at = hash & mask_; slots_[at] != 0; at = (at + 1) & mask_) {
      const Entry& entry = entries_[slots_[at] - 1];
      if (entry.hash == hash && entry.word == word) each(entry.value);
    }
  }

 private:
  struct Entry {
    std::string word;
    size_t hash;
    uint32_t value;
  };

  std::array<uint64_t, 256> lengths_{};  // by first character
  std::vector<Entry> entries_;
  std::vector<uint32_t> slots_;
  size_t mask_ = 0;
};

// Words that a record's words are tested against with `SameOrFormOf` (or for being one of
// them), kept by their first four letters so that most record words are known at once to be
// neither one of them nor a form of one: a form has the same first four letters as its word,
// and a word shorter than that is a form only of itself. A word may pass and still be neither.
class FormSieve {
 public:
  template <class Words>
  void Add(const Words& words) {
    for (const auto& word : words) {
      const uint32_t bit = Bit(word);
      bits_[bit / 64] |= uint64_t{1} << (bit % 64);
    }
  }
  bool MayMatch(std::string_view word) const {
    const uint32_t bit = Bit(word);
    return (bits_[bit / 64] >> (bit % 64)) & 1;
  }

 private:
  static constexpr uint32_t kBits = 1024;
  // The first four letters, or the whole of a shorter word, padded with zeros.
  static uint32_t Bit(std::string_view word) {
    uint32_t opening = 0;
    std::memcpy(&opening, word.data(), std::min<size_t>(word.size(), 4));
    return (opening * 0x9e3779b1u) >> (32 - 10);
  }
  static_assert(kBits == 1u << 10);

  std::array<uint64_t, kBits / 64> bits_{};
};

// The runs of candidates that are ordered by how well they answer the line: a run holds the
// ranks whose scores lie within 30 points of its first, less than a third of a whole word's
// worth (100 for the word, twice its letters, the related value), so that records holding the
// same words weigh alike whatever the words' lengths. From a first of 130 points on, the run
// reaches 130 points below it, to records holding one of the line's words fewer, though not
// below 100, to records holding none whole: the word they hold may tell more ("the older one
// plays football every saturday" is about football, not about the days of the week). Runs
// that begin within the first ranks are ordered (the selection takes the first rank that is no
// repeat, and seldom walks far), each to at most its first 128 ranks.
constexpr double kAlikeScores = 30;
constexpr double kOneWordFewer = 130;
constexpr double kOneWholeWord = 100;
constexpr size_t kTieGroupsWithin = 32;
constexpr size_t kTieGroupRanks = 128;
// What a record's standing among alike candidates is made of, beside the rarity of the line's
// words it holds (a word held by one record in twenty is worth 3, one in a thousand 6.9; the
// most telling word it holds, which is never an adverb, a word of when nor a word of the lines
// before, counts whole, the others at half their worth, so that two common words do not
// outweigh a telling one): each of the line's word pairs it says, and taking up the line in its
// first telling word, tell less than which words it holds. Her own statements come first among the
// records that score alike with the run's first, whatever they hold.
constexpr double kOtherWordsWorth = 0.5;
constexpr double kPairWorth = 0.5;
// A pair of two telling words ("night shifts", "board game") names the line's thing: a record
// that says it is about that thing, where one that holds a rarer word of the line beside a
// common one may only share an idiom ("Frost can kill tender plants overnight" for "night shifts
// are killing me").
constexpr double kTellingPairWorth = 2;
constexpr double kTakingUpWorth = 0.25;
constexpr double kHerOwnFirst = 1e6;
// Coming to a telling word of the line within the record's first telling words is worth up
// to less than taking it up in the first.
constexpr double kSoonWorth = 0.2;
constexpr int kSoonWithin = 6;
constexpr double kAskingWhatWasTold = 100;  // below every record that does not
constexpr double kPresuming = 100;          // below every record that does not
constexpr size_t kCheeringWithin = 8;       // the first words of a record that may cheer
constexpr int kAnotherTime = 3;             // a word of when the line lacks counts thrice
// Each thing the opening of a record that holds a telling word of the line brings in, that the
// line does not speak of, lowers its standing a little (up to six of them): of records that
// hold the line's words alike, "Sad today? Sorry to hear that" answers "i feel sad today"
// before "Always feel sad on your birthday?".
constexpr double kBringsWorth = 0.05;
constexpr int kBringsCounted = 6;

// The first word of a lowered text that is no trivial word, or nothing.
std::string_view FirstUntrivialWord(std::string_view lowered, const TrivialWordSet& trivial) {
  const auto inWord = [](char c) { return kLowered.inWord[static_cast<unsigned char>(c)] != 0; };
  for (size_t at = 0; at < lowered.size();) {
    while (at < lowered.size() && !inWord(lowered[at])) ++at;
    size_t end = at;
    while (end < lowered.size() && inWord(lowered[end])) ++end;
    if (end > at && !trivial.Holds(lowered.substr(at, end - at)))
      return lowered.substr(at, end - at);
    at = end;
  }
  return {};
}

// How many records of the memory hold `form` (lowered) as a word: no letter before it, and no
// letter, digit or apostrophe behind it. Counted once for each form, and kept until the memory
// changes: most lines share their words with the lines before.
class RecordsHoldingForm {
 public:
  size_t operator()(const MemoryRecordIndex& index, const std::string& form) {
    if (index.changes() != changes_) {
      counts_.clear();
      changes_ = index.changes();
    }
    if (const auto known = counts_.find(form); known != counts_.end()) return known->second;
    holders_.clear();
    index.ForEachWordStart(form, [&](size_t piece, std::string_view rest) {
      if (!WordEndsAt(rest, form.size())) return;
      index.RecordsWith(piece).ForEach([this](uint32_t record) { holders_.push_back(record); });
    });
    std::sort(holders_.begin(), holders_.end());
    const size_t count =
        static_cast<size_t>(std::unique(holders_.begin(), holders_.end()) - holders_.begin());
    counts_.emplace(form, count);
    return count;
  }

 private:
  uint64_t changes_ = UINT64_MAX;
  std::unordered_map<std::string, size_t> counts_;
  std::vector<uint32_t> holders_;
};

// A telling word of the line with its forms, and how telling it is.
struct LineWord {
  std::vector<std::string> forms;   // the word itself first
  double rarity = 0;                // the fewer records hold a form of it, the higher
  bool carried = false;             // taken from the topic of the lines before
  bool howOrWhen = false;           // "probably", "yesterday": how or when, not what
  std::vector<size_t> numberPairs;  // for a number, the line's word pairs that hold it
  bool number = false;
  bool verb = false;           // the dictionary knows it as a verb
  bool frames = false;         // "hope" of "i hope it works": it only frames the clause
  std::string_view particle;   // "out" of "passed out": the particle after it in the line
  bool measure = false;        // "miles" of "about 8 miles": a measure after a number
  bool thing = false;          // "cold" of "my son has a cold": a thing, not what a thing is
  bool doneBySubject = false;  // "lost" of "we lost in the end": a deed of the line's subject
};

// A particle that makes another verb of the one before it: "pass out", "look after".
bool IsParticle(std::string_view word) {
  static const std::set<std::string_view> kParticles = {"up",   "down",  "out",  "off",
                                                        "away", "after", "over", "forward"};
  return kParticles.contains(word);
}

// The particle after `word` in the first `own` words of the line, or after the one word that
// stands for what it is done to ("i locked myself out", "she picked it up").
std::string_view ParticleAfter(const std::vector<std::string_view>& line, size_t own,
                               std::string_view word) {
  static const std::set<std::string_view> kDoneTo = {"it",      "them",    "him",       "her",
                                                     "me",      "us",      "myself",    "yourself",
                                                     "himself", "herself", "themselves"};
  const size_t k =
      static_cast<size_t>(std::find(line.begin(), line.begin() + own, word) - line.begin());
  if (k + 1 < own && IsParticle(line[k + 1])) return line[k + 1];
  if (k + 2 < own && kDoneTo.contains(line[k + 1]) && IsParticle(line[k + 2])) return line[k + 2];
  return {};
}

// A word that tells how rather than what: an adverb by the dictionary, or a word it lacks that
// ends as adverbs do ("probably", "literally").
bool IsAdverb(std::string_view word) {
  const std::string flags = RawWordFlags(word);
  return flags == "v" || (flags.empty() && word.size() > 4 && word.ends_with("ly"));
}

// A word that tells how, where or when one thing stands to another: the dictionary knows it
// only as an adverb, a preposition or a conjunction ("during", "around", "until").
bool OnlyRelates(std::string_view word) {
  const std::string flags = RawWordFlags(word);
  return !flags.empty() && flags.find_first_not_of("vPC") == std::string::npos;
}

// A verb that only leads the one after it: in "they never stop swimming", "i started running"
// or "i keep forgetting my keys" the line is about swimming, running and forgetting.
bool LeadsAnotherVerb(const std::vector<std::string_view>& line, size_t k) {
  if (k + 1 >= line.size() || !IsLeadingVerb(line[k])) return false;
  const std::string_view next =
      line[k + 1] == "up" && k + 2 < line.size() ? line[k + 2] : line[k + 1];
  if (next.size() < 5 || !next.ends_with("ing")) return false;
  const std::string flags = RawWordFlags(next);
  return flags.empty() || flags.find('V') != std::string::npos;
}

}  // namespace

namespace {

const std::set<std::string_view>& PeopleAndPets() {
  static const std::set<std::string_view> kNamed = {
      "brother",      "sister",        "friend",    "son",        "daughter",
      "mum",          "mom",           "dad",       "mother",     "father",
      "wife",         "husband",       "boyfriend", "girlfriend", "partner",
      "cousin",       "uncle",         "aunt",      "nephew",     "niece",
      "grandson",     "granddaughter", "grandma",   "grandpa",    "nan",
      "gran",         "grandad",       "boss",      "neighbour",  "colleague",
      "teacher",      "cat",           "dog",       "puppy",      "kitten",
      "parent",       "grandparent",   "sibling",   "stepmum",    "stepdad",
      "rabbit",       "hamster",       "parrot",    "horse",      "baby",
      "flatmate",     "roommate",      "housemate", "toddler",    "grandmother",
      "grandfather",  "granny",        "fiance",    "fiancee",    "stepson",
      "stepdaughter", "classmate",     "ex",        "manager",    "coworker",
      "workmate",     "landlord",      "landlady",  "stepmom",    "nana",
      "grandchild"};
  return kNamed;
}

// A word that stands for a person named before: "she", "him", "his".
bool StandsForSomeone(std::string_view word) {
  static const std::set<std::string_view> kPeople = {"he",    "hes", "he's", "she", "shes",
                                                     "she's", "him", "his",  "her"};
  return kPeople.contains(word);
}

// Which of "he" and "she" the words say.
struct Pronouns {
  bool he = false, she = false;
  template <class Words>
  explicit Pronouns(const Words& words) {
    static const std::set<std::string_view> kHe = {"he",  "hes",   "he's", "him",
                                                   "his", "he'll", "he'd", "himself"};
    static const std::set<std::string_view> kShe = {"she",    "shes",  "she's",   "her",
                                                    "she'll", "she'd", "herself", "hers"};
    for (const auto& word : words) {
      he = he || kHe.contains(word);
      she = she || kShe.contains(word);
    }
  }
  // A person "he" or "she" cannot stand for: "he loves football" is not about a daughter.
  bool CannotBe(std::string_view person) const {
    static const std::set<std::string_view> kWomen = {
        "sister", "daughter", "mum", "mom",           "mother",  "wife", "girlfriend",
        "aunt",   "niece",    "nan", "granddaughter", "grandma", "gran"};
    static const std::set<std::string_view> kMen = {"brother",  "son",       "dad",    "father",
                                                    "husband",  "boyfriend", "uncle",  "nephew",
                                                    "grandson", "grandpa",   "grandad"};
    if (person.size() > 3 && person.ends_with('s')) person.remove_suffix(1);
    return (he && !she && kWomen.contains(person)) || (she && !he && kMen.contains(person));
  }
};

}  // namespace

bool SameOrFormOf(std::string_view a, std::string_view b) {
  if (a == b) return true;
  if (a.size() < 4 || b.size() < 4 || a.substr(0, 4) != b.substr(0, 4)) return false;
  static const std::set<std::string_view> kEndings = {
      "",   "s",   "es",  "ed",  "d",    "ing", "er", "ers",   "est", "y",
      "ry", "ies", "ied", "ier", "iest", "ily", "ly", "iness", "ness"};
  size_t common = 4;
  while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
  // "stopped" and "stop": a doubled last letter before the ending.
  const auto ending = [&](std::string_view rest) {
    return kEndings.contains(rest) ||
           (rest.size() >= 3 && rest[0] == a[common - 1] && kEndings.contains(rest.substr(1)));
  };
  return ending(a.substr(common)) && ending(b.substr(common));
}

bool NamesPersonOrPet(std::string_view word) {
  // Most words a search reads are none of them: their first letters rule them out at once.
  static const FormSieve kSieve = [] {
    FormSieve sieve;
    sieve.Add(PeopleAndPets());
    for (const std::string_view person : PeopleAndPets())
      sieve.Add(std::vector<std::string>{std::string(person) + "s"});
    return sieve;
  }();
  if (!kSieve.MayMatch(word)) return false;
  return PeopleAndPets().contains(word) ||
         (word.size() > 3 && word.ends_with('s') &&
          PeopleAndPets().contains(word.substr(0, word.size() - 1)));
}

bool IsSomeone(std::string_view word) {
  static const std::set<std::string_view> kChildren = {"kid", "kids", "child", "children",
                                                       "grandchildren"};
  return NamesPersonOrPet(word) || kChildren.contains(word);
}

// A verb of the past that tells what happened: "went", "was", "did".
bool ToldInThePast(std::string_view word) {
  static const std::set<std::string_view> kPast = {"went", "was", "were", "did", "had"};
  return kPast.contains(word);
}

// A word of liking or disliking: "love", "hates", "enjoyed".
bool FeelsAbout(std::string_view word) {
  static const std::set<std::string_view> kFeelings = {
      "love",  "loves",  "loved",   "hate",  "hates",  "hated",   "like",     "likes", "liked",
      "enjoy", "enjoys", "enjoyed", "adore", "adores", "dislike", "dislikes", "miss",  "misses"};
  return kFeelings.contains(word);
}

bool TellsOfLoss(std::string_view word) {
  static const std::set<std::string_view> kLoss = {
      "died",     "dead",     "death",       "dying",   "funeral",   "passed", "cancer",
      "divorce",  "divorced", "fired",       "sacked",  "redundant", "dumped", "failed",
      "accident", "crashed",  "injured",     "stolen",  "burgled",   "robbed", "widowed",
      "widow",    "widower",  "miscarriage", "evicted", "bankrupt",  "cheated"};
  return kLoss.contains(word);
}

namespace {

// The words of grave harm, loss or illness: "died", "cancer", "suicide", "abuse", "hospital".
// Words that also say lesser things ("dead tired", "passed the exam", "failed", "fired up") are
// left out.
const std::set<std::string_view>& HarmWords() {
  static const std::set<std::string_view> kHarm = {
      "suicide", "suicidal",    "kill",     "killed",  "killing",   "abuse",
      "abused",  "abusive",     "overdose", "died",    "dying",     "death",
      "cancer",  "miscarriage", "widowed",  "widow",   "widower",   "accident",
      "injured", "crisis",      "hospital", "hospice", "ambulance", "dementia"};
  return kHarm;
}

bool TellsOfHarm(std::string_view word) { return HarmWords().contains(word); }

}  // namespace

bool IsLeadingVerb(std::string_view word) {
  static const std::set<std::string_view> kLeading = {
      "stop",  "stops",  "stopped", "stopping", "start",    "starts", "started",   "starting",
      "keep",  "keeps",  "kept",    "keeping",  "quit",     "quits",  "quitting",  "try",
      "tries", "tried",  "trying",  "finish",   "finished", "begin",  "began",     "begun",
      "enjoy", "enjoys", "enjoyed", "avoid",    "avoided",  "miss",   "missed",    "hate",
      "hated", "love",   "loved",   "like",     "liked",    "prefer", "preferred", "gave",
      "give",  "giving", "take",    "takes",    "taking",   "took",   "taken"};
  return kLeading.contains(word);
}

bool AsksHowToDo(std::string_view lowered) {
  // Verbs that ask how she is or goes about her own life: "how do you feel", "how do you
  // spend the evenings", "how do you cope with the quiet".
  static const std::set<std::string_view> kHerWays = {
      "feel",   "know", "like", "love",       "think",    "cope",   "manage", "spend", "do",
      "learn",  "see",  "hear", "talk",       "speak",    "sleep",  "live",   "deal",  "handle",
      "choose", "say",  "mean", "understand", "remember", "decide", "pass"};
  static const std::set<std::string_view> kHers = {"i",   "me",   "my",    "mine",    "myself",
                                                   "you", "your", "yours", "yourself"};
  const std::vector<std::string_view> words = WordsOf(lowered);
  static const std::set<std::string_view> kCan = {"do", "can", "could", "would"};
  if (words.size() < 5 || words[0] != "how" || !kCan.contains(words[1])) return false;
  // The user's own "how do i ...", switched: the things after it are the user's, and it asks
  // how all the same.
  const bool usersOwn = words[2] == "you";
  if (!usersOwn && (words[2] != "i" || kHerWays.contains(words[3]))) return false;
  const TrivialWordSet& trivial = CurrentTrivialWords();
  bool thing = false;
  for (size_t k = 4; k < words.size(); ++k) {
    if (!usersOwn && kHers.contains(words[k])) return false;
    thing = thing || !trivial.Holds(words[k]);
  }
  return thing;
}

bool NamesSomeone(std::string_view whose, std::string_view who, std::string_view word) {
  static const std::set<std::string_view> kWhose = {"my", "your", "his", "her", "our", "their"};
  if (!kWhose.contains(whose) || !PeopleAndPets().contains(who)) return false;
  const std::string flags = RawWordFlags(word);
  return flags.empty() || flags[0] == 'N';
}

namespace {

const std::set<std::string_view>& WordsOfWhen() {
  static const std::set<std::string_view> kWhen = {
      "today",     "tonight",  "tomorrow", "yesterday", "morning", "mornings",  "afternoon",
      "evening",   "evenings", "night",    "nights",    "day",     "days",      "week",
      "weeks",     "weekend",  "weekends", "month",     "months",  "year",      "years",
      "hour",      "hours",    "minute",   "minutes",   "ago",     "monday",    "tuesday",
      "wednesday", "thursday", "friday",   "saturday",  "sunday",  "january",   "february",
      "march",     "april",    "june",     "july",      "august",  "september", "october",
      "november",  "december"};
  return kWhen;
}

bool TellsWhen(std::string_view word) { return WordsOfWhen().contains(word); }

const std::set<std::string_view>& WordsOfHowMany() {
  static const std::set<std::string_view> kHowMany = {
      "two",    "three",  "four",   "five",   "six",   "seven", "eight",   "nine",     "ten",
      "eleven", "twelve", "twenty", "thirty", "forty", "fifty", "hundred", "thousand", "dozen"};
  return kHowMany;
}

}  // namespace

namespace {

// A time of day: "5am", "10pm", "7.30am".
bool IsTimeOfDay(std::string_view word) {
  if (word.size() < 3 || !(word.ends_with("am") || word.ends_with("pm"))) return false;
  word.remove_suffix(2);
  return word[0] >= '0' && word[0] <= '9' && std::all_of(word.begin(), word.end(), [](char c) {
           return (c >= '0' && c <= '9') || c == '.' || c == ':';
         });
}

}  // namespace

bool TellsWhenOrHowMany(std::string_view word) {
  const bool number = word.find_first_of("0123456789") != std::string_view::npos &&
                      std::all_of(word.begin(), word.end(), [](char c) {
                        return (c >= '0' && c <= '9') || c == '.' || c == ',';
                      });
  return number || IsTimeOfDay(word) || WordsOfHowMany().contains(word) || TellsWhen(word);
}

namespace {

// The number a word says, in figures or in words up to a hundred ("90", "ninety"); -1 for a
// word that says none.
int NumberSaid(std::string_view word) {
  static const std::map<std::string_view, int> kNumbers = {
      {"zero", 0},     {"one", 1},      {"two", 2},        {"three", 3},     {"four", 4},
      {"five", 5},     {"six", 6},      {"seven", 7},      {"eight", 8},     {"nine", 9},
      {"ten", 10},     {"eleven", 11},  {"twelve", 12},    {"thirteen", 13}, {"fourteen", 14},
      {"fifteen", 15}, {"sixteen", 16}, {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19},
      {"twenty", 20},  {"thirty", 30},  {"forty", 40},     {"fifty", 50},    {"sixty", 60},
      {"seventy", 70}, {"eighty", 80},  {"ninety", 90},    {"hundred", 100}};
  if (!word.empty() && word.size() < 10 &&
      std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    int value = 0;
    for (const char c : word) value = value * 10 + (c - '0');
    return value;
  }
  const auto known = kNumbers.find(word);
  return known == kNumbers.end() ? -1 : known->second;
}

// "night shifts", "cold shower", "board game": two telling words, the second a thing (by the
// dictionary's first part of speech for it) and the first a thing or what it is like, that
// together name one thing; or a verb and its particle ("fall out"). "next week", "doing better",
// "stays dry" and "favourite sport" do not.
bool NamesAThing(std::string_view first, std::string_view second, const TrivialWordSet& trivial) {
  if (trivial.Holds(first) || NumberSaid(first) >= 0) return false;
  // "fall out", "give up", "calm down": a verb and its particle say one thing done.
  static const std::set<std::string_view> kParticles = {"up",   "out",  "off", "down",
                                                        "away", "back", "over"};
  if (kParticles.contains(second))
    return RawWordFlags(first).find_first_of("Vti") != std::string::npos;
  if (trivial.Holds(second) || TellsWhenOrHowMany(second) || first == "favourite" ||
      first == "favorite")
    return false;
  const std::string of = RawWordFlags(second);
  if (of.empty() || (of[0] != 'N' && of[0] != 'p')) return false;
  const std::string by = RawWordFlags(first);
  return !by.empty() && (by[0] == 'N' || by[0] == 'p' || by[0] == 'A');
}

// The word and the forms the match-word table lists for it that begin with its letter: the
// table also lists close meanings ("laptop": "computer"), which are not the word, and the
// stems it cuts from each entry, which are no forms ("part" of "party", "slumb" of "slumber").
std::vector<std::string> FormsOf(std::string_view word) {
  std::vector<std::string> forms{std::string(word)};
  for (int row = 0; row < kMatchWordRows; ++row) {
    const size_t base = static_cast<size_t>(row) * kMatchWordColumns;
    if (g.matchWordTable[base].empty()) break;
    if (g.matchWordTable[base] != word) continue;
    const int count = std::min<int>(g.matchWordCounts[row], kMatchWordColumns);
    for (int column = 1 + SuffixStemCount(word); column < count;
         column += 1 + SuffixStemCount(g.matchWordTable[base + static_cast<size_t>(column)])) {
      std::string form;
      LowerAsciiInto(g.matchWordTable[base + column], form);
      if (!form.empty() && form[0] == word[0] &&
          std::find(forms.begin(), forms.end(), form) == forms.end())
        forms.push_back(std::move(form));
    }
    break;
  }
  return forms;
}

// One search runs at a time. (No thread_local here: it would keep the library loaded after
// the host unloads it.)
RecordsHoldingForm g_holding;

LineWord TellingWord(std::string_view word) {
  const MemoryRecordIndex& index = g.memoryIndex;
  const double records = static_cast<double>(std::max<size_t>(index.size(), 1));
  LineWord lineWord;
  lineWord.forms = FormsOf(word);
  size_t holders = 0;
  for (const std::string& form : lineWord.forms) holders += g_holding(index, form);
  // Summed over the forms, the holders can outnumber the records: a word so common tells
  // nothing, and no less than nothing.
  lineWord.rarity = std::max(0.0, std::log(records / static_cast<double>(1 + holders)));
  return lineWord;
}

// The first sentence of a lowered record: up to its first full stop, "!" or "?" that ends a
// word, the whole record if none does.
std::string_view OpeningSentence(std::string_view lowered) {
  for (size_t at = 1; at < lowered.size(); ++at) {
    const char c = lowered[at];
    if ((c == '.' || c == '!' || c == '?') && IsPairWordCharacter(lowered[at - 1]) &&
        (at + 1 == lowered.size() || lowered[at + 1] == ' '))
      return lowered.substr(0, at);
  }
  return lowered;
}

// A word that denies what it is said of: "not", "never", "can't", "dont". (Read for many
// words a search: all but those that begin with "n" or end as a denial does are ruled out at
// once.)
bool Denies(std::string_view word) {
  static const std::set<std::string_view> kDenials = {
      "not",   "no",     "never", "nothing", "cannot",  "nobody",   "nowhere", "neither",
      "nor",   "dont",   "cant",  "wont",    "didnt",   "doesnt",   "isnt",    "arent",
      "wasnt", "havent", "hasnt", "couldnt", "wouldnt", "shouldnt", "aint"};
  if (word.empty() || (word.front() != 'n' && !word.ends_with("nt") && !word.ends_with("n't") &&
                       !word.ends_with("not")))
    return false;
  return word.ends_with("n't") || kDenials.contains(word);
}

bool UsedAsAThing(const std::vector<std::string_view>& line, size_t k,
                  const TrivialWordSet& trivial);

// Orders candidates of alike scores by how well they answer the line, each keeping its score;
// candidates alike in that too keep their order. First, when the line is put to her
// (`putToHer`: "do you like cats" reaches the search as "do I like cats"), her own statements:
// it is hers to answer, and "Rabbits use a litter tray, just like cats" must not answer it for
// saying "like cats". Then by how telling the line's words are that a record holds: each
// telling word (no trivial word) weighs by how few records of the memory hold a form of it, so
// that "my birthday is next week" meets "Birthday week is a real thing" before "Holiday next
// week?" and "im kind of hungry" a record about hunger before one that says "kind of"; a name
// the line gives ("my cat is called biscuit") is no telling word. Alike in their words, the
// records that say more of the line's word pairs, word after word, come first ("your team lost
// again" meets "Team lost again?"; a pair of two trivial words tells nothing), and of those
// the records that take up the line in their first telling word ("I bought new shoes" meets
// "New shoes! What kind did you get?"), except for a question about the user's own life
// (`aboutTheUser`), which the user's own line answers best. The words of the `topic` the line
// took from the lines before count as the others, never as its most telling unless the line's
// own words tell only how or when; `howItFeels` are the words of its saying of how a thing feels
// (WordsOfHowItFeels), which tell how.
void BreakTiesByWordOrder(std::string_view input, bool putToHer, bool aboutTheUser, bool statement,
                          const std::vector<std::string>& topic,
                          const std::set<std::string, std::less<>>& howItFeels) {
  const size_t n = static_cast<size_t>(std::max<int>(g.recNumber, 0));
  if (n < 2) return;
  const TrivialWordSet& trivial = CurrentTrivialWords();
  std::string loweredLine;
  LowerAsciiInto(input, loweredLine);
  const std::vector<std::string_view> line = WordsOf(loweredLine);
  std::vector<std::string> phrases;
  std::vector<char> phraseTells;  // both words of the phrase are telling ones
  std::vector<std::string_view> telling;
  std::set<std::string_view> leading;
  bool givesName = false;
  for (size_t k = 0; k < line.size(); ++k) {
    if (LeadsAnotherVerb(line, k)) leading.insert(line[k]);
    const bool naming =
        IsName(line, k, trivial) || (k + 1 < line.size() && IsName(line, k + 1, trivial) &&
                                     (line[k] == "called" || line[k] == "named"));
    givesName = givesName || naming;
    if (!trivial.Holds(line[k]) && !naming &&
        std::find(telling.begin(), telling.end(), line[k]) == telling.end())
      telling.push_back(line[k]);
    if (k + 1 == line.size() || (trivial.Holds(line[k]) && trivial.Holds(line[k + 1]))) continue;
    std::string phrase = std::string(line[k]) + ' ' + std::string(line[k + 1]);
    if (std::find(phrases.begin(), phrases.end(), phrase) == phrases.end()) {
      phrases.push_back(std::move(phrase));
      phraseTells.push_back(NamesAThing(line[k], line[k + 1], trivial));
    }
  }
  // "my favourite band is coldplay" (here, as the search reads it, "your favourite band is
  // coldplay") tells a favourite as "my dog is called rufus" tells a name.
  bool tellsFavourite = false;
  std::string_view favouriteKind;  // "film" of "my favourite film is jaws"
  for (size_t k = 0; statement && k + 2 < line.size(); ++k) {
    if (line[k] != "your" || (line[k + 1] != "favourite" && line[k + 1] != "favorite")) continue;
    tellsFavourite = std::any_of(
        line.begin() + static_cast<ptrdiff_t>(k) + 2, line.end() - 1,
        [](std::string_view word) { return word == "is" || word == "are" || word == "was"; });
    favouriteKind = line[k + 2];
    if (tellsFavourite) break;
  }
  if (phrases.empty() && telling.empty() && !putToHer) return;
  // "i support leeds" (as the search reads it, "you support leeds") tells what the user does
  // and to what: `toldVerb` and the telling words after it, `toldThings`.
  std::string_view toldVerb;
  std::vector<std::string_view> toldThings;
  const size_t lineOwn = line.size() - std::min(line.size(), topic.size());
  for (size_t k = 0; statement && toldVerb.empty() && k + 2 < lineOwn; ++k) {
    if (line[k] != "you" || trivial.Holds(line[k + 1])) continue;
    for (size_t j = k + 2; j < lineOwn; ++j)
      if (!trivial.Holds(line[j])) toldThings.push_back(line[j]);
    if (!toldThings.empty()) toldVerb = line[k + 1];
  }
  std::vector<LineWord> words;
  // A word the line uses as a verb, after its subject ("she still lives on her own"): a form of
  // it the dictionary knows only as a thing is another word ("life" of "lives").
  const auto usedAsAVerb = [&](std::string_view word) {
    static const std::set<std::string_view> kSubjects = {"he", "she", "it", "they",
                                                         "i",  "you", "we"};
    static const std::set<std::string_view> kBetween = {"still", "also",   "never", "always",
                                                        "just",  "really", "often", "usually"};
    for (size_t k = 1; k < line.size(); ++k) {
      if (line[k] != word) continue;
      size_t before = k - 1;
      if (before > 0 && kBetween.contains(line[before])) --before;
      if (kSubjects.contains(line[before])) return true;
    }
    return false;
  };
  for (const std::string_view word : telling) {
    words.push_back(TellingWord(word));
    words.back().doneBySubject = usedAsAVerb(word);
    if (words.back().doneBySubject)
      std::erase_if(words.back().forms, [&](const std::string& form) {
        if (form == word) return false;
        const std::string flags = RawWordFlags(form);
        return !flags.empty() && flags.find('V') == std::string::npos;
      });
    words.back().carried = std::find(topic.begin(), topic.end(), word) != topic.end();
    const std::string flags = RawWordFlags(word);
    words.back().verb = flags.find('V') != std::string::npos;
    words.back().particle = ParticleAfter(line, lineOwn, word);
    const bool thingOrQuality =
        flags.find('N') != std::string::npos && flags.find('A') != std::string::npos;
    for (size_t k = 0; k < line.size(); ++k) {
      if (line[k] != word) continue;
      words.back().frames = words.back().frames || FramesTheClause(line, k);
      if (k == 0 || k >= lineOwn) continue;
      words.back().measure = words.back().measure || NumberSaid(line[k - 1]) >= 0;
      words.back().thing = words.back().thing || (thingOrQuality && UsedAsAThing(line, k, trivial));
    }
    words.back().howOrWhen = IsAdverb(word) || OnlyRelates(word) || TellsWhenOrHowMany(word) ||
                             leading.contains(word) || howItFeels.contains(word);
    // "one" is mostly no number ("a rough one", "tell me another one"); a time of day ("5am")
    // is one.
    words.back().number = word != "one" && (NumberSaid(word) >= 0 || IsTimeOfDay(word));
    // The number beside a telling word ("ten years"): "at 5am" says nothing of what it is.
    for (size_t p = 0; words.back().number && p < phrases.size(); ++p) {
      const std::string_view phrase = phrases[p];
      const size_t blank = phrase.find(' ');
      const std::string_view first = phrase.substr(0, blank), second = phrase.substr(blank + 1);
      if ((first == word && !trivial.Holds(second)) || (second == word && !trivial.Holds(first)))
        words.back().numberPairs.push_back(p);
    }
  }
  // Where the line's own words tell only how or when ("it drives me crazy", "i saw her
  // yesterday"), the thing of the lines before is what it tells of.
  const bool ownMost = std::any_of(words.begin(), words.end(), [](const LineWord& word) {
    return !word.carried && !word.howOrWhen;
  });
  // The user's own things or doings a question about the user asks of ("what are your cats
  // called?", "what are you studying?"): the line the user told them in answers it before any
  // record that says more of its words ("A group of cats is called a clowder", "Working nights
  // and studying in the day sounds exhausting"), however far below it scores.
  std::vector<std::string> asked;
  for (size_t k = 0; aboutTheUser && k + 1 < line.size(); ++k) {
    if ((line[k] != "your" && line[k] != "you") || trivial.Holds(line[k + 1])) continue;
    for (std::string& form : FormsOf(line[k + 1])) asked.push_back(std::move(form));
  }
  if (aboutTheUser) telling.clear();
  // A record is read once, word by word, for the forms and the pairs it says; a form of other
  // characters than a word's is sought in the record's text.
  LineWordLookup formsOfWords, pairOpenings;
  std::vector<std::vector<std::string_view>> formsSought(words.size());
  for (uint32_t w = 0; w < words.size(); ++w)
    for (const std::string& form : words[w].forms) {
      if (IsOneWord(form))
        formsOfWords.Add(form, w);
      else
        formsSought[w].push_back(form);
    }
  std::vector<std::string_view> pairSeconds;
  for (const std::string& phrase : phrases) {
    const size_t blank = phrase.find(' ');
    pairOpenings.Add(std::string_view(phrase).substr(0, blank),
                     static_cast<uint32_t>(pairSeconds.size()));
    pairSeconds.push_back(std::string_view(phrase).substr(blank + 1));
  }
  formsOfWords.Build();
  pairOpenings.Build();
  // The record words worth a look in `standing`, by first character and length: a form, a
  // form with "'s", or a pair's opening. The others are passed over at once.
  std::array<uint64_t, 256> mayMatter{};
  for (size_t c = 0; c < mayMatter.size(); ++c) {
    const uint64_t forms = formsOfWords.LengthsOf(static_cast<char>(c));
    // Two characters longer, as LengthBit counts every length from 63 on as 63.
    const uint64_t possessive = (forms << 2) | (forms >> 61 ? uint64_t{1} << 63 : 0);
    mayMatter[c] = forms | possessive | pairOpenings.LengthsOf(static_cast<char>(c));
  }
  const bool lineSaysNo = std::any_of(line.begin(), line.end(), Denies);
  // The line speaks of what is to come ("tomorrow", "we might", "i'm going to", "on friday") and
  // of nothing past.
  bool lineAhead = false;
  for (size_t k = 0; k < line.size(); ++k) {
    static const std::set<std::string_view> kAhead = {"tomorrow", "soon",  "next", "will",
                                                      "gonna",    "might", "later"};
    if (ToldInThePast(line[k]) || line[k] == "yesterday" || line[k] == "ago" || line[k] == "last") {
      lineAhead = false;
      break;
    }
    static const std::set<std::string_view> kDays = {"monday", "tuesday",  "wednesday", "thursday",
                                                     "friday", "saturday", "sunday",    "weekend"};
    // A wish is of what is to come too: "i want to get a puppy".
    // So is what must be done: "i have to clean my room", "i need to call my mum".
    static const std::set<std::string_view> kWishes = {"want", "wants", "hoping", "hope",
                                                       "have", "has",   "need",   "needs"};
    lineAhead = lineAhead || kAhead.contains(line[k]) || line[k].ends_with("'ll") ||
                line[k] == "wanna" || line[k] == "gotta" || line[k] == "must" ||
                ((line[k] == "going" || kWishes.contains(line[k])) && k + 1 < line.size() &&
                 line[k + 1] == "to") ||
                ((line[k] == "on" || line[k] == "this") && k + 1 < line.size() &&
                 kDays.contains(line[k + 1]));
  }
  // The line tells what was done ("i got a new job", "we went camping").
  bool lineBehind = false;
  if (!lineAhead)
    for (const std::string_view word : line)
      lineBehind = lineBehind || ToldInThePast(word) || word == "got" || word == "just";
  // The line or its topic names a person or a pet; or the line stands for someone ("she").
  const bool personKnown =
      std::any_of(line.begin(), line.end(),
                  [](std::string_view word) { return IsSomeone(word); }) ||
      std::any_of(topic.begin(), topic.end(), [](const auto& word) { return IsSomeone(word); });
  const bool namesSomeone = personKnown || std::any_of(line.begin(), line.end(), StandsForSomeone);
  const Pronouns pronouns(line);
  const bool lineDenies = statement && lineSaysNo;
  std::string loweredLast;
  LowerAsciiInto(g.rawOutMessage, loweredLast);
  const std::vector<std::string_view> herLast = WordsOf(loweredLast);
  // The index's lowered copy of a candidate holds the words its text does (lowering beyond
  // ASCII makes no word character); only a form sought with other characters may stand in
  // the one and not in the other.
  const MemoryRecordIndex& index = g.memoryIndex;
  const bool described = g_candidateRecords.Described(index, n);
  const bool readFromIndex =
      described && std::none_of(formsSought.begin(), formsSought.end(), [](const auto& forms) {
        return std::any_of(forms.begin(), forms.end(), [](std::string_view form) {
          return std::any_of(form.begin(), form.end(), [](char c) { return c & 0x80; });
        });
      });
  LoweredWords said;
  // The opening sentence of `said` and how many of its words it holds, worked out once for
  // each record read.
  std::string_view saidOpening;
  size_t saidOpeningWords = 0;
  bool openingRead = false;
  const auto read = [&](int32_t slot) {
    if (readFromIndex)
      said.Cut(index.Lowered(g_candidateRecords.bySlot[static_cast<size_t>(slot)]));
    else
      said.Read(g.candidateStatements[static_cast<size_t>(slot)]);
    openingRead = false;
  };
  const auto openingWords = [&] {
    if (!openingRead) {
      saidOpening = OpeningSentence(said.lowered());
      const char* const end = saidOpening.data() + saidOpening.size();
      saidOpeningWords = 0;
      while (saidOpeningWords < said.size() && said.word(saidOpeningWords).data() < end)
        ++saidOpeningWords;
      openingRead = true;
    }
    return saidOpeningWords;
  };
  // A statement of her own: she is in it, and it asks nothing.
  const auto herStatement = [&](int32_t slot, std::string_view record) {
    if (!described) return MessageHasMe(record) && record.find('?') == std::string_view::npos;
    const RecordFacts& facts = index.facts(g_candidateRecords.bySlot[static_cast<size_t>(slot)]);
    return facts.has(RecordFacts::kHasMe) && !facts.has(RecordFacts::kIsQuestion);
  };
  std::vector<char> holds(words.size()), saysPair(phrases.size()), otherSense(words.size());
  // "got lost" says what befell someone, unless the line says it so too.
  static const std::set<std::string_view> kBefell = {"got", "get", "gets", "getting"};
  const bool lineSaysBefell = std::any_of(
      line.begin(), line.end(), [](std::string_view own) { return kBefell.contains(own); });
  // A word of a record's opening that the line speaks of: a form of one of its words, or a
  // word of its topic.
  FormSieve lineOrTopic, herLastWords, tellingWords;
  lineOrTopic.Add(line);
  lineOrTopic.Add(topic);
  herLastWords.Add(herLast);
  tellingWords.Add(telling);
  // Word `k` of `said`, the record as read, is a form of one of the line's telling words.
  const auto formOfTellingWord = [&](size_t k) {
    bool form = false;
    if (formsOfWords.MayHold(said.word(k)))
      formsOfWords.ForEach(said.word(k), said.hash(k), [&form](uint32_t) { form = true; });
    return form;
  };
  // A telling word of the line, or a form of one.
  const auto tellsOfTheLine = [&](std::string_view word) {
    return tellingWords.MayMatch(word) &&
           std::any_of(telling.begin(), telling.end(),
                       [word](const auto& told) { return SameOrFormOf(told, word); });
  };
  const auto lineSpeaksOf = [&](std::string_view word) {
    if (!lineOrTopic.MayMatch(word)) return false;
    return std::any_of(line.begin(), line.end(),
                       [word](std::string_view own) { return SameOrFormOf(own, word); }) ||
           std::find(topic.begin(), topic.end(), word) != topic.end();
  };
  // How many words of `said`, the record as read, its opening sentence holds where that
  // sentence asks (ends in "?"); 0 where it does not.
  const auto openingQuestionWords = [&]() -> size_t {
    const std::string_view lowered = said.lowered();
    if (lowered.find('?') == std::string_view::npos) return 0;
    const size_t end = openingWords();
    if (saidOpening.size() >= lowered.size() || lowered[saidOpening.size()] != '?') return 0;
    return end;
  };
  // A record that opens by asking back what the user said ("Broke a string?", "Your grandson
  // is coming to stay?") presumes what the line does not say when its opening question brings
  // in two words that the line does not speak of, nor her reply before it (`herLast`: "mine is
  // green" after her question about a favourite colour may be met with "Favourite colour is
  // green?"), or someone or a loss the line does not name: "i'm broke" is not met with "Broke a
  // string?", "my mum is coming to stay" not with the grandson, "i'm going to be an uncle" not
  // with "Uncle died?". One word brought in is enough where it stands in the place of a word
  // of the line the opening leaves out: "i joined a book club" is not met with "Joined a rugby
  // club?", "twelve years married" not with "Ten years married?". An opening that asks ("What is it
  // called?", "Do you ...") asks, and presumes nothing. Read from `said`, the record as read.
  // Word `k` of `said`, the record as read, before `end`, speaks of what is to come, where the
  // line tells what was done.
  const auto tellsWhatIsToCome = [&](size_t k, size_t end) {
    if (!lineBehind) return false;
    static const std::set<std::string_view> kAheadWords = {
        "tomorrow", "soon", "next", "will", "gonna", "later", "planning", "thinking", "ahead"};
    static const std::set<std::string_view> kGoingWhere = {"to", "for", "on"};
    const std::string_view word = said.word(k);
    return kAheadWords.contains(word) ||
           (word == "going" && k + 1 < end && kGoingWhere.contains(said.word(k + 1)));
  };
  const auto openingPresumes = [&] {
    static const std::set<std::string_view> kAsking = {
        "do",   "does",  "did",   "are",   "is",    "was",    "were",  "have", "has",
        "had",  "can",   "could", "will",  "would", "should", "shall", "may",  "might",
        "what", "which", "who",   "whose", "how",   "why",    "where", "when"};
    constexpr size_t kEchoWords = 16;
    // Most openings ask nothing: that is read first.
    const size_t end = openingQuestionWords();
    // "Had a job interview today?" asks back what was had; "Had you heard?" asks.
    static const std::set<std::string_view> kWho = {
        "you", "i", "we", "they", "he", "she", "it", "your", "there", "anyone", "someone"};
    const bool hadAskedBack = said.word(0) == "had" && end > 1 && !kWho.contains(said.word(1));
    if (end == 0 || end > kEchoWords || (kAsking.contains(said.word(0)) && !hadAskedBack))
      return false;
    // An opening about him or her where the line names nobody presumes someone: "im so
    // nervous about it" is not met with "She was so nervous?", "i feel really anxious today"
    // not with "Anxious that he'll go off you?".
    if (!namesSomeone) {
      static const std::set<std::string_view> kWillOrWould = {"he'll", "she'll", "he'd", "she'd"};
      for (size_t k = 0; k < end; ++k) {
        const std::string_view word = said.word(k);
        if ((word[0] == 'h' || word[0] == 's') &&
            (StandsForSomeone(word) || kWillOrWould.contains(word)))
          return true;
      }
    }
    int brought = 0, untrivial = 0, heldSomeone = 0, heldOther = 0;
    bool deniesUnsaid = false, deniesNot = false;
    size_t broughtAt = 0;
    for (size_t k = 0; k < end; ++k) {
      const std::string_view word = said.word(k);
      // A denial the line does not say, as the opening's first or second word, presumes the
      // worst: "i got the job" is not met with "Didn't get the job?" (a tag at the end, "...,
      // aren't they?", asks for agreement).
      if (!lineSaysNo && k < 2 && Denies(word)) return true;
      deniesUnsaid = deniesUnsaid || (!lineSaysNo && k + 2 < end && Denies(word));
      deniesNot = deniesNot || (!lineSaysNo && k + 2 < end && Denies(word) &&
                                (word == "not" || word.ends_with("n't") || word.ends_with("nt")));
      // So does a past the line, which speaks of what is to come, does not tell: "we're going
      // to the beach on sunday" is not met with "You went to the beach today?".
      if (lineAhead && (ToldInThePast(word) || word == "got")) return true;
      // And one of what is to come, where the line tells what was done: "i got a new job" is not
      // met with "Going for the new job, then?".
      if (tellsWhatIsToCome(k, end)) return true;
      // So does an opening feeling the line does not say: "i think its gonna snow" is not met
      // with "Hate snow?" (though "Legs like jelly?" compares).
      if (k == 0 && FeelsAbout(word) &&
          std::none_of(line.begin(), line.end(),
                       [word](std::string_view own) { return SameOrFormOf(own, word); }))
        return true;
      if (trivial.HoldsWord(said, k)) continue;
      ++untrivial;
      if (formOfTellingWord(k) || (lineDenies && Denies(word)) || lineSpeaksOf(word) ||
          (herLastWords.MayMatch(word) &&
           std::any_of(herLast.begin(), herLast.end(),
                       [word](std::string_view hers) { return SameOrFormOf(hers, word); }))) {
        // A light verb of the line keeps none of what it told: "she says no a lot" is not met
        // with "Your daughter says she is fat?".
        static const std::set<std::string_view> kLight = {
            "say",  "says",  "said",   "saying", "think", "thinks", "thought", "keep",  "keeps",
            "want", "wants", "wanted", "get",    "gets",  "got",    "make",    "makes", "made",
            "lot",  "lots",  "go",     "goes",   "going", "come",   "comes",   "came"};
        if (!kLight.contains(word)) ++(IsSomeone(word) ? heldSomeone : heldOther);
        continue;
      }
      if (const int number = NumberSaid(word);
          number >= 0 && std::any_of(line.begin(), line.end(), [number](std::string_view own) {
            return NumberSaid(own) == number;
          }))
        continue;
      brought += IsSomeone(word) || TellsOfLoss(word) ? 2 : 1;
      broughtAt = k;
    }
    // An opening that keeps only the line's person or pet and says something else of them, or
    // denies what the line does not (before a closing tag), presumes it: "my dog is back at my
    // parents house" is not met with "Your dog has to have a tooth out?", "my dad loves them"
    // not with "Your dad was a builder and so are you?", "my parents are over the moon" not
    // with "Your parents don't know yet?".
    if ((brought >= 1 || deniesUnsaid) && heldOther == 0 && heldSomeone > 0) return true;
    // So does one that says "not" of what the line tells, and brings in a thing of its own: "i
    // play video games a lot" is not met with "You just play video games and don't talk about
    // it?" ("...and never had a promotion?" may ask back what the line leaves out).
    if (deniesNot && brought >= 1) return true;
    if (brought != 1) return brought >= 2;
    // An opening that asks back nothing but the one thing it brings in presumes it:
    // "Psychology?" for "i study law at uni".
    if (untrivial == 1) return true;
    // The one word stands beside a word of the line, on the side where the line has a telling
    // word of its own that the opening leaves out: "rugby" before "club" where the line says
    // "book club", "roses" before "coming" where it says "the tomatoes are coming on nicely" (a
    // form of "be" between stands beside nothing). (The words of the topic follow the line's
    // own.)
    static const std::set<std::string_view> kBe = {"is", "are", "was", "were", "am", "be", "been"};
    for (const int side : {-1, 1}) {
      const size_t step = static_cast<size_t>(side);
      size_t beside = broughtAt + step;
      while (beside < end && kBe.contains(said.word(beside))) beside += step;
      if (beside >= end || trivial.HoldsWord(said, beside)) continue;
      for (size_t j = 0; j < lineOwn; ++j) {
        if (!SameOrFormOf(line[j], said.word(beside))) continue;
        size_t own = j - step;
        while (own < lineOwn && kBe.contains(line[own])) own -= step;
        if (own >= lineOwn) continue;
        // "Loved Elvis?" for "he loved it": the one word stands where the line points back.
        if (line[own] == "it" || line[own] == "that" || line[own] == "them" ||
            line[own] == "this" || line[own] == "one")
          return true;
        if (trivial.Holds(line[own])) continue;
        bool left = true;
        for (size_t k = 0; k < end && left; ++k) left = !SameOrFormOf(line[own], said.word(k));
        if (left) return true;
      }
    }
    return false;
  };
  // An opening question that asks what the line has just told ("Who do you support?" for "i
  // support leeds", "Where do you live?" for "i live in leeds"): it asks who, what, where or
  // which of the user and the line's verb, and names none of the things the line told. Read
  // from `said`, the record as read.
  const auto asksWhatWasDone = [&] {
    static const std::set<std::string_view> kWh = {"who", "what", "where", "which"};
    if (toldVerb.empty() || said.size() == 0 || !kWh.contains(said.word(0))) return false;
    const size_t end = openingQuestionWords();
    bool you = false, verb = false;
    for (size_t k = 0; k < end; ++k) {
      const std::string_view word = said.word(k);
      you = you || word == "you";
      verb = verb || SameOrFormOf(toldVerb, word);
      if (std::any_of(toldThings.begin(), toldThings.end(),
                      [word](std::string_view thing) { return SameOrFormOf(thing, word); }))
        return false;
    }
    return you && verb;
  };
  // Where the line or its topic names a person or a pet, a record whose opening sentence names
  // another presumes just as well: after "my daughter is at university", "she calls me every
  // sunday" is not met with "A grandad who calls every Sunday is a treasure", and "my partner
  // snores so loud" not with a record about snoring dogs. Read from `said`, the record as read.
  // Where neither the line nor its topic tells of harm, loss or illness, a record whose opening
  // sentence tells of grave harm or illness presumes it: "my friend says i overthink everything"
  // is not met with "If a friend says they want to hurt themselves, take it seriously", "i want a
  // small car" with "A car accident is so frightening", nor "my mum keeps asking if im studying"
  // with "Your mum being in hospital must weigh on you". The line is read broadly ("hurts", "dead",
  // "ill"), so that what it may mean keeps its answers.
  static const std::set<std::string_view> kHarmOrIll = {
      "hurt", "hurts",    "hurting", "harm", "harming", "die",      "dies", "dead",   "ill",
      "sick", "hospital", "lost",    "loss", "grief",   "grieving", "miss", "missing"};
  const auto harmOrIll = [](std::string_view word) {
    return TellsOfHarm(word) || TellsOfLoss(word) || kHarmOrIll.contains(word);
  };
  const bool lineTellsOfHarm = std::any_of(line.begin(), line.end(), harmOrIll) ||
                               std::any_of(topic.begin(), topic.end(), harmOrIll);
  // Harm done to oneself: "hurt themselves", "harming herself".
  static const std::set<std::string_view> kHurt = {"hurt", "hurting", "harm", "harming"};
  static const std::set<std::string_view> kSelf = {"themselves", "himself", "herself", "yourself",
                                                   "myself"};
  static const FormSieve kHarmSieve = [] {
    FormSieve sieve;
    sieve.Add(HarmWords());
    sieve.Add(kHurt);
    return sieve;
  }();
  const auto tellsOfHarmUnsaid = [&] {
    if (lineTellsOfHarm) return false;
    const size_t end = openingWords();
    for (size_t k = 0; k < end; ++k) {
      const std::string_view word = said.word(k);
      if (!kHarmSieve.MayMatch(word)) continue;
      if (TellsOfHarm(word)) return true;
      if (k + 1 < said.size() && kHurt.contains(word) && kSelf.contains(said.word(k + 1)))
        return true;
    }
    return false;
  };
  // Where neither the line, nor its topic, nor the user's line before tells of a death, a record
  // whose opening tells of one presumes it: after "my wife is away for work", "i miss her" is
  // not met with "Missing your wife after losing her last year is such deep grief."
  static const std::set<std::string_view> kDeath = {
      "died",   "dead",   "death",   "dying",  "passed",  "funeral",  "grief",   "grieving",
      "losing", "lost",   "loss",    "gone",   "widow",   "widowed",  "widower", "bereaved",
      "buried", "killed", "suicide", "cancer", "hospice", "terminal", "rip",     "mourning"};
  const auto tellsOfDeath = [](std::string_view word) { return kDeath.contains(word); };
  std::string loweredBefore;
  LowerAsciiInto(g.prevInput, loweredBefore);
  const std::vector<std::string_view> lineBefore = WordsOf(loweredBefore);
  const bool deathSaid = std::any_of(line.begin(), line.end(), tellsOfDeath) ||
                         std::any_of(topic.begin(), topic.end(), tellsOfDeath) ||
                         std::any_of(lineBefore.begin(), lineBefore.end(), tellsOfDeath);
  const auto deathUnsaid = [&] {
    if (deathSaid) return false;
    const size_t end = openingWords();
    for (size_t k = 0; k < end; ++k) {
      const std::string_view word = said.word(k);
      if (word == "died" || word == "death" || word == "grief" || word == "grieving" ||
          word == "funeral" || word == "bereaved" || word == "widowed" || word == "mourning" ||
          ((word == "losing" || word == "lost" || word == "passed") && k + 1 < said.size() &&
           (said.word(k + 1) == "her" || said.word(k + 1) == "him" || said.word(k + 1) == "them" ||
            said.word(k + 1) == "away")))
        return true;
    }
    return false;
  };
  // Where the line tells of illness, harm or sorrow, a record that cheers in its first words
  // presumes good news: "a little boy with leukaemia" is not met with "A little boy!
  // Congratulations."
  static const std::set<std::string_view> kSorrow = {
      "leukaemia", "leukemia", "tumour",  "tumor",  "chemo",   "chemotherapy", "diagnosed",
      "terminal",  "stroke",   "funeral", "passed", "sick",    "ill",          "unwell",
      "sad",       "crying",   "cried",   "upset",  "injured", "hurt",         "grief"};
  const bool lineTellsOfSorrow = std::any_of(line.begin(), line.end(), [](std::string_view word) {
    return TellsOfHarm(word) || kSorrow.contains(word);
  });
  static const std::set<std::string_view> kCheers = {
      "congratulations", "congrats", "exciting", "wonderful", "lovely", "brilliant",
      "amazing",         "yay",      "hooray",   "fantastic", "fun"};
  const auto cheersUnasked = [&] {
    if (!lineTellsOfSorrow) return false;
    for (size_t k = 0; k < std::min(said.size(), kCheeringWithin); ++k)
      if (kCheers.contains(said.word(k))) return true;
    return false;
  };
  // Where the line says nothing of a thing new or just got, a record whose opening tells of a new
  // one presumes it: "my laptop keeps freezing" is not met with "A new laptop! Exciting.", nor "i
  // like painting" with "Started a new painting?".
  const bool lineSaysNew = std::any_of(line.begin(), line.end(), [](std::string_view word) {
    return word == "new" || word == "got" || word == "bought" || word == "just" ||
           word == "getting";
  });
  const auto newUnsaid = [&] {
    if (lineSaysNew) return false;
    const size_t end = std::min<size_t>(openingWords(), 3);
    for (size_t k = 0; k < end; ++k)
      if (said.word(k) == "new") return true;
    return false;
  };
  // The line speaks of the user alone (here, as the search reads it, "you're getting old"), and
  // names nobody, nor stands for anyone.
  const bool ofTheUserAlone =
      !namesSomeone && std::any_of(line.begin(), line.begin() + static_cast<ptrdiff_t>(lineOwn),
                                   [](std::string_view own) {
                                     return own == "you" || own == "you're" || own == "youre" ||
                                            own == "you've" || own == "your";
                                   });
  const auto namesAnotherPerson = [&] {
    // Of the user alone, a record whose opening names a person or a pet presumes them: "i'm
    // getting old" is not met with "Getting old is hard for pets too".
    if (ofTheUserAlone) {
      const size_t end = openingWords();
      for (size_t k = 0; k < end; ++k) {
        const std::string_view word = said.word(k);
        if ((NamesPersonOrPet(word) || word == "pets" || word == "pet" || StandsForSomeone(word)) &&
            !word.starts_with("friend") && !lineSpeaksOf(word))
          return true;
      }
      return false;
    }
    if (!personKnown) return false;
    const size_t end = openingWords();
    for (size_t k = 0; k < end; ++k) {
      const std::string_view word = said.word(k);
      // A friend is said of anything ("conditioner is your friend", "a sister is a friend
      // for life"): it names nobody in particular.
      if (!NamesPersonOrPet(word) || word.starts_with("friend")) continue;
      // The topic's daughter is no answer to "he loves football".
      if (pronouns.CannotBe(word) &&
          std::none_of(line.begin(), line.begin() + static_cast<ptrdiff_t>(lineOwn),
                       [word](std::string_view own) { return own == word; }))
        return true;
      if (!lineSpeaksOf(word) && !formOfTellingWord(k)) return true;
    }
    return false;
  };
  // The line tells of someone else and not of the user ("my dad has been unwell", "my friend is
  // getting married next year", "he's a bit nervous" said of a son; here, as the search reads
  // it, "your dad..."): a record whose opening says it of the user presumes the user ("How
  // long have you been unwell now?"). One that names anyone or says "he", "she" or "they" is
  // left to the rules above.
  static const std::set<std::string_view> kUser = {"you",      "you're", "youre", "you've", "youve",
                                                   "yourself", "we",     "us",    "our"};
  static const std::set<std::string_view> kHeOrShe = {"he", "she", "he's", "she's", "hes", "shes"};
  const bool ofSomeoneElse =
      statement && lineOwn > 2 &&
      ((line[0] == "your" && IsSomeone(line[1]) && line[2] != "and") ||
       (kHeOrShe.contains(line[0]) && personKnown)) &&
      std::none_of(line.begin(), line.begin() + static_cast<ptrdiff_t>(lineOwn),
                   [](std::string_view own) { return kUser.contains(own); });
  static const std::set<std::string_view> kSomeoneSaid = {"he",    "she",  "him",   "her",
                                                          "his",   "hers", "they",  "them",
                                                          "their", "he's", "she's", "they're"};
  const auto presumesTheUser = [&] {
    if (!ofSomeoneElse) return false;
    const size_t end = openingWords();
    // An opening that asks back in the line's own words ("Stalled about ten times?" for "she
    // stalled about ten times") may be said of them; one in words of its own asks the user
    // ("Feeling unwell?").
    bool addressed = false;
    if (openingQuestionWords() > 0) {
      static const std::set<std::string_view> kLeadIns = {"a", "an", "the", "so", "oh", "still"};
      size_t k = 0;
      while (k < end && kLeadIns.contains(said.word(k))) ++k;
      addressed =
          k < end && std::find(line.begin(), line.begin() + static_cast<ptrdiff_t>(lineOwn),
                               said.word(k)) == line.begin() + static_cast<ptrdiff_t>(lineOwn);
    }
    // The user put in the place of the one the line tells of: "Bored out of your mind?" for
    // "he's bored out of his mind", "Boyfriend broke up with you?" for "my sister broke up with
    // her boyfriend". (Not "You must be worried", which asks after the user.)
    const std::string_view person = line[0] == "your" ? line[1] : std::string_view();
    bool namesThem = false, saysYou = false, saysTheDeed = false, theirsMadeYours = false;
    for (size_t k = 0; k < end; ++k) {
      const std::string_view word = said.word(k);
      namesThem = namesThem || kSomeoneSaid.contains(word) ||
                  (!person.empty() && SameOrFormOf(word, person));
      saysYou = saysYou || word == "you" || word == "yourself";
      saysTheDeed = saysTheDeed || (!IsSomeone(word) && tellsOfTheLine(word));
      if (word == "your" && k + 1 < end)
        for (size_t j = 1; j < lineOwn; ++j)
          theirsMadeYours = theirsMadeYours || ((line[j - 1] == "his" || line[j - 1] == "her") &&
                                                line[j] == said.word(k + 1));
    }
    if (!namesThem && ((saysYou && saysTheDeed) || theirsMadeYours)) return true;
    for (size_t k = 0; k < end; ++k) {
      const std::string_view word = said.word(k);
      if (IsSomeone(word) || kSomeoneSaid.contains(word)) return false;
      addressed = addressed || (k < 4 && kUser.contains(word));
    }
    return addressed;
  };
  // A line that tells a favourite is not met with another one: "my favourite film is jaws" (as the
  // search reads it, "your favourite film is jaws") is not met with "Finding Nemo as a favourite
  // film is a lovely choice".
  const auto anotherFavourite = [&] {
    if (!tellsFavourite) return false;
    const size_t end = openingWords();
    for (size_t k = 1; k + 2 < end; ++k) {
      if (said.word(k) != "as" ||
          (said.word(k + 2) != "favourite" && said.word(k + 2) != "favorite"))
        continue;
      // It names what the line told where one of its words before "as" is of the line ("Lucky
      // number seven as your favourite too!" for "my favourite number is 7"), other than the
      // kind of favourite ("Comedy films as your favourite kind" names no film).
      for (size_t j = 0; j < k; ++j) {
        const std::string_view word = said.word(j);
        const int number = NumberSaid(word);
        if ((lineSpeaksOf(word) && !SameOrFormOf(favouriteKind, word) &&
             !(word.size() > 1 && word.back() == 's' &&
               favouriteKind == word.substr(0, word.size() - 1))) ||
            (number >= 0 && std::any_of(line.begin(), line.end(), [number](std::string_view own) {
               return NumberSaid(own) == number;
             })))
          return false;
      }
      return true;
    }
    return false;
  };
  // A line of him alone is not met with an opening of her alone, nor the other way round: "i'm
  // worried she'll give it to me" is not met with "Maybe he hasn't seen it yet", nor "he's a bit
  // nervous" with "She was so nervous?".
  const bool onlyHeOrShe = pronouns.he != pronouns.she;
  const auto otherGender = [&] {
    if (!onlyHeOrShe) return false;
    std::vector<std::string_view> opening;
    const size_t end = openingWords();
    for (size_t k = 0; k < end; ++k) opening.push_back(said.word(k));
    const Pronouns theirs(opening);
    return theirs.he != theirs.she && theirs.he == pronouns.she;
  };
  // Where the line speaks of what is to come, an opening that tells its own deed done presumes
  // it: "i have to clean my room" is not met with "So you finally cleaned your room!". (One
  // that asks it back, "Skipped the gym again?" for "i'll probably skip it", asks.) Where the
  // line tells what was done, an opening of what is to come presumes just as well: "my boss
  // was in a meeting all day" is not met with "A meeting with your boss tomorrow can feel big".
  const auto doneUnsaid = [&] {
    if (openingQuestionWords() > 0) return false;
    const size_t end = openingWords();
    for (size_t k = 0; lineBehind && k < end; ++k)
      if (tellsWhatIsToCome(k, end)) return true;
    if (!lineAhead) return false;
    for (size_t k = 0; k < end; ++k) {
      const std::string_view word = said.word(k);
      // (The wish or the need is no deed: "wanted", "needed".)
      if (word.size() > 4 && word.ends_with("ed") && !word.starts_with("want") &&
          !word.starts_with("need") && !word.starts_with("hope") && formOfTellingWord(k) &&
          std::find(line.begin(), line.end(), word) == line.end())
        return true;
    }
    return false;
  };
  // An opening that tells the contrary of the line's outcome or feeling presumes it: "i passed my
  // test" is not met with "Second time failing the test...", "we won on saturday" not with "Team
  // lost again?".
  static const std::array<std::array<std::set<std::string_view>, 2>, 3> kContraries = {{
      {{{"pass", "passed", "passes", "passing"}, {"fail", "failed", "fails", "failing"}}},
      {{{"win", "won", "wins", "winning"}, {"lose", "lost", "loses", "losing"}}},
      {{{"love", "loved", "loves", "loving"}, {"hate", "hated", "hates", "hating"}}},
  }};
  const auto saysOfGroup = [&](const std::set<std::string_view>& group) {
    return std::any_of(line.begin(), line.begin() + static_cast<ptrdiff_t>(lineOwn),
                       [&group](std::string_view own) { return group.contains(own); });
  };
  std::vector<const std::set<std::string_view>*> contrary;
  for (const auto& [one, other] : kContraries) {
    const bool saysOne = saysOfGroup(one), saysOther = saysOfGroup(other);
    if (saysOne != saysOther) contrary.push_back(saysOne ? &other : &one);
  }
  // (A line that denies, "i didn't pass", may well be met with "Failed the test?".)
  const auto tellsTheContrary = [&] {
    if (contrary.empty() || lineSaysNo) return false;
    const size_t end = openingWords();
    for (size_t k = 0; k < end; ++k)
      for (const auto* group : contrary)
        if (group->contains(said.word(k))) return true;
    return false;
  };
  // How many things the opening of `said`, the record as read, brings in that the line does not
  // speak of, counted no further than `most`: a time or a number counts thrice, as another
  // occasion ("i hate the dentist" is not met with "Going to the dentist tomorrow?").
  static const FormSieve kWhenOrHowMany = [] {
    FormSieve sieve;
    sieve.Add(WordsOfWhen());
    sieve.Add(WordsOfHowMany());
    return sieve;
  }();
  const auto openingBrings = [&](int most) {
    if (aboutTheUser) return 0;
    const size_t end = openingWords();
    int brings = 0;
    for (size_t k = 0; k < end && brings < most; ++k) {
      const std::string_view word = said.word(k);
      if (trivial.HoldsWord(said, k) || lineSpeaksOf(word)) continue;
      const bool when = (kWhenOrHowMany.MayMatch(word) || (word[0] >= '0' && word[0] <= '9')) &&
                        TellsWhenOrHowMany(word);
      brings += when ? kAnotherTime : 1;
    }
    return std::min(brings, most);
  };
  std::string lowered;
  // `closeToFirst`: the record's score lies within kAlikeScores of the run's first. Her own
  // statement comes first only among such records: one that holds a word fewer is no answer
  // for being hers ("have you seen breaking bad" is not answered with a record about bad days).
  const auto standing = [&](int32_t slot, bool closeToFirst) {
    const std::string_view record = g.candidateStatements[static_cast<size_t>(slot)];
    read(slot);
    const bool herOwn = putToHer && closeToFirst && herStatement(slot, record);
    std::fill(holds.begin(), holds.end(), 0);
    std::fill(saysPair.begin(), saysPair.end(), 0);
    std::fill(otherSense.begin(), otherSense.end(), 0);
    for (size_t k = 0; k < said.size(); ++k) {
      const std::string_view word = said.word(k);
      if ((mayMatter[static_cast<unsigned char>(word[0])] &
           LineWordLookup::LengthBit(word.size())) == 0)
        continue;
      // A verb whose particle changes its meaning is another verb: "passed out" is not "passed
      // down", "looked after" not "looking forward".
      const auto anotherParticle = [&](std::string_view own) {
        return said.NextBehindBlank(k) && IsParticle(said.word(k + 1)) && said.word(k + 1) != own;
      };
      // A measure ("about 8 miles") is no name of two capitalised words ("Miles Davis").
      const auto saidAsAName = [&] {
        std::string name(word);
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        name += ' ';
        for (size_t at = record.find(name); at != std::string_view::npos;
             at = record.find(name, at + 1))
          if (at + name.size() < record.size() && record[at + name.size()] >= 'A' &&
              record[at + name.size()] <= 'Z')
            return true;
        return false;
      };
      // A thing the line names ("my son has a cold") is another word where the record says what
      // a thing is like by it ("a cold drink", "so cold").
      const auto saidOfAThing = [&] {
        static const std::set<std::string_view> kOfAThing = {
            "so",      "too",  "very",    "still",   "really", "quite", "feel", "feels",
            "feeling", "felt", "getting", "gets",    "get",    "got",   "is",   "was",
            "are",     "were", "stay",    "staying", "be",     "being", "bit",  "always"};
        const auto namesAThing = [&] {
          const std::string flags = RawWordFlags(said.word(k + 1));
          return !flags.empty() && (flags[0] == 'N' || flags[0] == 'A' || flags[0] == 'p');
        };
        return (said.NextBehindBlank(k) && !trivial.HoldsWord(said, k + 1) && namesAThing()) ||
               (k > 0 && said.NextBehindBlank(k - 1) && kOfAThing.contains(said.word(k - 1)));
      };
      // A deed the line's subject does ("we lost in the end") is another word where the record
      // says it of what befell someone ("Got lost?").
      const auto saidOfWhatBefell = [&] {
        return !lineSaysBefell && k > 0 && said.NextBehindBlank(k - 1) &&
               kBefell.contains(said.word(k - 1));
      };
      const auto hold = [&](uint32_t w) {
        if ((words[w].verb && !words[w].particle.empty() && anotherParticle(words[w].particle)) ||
            (words[w].measure && IsLowerLetter(word[0]) && saidAsAName()) ||
            (words[w].thing && saidOfAThing()) || (words[w].doneBySubject && saidOfWhatBefell())) {
          otherSense[w] = 1;
          return;
        }
        holds[w] = 1;
      };
      if (formsOfWords.MayHold(word)) formsOfWords.ForEach(word, said.hash(k), hold);
      if (word.size() > 2 && word.back() == 's' && word[word.size() - 2] == '\'') {
        const std::string_view whose = word.substr(0, word.size() - 2);
        if (formsOfWords.MayHold(whose)) formsOfWords.ForEach(whose, Hash(whose), hold);
      }
      if (pairOpenings.MayHold(word) && said.NextBehindBlank(k))
        pairOpenings.ForEach(word, said.hash(k), [&](uint32_t p) {
          if (IsWordOrPossessive(said.word(k + 1), pairSeconds[p])) saysPair[p] = 1;
        });
    }
    double held = 0, most = 0;
    for (size_t w = 0; w < words.size(); ++w) {
      const LineWord& word = words[w];
      if (holds[w] ||
          std::any_of(formsSought[w].begin(), formsSought[w].end(),
                      [&](std::string_view form) { return SaysPhrase(said.lowered(), form); })) {
        // A number tells nothing on its own ("six years" is not "a six month old"): it
        // counts where the record says it beside the line's word.
        if (word.number && std::none_of(word.numberPairs.begin(), word.numberPairs.end(),
                                        [&](size_t p) { return saysPair[p] != 0; }))
          continue;
        if (word.frames) continue;
        held += word.rarity;
        if ((!word.carried || !ownMost) && !word.howOrWhen) most = std::max(most, word.rarity);
      }
    }
    held = most + kOtherWordsWorth * (held - most);
    double pairsWorth = 0;
    for (size_t p = 0; p < saysPair.size(); ++p)
      if (saysPair[p]) pairsWorth += phraseTells[p] ? kTellingPairWorth : kPairWorth;
    // The sooner the record comes to a telling word of the line, the more it is about it
    // ("living alone has its perks" before "the old man next door lives alone"); coming to it
    // in its first telling word takes the line up.
    int before = 0;
    for (size_t k = 0; before < kSoonWithin; ++k) {
      if (k == said.size()) {
        before = kSoonWithin;
      } else if (const std::string_view word = said.word(k); !trivial.HoldsWord(said, k)) {
        if (tellsOfTheLine(word)) break;
        ++before;
      }
    }
    const double soon = kSoonWorth * (1.0 - static_cast<double>(before) / kSoonWithin);
    const bool takesUp = before == 0;
    // A line that gives a name or a favourite is not answered by asking it ("my dog is called
    // rufus" is not answered with "What is your dog called?", "my favourite band is coldplay"
    // not with "Who is your favourite band of all time?").
    const bool asksTheName = (givesName || tellsFavourite) &&
                             record.find('?') != std::string_view::npos &&
                             ((givesName && (SaysPhrase(said.lowered(), "called") ||
                                             SaysPhrase(said.lowered(), "named") ||
                                             SaysPhrase(said.lowered(), "name"))) ||
                              (tellsFavourite && (SaysPhrase(said.lowered(), "your favourite") ||
                                                  SaysPhrase(said.lowered(), "your favorite"))));
    // A record that says a word of the line only in another sense is about something else.
    bool inAnotherSense = false;
    for (size_t w = 0; w < words.size(); ++w)
      inAnotherSense = inAnotherSense || (otherSense[w] && !holds[w]);
    const bool presumes = inAnotherSense || openingPresumes() || namesAnotherPerson() ||
                          tellsOfHarmUnsaid() || newUnsaid() || presumesTheUser() ||
                          cheersUnasked() || deathUnsaid() || otherGender() || anotherFavourite() ||
                          doneUnsaid() || tellsTheContrary();
    const double brought = held > 0 ? kBringsWorth * openingBrings(kBringsCounted) : 0;
    return (herOwn ? kHerOwnFirst : 0) + held - brought + pairsWorth +
           (takesUp ? kTakingUpWorth : 0) + soon -
           (asksTheName || asksWhatWasDone() ? kAskingWhatWasTold : 0) -
           (presumes ? kPresuming : 0);
  };
  // Of records alike in all that, the one whose opening sentence keeps to the line: first one
  // that does not deny what the line states ("you love comedies" is not met with "Not into
  // comedies?"), then, for all but a question about the user's own life, which the user's own
  // line answers, one whose opening brings in fewer things the line does not speak of ("you
  // want a puppy" meets "Wanting a puppy is exciting!" before "Taking a puppy out in the rain
  // for toilet training at midnight..."). A record's opening is the last thing to tell records
  // apart; the memory's order, which any new record redraws, no longer decides so many.
  const auto keepsTo = [&](int32_t slot, int& brings) {
    read(slot);
    brings = openingBrings(std::numeric_limits<int>::max());
    if (!statement) return true;
    const size_t end = openingWords();
    bool denies = false;
    for (size_t k = 0; k < end && !denies; ++k) denies = Denies(said.word(k));
    return denies == lineDenies;
  };
  // Whether a record takes up the line in its first telling word, read from its opening.
  std::string openingLowered;
  const auto takesUpTheLine = [&](int32_t slot) {
    std::string_view text;
    if (readFromIndex) {
      text = index.Lowered(g_candidateRecords.bySlot[static_cast<size_t>(slot)]);
    } else {
      const std::string_view record = g.candidateStatements[static_cast<size_t>(slot)];
      LowerAsciiInto(record.substr(0, std::min<size_t>(record.size(), 96)), openingLowered);
      text = openingLowered;
    }
    const std::string_view word = FirstUntrivialWord(text, trivial);
    return !word.empty() && tellsOfTheLine(word);
  };
  std::vector<int32_t> takingUp, others;
  const auto TakingUpFirstAtTheCut = [&](size_t begin, size_t end) {
    const double cut = g.candidateScores[begin + kTieGroupRanks - 1];
    size_t from = begin + kTieGroupRanks - 1, to = from + 1;
    while (from > begin && g.candidateScores[from - 1] == cut) --from;
    while (to < end && g.candidateScores[to] == cut) ++to;
    // Enough records that take up the line to fill the ranks kept are enough.
    const size_t wanted = begin + kTieGroupRanks - from;
    takingUp.clear();
    others.clear();
    size_t r = from;
    for (; r < to && takingUp.size() < wanted; ++r)
      (takesUpTheLine(g.candidateOrder[r]) ? takingUp : others).push_back(g.candidateOrder[r]);
    if (takingUp.empty()) return;
    size_t at = from;
    for (const int32_t slot : takingUp) g.candidateOrder[at++] = slot;
    for (const int32_t slot : others) g.candidateOrder[at++] = slot;
  };
  struct Ranked {
    double key;
    int32_t slot;
    double score;
    bool keepsTo = true;
    int brings = 0;
  };
  std::vector<Ranked> run;
  constexpr size_t kReadAhead = 4;
  for (size_t begin = 0, end = 0; begin < std::min(n, kTieGroupsWithin); begin = end) {
    end = begin + 1;
    const double first = g.candidateScores[begin];
    const double lowest =
        std::max(first - kOneWordFewer, std::min(first - kAlikeScores, kOneWholeWord));
    while (end < n && g.candidateScores[end] >= lowest) ++end;
    // A run longer than its ranks ordered is cut among the records that score as the last
    // rank kept: of those, the records that take up the line in their first telling word go
    // first ("I like rain more than any other weather" for "do you like rain", which stood
    // beyond the cut among hundreds that hold "rain" somewhere), the others after them in
    // the order they came.
    if (end - begin > kTieGroupRanks) TakingUpFirstAtTheCut(begin, end);
    const size_t last = std::min(end, begin + kTieGroupRanks);
    if (last - begin < 2) continue;
    run.clear();
    for (size_t r = begin; r < last; ++r) {
      // The records lie apart in memory: the one read a few ranks on is asked for now, and
      // where the one after those lies, which the index tells, before that.
      if (readFromIndex && r + 2 * kReadAhead < last) {
        const size_t slot = static_cast<size_t>(g.candidateOrder[r + 2 * kReadAhead]);
        const uint32_t record = g_candidateRecords.bySlot[slot];
        __builtin_prefetch(&index.facts(record));
        if (record + 1 < index.size()) __builtin_prefetch(&index.facts(record + 1));
      }
      if (r + kReadAhead < last) {
        const auto slot = static_cast<size_t>(g.candidateOrder[r + kReadAhead]);
        const std::string_view ahead = readFromIndex
                                           ? index.Lowered(g_candidateRecords.bySlot[slot])
                                           : g.candidateStatements[slot];
        __builtin_prefetch(ahead.data());
        if (ahead.size() > 64) __builtin_prefetch(ahead.data() + 64);
      }
      run.push_back({standing(g.candidateOrder[r], g.candidateScores[r] >= first - kAlikeScores),
                     g.candidateOrder[r], g.candidateScores[r]});
    }
    std::stable_sort(run.begin(), run.end(),
                     [](const Ranked& a, const Ranked& b) { return a.key > b.key; });
    // Only the records alike with the run's first are read for their opening, where they hold
    // something of the line: of records that hold nothing, every word is one the line does not
    // speak of, and the records below the first of a run seldom reach the user.
    size_t alike = 1;
    while (alike < run.size() && run[alike].key == run[0].key) ++alike;
    if (alike > 1 && run[0].key > 0) {
      for (size_t j = 0; j < alike; ++j) run[j].keepsTo = keepsTo(run[j].slot, run[j].brings);
      std::stable_sort(run.begin(), run.begin() + static_cast<ptrdiff_t>(alike),
                       [](const Ranked& a, const Ranked& b) {
                         if (a.keepsTo != b.keepsTo) return a.keepsTo;
                         if (a.score != b.score) return a.score > b.score;
                         return a.brings < b.brings;
                       });
    }
    for (size_t k = 0; k < run.size(); ++k) {
      g.candidateOrder[begin + k] = run[k].slot;
      g.candidateScores[begin + k] = run[k].score;
    }
  }
  // The first line the user told of the things asked about comes first, whatever it scores
  // and however many records say the things too ("what is my dogs name?").
  for (size_t r = 0; !asked.empty() && r < n; ++r) {
    const int32_t slot = g.candidateOrder[r];
    const std::string_view record = g.candidateStatements[static_cast<size_t>(slot)];
    if (!g.learnedThisSession.contains(record)) continue;
    LowerAsciiInto(record, lowered);
    if (std::none_of(asked.begin(), asked.end(),
                     [&](const std::string& form) { return SaysPhrase(lowered, form); }))
      continue;
    const double score = g.candidateScores[r];
    for (size_t k = r; k > 0; --k) {
      g.candidateOrder[k] = g.candidateOrder[k - 1];
      g.candidateScores[k] = g.candidateScores[k - 1];
    }
    g.candidateOrder[0] = slot;
    g.candidateScores[0] = score;
    break;
  }
}

// What the line the user told a job in scores for a question of the user's work: above any
// record's score.
constexpr double kToldJob = 1e5;

// A question of the user's work, as the search reads it: "what do you do for work?", "what do
// you do for a living?", "what is your job?", "where do you work?".
bool AsksTheUsersJob(std::string_view lowered) {
  return SaysPhrase(lowered, "do you do for work") ||
         SaysPhrase(lowered, "do you do for a living") || SaysPhrase(lowered, "your job") ||
         SaysPhrase(lowered, "where do you work") || SaysPhrase(lowered, "what do you work as");
}

// A line that tells the user's job, as the memory keeps it: "you're a nurse on a children's
// ward", "you are an electrician", "you work as a postman", "you work in a warehouse". (A thing,
// by the dictionary, after "a": "you're a bit tired" tells none.)
bool TellsAJob(std::string_view lowered) {
  const std::vector<std::string_view> words = WordsOf(lowered);
  static const std::set<std::string_view> kWhere = {"as", "in", "at", "for"};
  size_t at = 0;
  if (words.size() >= 3 && (words[0] == "you're" || words[0] == "youre")) {
    at = 1;
  } else if (words.size() >= 4 && words[0] == "you" && words[1] == "are") {
    at = 2;
  } else {
    return words.size() >= 4 && words[0] == "you" && words[1] == "work" &&
           kWhere.contains(words[2]);
  }
  if (words[at] != "a" && words[at] != "an") return false;
  const std::string_view job = words[at + 1];
  if (CurrentTrivialWords().Holds(job)) return false;
  const std::string flags = RawWordFlags(job);
  return !flags.empty() && flags[0] == 'N';
}

// How telling the line's own words must be to name its topic, and how telling its best word
// may be at most for a line that points back to take the topic of the lines before: "is it
// hard to learn" (learn) does, "its been raining all week" (raining) does not. Both are
// shares of what a word no record holds would tell, so that they mean the same in a memory of
// any size: in one of 20,000 records a word held by 200 records names a topic, and a line
// whose best word is held by a dozen or more takes one.
constexpr double kOwnTopic = 0.42;
constexpr double kOwnDoing = 0.35;
constexpr double kCarryBelow = 0.75;

// The words that point back to somebody or something of the lines before, or to whose it is
// ("have you heard their new album"). "it" points back where it does not open the line ("i
// might sell it"; "it's raining" points nowhere), "that" where it opens or ends the line ("that
// sounds fun", "i hate that"; elsewhere it mostly joins).
bool PointsBack(std::string_view word, bool first, bool last) {
  static const std::set<std::string_view> kPointers = {
      "he",  "hes",  "he's",   "she",     "shes", "she's", "him",   "his",
      "her", "they", "theyre", "they're", "them", "their", "thats", "that's"};
  if (kPointers.contains(word)) return true;
  if (word == "it") return true;
  if (word == "its" || word == "it's") return first;
  return word == "that" && (first || last);
}

bool CanNameATopic(std::string_view word);
bool UsedAsAThing(const std::vector<std::string_view>& line, size_t k,
                  const TrivialWordSet& trivial);

// The word before a "one" that stands for a thing of the lines before: "a huge one", "the
// other one", "a new one", "i had one" (not "one of them", "one day").
bool StandsForAThing(std::string_view before, std::string_view after) {
  static const std::set<std::string_view> kDeterminers = {"a",    "the",   "this",
                                                          "that", "other", "which"};
  if (kDeterminers.contains(before)) return true;
  // What is had or wanted: "i had one last night", "she wants to give me one".
  static const std::set<std::string_view> kHaving = {
      "had", "have", "has",  "got",  "get",   "want",  "wants", "wanted", "bought",
      "buy", "made", "make", "need", "needs", "found", "me",    "us",     "ordered"};
  if (kHaving.contains(before))
    // Not "i have one brother".
    return after.empty() || TellsWhen(after) || !CanNameATopic(after);
  const std::string flags = RawWordFlags(before);
  return !flags.empty() && flags[0] == 'A';
}

// Words of the weather, the time and the day, which an opening "it" stands for ("its raining
// again", "it's getting dark so early", "it's monday again"): such a line points nowhere.
bool SaysWeatherOrTime(const std::vector<std::string_view>& line) {
  static const std::set<std::string_view> kWeather = {
      "rain",   "raining", "rained",   "rainy",     "snow",   "snowing", "snowed",
      "snowy",  "sunny",   "sun",      "cold",      "hot",    "warm",    "freezing",
      "windy",  "foggy",   "misty",    "cloudy",    "humid",  "dark",    "light",
      "late",   "early",   "birthday", "christmas", "summer", "winter",  "spring",
      "autumn", "outside", "weather",  "o'clock",   "pm",     "am"};
  return std::any_of(line.begin(), line.end(), [](std::string_view word) {
    return kWeather.contains(word) || TellsWhen(word);
  });
}

// The word after an opening "it" of the weather or the time: "it is", "it keeps raining", "it
// rained all day". After any other ("it takes over an hour each way", "it broke yesterday") the
// "it" is a thing of the lines before.
bool SaysWhatItIs(std::string_view next) {
  static const std::set<std::string_view> kWeatherVerbs = {
      "is",    "was",    "s",     "will",  "would",   "be",     "been",  "keeps",   "kept",
      "has",   "had",    "gets",  "got",   "getting", "feels",  "felt",  "looks",   "looked",
      "seems", "might",  "may",   "could", "should",  "rained", "rains", "raining", "snowed",
      "snows", "poured", "pours", "never", "always",  "just",   "still", "really",  "so"};
  return kWeatherVerbs.contains(next);
}

// A word that can name a topic: a noun, or a word the dictionary does not know (a name) and
// that does not end as adverbs do.
bool CanNameATopic(std::string_view word) {
  const std::string flags = RawWordFlags(word);
  // A word the dictionary lacks that is a known word with an ending of what a thing is like
  // ("sporty", "beachy", "clueless") is no name.
  const auto saysWhatItIsLike = [&] {
    for (const std::string_view ending : {"y", "ish", "ful", "less"})
      if (word.size() > ending.size() + 3 && word.ends_with(ending) &&
          !RawWordFlags(word.substr(0, word.size() - ending.size())).empty())
        return true;
    return false;
  };
  return (flags.empty() && !IsAdverb(word) && !saysWhatItIsLike()) ||
         (!flags.empty() && (flags[0] == 'N' || flags[0] == 'p'));
}

// Word `k` of the line is a thing, whatever its most usual use, where "my", "the" or "a" comes
// before it and it ends what they name: "i hate my commute" names the commute, "the forecast
// looks bad" the forecast.
bool UsedAsAThing(const std::vector<std::string_view>& line, size_t k,
                  const TrivialWordSet& trivial) {
  static const std::set<std::string_view> kWhose = {"my",    "your", "his", "her", "our",
                                                    "their", "the",  "a",   "an"};
  return k > 0 && kWhose.contains(line[k - 1]) &&
         (k + 1 == line.size() || trivial.Holds(line[k + 1]));
}

}  // namespace

void StripNegation(std::string& text) {
  const struct {
    std::string_view word;
    size_t cut;
  } negations[] = {{"is not", 7}, {"isn't", 6}, {"isnt", 5}};
  for (const auto& negation : negations) {
    const size_t at = text.find(negation.word);
    if (at == std::string::npos) continue;
    // A tag that asks agreement ("so cold today, isn't it?") denies nothing: the tag goes, the
    // line stays.
    static const std::set<std::string_view> kTagged = {"it",  "he", "she",   "they",
                                                       "you", "we", "there", "that"};
    std::string_view rest = std::string_view(text).substr(at + negation.word.size());
    while (!rest.empty() && !std::isalpha(static_cast<unsigned char>(rest.front())))
      rest.remove_prefix(1);
    while (!rest.empty() && !std::isalpha(static_cast<unsigned char>(rest.back())))
      rest.remove_suffix(1);
    if (kTagged.contains(rest)) {
      text.erase(at);
      continue;
    }
    const std::string head = text.substr(0, at + negation.cut);
    text = ReplaceNoCase(text, head, "");
  }
  // The user refuses in so many words: "nothing to talk about" refuses nothing.
  const bool refuses =
      ContainsWords(text, "not") || ContainsWords(text, "don't") || ContainsWords(text, "dont");
  if (refuses && text.find("talk") != std::string::npos) text = g.prevInput;
  text = ReplaceNoCase(text, "you know.", "");
}

// The topic is that of the last line that named one: the most telling one or two of its nouns
// the memory holds.
std::vector<std::string> TopicPointedTo(const std::string& input) {
  const TrivialWordSet& trivial = CurrentTrivialWords();
  std::string lowered;
  LowerAsciiInto(input, lowered);
  const std::vector<std::string_view> line = WordsOf(lowered);
  // The words' forms are those of this line's match-word table.
  if (g.fractalRelType == 0) GetMatchWordsMod(input);
  const double unheld = std::log(static_cast<double>(std::max<size_t>(g.memoryIndex.size(), 1)));
  bool pointsBack = false;
  bool pointsToSomeone = false;
  bool pointsToAThing = false;
  bool doneToAThing = false;
  bool opensWithIt = false;
  bool namesUnheld = false;
  double best = 0;  // the most telling of its words that a record holds
  std::vector<std::pair<double, std::string>> nouns;
  // A line that asks for more and names nothing of its own ("any tips?", "ideas?") asks about
  // what was just said.
  static const std::set<std::string_view> kAsksForMore = {
      "tips", "tip", "advice", "ideas", "idea", "suggestions", "suggestion", "thoughts"};
  bool asksForMore = false;
  // "it drives me crazy", "it nearly killed me": how the thing of the lines before feels, however
  // telling the saying's words.
  const auto howItFeels = WordsOfHowItFeels(line);
  // The line opens after the words that only join it to the one before: "and now it's out of
  // ink" opens on "it's".
  static const std::set<std::string_view> kJoining = {"and",  "but",   "so",     "now",  "then",
                                                      "well", "oh",    "also",   "plus", "anyway",
                                                      "cos",  "cause", "because"};
  size_t opening = 0;
  while (opening + 1 < line.size() && kJoining.contains(line[opening])) ++opening;
  for (size_t k = 0; k < line.size(); ++k) {
    const std::string_view word = line[k];
    if (howItFeels.contains(word) || FramesTheClause(line, k)) continue;
    if (PointsBack(word, k == opening, k + 1 == line.size()) ||
        (word == "one" && k > 0 &&
         StandsForAThing(line[k - 1], k + 1 < line.size() ? line[k + 1] : std::string_view()))) {
      pointsToSomeone = pointsToSomeone || StandsForSomeone(word);
      pointsToAThing =
          pointsToAThing || word.starts_with("it") || word.starts_with("that") || word == "one";
      // "i dropped it on the pavement": a thing done to it is done to the thing before, however
      // telling the line's own words.
      doneToAThing = doneToAThing ||
                     (k > 0 && (word == "it" || word == "them") && !trivial.Holds(line[k - 1]));
      // "they came out a bit flat", said of pancakes, tells what the pancakes were like.
      opensWithIt =
          opensWithIt || (k == opening && (word.starts_with("it") || word.starts_with("they")));
      const bool opensAsWeatherOrTime =
          k == opening && word.starts_with("it") && SaysWeatherOrTime(line) &&
          (word != "it" || k + 1 == line.size() || SaysWhatItIs(line[k + 1]));
      pointsBack = pointsBack || !opensAsWeatherOrTime;
      continue;
    }
    if (kAsksForMore.contains(word)) {
      asksForMore = true;
      continue;
    }
    // The word that gives a name ("her name was honey") is no more a topic than the name:
    // the topic stays whoever the name is of.
    const bool givesAName =
        k + 2 < line.size() && word.starts_with("name") && IsName(line, k + 2, trivial);
    if (trivial.Holds(word) || givesAName || IsName(line, k, trivial) ||
        std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const double rarity = TellingWord(word).rarity;
    // A word no record holds finds nothing. A noun of them names a topic of the line's own
    // that her memory lacks ("i cooked biryani, it took ages"), not one of the lines before:
    // the lines after it that point back are about it, not about the topic before.
    if (rarity >= unheld) {
      namesUnheld = namesUnheld || CanNameATopic(word);
      continue;
    }
    best = std::max(best, rarity);
    // A doing another verb leads names a topic as a thing does, though doings are more common
    // words: "i'm thinking of taking up running" is about running.
    const bool ledByAVerb = (k > 0 && LeadsAnotherVerb(line, k - 1)) ||
                            (k > 1 && line[k - 1] == "up" && LeadsAnotherVerb(line, k - 2));
    // A day, a month or a number is when or how many, no topic: "we have a gig next friday",
    // then "i'm nervous about it", is about the gig, not about Fridays.
    if (((rarity >= kOwnTopic * unheld &&
          (CanNameATopic(word) || UsedAsAThing(line, k, trivial))) ||
         (rarity >= kOwnDoing * unheld && ledByAVerb)) &&
        !TellsWhenOrHowMany(word) && !LeadsAnotherVerb(line, k))
      nouns.emplace_back(rarity, std::string(word));
  }
  // A thing her memory lacks tells the most a word can.
  const double lineBest = namesUnheld ? unheld : best;
  // So does a question of trivial words alone that asks what to do ("should i say
  // something?", "what should i do?").
  const bool asksWhatToDo = input.find('?') != std::string::npos &&
                            std::any_of(line.begin(), line.end(), [](std::string_view word) {
                              return word == "should" || word == "shall";
                            });
  pointsBack = pointsBack || ((asksForMore || asksWhatToDo) && lineBest < kOwnTopic * unheld);
  std::vector<std::string> carried;
  // "she" or "him" stands for the person of the topic, if it names one: after "i got a lift
  // from my neighbour", "she's really nice" is about the neighbour, not the lift; and after
  // "my dog buster", "hes a spaniel" is about the dog, though her memory lacks spaniels.
  // (Not a person "he" or "she" cannot stand for: after "my daughter brings the kids", "he
  // loves football" is about the kids.)
  const Pronouns pronouns(line);
  const auto standsFor = [&pronouns](const std::string& w) {
    return IsSomeone(w) && !pronouns.CannotBe(w);
  };
  // (Where the line points to a thing as well, "he's really down about it" after "my brother
  // lost his job", it is about the whole topic.)
  const bool someoneNamed = pointsToSomeone && !pointsToAThing &&
                            std::any_of(g.topicWords.begin(), g.topicWords.end(), standsFor);
  const double telling = someoneNamed ? best : lineBest;
  // A line that opens on the thing before tells what it is like, however telling its own words:
  // "and now it's out of ink", said of a printer.
  if (pointsBack &&
      (telling < kCarryBelow * unheld || doneToAThing || opensWithIt || !howItFeels.empty())) {
    for (const std::string& word : g.topicWords) {
      if (someoneNamed && !standsFor(word)) continue;
      if (std::find(line.begin(), line.end(), word) == line.end()) carried.push_back(word);
    }
  }
  const std::vector<std::string> before = someoneNamed ? g.topicWords : std::vector<std::string>{};
  // A thing done to the thing before keeps the topic: after "i dropped it on the pavement", said
  // of a phone, "should i get it fixed" is about the phone, not the pavement. So does a line that
  // opens on it: after "they came out a bit flat", "my daughter loved them" is of the pancakes.
  const bool keepsTheThing = (doneToAThing || opensWithIt) && !carried.empty();
  if (namesUnheld && !keepsTheThing) g.topicWords.clear();
  if (!nouns.empty() && !keepsTheThing) {
    std::sort(nouns.begin(), nouns.end(), std::greater<>());
    g.topicWords.clear();
    for (size_t k = 0; k < std::min<size_t>(nouns.size(), 2); ++k)
      g.topicWords.push_back(nouns[k].second);
    // The person "she" or "him" stood for stays in the topic beside the line's own: after "my
    // daughter is at university", "she studies biology", "i miss her a lot" is about the
    // daughter still.
    if (someoneNamed)
      for (const std::string& word : before)
        if (standsFor(word) &&
            std::find(g.topicWords.begin(), g.topicWords.end(), word) == g.topicWords.end())
          g.topicWords.push_back(word);
  }
  return carried;
}

namespace {

// What the name that word `k` of a line gives names, or nothing where the line does not say:
// the word before "called" or "named" ("a cat called biscuit", "my cats are called mango"),
// whose name it is ("my dog's name is rex"), or the person named ("my brother tom"). A name
// given to "one", "she" or "it" names the person or pet of the line before ("i have two
// cats", then "one is called mango"), else the thing of the topic.
std::string WhatIsNamed(const std::vector<std::string_view>& line, size_t k,
                        const TrivialWordSet& trivial) {
  static const std::set<std::string_view> kBeing = {"is", "are", "was", "were", "been", "be", "'s"};
  const auto orTopic = [&](std::string_view word) -> std::string {
    if (!word.empty() && !trivial.Holds(word) && word != "one" && CanNameATopic(word))
      return std::string(word);
    std::string before;
    LowerAsciiInto(g.prevInput, before);
    for (const std::string_view said : WordsOf(before))
      if (IsSomeone(said)) return std::string(said);
    return g.topicWords.empty() ? std::string() : g.topicWords.front();
  };
  const std::string_view before = line[k - 1];
  if (before == "called" || before == "named") {
    size_t j = k - 1;
    while (j > 0 && kBeing.contains(line[j - 1])) --j;
    return orTopic(j > 0 ? line[j - 1] : std::string_view());
  }
  if (k > 1 && line[k - 2].starts_with("name")) {
    std::string_view whose = k > 2 ? line[k - 3] : std::string_view();
    if (whose.ends_with("'s")) whose.remove_suffix(2);
    return orTopic(whose);
  }
  return std::string(before);
}

}  // namespace

std::string WithNamesGiven(const std::string& input) {
  const TrivialWordSet& trivial = CurrentTrivialWords();
  std::string lowered;
  LowerAsciiInto(input, lowered);
  const std::vector<std::string_view> line = WordsOf(lowered);
  std::vector<char> naming(line.size());
  const auto learn = [&](size_t k, const std::string& what) {
    naming[k] = 1;
    if (what.empty() || what == line[k]) return;
    auto known = std::find_if(g.namesGiven.begin(), g.namesGiven.end(),
                              [&](const auto& given) { return given.first == line[k]; });
    if (known == g.namesGiven.end()) known = g.namesGiven.emplace(g.namesGiven.end());
    *known = {std::string(line[k]), what};
  };
  for (size_t k = 1; k < line.size(); ++k) {
    if (!IsName(line, k, trivial)) continue;
    const std::string what = WhatIsNamed(line, k, trivial);
    learn(k, what);
    // "called mango and kiwi"
    if (k + 2 < line.size() && line[k + 1] == "and" && !trivial.Holds(line[k + 2]))
      learn(k + 2, what);
  }
  std::string named;
  size_t from = 0;
  for (size_t k = 0; k < line.size(); ++k) {
    const auto given = std::find_if(g.namesGiven.begin(), g.namesGiven.end(),
                                    [&](const auto& name) { return name.first == line[k]; });
    if (naming[k] || given == g.namesGiven.end()) continue;
    const size_t at = static_cast<size_t>(line[k].data() - lowered.data());
    named.append(input, from, at - from);
    named += given->second;
    from = at + line[k].size();
  }
  return from == 0 ? input : named + input.substr(from);
}

int ScoreStatements(std::string input, const ScoringValues& values,
                    const std::vector<std::string>& topic) {
  std::erase(input, '.');
  g.recNumber = 0;
  g.perspectiveInput = input;
  const InputFlags in{MessageHasMe(input),
                      MessageHasYou(input),
                      YouBeforeMe(input),
                      MeBeforeYou(input),
                      input.find('?') != std::string::npos,
                      ContainsWords(LowerCopy(input), "do you ")};
  StripNegation(input);
  // Read before the topic's words join the line: they are none of its own.
  const bool asksHow = in.isQuestion && AsksHowToDo(LowerCopy(input));
  const bool carried = !topic.empty();
  for (const std::string& word : topic) input += " " + word;
  WordList words(kInputWordCapacity);
  SplitWords(input, words);
  if (!words[0].empty() && words[0] != "I" && words[0] != "You") words[0] = LowerCopy(words[0]);
  if (input.empty()) return 0;

  const bool weightsOn = !g.dt3Text.empty() && g.wordWeightsOn == 1;
  const int16_t relevanceType = g.fractalRelType;
  const PairRows weightRows = weightsOn ? LookupWordWeights(input) : PairRows();
  if (relevanceType == 0) GetMatchWordsMod(input);
  const PairRows webRows = relevanceType == 1 ? LookupWordWebPairs(input) : PairRows();
  // The word-web weight divides by the memory length in units of 25000 characters; a memory
  // shorter than that gives no word-web term rather than a division by zero.
  const int64_t webUnits = static_cast<int64_t>(g.memoryText.size() / 25000);
  const int64_t webFactor = webUnits == 0 ? 0 : g.ww3Multiplier / webUnits;

  std::vector<std::string> inputWords;
  for (const std::string& word : words) {
    if (word.empty()) break;
    inputWords.push_back(word);
  }
  // A line whose words are all trivial ones has no row of the match-word table: the runs of
  // three words it says stand for it ("i have so much to do" meets "So much to do? That feels
  // heavy"), or the two words of a line of two.
  std::string loweredLine;
  LowerAsciiInto(input, loweredLine);
  const std::vector<std::string_view> lineWords = WordsOf(loweredLine);
  std::vector<std::string> phrases;
  if (relevanceType == 0 && g.matchWordTable[0].empty() && !carried && !in.isQuestion) {
    const size_t run = std::min<size_t>(lineWords.size(), 3);
    for (size_t k = 0; run >= 2 && k + run <= lineWords.size(); ++k) {
      std::string phrase(lineWords[k]);
      for (size_t j = 1; j < run; ++j) phrase += " " + std::string(lineWords[k + j]);
      phrases.push_back(std::move(phrase));
    }
  }
  // A saying of how a thing feels weighs as a word of when, in the search and in the order of
  // alike candidates; so does a verb that only frames the clause after it.
  std::set<std::string, std::less<>> howItFeels = WordsOfHowItFeels(lineWords);
  for (size_t k = 0; k < lineWords.size(); ++k)
    if (FramesTheClause(lineWords, k)) howItFeels.emplace(lineWords[k]);
  SearchWords search(inputWords, weightRows, relevanceType == 1 ? webRows : PairRows(),
                     relevanceType == 1 ? webFactor : 0, phrases);
  // The loaders keep the index up to date; a list changed past them is described here.
  if (g.memoryIndex.size() != g.memoryList.size()) IndexMemoryListFrom(0);
  const MemoryRecordIndex& index = g.memoryIndex;
  const MemoryLines& records = g.memoryList;
  const long recordCount = static_cast<long>(records.size());
  search.SetCarriedRows(topic, howItFeels);
  search.FindInRecords(index);
  g_candidateRecords.changes = index.changes();

  g.memoryPosition = static_cast<double>(g.memoryText.size());
  WorkingSubject workSubject(g.ruleWorkSubject);
  bool relaxed = false;
  long i = 0;
  uint32_t pass = 0;
  bool full = false;

  Exclusions exclusions(in);
  // What the user said in this session is there to answer questions about the user's life:
  // a statement answered with it hands the user's own line back.
  // A question of what the user should do ("what dog should i get?") or of how a thing is done
  // asks for advice, not for what the user told: it is answered as a statement is.
  const std::string loweredInput = LowerCopy(input);
  const bool asksAdvice = in.isQuestion && (ContainsWords(loweredInput, "should") ||
                                            ContainsWords(loweredInput, "shall") || asksHow);
  // A line that only reacts ("that sounds sad", "why?") is searched with her own last reply
  // (`skipLearning` says the input is no line of the user's): a question of hers, not of the
  // user's, and the user's line that fits it would be handed back.
  // A question put to her ("do you like raisins?", which reaches the search as "do I like
  // raisins?") is hers to answer: the user's line "oatmeal raisin it is" is no answer to it.
  const bool learnedLines =
      !g.learnedThisSession.empty() &&
      (!in.isQuestion || asksAdvice || g.skipLearning == 1 || (in.hasMe && !in.hasYou));
  const auto saidByUser = [&](size_t record) {
    if (!index.facts(record).learnedThisSession) return false;
    if (learnedLines) return true;
    // A line that took the topic of the lines before is not answered with those lines.
    return carried && std::find(g.recentUserLines.begin(), g.recentUserLines.end(),
                                records[record]) != g.recentUserLines.end();
  };
  // A record that holds none of the search's words scores 0, which no candidate below the
  // minimum is worth: unless the index names it, all it does is set the working subject, and
  // only the last of a run of such records that is not left out sets what the next record
  // sees. The scan visits the others and carries the subject over each run.
  const bool skipRuns = search.VisitsSuffice() && values.minimumRelevance > 0;
  const std::vector<uint32_t>& visits = search.Visits();
  size_t nextVisit = 0;
  const auto crossRun = [&](long begin, long end) {
    if (!relaxed && g.ideasOnly == 1) return;  // such a record holds no idea: left out
    for (long r = end; r-- > begin;) {
      const RecordFacts& facts = index.facts(static_cast<size_t>(r));
      if (facts.rule != RecordFacts::Rule::kSetsSubject || exclusions.Excluded(facts, relaxed) ||
          saidByUser(static_cast<size_t>(r)))
        continue;
      workSubject.SetFromIndex(index.RuleSubject(static_cast<size_t>(r), records[r]));
      return;
    }
  };
  TimedPump pump;
  while (true) {
    while (true) {
      if (g.forceReturn.load() == 1 || (relaxed && g.recNumber >= 2)) break;
      if (skipRuns && i <= recordCount - 2 && !full) {
        while (nextVisit < visits.size() && visits[nextVisit] < i) ++nextVisit;
        // The records to visit lie far apart in a large memory, and the facts of each (and of
        // the record before, which ends the run) are fetched from memory well before they are
        // read: the scan does not wait for them record after record.
        if (nextVisit + kFetchAhead < visits.size()) {
          const size_t ahead = visits[nextVisit + kFetchAhead];
          __builtin_prefetch(&index.facts(ahead - 1));
          __builtin_prefetch(&index.facts(ahead));
        }
        const long next = nextVisit < visits.size()
                              ? std::min<long>(visits[nextVisit], recordCount - 1)
                              : recordCount - 1;
        if (next > i) {
          crossRun(i, next);
          i = next;
        }
      }
      if (i > recordCount - 2 || full) {
        PumpMessages();
        break;
      }
      if (pump.Step()) exclusions.Forget();
      const size_t record = static_cast<size_t>(i++);
      const std::string_view d = records[record];
      if (d.empty()) break;
      const RecordFacts& facts = index.facts(record);
      if (exclusions.Excluded(facts, relaxed)) continue;
      if (saidByUser(record)) continue;
      search.Scan(index, record, ++pass);
      const double high = search.HighRelevance() ? 100 : 0;
      if (!relaxed && search.ExcludedByIdeas(d)) continue;

      double pattern = 0, related = 0, same = 0, weights = 0, web = 0;
      search.MatchTerms(index.Lowered(record), values.relatedWordValue, pattern, related);
      bool subjectFound = facts.subjectFound;
      bool ruleTextFound = facts.ruleTextFound;
      if (facts.rule == RecordFacts::Rule::kSetsSubject) {
        workSubject.SetFromIndex(index.RuleSubject(record, d));
      } else if (facts.rule == RecordFacts::Rule::kDependsOnSubject) {
        // Asked over a state of its own: the engine's rule answer stays as the turn left it.
        RuleAnswer rule{{}, {}, std::string(workSubject.get())};
        AnswerRuleQuestion(d, rule);
        subjectFound = !rule.subject.empty();
        ruleTextFound = !rule.text.empty();
        workSubject.Set(rule.workSubject);
      }
      if (subjectFound && !ruleTextFound) {
        pattern += 1000;
      } else if (subjectFound) {
        if (weightsOn) weights = static_cast<double>(g.ww3MultiplierB * search.WeightSum());
        if (relevanceType == 1) web = static_cast<double>(search.WebSum());
        same = search.SameTerm(values.sameWordValue);
      }

      double total = pattern;
      if (relevanceType == 0) total = pattern + related + same + weights + high;
      if (relevanceType == 1) total = pattern + related + same + web + high;
      if (total < 0) continue;
      // A line the user said in this session answers a question only with a word of it: one
      // that holds none is no answer, however the question scores, and would be the user's
      // own line handed back.
      if (facts.learnedThisSession && pattern + related + same <= 0) continue;
      if (total > kImmediateAccept) {
        const int n = g.recNumber;
        g.candidateStatements.SetRecord(static_cast<size_t>(n), d);
        g.candidateScores[0] = total;
        g.candidateOrder[0] = n;
        g.recNumber = static_cast<int16_t>(n + 1);
        g.ruleWorkSubject = workSubject.get();
        return g.recNumber;
      }
      if (total < values.minimumRelevance) continue;
      AddCandidate(record, d, total);
      // The candidate count is a 16-bit number: a full count ends the collection.
      full = g.recNumber >= kCandidateCountLimit;
    }
    if (g.recNumber < 2 && g.memoryText.size() > 500 && g.forceReturn.load() == 0) {
      const bool scanned = i > recordCount - 2 || full;
      // A relaxed pass that has scanned everything waits for the host's ForceReturn, unless the
      // host asked not to be waited for: then two records are offered at once (below).
      if (relaxed && scanned && g.hostWaitsForSearch.load() == 0) break;
      relaxed = true;
      // Nothing left to scan: wait for the host's ForceReturn without spinning a core. A host
      // that will not wait is not kept waiting before the relaxed pass either.
      if (scanned && g.hostWaitsForSearch.load() != 0) WaitBriefly();
      continue;
    }
    break;
  }
  g.ruleWorkSubject = workSubject.get();
  // "what do i do for work?" holds none of the words of "i'm a nurse": the line of this session
  // that told the job, the latest, answers it first.
  if (in.isQuestion && in.hasYou && !in.hasMe && AsksTheUsersJob(loweredInput)) {
    for (size_t r = index.size(); r-- > 0;) {
      if (!index.facts(r).learnedThisSession || !TellsAJob(index.Lowered(r))) continue;
      AddCandidate(r, records[r], kToldJob);
      break;
    }
  }
  const int found = g.recNumber;

  if (g.recNumber < 2) {
    g.memoryPosition = static_cast<double>(g.memoryText.size());
    // The memory's last records are the lines the user has just said: a host that did not wait
    // gets two records from a random place of her memory instead of its own lines back.
    const size_t length = g.memoryText.size();
    const bool randomPlace = g.hostWaitsForSearch.load() == 0 && length > 500;
    const auto drawPlace = [&] {
      const auto place =
          static_cast<size_t>(RandomInt()) * 32768u + static_cast<size_t>(RandomInt());
      g.memoryPosition = static_cast<double>(place % length);
    };
    if (randomPlace) drawPlace();
    // A record from a random place may be a line the user said in this session, which a
    // statement is not answered with: another place is drawn, a few times at most.
    const auto offered = [&] {
      std::string record = GetMemoryRecordAt();
      for (int draw = 0; draw < kRedrawsForLearned && randomPlace && learnedLines &&
                         g.learnedThisSession.contains(record);
           ++draw) {
        drawPlace();
        record = GetMemoryRecordAt();
      }
      return record;
    };
    // The one record the search found stays the first: only the second rank is offered, below
    // it ("midges are fierce by a loch" is not given up for a record of nowhere).
    if (g.recNumber == 0) {
      g.candidateStatements.SetText(0, offered());
      g.candidateScores[0] = 100;
      g.candidateOrder[0] = 0;
    }
    g.candidateStatements.SetText(1, offered());
    g.candidateScores[1] = g.recNumber == 0 ? 99 : std::min(99.0, g.candidateScores[0] - 1);
    g.candidateOrder[1] = 1;
  }
  // A question about the user's own life ("where does my sister live?", which reaches the
  // search as "where does your sister live?") is best answered by what the user told, which
  // the memory learned after its own records: of equal scores the later record comes first.
  // Otherwise the earlier does, so that a line is not answered with what the user said before.
  const bool aboutTheUser = in.isQuestion && in.hasYou && !in.hasMe && !asksAdvice;
  RankCandidates(aboutTheUser);
  // "how do you keep slugs away" asks for a way, not for her own life.
  BreakTiesByWordOrder(input, in.hasMe && !in.hasYou && !asksHow, aboutTheUser, !in.isQuestion,
                       topic, howItFeels);
  return found;
}

}  // namespace xaro
