// The related words as a CSV file, out and in.
#include "editors/RelatedWordsCsv.h"

#include "core/DataFolder.h"
#include "core/Engine.h"
#include "core/Globals.h"
#include "core/turn/RelationTeaching.h"
#include "platform/Dialogs.h"

namespace relatedcsv {

namespace {

const std::string kCrLf = "\r\n";

// A cell is quoted only when it holds a comma, a quote or a line break. Inner quotes are doubled:
// a"b becomes "a""b", which CsvRecords turns back into a"b.
std::string Quoted(const std::string& cell) {
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The second cell is tested too, so a row about the word "Word" itself is not taken for a heading.
bool IsHeader(const std::vector<std::string>& record) {
  return record.size() >= 2 && record[0] == "Word" &&
         (record[1] == "Related 1" || record[1] == "Empty");
}

}  // namespace

std::string CsvText(const Grid& grid) {
  std::string csv;
  for (const auto& row : grid) {
    for (size_t k = 0; k < row.size(); ++k) csv += (k ? "," : "") + Quoted(row[k]);
    csv += kCrLf;
  }
  return csv;
}

// Reads character by character with three pieces of state: the field being built, the record it
// belongs to, and whether a quote is open. While one is open, commas and line breaks are plain
// text.
Grid CsvRecords(const std::string& csv) {
  Grid records;
  std::vector<std::string> record;
  std::string field;
  bool quoted = false;
  for (size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    if (quoted) {
      if (c != '"')
        field += c;
      else if (i + 1 < csv.size() && csv[i + 1] == '"')
        field += '"', ++i;
      else
        quoted = false;
    } else if (c == '"' && field.empty()) {
      // A quote opens only while the field is empty; in ab"c it is kept as an ordinary character.
      quoted = true;
    } else if (c == ',') {
      record.push_back(std::move(field));
      // A moved-from string has no guaranteed content, so it is cleared before reuse.
      field.clear();
    } else if (c == '\n' || (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n')) {
      // Steps over the CR so that CR LF ends one record, not two.
      if (c == '\r') ++i;
      record.push_back(std::move(field));
      field.clear();
      records.push_back(std::move(record));
      record.clear();
    } else {
      field += c;
    }
  }
  // Keeps a last record that no line break ends.
  if (!field.empty() || !record.empty()) {
    record.push_back(std::move(field));
    records.push_back(std::move(record));
  }
  return records;
}

std::string TextFromCsv(const std::string& csv) {
  std::string text;
  for (const auto& record : CsvRecords(csv)) {
    if (IsHeader(record)) continue;
    for (size_t k = 0; k < record.size(); ++k) {
      const std::string cell = relatedwords::WithoutReserved(record[k]);
      if (cell.empty()) continue;
      // The row cat,dog,pet becomes "%cat{|dog|pet|".
      text += k == 0 ? "%" + cell + "{|" : cell + "|";
    }
    text += kCrLf;
  }
  return text;
}

std::optional<files::Failure> SaveCSV(const QString& path, const Grid& grid) {
  return files::writeWhole(path, CsvText(grid));
}

bool ParseCSV(const QString& path) {
  if (MsgBox(kAskReplace, vbYesNo + vbQuestion) != vbYes) return false;
  const std::optional<std::string> csv = files::readWhole(path);
  // writeWhole returns a failure, so a true value here means the copy was not saved. The old words
  // must be on disk before they are replaced below, and an unreadable CSV file stops before the
  // earlier copy is overwritten.
  if (!csv || files::writeWhole(DataPath(kReplacedCopy), g.MatchWordsText)) {
    MsgBox(kImportFailed, vbOKOnly);
    return false;
  }
  g.MatchWordsText = TextFromCsv(*csv);
  if (g.UseCPPEngine) engine::LoadDT2(g.MatchWordsText);
  return true;
}

}  // namespace relatedcsv
