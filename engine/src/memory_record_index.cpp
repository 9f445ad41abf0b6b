// Per-record facts of the memory list. The rule answer is asked twice per record, with two
// different working subjects, to learn whether its outcome depends on the subject that earlier
// records left; only records whose outcome does (one-word follow-ups) are asked again while
// scoring.
#include "memory_record_index.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "drive_dice.h"
#include "rule_answers.h"
#include "speaker_mentions.h"
#include "state.h"
#include "text_helpers.h"

namespace xaro {
namespace {

struct RuleOutcome {
  bool subjectFound;
  bool textFound;
  std::string workSubject;
};

RuleOutcome AskRule(std::string_view record, const std::string& workSubject) {
  g.ruleWorkSubject = workSubject;
  AnswerRuleQuestion(record);
  return {!g.ruleAnswerSubject.empty(), !g.ruleAnswerText.empty(), g.ruleWorkSubject};
}

}  // namespace

bool MemoryRecordIndex::Matches(const std::vector<std::string>& records) const {
  if (records.size() != originalEnds_.size()) return false;
  size_t begin = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    const size_t end = originalEnds_[i];
    const std::string& record = records[i];
    if (record.size() != end - begin ||
        std::memcmp(record.data(), originals_.data() + begin, record.size()) != 0)
      return false;
    begin = end;
  }
  return true;
}

void MemoryRecordIndex::Update(const std::vector<std::string>& records) {
  if (!Matches(records)) Rebuild(records);
}

void MemoryRecordIndex::Rebuild(const std::vector<std::string>& records) {
  originals_.clear();
  originalEnds_.clear();
  lowered_.clear();
  subjects_.clear();
  facts_.assign(records.size(), RecordFacts{});
  pieceIds_.clear();
  vocabulary_.clear();
  vocabularyEnds_.clear();
  std::unordered_map<std::string, uint32_t> pieceIdOf;

  // The rule answer's state is the engine's: keep it as it was.
  const std::string savedText = g.ruleAnswerText;
  const std::string savedSubject = g.ruleAnswerSubject;
  const std::string savedWork = g.ruleWorkSubject;

  for (size_t i = 0; i < records.size(); ++i) {
    const std::string& d = records[i];
    originals_ += d;
    originalEnds_.push_back(static_cast<uint32_t>(originals_.size()));

    RecordFacts& facts = facts_[i];
    facts.lowered = static_cast<uint32_t>(lowered_.size());
    lowered_ += ' ';
    for (const char c : d) lowered_ += LowerChar(c);
    lowered_ += ' ';
    facts.loweredLength = static_cast<uint32_t>(lowered_.size() - facts.lowered);

    facts.pieces = static_cast<uint32_t>(pieceIds_.size());
    const std::string_view low = Lowered(i);
    for (size_t at = low.find_first_not_of(' '); at != std::string_view::npos;) {
      size_t end = low.find(' ', at);
      if (end == std::string_view::npos) end = low.size();
      const auto [entry, added] = pieceIdOf.try_emplace(
          std::string(low.substr(at, end - at)), static_cast<uint32_t>(vocabularyEnds_.size()));
      if (added) {
        vocabulary_ += entry->first;
        vocabularyEnds_.push_back(static_cast<uint32_t>(vocabulary_.size()));
      }
      const auto seen = pieceIds_.begin() + facts.pieces;
      if (std::find(seen, pieceIds_.end(), entry->second) == pieceIds_.end())
        pieceIds_.push_back(entry->second);
      at = low.find_first_not_of(' ', end);
    }
    facts.pieceCount = static_cast<uint32_t>(pieceIds_.size() - facts.pieces);

    auto set = [&facts](bool on, RecordFacts::Flag flag) {
      if (on) facts.flags |= flag;
    };
    set(d.find('=') != std::string::npos, RecordFacts::kHasEquals);
    set(MessageHasMe(d), RecordFacts::kHasMe);
    set(MessageHasYou(d), RecordFacts::kHasYou);
    set(YouBeforeMe(d), RecordFacts::kYouBeforeMe);
    set(MeBeforeYou(d), RecordFacts::kMeBeforeYou);
    set(d.find('?') != std::string::npos, RecordFacts::kIsQuestion);
    set(d.find("Do I") != std::string::npos, RecordFacts::kHasDoI);
    set(NaughtyWordList(d), RecordFacts::kNaughty);
    set(RomanticWordList(d), RecordFacts::kRomantic);

    // Two working subjects that no outcome can produce by itself: the empty one and a text
    // longer than the record and any fixed subject.
    const std::string marker(d.size() + 16, '\x01');
    const RuleOutcome empty = AskRule(d, std::string());
    const RuleOutcome marked = AskRule(d, marker);
    facts.subjectFound = marked.subjectFound;
    facts.ruleTextFound = marked.textFound;
    if (empty.subjectFound != marked.subjectFound || empty.textFound != marked.textFound) {
      facts.rule = RecordFacts::Rule::kDependsOnSubject;
    } else if (empty.workSubject.empty() && marked.workSubject == marker) {
      facts.rule = RecordFacts::Rule::kKeepsSubject;
    } else if (empty.workSubject == marked.workSubject) {
      facts.rule = RecordFacts::Rule::kSetsSubject;
      facts.ruleSubject = static_cast<uint32_t>(subjects_.size());
      facts.ruleSubjectLength = static_cast<uint32_t>(marked.workSubject.size());
      subjects_ += marked.workSubject;
    } else {
      facts.rule = RecordFacts::Rule::kDependsOnSubject;
    }
  }

  g.ruleAnswerText = savedText;
  g.ruleAnswerSubject = savedSubject;
  g.ruleWorkSubject = savedWork;
}

const MemoryRecordIndex& CurrentMemoryRecordIndex() {
  static MemoryRecordIndex index;
  index.Update(g.memoryList);
  return index;
}

}  // namespace xaro
