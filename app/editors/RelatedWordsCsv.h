// Exchanging the related words with a spreadsheet: the editor's grid written as a CSV file, and
// the personality's related-words text `MatchWordsText` rebuilt from one. Cells are quoted as
// RFC 4180 says when they hold a comma, a double quote or a line break, so such a cell comes
// back whole; cells read from a file lose the characters the related-words text reserves.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace relatedcsv {

using Grid = std::vector<std::vector<std::string>>;

inline constexpr const char* kAskReplace =
    "Importing replaces all related words of this personality with those of the file. Go on?";
inline constexpr const char* kImportFailed =
    "Some kind of error happened. Make sure your Morvek3/Data folder is write enabled.";
// The copy of the related-words text an import replaced, below the data root.
inline constexpr const char* kReplacedCopy = "Data\\lastcsv_bu.dt2";

// The CSV text of a grid: one line per row, every cell, lines ended by CR LF.
std::string CsvText(const Grid& grid);
// The records of a CSV text (RFC 4180): quoted fields may hold commas, line breaks and doubled
// quotes; a last line without its CR LF is read whole.
Grid CsvRecords(const std::string& csv);
// The related-words text a CSV text gives: one entry per data record, its first cell the word
// and its other non-empty cells the relations; header rows ("Word", "Related 1".. or "Word",
// "Empty") are passed over and a record with no word gives an empty line.
std::string TextFromCsv(const std::string& csv);

// Writes the grid to `path`; nothing on success.
std::optional<files::Failure> SaveCSV(const QString& path, const Grid& grid);
// Imports `path` after the user agrees: the text it replaces is kept in the data root's
// `kReplacedCopy` first, then `MatchWordsText` is rebuilt and handed to the engine. A file that
// cannot be read or a copy that cannot be written shows `kImportFailed` and changes nothing.
// True when the text was replaced.
bool ParseCSV(const QString& path);

}  // namespace relatedcsv
