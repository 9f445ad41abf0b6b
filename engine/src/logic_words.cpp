// The logic-word answer. The draw from a row uses the engine's shared random source and is
// repeated until it gives an entry other than the subject; a row without such an entry gives
// no draw at all, so the draw always ends.
#include "logic_words.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "match_words.h"
#include "perspective.h"
#include "random_source.h"
#include "state.h"
#include "statement_search.h"
#include "text_helpers.h"

namespace xaro {
namespace {

constexpr int kLastVisitedLogicRow = 35;

const std::string& LogicEntry(const std::vector<std::string>& table, int row, int column) {
  return table[static_cast<size_t>(row) * kLogicWordColumns + column];
}

// An entry of the row other than the subject, drawn at random; none when the row has one
// entry or fewer, or no entry other than the subject.
std::optional<std::string> DrawRelatedWord(const std::vector<std::string>& table, int16_t count,
                                           int row, const std::string& subject) {
  const int entries = std::min<int>(count, kLogicWordColumns);
  if (entries <= 1) return std::nullopt;
  bool usable = false;
  for (int column = 0; column < entries && !usable; ++column) {
    usable = LogicEntry(table, row, column) != subject;
  }
  if (!usable) return std::nullopt;
  while (true) {
    const std::string& entry = LogicEntry(table, row, RandomInt() % entries);
    if (entry != subject) return entry;
  }
}

}  // namespace

void AnswerLogicWords() {
  g.logicAnswer1.clear();
  g.logicAnswer2.clear();
  ClearLogicTables();
  const std::string lower = LowerCopy(g.currentInput);
  if (lower.find("what is ") == std::string::npos && lower.find("what are ") == std::string::npos) {
    return;
  }
  g.currentInput = ReplaceNoCase(lower, "what is ", "");
  g.currentInput = ReplaceNoCase(g.currentInput, "what are ", "");

  std::string subject = LowerCopy(g.currentInput);
  SwitchYouMeText(subject);
  subject = ReplaceAll(subject, "?", "");
  GetMatchWordLogic(subject);
  GetMatchWordLogic2(subject);

  const int16_t row = LargestLogicRow();
  std::string prefix;
  if (auto word = DrawRelatedWord(g.logicWordTable1, g.logicWordCounts1[row], row, subject)) {
    prefix = "I know that " + subject + " relates to " + *word + ", ";
    g.logicAnswer1 = *word;
  } else if (auto webWord =
                 DrawRelatedWord(g.logicWordTable2, g.logicWordCounts2[row], row, subject)) {
    prefix = "I know that " + subject + " is sometimes used with " + *webWord + ", ";
    g.logicAnswer1 = *webWord;
  } else {
    prefix = "I'm not sure but ";
    g.logicAnswer1 = LogicEntry(g.logicWordTable2, row, 0);
  }

  g.logicAnswer2 = subject;
  SearchStatements();
  g.rawReply = ReplaceAll(prefix + " " + LowerCopy(g.rawReply), " i ", " I ");
}

int16_t LargestLogicRow() {
  int16_t best = 0;
  for (int row = 1; row <= kLastVisitedLogicRow; ++row) {
    if (LogicEntry(g.logicWordTable1, row, 0).empty()) break;
    if (g.logicWordCounts1[row] > g.logicWordCounts1[best]) best = static_cast<int16_t>(row);
  }
  return best;
}

}  // namespace xaro
