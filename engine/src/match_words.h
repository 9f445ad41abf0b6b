// Match-word extraction: one row per kept word of a sentence, holding the word in lower case,
// the stems that suffix stripping derives from it and the related words that a related-words
// text lists for it (each related word again followed by its stems). The statement scorer,
// the match-word list and the logic-word answer each fill a table of their own.
//
// A table's rows follow the sentence's kept words; the row after the last word row has an
// empty entry 0 and ends the table. Rows and entries beyond the end marker or beyond a row's
// count keep what earlier calls left there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xaro {

// A caller's table of match-word rows: `rows` x `columns` texts, row-major, with a count each.
struct MatchWordRows {
  MatchWordRows(int rows, int columns)
      : columns(columns), cells(static_cast<size_t>(rows) * columns), counts(rows) {}
  int columns;
  std::vector<std::string> cells;
  std::vector<int32_t> counts;
  const std::string& at(int row, int column) const {
    return cells[static_cast<size_t>(row) * columns + column];
  }
};

// How many stems the extraction cuts from a word it stores, which it stores right after the
// word: "parties" gives "partie", "stopping" gives "stop", "mum's" gives "mum".
int SuffixStemCount(std::string_view word);

// Rebuilds the state's match-word table from the related-words text (work copy refreshed),
// dropping trivial words (lists 1 and 2) and adding stems.
void GetMatchWordsMod(const std::string& sentence);

// Fills `rows` from the state's match-word source text as it stands, with the tokeniser that
// refuses trivial words, adding stems. `rows` needs at least 199 rows of 201 entries.
void GetMatchWordsMod2(const std::string& sentence, MatchWordRows& rows);

// Fill the two logic-word tables, without stems: the first from the related-words text, the
// second from the personality's word-web text (each copied into the work text first).
void GetMatchWordLogic(const std::string& sentence);
void GetMatchWordLogic2(const std::string& sentence);

// Empties entries 0..39 of rows 0..34 of both logic-word tables and their counts.
void ClearLogicTables();

// Indexes the related-words text now; its loader calls it, so that the first extraction finds
// the index ready.
void PrepareRelatedWordsIndex();

}  // namespace xaro
