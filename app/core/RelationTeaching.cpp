// Recognising a teaching line and recording it; laying out the related-words text.
#include "core/RelationTeaching.h"

#include "core/Engine.h"
#include "core/Globals.h"
#include "core/ScriptedResponders.h"
#include "core/TextFunctions.h"
#include "core/WildcardPattern.h"

namespace {

const std::string kCrLf = "\r\n";

// A word or relation as the text stores it: one enclosing pair of non-letters dropped
// ("'tiger'"), lower case, quoted when it holds a blank.
std::string StoredForm(std::string text) {
  if (Like(LCase(text), "[!a-z]*[!a-z]")) text = text.substr(1, text.size() - 2);
  text = LCase(text);
  if (Like(text, "* *")) text = "'" + text + "'";
  return text;
}

// Position of the first occurrence of `needle`, letters compared without regard to case.
size_t FindNoCase(const std::string& text, const std::string& needle) {
  return LCase(text).find(LCase(needle));
}

}  // namespace

void XMeansY(const std::string& line) {
  if (Like(g.InMessage, "*[?]*")) return;
  const std::string lower = LCase(line);
  std::string x, y;
  if (Like(lower, "* relates to *")) {
    x = WordsBetween("", "relates to", lower);
    y = WordsBetween("relates to", ".", lower);
  } else if (Like(lower, "*[a-z]=[a-z]*")) {
    x = WordsBetween("", "=", lower);
    y = WordsBetween("=", ".", lower);
  } else {
    return;
  }
  // The engine's related words are the ones a save writes, and it may have learned relations
  // of its own since the load: the teaching goes into its text and back to it, so the taught
  // pair reaches the personality's ".dt2" and the replies of this turn.
  if (g.UseCPPEngine) g.MatchWordsText = engine::GetDT2String();
  if (g.MatchWordsText.size() == 4 && g.MatchWordsText.compare(0, 2, kCrLf) == 0)
    g.MatchWordsText.resize(2);
  AddMatchWord(x, y);
  AddMatchWord(y, x);
  g.MatchWordsText += kCrLf;
  if (g.UseCPPEngine) engine::LoadDT2(g.MatchWordsText);
}

void AddMatchWord(std::string word, std::string related) {
  word = StoredForm(std::move(word));
  related = StoredForm(std::move(related));
  std::string& text = g.MatchWordsText;
  const size_t entry = FindNoCase(text, "%" + word + "{");
  if (entry == std::string::npos) {
    text += "%" + word + "{|" + related + "|" + kCrLf;
    return;
  }
  // An entry on a last line without CR LF runs to the end of the text; extending it also ends
  // its line, so an entry appended next starts on a line of its own.
  const size_t lineEnd = text.find(kCrLf, entry);
  const size_t end = lineEnd == std::string::npos ? text.size() : lineEnd;
  if (Like(std::string_view(text).substr(entry, end - entry), "*|" + related + "|*")) return;
  text.insert(end, related + "|" + (lineEnd == std::string::npos ? kCrLf : std::string()));
}

void GetMatchWords2(WordGrid& grid) {
  const std::string& text = g.MatchWordsText;
  if (text.empty()) return;
  size_t p = 0;
  int row = 1;
  for (size_t percent; (percent = text.find('%', p)) != std::string::npos;) {
    const size_t brace = text.find('{', percent + 1);
    if (brace == std::string::npos) break;
    grid.setRows(grid.Rows() + 1);
    grid.setTextMatrix(row, 0, text.substr(percent + 1, brace - percent - 1));
    const size_t lineEnd = text.find(kCrLf, brace);
    int col = 0;
    for (size_t q = brace + 2; lineEnd != std::string::npos && q < lineEnd;) {
      const size_t bar = text.find('|', q);
      if (bar == std::string::npos) break;
      ++col;
      if (col >= grid.Cols()) grid.setCols(grid.Cols() + 1);
      grid.setTextMatrix(row, col, text.substr(q, bar - q));
      q = bar + 1;
    }
    p = brace + 1;
    ++row;
  }
  grid.setTextMatrix(0, 0, "Word");
  for (int k = 1; k < grid.Cols(); ++k) grid.setTextMatrix(0, k, "Related " + std::to_string(k));
  grid.setCols(grid.Cols() + 1);
  grid.setTextMatrix(0, grid.Cols() - 1, "Empty");
}
