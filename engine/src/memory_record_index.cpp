// Per-record facts of the memory list. The rule answer is asked twice per record, with two
// different working subjects, to learn whether its outcome depends on the subject that earlier
// records left; only records whose outcome does (one-word follow-ups) are asked again while
// scoring. The vocabulary's pieces are found through a hash table of their own that refers to
// the vocabulary text, so a piece is stored once.
#include "memory_record_index.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <exception>
#include <iterator>
#include <system_error>
#include <thread>

#include "drive_dice.h"
#include "message_pump.h"
#include "needle_matcher.h"
#include "rule_answers.h"
#include "speaker_mentions.h"
#include "state.h"
#include "text_helpers.h"

namespace xaro {
namespace {

// Calls `take(piece)` for every blank-free run of `lowered`, in order, repeats included.
template <typename Take>
void ForEachPiece(std::string_view lowered, Take&& take) {
  for (size_t at = lowered.find_first_not_of(' '); at != std::string_view::npos;) {
    size_t end = lowered.find(' ', at);
    if (end == std::string_view::npos) end = lowered.size();
    take(lowered.substr(at, end - at));
    at = lowered.find_first_not_of(' ', end);
  }
}

// LowerChar as one table read, for every character of every record described.
const std::array<char, 256>& LowerCharTable() {
  static const std::array<char, 256> table = [] {
    std::array<char, 256> lower{};
    for (size_t c = 0; c < lower.size(); ++c) lower[c] = LowerChar(static_cast<char>(c));
    return lower;
  }();
  return table;
}

// Stamps from one count for every index, so that no two states of any index share one.
uint64_t NextChangeStamp() {
  static std::atomic<uint64_t> stamp{0};
  return ++stamp;
}

// Eight characters a step: most pieces are a word or two, and a byte-by-byte hash made finding
// them the largest part of describing a memory.
uint64_t HashPiece(std::string_view piece) {
  uint64_t hash = 0xcbf29ce484222325ull ^ piece.size();
  const auto mix = [&hash](uint64_t word) {
    hash = (hash ^ word) * 0x9e3779b97f4a7c15ull;
    hash ^= hash >> 32;
  };
  size_t at = 0;
  for (; at + 8 <= piece.size(); at += 8) {
    uint64_t word = 0;
    std::memcpy(&word, piece.data() + at, 8);
    mix(word);
  }
  if (at < piece.size()) {
    uint64_t word = 0;
    std::memcpy(&word, piece.data() + at, piece.size() - at);
    mix(word);
  }
  return hash ^ (hash >> 29);
}

}  // namespace

// The tests behind a record's flags: the substring tests ("=", "?", "Do I" and the mood word
// lists) answered together from one pass over the record that notes where each tested text
// first stands, giving what the word lists give one by one; and the speaker checks, which look
// at whole words.
class RecordChecks {
 public:
  RecordChecks() {
    equals_ = matcher_.Add("=");
    question_ = matcher_.Add("?");
    doI_ = matcher_.Add("Do I");
    for (const std::string_view word : NaughtyWords()) naughty_.push_back(matcher_.Add(word));
    for (const std::string_view word : RomanticWords()) romantic_.push_back(matcher_.Add(word));
    matcher_.Build();
    position_.resize(static_cast<size_t>(matcher_.size()));
  }

  uint16_t Flags(std::string_view d) {
    std::fill(position_.begin(), position_.end(), 0);
    matcher_.ScanForEnds(d, ++pass_, [this](int id, size_t end) {
      position_[static_cast<size_t>(id)] = end - matcher_.needle(id).size() + 1;
    });
    const auto holds = [this](int id) { return position_[static_cast<size_t>(id)] != 0; };
    const auto holdsAny = [&holds](const std::vector<int>& ids) {
      return std::any_of(ids.begin(), ids.end(), holds);
    };
    // The speaker checks look at whole words, which the matcher's first occurrences cannot
    // tell ("It" before a later "I").
    const size_t me = MePosition(d);
    const size_t you = YouPosition(d, "you");
    const size_t capitalYou = YouPosition(d, "You");
    const size_t anyYou = capitalYou != 0 ? capitalYou : you;
    uint16_t flags = 0;
    auto set = [&flags](bool on, RecordFacts::Flag flag) {
      if (on) flags |= flag;
    };
    set(holds(equals_), RecordFacts::kHasEquals);
    set(me != 0, RecordFacts::kHasMe);
    set(you != 0 || capitalYou != 0, RecordFacts::kHasYou);
    set(anyYou != 0 && me != 0 && anyYou < me, RecordFacts::kYouBeforeMe);
    set(you != 0 && me != 0 && me < you, RecordFacts::kMeBeforeYou);
    set(holds(question_), RecordFacts::kIsQuestion);
    set(holds(doI_), RecordFacts::kHasDoI);
    // A mood word counts where it stands as a word: the matcher finds where it may.
    set(holdsAny(naughty_) && NaughtyWordList(d), RecordFacts::kNaughty);
    set(holdsAny(romantic_) && RomanticWordList(d), RecordFacts::kRomantic);
    return flags;
  }

 private:
  NeedleMatcher matcher_;
  std::vector<int> naughty_, romantic_;
  int equals_, question_, doI_;
  std::vector<size_t> position_;  // per needle: 1-based start of its first occurrence, or 0
  uint32_t pass_ = 0;
};

// What a record's facts are that the record alone decides: its flags and what the rule answer
// does with it. It reads and changes no state of the engine's, so records can be described on
// threads of their own, each with a describer of its own.
class RecordDescriber {
 public:
  // Sets the flags and the rule answer's outcome of `d` in `facts`; a subject it sets that is
  // no piece of the record is appended to `pool`, where `facts.ruleSubject` then points.
  void Describe(std::string_view d, RecordFacts& facts, std::string& pool) {
    facts.flags = checks_.Flags(d);
    // The rule answer is asked with a working subject that no outcome can produce by itself
    // (it is longer than the record and any fixed subject): a subject it keeps is one the
    // record leaves as it was. A record holding a blank is judged from the record alone, so
    // that one question tells what it does; a one-word record may decide by the subject it
    // finds, so it is asked again with the empty subject.
    rule_.text.clear();
    rule_.subject.clear();
    const size_t markerLength = d.size() + 16;
    rule_.workSubject.assign(markerLength, '\x01');
    AnswerRuleQuestion(d, rule_);
    const bool subjectFound = !rule_.subject.empty();
    const bool textFound = !rule_.text.empty();
    const bool kept = rule_.workSubject.size() == markerLength &&
                      rule_.workSubject.find_first_not_of('\x01') == std::string::npos;
    facts.subjectFound = subjectFound;
    facts.ruleTextFound = textFound;
    if (d.find(' ') != std::string_view::npos) {
      facts.rule = kept ? RecordFacts::Rule::kKeepsSubject : RecordFacts::Rule::kSetsSubject;
    } else {
      marked_ = rule_.workSubject;
      rule_.workSubject.clear();
      AnswerRuleQuestion(d, rule_);
      if (subjectFound != !rule_.subject.empty() || textFound != !rule_.text.empty()) {
        facts.rule = RecordFacts::Rule::kDependsOnSubject;
      } else if (kept && rule_.workSubject.empty()) {
        facts.rule = RecordFacts::Rule::kKeepsSubject;
      } else if (!kept && rule_.workSubject == marked_) {
        facts.rule = RecordFacts::Rule::kSetsSubject;
      } else {
        facts.rule = RecordFacts::Rule::kDependsOnSubject;
      }
    }
    if (facts.rule == RecordFacts::Rule::kSetsSubject) {
      facts.ruleSubjectLength = static_cast<uint32_t>(rule_.workSubject.size());
      if (const size_t at = d.find(rule_.workSubject); at != std::string_view::npos) {
        facts.subjectInRecord = true;
        facts.ruleSubject = static_cast<uint32_t>(at);
      } else {
        facts.ruleSubject = static_cast<uint32_t>(pool.size());
        pool += rule_.workSubject;
      }
    }
  }

 private:
  RecordChecks checks_;
  RuleAnswer rule_;
  std::string marked_;
};

MemoryRecordIndex::MemoryRecordIndex() : changes_(NextChangeStamp()) {}
MemoryRecordIndex::~MemoryRecordIndex() = default;

void MemoryRecordIndex::Truncate(size_t count) {
  if (count >= facts_.size()) return;
  changes_ = NextChangeStamp();
  // The forgotten records are the last ones of every piece's record list: from the last record
  // back, each leaves the lists of its pieces (once, however often a piece stands in it).
  for (size_t record = facts_.size(); record-- > count;) {
    ForEachPiece(Lowered(record), [this, record](std::string_view piece) {
      size_t slot = 0;
      RecordList& holders = recordsWithPiece_[FindPiece(piece, slot)];
      if (!holders.empty() && holders.back() == record) holders.pop_back();
    });
  }
  // The subject pool ends behind the last pooled subject of the records kept.
  size_t pooled = 0;
  for (size_t record = count; record-- > 0;) {
    const RecordFacts& kept = facts_[record];
    if (kept.rule == RecordFacts::Rule::kSetsSubject && !kept.subjectInRecord) {
      pooled = kept.ruleSubject + kept.ruleSubjectLength;
      break;
    }
  }
  while (!alwaysVisited_.empty() && alwaysVisited_.back() >= count) alwaysVisited_.pop_back();
  lowered_.resize(facts_[count].lowered);
  subjects_.resize(pooled);
  facts_.resize(count);
}

void MemoryRecordIndex::Reserve(size_t records, size_t bytes) {
  // Room for exactly what is asked would be made anew, the whole pool copied, for each record
  // or two a conversation adds: a pool too small grows at least twofold.
  const auto grow = [](auto& pool, size_t needed) {
    if (needed > pool.capacity()) pool.reserve(std::max(needed, 2 * pool.capacity()));
  };
  grow(facts_, facts_.size() + records);
  grow(lowered_, lowered_.size() + bytes + 2 * records);
}

void MemoryRecordIndex::GrowPieceTable() {
  std::vector<uint32_t> table(std::max<size_t>(1024, pieceTable_.size() * 2), 0);
  const size_t mask = table.size() - 1;
  for (size_t id = 0; id < vocabularyEnds_.size(); ++id) {
    size_t slot = HashPiece(VocabularyPiece(id)) & mask;
    while (table[slot] != 0) slot = (slot + 1) & mask;
    table[slot] = static_cast<uint32_t>(id + 1);
  }
  pieceTable_.swap(table);
}

uint32_t MemoryRecordIndex::FindPiece(std::string_view piece, size_t& slot) const {
  return FindPiece(piece, HashPiece(piece), slot);
}

uint32_t MemoryRecordIndex::FindPiece(std::string_view piece, uint64_t hash, size_t& slot) const {
  if (pieceTable_.empty()) return kNoPiece;
  const size_t mask = pieceTable_.size() - 1;
  for (slot = hash & mask; pieceTable_[slot] != 0; slot = (slot + 1) & mask) {
    const uint32_t id = pieceTable_[slot] - 1;
    if (VocabularyPiece(id) == piece) return id;
  }
  return kNoPiece;
}

uint32_t MemoryRecordIndex::PieceId(std::string_view piece, uint64_t hash) {
  if (2 * (vocabularyEnds_.size() + 1) > pieceTable_.size()) GrowPieceTable();
  size_t slot = 0;
  if (const uint32_t found = FindPiece(piece, hash, slot); found != kNoPiece) return found;
  const uint32_t id = static_cast<uint32_t>(vocabularyEnds_.size());
  vocabulary_ += piece;
  vocabularyEnds_.push_back(static_cast<uint32_t>(vocabulary_.size()));
  recordsWithPiece_.emplace_back();
  pieceTable_[slot] = id + 1;
  for (size_t at = 0; at < piece.size(); ++at)
    if (at == 0 || piece[at - 1] < 'a' || piece[at - 1] > 'z')
      newWordStarts_.push_back({id, static_cast<uint32_t>(at), OpeningKey(piece.substr(at))});
  return id;
}

void MemoryRecordIndex::SettleWordStarts() {
  // A few unsorted starts cost a search less than sorting them in after every learned record.
  constexpr size_t kUnsortedStarts = 256;
  if (newWordStarts_.size() <= kUnsortedStarts) return;
  const auto before = [this](const WordStart& a, const WordStart& b) {
    if (a.key != b.key) return a.key < b.key;
    return VocabularyPiece(a.piece).substr(a.offset) < VocabularyPiece(b.piece).substr(b.offset);
  };
  std::sort(newWordStarts_.begin(), newWordStarts_.end(), before);
  std::vector<WordStart> all;
  all.reserve(wordStarts_.size() + newWordStarts_.size());
  std::merge(wordStarts_.begin(), wordStarts_.end(), newWordStarts_.begin(), newWordStarts_.end(),
             std::back_inserter(all), before);
  wordStarts_.swap(all);
  newWordStarts_.clear();
}

void MemoryRecordIndex::Append(std::string_view d) {
  const uint32_t record = AddPieces(d);
  RecordFacts& facts = facts_[record];
  if (!describer_) describer_ = std::make_unique<RecordDescriber>();
  describer_->Describe(d, facts, subjects_);
  Settle(record, d);
}

uint32_t MemoryRecordIndex::AddPieces(std::string_view d) {
  changes_ = NextChangeStamp();
  const uint32_t record = static_cast<uint32_t>(facts_.size());
  RecordFacts& facts = facts_.emplace_back();
  facts.lowered = static_cast<uint32_t>(lowered_.size());
  lowered_.resize(lowered_.size() + d.size() + 2, ' ');
  char* const lowered = lowered_.data() + facts.lowered + 1;
  const std::array<char, 256>& lower = LowerCharTable();
  for (size_t i = 0; i < d.size(); ++i) lowered[i] = lower[static_cast<unsigned char>(d[i])];

  // The record joins the list of each of its pieces once. Finding a piece and its list are
  // each a read from a large table that is seldom in the cache: the reads for all the record's
  // pieces are started together, one step at a time, instead of waited for piece by piece.
  recordPieces_.clear();
  ForEachPiece(std::string_view(lowered_).substr(facts.lowered), [this](std::string_view piece) {
    const uint64_t hash = HashPiece(piece);
    if (!pieceTable_.empty()) __builtin_prefetch(&pieceTable_[hash & (pieceTable_.size() - 1)]);
    recordPieces_.push_back({piece, hash, 0});
  });
  for (RecordPiece& piece : recordPieces_) {
    piece.id = PieceId(piece.text, piece.hash);
    __builtin_prefetch(&recordsWithPiece_[piece.id]);
  }
  for (const RecordPiece& piece : recordPieces_) {
    RecordList& holders = recordsWithPiece_[piece.id];
    if (holders.empty() || holders.back() != record) holders.push_back(record);
  }
  return record;
}

void MemoryRecordIndex::AppendFrom(const MemoryLines& list, size_t end) {
  const size_t first = facts_.size();
  // Fewer records are described sooner than a thread is started.
  constexpr size_t kThreadedRecords = 256;
  if (end < first + kThreadedRecords) {
    for (size_t record = first; record < end; ++record) Append(list[record]);
    return;
  }
  // The records' own facts take their describers about twice as long as the pieces take this
  // thread: each describer takes its share of the records, with a subject pool of its own.
  const size_t count = end - first;
  std::vector<RecordFacts> described(count);
  struct Share {
    size_t begin = 0, end = 0;
    std::string pool;
    std::exception_ptr failure;
    std::thread thread;
  };
  std::array<Share, kBatchDescribers> shares;
  for (size_t k = 0; k < shares.size(); ++k) {
    shares[k].begin = count * k / shares.size();
    shares[k].end = count * (k + 1) / shares.size();
    if (!batchDescribers_[k]) batchDescribers_[k] = std::make_unique<RecordDescriber>();
  }
  const auto describe = [&](size_t k) {
    Share& share = shares[k];
    try {
      for (size_t i = share.begin; i < share.end; ++i)
        batchDescribers_[k]->Describe(list[first + i], described[i], share.pool);
    } catch (...) {
      share.failure = std::current_exception();
    }
  };
  {
    struct Join {
      std::array<Share, kBatchDescribers>& shares;
      ~Join() {
        for (Share& share : shares)
          if (share.thread.joinable()) share.thread.join();
      }
    } join{shares};
    for (size_t k = 0; k < shares.size(); ++k) {
      try {
        shares[k].thread = std::thread(describe, k);
      } catch (const std::system_error&) {
        describe(k);  // no thread to be had: described here, before the pieces
      }
    }
    for (size_t record = first; record < end; ++record) AddPieces(list[record]);
  }
  for (const Share& share : shares)
    if (share.failure) std::rethrow_exception(share.failure);
  for (const Share& share : shares) {
    const uint32_t pooled = static_cast<uint32_t>(subjects_.size());
    subjects_ += share.pool;
    for (size_t i = share.begin; i < share.end; ++i) {
      RecordFacts& facts = facts_[first + i];
      const uint32_t lowered = facts.lowered;
      facts = described[i];
      facts.lowered = lowered;
      if (facts.rule == RecordFacts::Rule::kSetsSubject && !facts.subjectInRecord)
        facts.ruleSubject += pooled;
      Settle(static_cast<uint32_t>(first + i), list[first + i]);
    }
  }
}

void MemoryRecordIndex::Settle(uint32_t record, std::string_view d) {
  RecordFacts& facts = facts_[record];
  // A line is learned only while the list does not hold it, and the learning describes it
  // anew: the records described before it never equal it.
  facts.learnedThisSession = !g.learnedThisSession.empty() && g.learnedThisSession.contains(d);
  if (d.empty() || (facts.subjectFound && !facts.ruleTextFound) ||
      facts.rule == RecordFacts::Rule::kDependsOnSubject)
    alwaysVisited_.push_back(record);
}

MemoryListWork::MemoryListWork() { ++g.memoryIndexing; }
MemoryListWork::~MemoryListWork() { --g.memoryIndexing; }

void SetMemoryList(MemoryLines records) {
  size_t unchanged = 0;
  const size_t common = std::min(records.size(), g.memoryList.size());
  while (unchanged < common && records[unchanged] == g.memoryList[unchanged]) ++unchanged;
  // The candidates of the last search show records of the list that goes.
  g.candidateStatements.Detach();
  g.memoryList = std::move(records);
  IndexMemoryListFrom(unchanged);
}

void SetLoadedMemoryList(MemoryLines records) {
  if (records.size() > 0 && !records[records.size() - 1].empty()) records.push_back({});
  SetMemoryList(std::move(records));
}

namespace {

// Whether the memory list holds `record`. While the index describes the whole list, only the
// records that hold every piece of the record can equal it: those of its rarest piece are
// compared, and none when a piece stands in no record.
bool ListHolds(std::string_view record) {
  const MemoryLines& list = g.memoryList;
  const MemoryRecordIndex& index = g.memoryIndex;
  const std::string lowered = LowerCopy(record);
  if (index.size() != list.size() || lowered.find_first_not_of(' ') == std::string::npos)
    return std::find(list.begin(), list.end(), record) != list.end();
  const RecordList* rarest = nullptr;
  bool unknownPiece = false;
  ForEachPiece(lowered, [&](std::string_view piece) {
    const RecordList* holders = index.RecordsWithPiece(piece);
    if (holders == nullptr || holders->empty()) {
      unknownPiece = true;
    } else if (rarest == nullptr || holders->cost() < rarest->cost()) {
      rarest = holders;
    }
  });
  if (unknownPiece) return false;
  bool holds = false;
  rarest->ForEach([&](uint32_t r) { holds = holds || list[r] == record; });
  return holds;
}

}  // namespace

void AddLearnedRecord(std::string_view record) {
  MemoryLines& list = g.memoryList;
  std::rotate(g.recentUserLines.rbegin(), g.recentUserLines.rbegin() + 1, g.recentUserLines.rend());
  g.recentUserLines[0] = record;
  if (ListHolds(record)) return;
  g.learnedThisSession.emplace(record);
  // The candidates of the last search show records of the list. The record goes before the
  // last one, whose characters are written again; the others stay where they are unless the
  // list's text has to move to make room.
  if (list.empty() || !list.FitsInPlace(record.size())) {
    g.candidateStatements.Detach();
  } else {
    g.candidateStatements.Detach(list[list.size() - 1]);
  }
  if (list.empty()) {
    list.push_back(record);
  } else {
    const std::string last(list[list.size() - 1]);
    list.pop_back();
    list.push_back(record);
    list.push_back(last);
  }
  IndexMemoryListFrom(list.size() < 2 ? 0 : list.size() - 2);
}

void IndexMemoryListFrom(size_t first) {
  MemoryRecordIndex& index = g.memoryIndex;
  index.Truncate(std::min(first, index.size()));
  size_t bytes = 0;
  for (size_t i = index.size(); i < g.memoryList.size(); ++i) bytes += g.memoryList[i].size();
  index.Reserve(g.memoryList.size() - index.size(), bytes);
  // A large memory takes seconds to describe: the host services its events as it goes, so
  // its windows stay alive. No turn starts meanwhile (DeliverMessage refuses the line), and a
  // handler that loads another memory leaves the index whole for it: the loop goes on from
  // wherever the index then stands.
  const MemoryListWork work;
  TimedPump pump;
  // A batch of records is described between two of the host's turns.
  constexpr size_t kBatch = 2048;
  while (index.size() < g.memoryList.size()) {
    const size_t from = index.size();
    index.AppendFrom(g.memoryList, std::min(g.memoryList.size(), from + kBatch));
    pump.Step(static_cast<uint32_t>(index.size() - from));
  }
  index.SettleWordStarts();
}

}  // namespace xaro
