// The word-list reports.
#include "word_list_reports.h"

#include "match_words.h"
#include "state.h"
#include "word_pairs.h"

namespace xaro {

std::string BuildWW3WordList(std::string_view sentence) {
  std::string list;
  for (const PairRow& row : LookupWordWebPairs(sentence)) {
    for (size_t k = 0; k < row.seconds.size(); ++k) {
      // Counts of 0 or below are dropped; a second word found under two sentence words is listed
      // twice.
      if (row.weights[k] > 0) list += row.seconds[k] + "\r\n";
    }
  }
  return list;
}

std::string BuildMatchWordList(std::string_view sentence) {
  // Assigned afresh, so personality text from an earlier call never piles up; the shared source is
  // not restored afterwards.
  g.matchWordSource = g.relatedWordsText;
  if (!g.dt3PersonalityText.empty() && g.wordWeightsOn == 1)
    g.matchWordSource += g.dt3PersonalityText;
  MatchWordRows rows(199, 201);
  GetMatchWordsMod2(std::string(sentence), rows);
  std::string list;
  // An empty column 0 ends the list. Column 0 itself is left out: a count of 3 lists columns 1 and
  // 2.
  for (int row = 0; row < 199 && !rows.at(row, 0).empty(); ++row) {
    for (int column = 1; column < rows.counts[static_cast<size_t>(row)]; ++column)
      list += rows.at(row, column) + "\r\n";
  }
  return list;
}

}  // namespace xaro
