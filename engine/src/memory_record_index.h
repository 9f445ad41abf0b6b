// What the statement scorer needs to know of each memory record that does not change from one
// search to the next: the record in lower case between blanks, the blank-free pieces it is
// made of (as ids into one vocabulary of the distinct pieces of the whole memory), its
// perspective and mood flags, and what the rule answer makes of it. Built from a copy of the memory
// list and rebuilt whenever the live list differs from that copy, so scoring from it gives what
// scoring the live records gives.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    kRomantic = 1 << 8,
  };
  // What the rule answer does with the record, whatever working subject it finds.
  enum class Rule : uint8_t {
    kKeepsSubject,      // leaves the working subject as it was
    kSetsSubject,       // sets the working subject to `ruleSubject`
    kDependsOnSubject,  // its outcome depends on the working subject: ask the rule answer
  };

  uint16_t flags = 0;
  Rule rule = Rule::kKeepsSubject;
  bool subjectFound = false;   // the rule answer's subject is non-empty
  bool ruleTextFound = false;  // the rule answer's text is non-empty
  uint32_t lowered = 0;        // start of the lower-cased record in the lowered pool
  uint32_t loweredLength = 0;
  uint32_t ruleSubject = 0;  // the working subject it sets, in the subject pool
  uint32_t ruleSubjectLength = 0;
  uint32_t pieces = 0;  // start of its distinct piece ids in the piece list
  uint32_t pieceCount = 0;

  bool has(Flag flag) const { return (flags & flag) != 0; }
};

class MemoryRecordIndex {
 public:
  // Makes the index describe `records`; a no-op when they are what it was built from.
  void Update(const std::vector<std::string>& records);

  size_t size() const { return facts_.size(); }
  const RecordFacts& facts(size_t record) const { return facts_[record]; }
  // " " + record + " ", lower-cased.
  std::string_view Lowered(size_t record) const {
    return std::string_view(lowered_).substr(facts_[record].lowered, facts_[record].loweredLength);
  }
  // The distinct blank-free runs of Lowered(record), each once, as vocabulary ids. A text
  // without blanks stands in the lowered record exactly when it stands in one of them.
  std::span<const uint32_t> Pieces(size_t record) const {
    return std::span<const uint32_t>(pieceIds_).subspan(facts_[record].pieces,
                                                        facts_[record].pieceCount);
  }
  size_t VocabularySize() const { return vocabularyEnds_.size(); }
  std::string_view VocabularyPiece(size_t id) const {
    const size_t begin = id == 0 ? 0 : vocabularyEnds_[id - 1];
    return std::string_view(vocabulary_).substr(begin, vocabularyEnds_[id] - begin);
  }
  std::string_view RuleSubject(size_t record) const {
    return std::string_view(subjects_).substr(facts_[record].ruleSubject,
                                              facts_[record].ruleSubjectLength);
  }

 private:
  bool Matches(const std::vector<std::string>& records) const;
  void Rebuild(const std::vector<std::string>& records);

  std::string originals_;  // the records the index was built from, end to end
  std::vector<uint32_t> originalEnds_;
  std::string lowered_;
  std::string subjects_;
  std::vector<RecordFacts> facts_;
  std::vector<uint32_t> pieceIds_;
  std::string vocabulary_;  // the distinct pieces end to end
  std::vector<uint32_t> vocabularyEnds_;
};

// The index of the live memory list, brought up to date.
const MemoryRecordIndex& CurrentMemoryRecordIndex();

}  // namespace xaro
