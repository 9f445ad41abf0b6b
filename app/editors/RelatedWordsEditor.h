// What the related-words editor's controls do: a click in its grid records the selection, CHANGE
// and DELETE edit the selected word or relation in `MatchWordsText`, a line typed as x=y teaches
// a relation, and the grid goes out to a CSV file and comes back from one. Every edit changes
// the one entry of the selected row and then hands the whole text to the engine. The grid is
// reached through `EditorGrid`, which the window's grid implements.
#pragma once

#include <optional>
#include <string>

#include "core/turn/RelationTeaching.h"
#include "editors/RelatedWordsCsv.h"

namespace relatededitor {

// The editor's grid: row 0 the header, column 0 the words, columns 1 and up their relations.
class EditorGrid : public WordGrid {
 public:
  virtual std::string TextMatrix(int row, int col) const = 0;
  // Empties every cell and leaves one row and one column.
  virtual void Clear() = 0;
};

// What `Text2` shows for an empty cell, and the heading of the spare last column.
inline constexpr const char* kEmpty = "Empty";
inline constexpr const char* kOnlyOneRelation =
    "There is only 1 relation in this set. You can only change it or delete the parent word.";
inline constexpr const char* kNeedsEquals =
    "You need to use the = to relate one concept with another";
inline constexpr const char* kCsvFilter = "CSV Files (*.csv)|*.csv";

// Empties the grid and lays `MatchWordsText` out in it again.
void Refill(EditorGrid& grid);

// A click on the cell at `row`, `col` (Flex1_Click): records the selection in the shared
// `ClickedRow` .. `ClickedCellText` and returns what `Text2` shows, the cell's text or "Empty";
// nothing, and no record, when the grid has no row below its header.
std::optional<std::string> CellClicked(const EditorGrid& grid, int row, int col);

// CHANGE (Image1_Click), `shown` being `Text2` and `typed` `Text1`: renames the selected word,
// or adds, replaces or removes the selected relation, and writes the typed text into the
// selected cell. A relation's change empties `typed`. Reserved characters of the format are
// left out of the typed text; a word is never renamed to an empty text.
void Change(EditorGrid& grid, const std::string& shown, std::string& typed);

// DELETE (Image2_Click): removes the selected word's entry (its row is blanked) or the selected
// relation (its cell and `typed` are emptied). A row's only relation is refused with
// `kOnlyOneRelation`.
void Delete(EditorGrid& grid, const std::string& shown, std::string& typed);

// Enter in `Text3`: teaches the relation typed as x=y and refills the grid. False, after
// `kNeedsEquals`, when the line has no "=" (the box keeps it); true when the box is emptied.
bool AddTyped(EditorGrid& grid, const std::string& line);

// Load Excel (Image3_Click): the chosen CSV file replaces the related words (`ParseCSV` asks
// first); the grid is refilled, also after a cancelled dialog.
void Import(EditorGrid& grid);

// Save Excel (Image4_Click): every cell of the grid to the chosen CSV file. A file that cannot
// be written raises the run-time error of the failure.
void Export(const EditorGrid& grid);

// The grid's cells, row by row, as the CSV export takes them.
relatedcsv::Grid CellsOf(const EditorGrid& grid);

}  // namespace relatededitor
