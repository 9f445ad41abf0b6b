// What the statement scorer needs to know of each memory record that does not change from one
// search to the next: the record in lower case between blanks, its perspective and mood flags,
// what the rule answer makes of it and whether it is a line the user said in this session; and
// one vocabulary of the distinct blank-free pieces of the whole memory, with the records each
// piece stands in. The loaders of the memory list keep it up to date (see SetMemoryList), record
// by record as records are added, so a search finds it ready and scoring from it gives what
// scoring the live records gives.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "memory_lines.h"

namespace xaro {

struct RecordFacts {
  enum Flag : uint16_t {
    kHasEquals = 1 << 0,
    kHasMe = 1 << 1,
    kHasYou = 1 << 2,
    kYouBeforeMe = 1 << 3,
    kMeBeforeYou = 1 << 4,
    kIsQuestion = 1 << 5,
    kHasDoI = 1 << 6,
    kNaughty = 1 << 7,
    kRomantic = 1 << 8,  // the highest flag: the scorer keeps a table by every set of flags
  };
  // What the rule answer does with the record, whatever working subject it finds.
  enum class Rule : uint8_t {
    kKeepsSubject,      // leaves the working subject as it was
    kSetsSubject,       // sets the working subject to `ruleSubject`
    kDependsOnSubject,  // its outcome depends on the working subject: ask the rule answer
  };

  uint16_t flags = 0;
  Rule rule = Rule::kKeepsSubject;
  bool subjectFound = false;        // the rule answer's subject is non-empty
  bool ruleTextFound = false;       // the rule answer's text is non-empty
  bool subjectInRecord = false;     // the subject it sets is a piece of the record itself
  bool learnedThisSession = false;  // the record is a line the user said in this session
  uint32_t lowered = 0;             // start of the lower-cased record in the lowered pool
  // The working subject it sets: where it starts in the record (subjectInRecord), or else in
  // the subject pool. Most subjects are the record's own words, which are not kept twice.
  uint32_t ruleSubject = 0;
  uint32_t ruleSubjectLength = 0;

  bool has(Flag flag) const { return (flags & flag) != 0; }
};

// The records one piece stands in, in ascending order. Each is kept as its distance from the
// one before (from 0 for the first) in one 16-bit word, or in two words with the top bit set
// when the distance reaches 2^15, so a list takes about two bytes a record. Record numbers stay
// below 2^30.
class RecordList {
 public:
  bool empty() const { return words_.empty(); }
  // What walking the list costs: its 16-bit words, about one a record.
  size_t cost() const { return words_.size(); }
  // The last record; the list is not empty.
  uint32_t back() const { return last_; }
  // Adds `record`, which follows back().
  void push_back(uint32_t record) {
    const uint32_t distance = record - last_;
    if (distance < kTwoWords) {
      words_.push_back(static_cast<uint16_t>(distance));
    } else {
      words_.push_back(static_cast<uint16_t>(kTwoWords | (distance >> 15)));
      words_.push_back(static_cast<uint16_t>(kTwoWords | (distance & (kTwoWords - 1))));
    }
    last_ = record;
  }
  void pop_back() {
    const size_t n = words_.size();
    if ((words_[n - 1] & kTwoWords) == 0) {
      last_ -= words_[n - 1];
      words_.pop_back();
    } else {
      last_ -= ((words_[n - 2] & (kTwoWords - 1u)) << 15) | (words_[n - 1] & (kTwoWords - 1u));
      words_.resize(n - 2);
    }
  }
  // Calls `visit(record)` for every record, in order.
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    uint32_t record = 0;
    for (size_t i = 0; i < words_.size(); ++i) {
      const uint32_t word = words_[i];
      record += (word & kTwoWords) == 0
                    ? word
                    : ((word & (kTwoWords - 1u)) << 15) | (words_[++i] & (kTwoWords - 1u));
      visit(record);
    }
  }

 private:
  static constexpr uint32_t kTwoWords = 0x8000;
  std::vector<uint16_t> words_;
  uint32_t last_ = 0;
};

class RecordDescriber;

class MemoryRecordIndex {
 public:
  MemoryRecordIndex();
  ~MemoryRecordIndex();

  // Forgets every record from `count` on (the vocabulary keeps their pieces).
  void Truncate(size_t count);
  // Makes room for `records` more records of `bytes` characters in all, so that appending them
  // grows no pool piece by piece.
  void Reserve(size_t records, size_t bytes);
  // Describes one more record, behind the others.
  void Append(std::string_view record);
  // Describes the records of `list` from size() to `end`, as Append does one by one. The
  // facts that a record alone decides are worked out on a thread of their own meanwhile when
  // the records are many.
  void AppendFrom(const MemoryLines& list, size_t end);

  size_t size() const { return facts_.size(); }
  // A stamp of the records described, new at every change and never shared with another
  // index: what is worked out from the records stays true while it stands still.
  uint64_t changes() const { return changes_; }
  const RecordFacts& facts(size_t record) const { return facts_[record]; }
  // " " + record + " ", lower-cased.
  std::string_view Lowered(size_t record) const {
    const size_t end = record + 1 < facts_.size() ? facts_[record + 1].lowered : lowered_.size();
    return std::string_view(lowered_).substr(facts_[record].lowered, end - facts_[record].lowered);
  }
  // The vocabulary: the distinct blank-free runs of the lowered records, by id. A text without
  // blanks stands in a lowered record exactly when it stands in one of the record's pieces.
  size_t VocabularySize() const { return vocabularyEnds_.size(); }
  std::string_view VocabularyPiece(size_t id) const {
    const size_t begin = id == 0 ? 0 : vocabularyEnds_[id - 1];
    return std::string_view(vocabulary_).substr(begin, vocabularyEnds_[id] - begin);
  }
  // Calls `visit(piece, rest)` for every word start of the vocabulary's pieces (the piece's
  // beginning, and every place behind a character that is no lower-case letter a to z) at
  // which `word` stands: `rest` is the piece from that place on, so it begins with `word`. A
  // piece is visited once for each such place. `word` is not empty.
  template <typename Visit>
  void ForEachWordStart(std::string_view word, Visit&& visit) const {
    const auto rest = [this](const WordStart& start) {
      return VocabularyPiece(start.piece).substr(start.offset);
    };
    const uint64_t key = OpeningKey(word);
    auto at = std::lower_bound(wordStarts_.begin(), wordStarts_.end(), word,
                               [&rest, key](const WordStart& start, std::string_view w) {
                                 if (start.key != key) return start.key < key;
                                 return rest(start) < w;
                               });
    for (; at != wordStarts_.end(); ++at) {
      const std::string_view text = rest(*at);
      if (text.substr(0, word.size()) != word) break;
      visit(at->piece, text);
    }
    for (const WordStart& start : newWordStarts_) {
      const std::string_view text = rest(start);
      if (text.substr(0, word.size()) == word) visit(start.piece, text);
    }
  }
  // Sorts the word starts of the pieces added since it last did, when they are many; the
  // memory list's loaders call it once they have described their records.
  void SettleWordStarts();
  // The records that `piece` stands in, or none when no record holds it.
  const RecordList* RecordsWithPiece(std::string_view piece) const {
    size_t slot = 0;
    const uint32_t id = FindPiece(piece, slot);
    return id == kNoPiece ? nullptr : &recordsWithPiece_[id];
  }
  // The records that piece `id` stands in, in memory order.
  const RecordList& RecordsWith(size_t id) const { return recordsWithPiece_[id]; }
  // The records a search looks at whatever words it weighs, in memory order: the empty ones,
  // which end a scan, those whose facts alone make them a candidate (a subject found with no
  // rule text) and those whose outcome depends on the working subject. Every other record that
  // holds none of a search's words only sets or keeps the working subject.
  const std::vector<uint32_t>& AlwaysVisited() const { return alwaysVisited_; }
  // The working subject that `record` sets; `text` is the record as it was described.
  std::string_view RuleSubject(size_t record, std::string_view text) const {
    const RecordFacts& facts = facts_[record];
    return (facts.subjectInRecord ? text : std::string_view(subjects_))
        .substr(facts.ruleSubject, facts.ruleSubjectLength);
  }

 private:
  static constexpr uint32_t kNoPiece = UINT32_MAX;
  // The id of `piece`, or kNoPiece with `slot` the free slot of the piece table it would take.
  uint32_t FindPiece(std::string_view piece, size_t& slot) const;
  uint32_t FindPiece(std::string_view piece, uint64_t hash, size_t& slot) const;
  uint32_t PieceId(std::string_view piece, uint64_t hash);
  // The record's lowered text and pieces; returns its number. Its other facts are left empty.
  uint32_t AddPieces(std::string_view record);
  // The facts of the record described that depend on more than the record itself.
  void Settle(uint32_t record, std::string_view text);
  void GrowPieceTable();

  std::string lowered_;
  std::string subjects_;  // the subjects that are not a piece of their record
  std::vector<RecordFacts> facts_;
  std::string vocabulary_;  // the distinct pieces end to end
  std::vector<uint32_t> vocabularyEnds_;
  std::vector<RecordList> recordsWithPiece_;  // per vocabulary id
  std::vector<uint32_t> pieceTable_;          // open addressing: vocabulary id + 1, or 0 when free
  std::vector<uint32_t> alwaysVisited_;
  // The vocabulary's word starts: sorted by the text from there to the piece's end, and those
  // of the pieces added since, not yet sorted in.
  // A start's first eight characters, as a number that orders as the texts do (a shorter text
  // padded with zeros, which no record holds): the binary search over the starts reads the
  // vocabulary only among starts that open alike.
  struct WordStart {
    uint32_t piece, offset;
    uint64_t key;
  };
  static uint64_t OpeningKey(std::string_view text) {
    uint64_t key = 0;
    for (size_t i = 0; i < 8; ++i)
      key = key << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return key;
  }
  std::vector<WordStart> wordStarts_;
  std::vector<WordStart> newWordStarts_;
  // The pieces of the record being appended, with their hashes and then their ids: kept
  // between records so that describing one allocates nothing for it.
  struct RecordPiece {
    std::string_view text;
    uint64_t hash;
    uint32_t id;
  };
  std::vector<RecordPiece> recordPieces_;
  // What a record alone decides, made on first use: one describer for this thread, and one
  // for each thread of AppendFrom.
  static constexpr size_t kBatchDescribers = 2;
  std::unique_ptr<RecordDescriber> describer_;
  std::array<std::unique_ptr<RecordDescriber>, kBatchDescribers> batchDescribers_;
  uint64_t changes_;
};

// Makes `records` the memory list and brings the index of the memory list up to date: the
// records that the old list already held at the same places keep their facts, the others are
// described anew. Every change of the memory list goes through here.
void SetMemoryList(MemoryLines records);

// SetMemoryList for the records a loader read from a memory text, ended with an empty record.
// The scan never reaches a list's last record, which stands for the end of the memory: without
// it, the last line of a memory the program saved (the last thing the user said in the session
// before) would never be found again.
void SetLoadedMemoryList(MemoryLines records);

// Describes the memory list anew from record `first` on, keeping the facts of the records
// before it.
void IndexMemoryListFrom(size_t first);

// Puts a sentence stored in the memory text during the conversation into the memory list too,
// so that the searches of the next turns score it without a reload: it goes before the list's
// last record, which the scan never reaches. A sentence the list already holds is not added
// again; one it adds is counted among the lines learned in this session
// (`learnedThisSession`), which answer questions but not statements.
void AddLearnedRecord(std::string_view record);

// Marks, while it lives, work on the memory list during which the host's pump runs: no turn
// starts until it ends (see DeliverLine).
class MemoryListWork {
 public:
  MemoryListWork();
  ~MemoryListWork();
  MemoryListWork(const MemoryListWork&) = delete;
  MemoryListWork& operator=(const MemoryListWork&) = delete;
};

}  // namespace xaro
