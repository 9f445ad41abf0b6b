// The related-words editor's handlers, free of widgets.
#include "editors/RelatedWordsEditor.h"

#include "core/DataFolder.h"
#include "core/Engine.h"
#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"

namespace relatededitor {

namespace {

// Every handler that gets past its first tests ends here: the engine's copy is replaced by the
// program's whole text.
void HandOver() {
  if (g.UseCPPEngine) engine::LoadDT2(g.MatchWordsText);
}

// The selection stands on the word-weight separator row; before the first click, when neither
// is set, it does too, so no edit runs on a selection that was never made.
bool OnSeparatorRow() { return g.ClickedRow == g.WeightSectionRow; }

bool Inside(const EditorGrid& grid, int row, int col) {
  return row >= 0 && col >= 0 && row < grid.Rows() && col < grid.Cols();
}

// Writes the selected cell; a refill may have left the selection outside the grid.
void WriteSelectedCell(EditorGrid& grid, const std::string& text) {
  const int row = g.ClickedRow.toLong();
  if (Inside(grid, row, g.ClickedCol)) grid.setTextMatrix(row, g.ClickedCol, text);
}

// A cell of the grid; a column the grid does not have counts as empty.
std::string CellOf(const EditorGrid& grid, int row, int col) {
  return Inside(grid, row, col) ? grid.TextMatrix(row, col) : std::string();
}

bool SelectedWordHasEntry() {
  return relatedwords::FindEntry(g.MatchWordsText, g.ClickedRowWord) != std::string::npos;
}

}  // namespace

void Refill(EditorGrid& grid) {
  grid.Clear();
  GetMatchWords2(grid);
}

std::optional<std::string> CellClicked(const EditorGrid& grid, int row, int col) {
  if (grid.Rows() < 2 || !Inside(grid, row, col)) return std::nullopt;
  g.ClickedRow = row;
  g.ClickedCol = col;
  g.ClickedRowWord = grid.TextMatrix(row, 0);
  g.ClickedCellText = grid.TextMatrix(row, col);
  return g.ClickedCellText.empty() ? std::string(kEmpty) : g.ClickedCellText;
}

void Change(EditorGrid& grid, const std::string& shown, std::string& typed) {
  // Reserved characters would break the entry's line apart: they are left out, and a text of
  // nothing else counts as empty.
  const std::string text = relatedwords::WithoutReserved(typed);
  if (shown == kEmpty && text.empty()) return;
  if (OnSeparatorRow()) return;
  std::string& words = g.MatchWordsText;
  if (g.ClickedCol == 0 && SelectedWordHasEntry() && !text.empty()) {
    words = relatedwords::RenameWord(words, g.ClickedRowWord, text);
    WriteSelectedCell(grid, text);
  } else if (g.ClickedCol > 0 && SelectedWordHasEntry()) {
    if (shown == kEmpty)
      words = relatedwords::AppendRelation(words, g.ClickedRowWord, text);
    else if (text.empty())
      words = relatedwords::RemoveRelation(words, g.ClickedRowWord, g.ClickedCellText);
    else
      words = relatedwords::ReplaceRelation(words, g.ClickedRowWord, g.ClickedCellText, text);
    WriteSelectedCell(grid, text);
    typed.clear();
    words = relatedwords::DropEmptyEntry(words, g.ClickedRowWord);
  }
  HandOver();
}

void Delete(EditorGrid& grid, const std::string& shown, std::string& typed) {
  if (shown == kEmpty) return;
  if (OnSeparatorRow()) return;
  std::string& words = g.MatchWordsText;
  const int row = g.ClickedRow.toLong();
  if (g.ClickedCol == 0 && SelectedWordHasEntry()) {
    words = relatedwords::RemoveWordEntry(words, g.ClickedRowWord);
    for (int col = 0; col < grid.Cols() && Inside(grid, row, col); ++col)
      grid.setTextMatrix(row, col, "");
  } else if (g.ClickedCol > 0) {
    if (CellOf(grid, row, 2).empty() && CellOf(grid, row, 3).empty()) {
      MsgBox(kOnlyOneRelation, vbOKOnly);
      return;
    }
    if (SelectedWordHasEntry()) {
      words = relatedwords::RemoveRelation(words, g.ClickedRowWord, g.ClickedCellText);
      WriteSelectedCell(grid, "");
      typed.clear();
      words = relatedwords::DropEmptyEntry(words, g.ClickedRowWord);
    }
  }
  HandOver();
}

bool AddTyped(EditorGrid& grid, const std::string& line) {
  if (line.find('=') == std::string::npos) {
    MsgBox(kNeedsEquals, vbOKOnly);
    return false;
  }
  XMeansY(line);
  HandOver();
  Refill(grid);
  return true;
}

// The CSV dialogs open in the data root, where the user's own files of the program are.
void Import(EditorGrid& grid) {
  FileDialogRequest request;
  request.filter = kCsvFilter;
  request.initialFolder = DataFolderText();
  if (const auto chosen = dialogs().fileDialog(request))
    relatedcsv::ParseCSV(text1252::toQString(*chosen));
  Refill(grid);
}

void Export(const EditorGrid& grid) {
  FileDialogRequest request;
  request.filter = kCsvFilter;
  request.initialFolder = DataFolderText();
  request.save = true;
  const auto chosen = dialogs().fileDialog(request);
  if (!chosen) return;
  if (const auto failure = relatedcsv::SaveCSV(text1252::toQString(*chosen), CellsOf(grid)))
    throw RuntimeError(failure->number, failure->description);
}

relatedcsv::Grid CellsOf(const EditorGrid& grid) {
  relatedcsv::Grid cells(static_cast<size_t>(grid.Rows()));
  for (int row = 0; row < grid.Rows(); ++row)
    for (int col = 0; col < grid.Cols(); ++col)
      cells[static_cast<size_t>(row)].push_back(grid.TextMatrix(row, col));
  return cells;
}

}  // namespace relatededitor
