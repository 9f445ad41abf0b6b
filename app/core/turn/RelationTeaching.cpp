// Recognising a teaching line and recording it; laying out the related-words text.
#include "core/turn/RelationTeaching.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/Globals.h"
#include "core/TextFunctions.h"
#include "core/text/ScriptedResponders.h"
#include "core/text/WildcardPattern.h"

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
  const std::vector<relatedwords::Entry> entries = relatedwords::ReadEntries(g.MatchWordsText);
  if (g.MatchWordsText.empty()) return;
  int row = 1;
  for (const relatedwords::Entry& entry : entries) {
    grid.setRows(grid.Rows() + 1);
    grid.setTextMatrix(row, 0, entry.word);
    int col = 0;
    for (const std::string& relation : entry.relations) {
      ++col;
      if (col >= grid.Cols()) grid.setCols(grid.Cols() + 1);
      grid.setTextMatrix(row, col, relation);
    }
    ++row;
  }
  grid.setTextMatrix(0, 0, "Word");
  for (int k = 1; k < grid.Cols(); ++k) grid.setTextMatrix(0, k, "Related " + std::to_string(k));
  grid.setCols(grid.Cols() + 1);
  grid.setTextMatrix(0, grid.Cols() - 1, "Empty");
}

namespace relatedwords {

namespace {

// The end of the entry at `position`: its CR LF, or the end of the text when it has none.
size_t SegmentEnd(const std::string& text, size_t position) {
  const size_t end = text.find(kCrLf, position);
  return end == std::string::npos ? text.size() : end;
}

// The text with the word's first entry rebuilt by `edit` from its relations.
template <typename Edit>
std::string WithRelationsEdited(const std::string& text, const std::string& word, Edit edit) {
  const size_t position = FindEntry(text, word);
  if (position == std::string::npos) return text;
  const size_t end = SegmentEnd(text, position);
  const size_t first = position + word.size() + 3;  // after "%" word "{|"
  std::string segment = text.substr(position, std::min(first, end) - position);
  if (segment.size() < word.size() + 3) segment += "|";
  size_t p = first;
  for (size_t bar; p < end && (bar = text.find('|', p)) < end; p = bar + 1)
    segment += edit(text.substr(p, bar - p));
  segment += text.substr(std::min(p, end), end - std::min(p, end));  // any unended tail
  return text.substr(0, position) + segment + text.substr(end);
}

}  // namespace

size_t FindEntry(const std::string& text, const std::string& word) {
  return text.find("%" + word + "{");
}

std::string EntrySegment(const std::string& text, size_t position) {
  return text.substr(position, SegmentEnd(text, position) - position);
}

std::vector<Entry> ReadEntries(const std::string& text) {
  std::vector<Entry> entries;
  for (size_t pos = 0, percent; (percent = text.find('%', pos)) != std::string::npos;) {
    const size_t brace = text.find('{', percent + 1);
    if (brace == std::string::npos) break;
    Entry entry{text.substr(percent + 1, brace - percent - 1), {}};
    const size_t lineEnd = text.find(kCrLf, brace);
    for (size_t p = brace + 2; lineEnd != std::string::npos && p < lineEnd;) {
      const size_t bar = text.find('|', p);
      if (bar == std::string::npos || bar > lineEnd) break;
      entry.relations.push_back(text.substr(p, bar - p));
      p = bar + 1;
    }
    entries.push_back(std::move(entry));
    pos = brace + 1;
  }
  return entries;
}

std::string AppendRelation(const std::string& text, const std::string& word,
                           const std::string& relation) {
  const size_t position = FindEntry(text, word);
  if (position == std::string::npos) return text;
  std::string result = text;
  result.insert(SegmentEnd(text, position), relation + "|");
  return result;
}

std::string ReplaceRelation(const std::string& text, const std::string& word,
                            const std::string& oldRelation, const std::string& newRelation) {
  const std::string stored =
      newRelation.find(' ') == std::string::npos ? newRelation : "'" + newRelation + "'";
  return WithRelationsEdited(text, word, [&](const std::string& relation) {
    return (relation == oldRelation ? stored : relation) + "|";
  });
}

std::string RemoveRelation(const std::string& text, const std::string& word,
                           const std::string& relation) {
  return WithRelationsEdited(text, word, [&](const std::string& each) {
    return each == relation ? std::string() : each + "|";
  });
}

std::string RenameWord(const std::string& text, const std::string& oldWord,
                       const std::string& newWord) {
  const size_t position = FindEntry(text, oldWord);
  if (position == std::string::npos) return text;
  std::string result = text;
  result.replace(position + 1, oldWord.size(), newWord);
  return result;
}

std::string RemoveWordEntry(const std::string& text, const std::string& word) {
  const size_t position = FindEntry(text, word);
  if (position == std::string::npos) return text;
  const size_t before = text.rfind(kCrLf, position);
  const size_t start = before == std::string::npos ? 0 : before + 2;
  const size_t end = text.find(kCrLf, position);
  const size_t stop = end == std::string::npos ? text.size() : end + 2;
  return text.substr(0, start) + text.substr(stop);
}

std::string DropEmptyEntry(const std::string& text, const std::string& word) {
  const std::string line = "%" + word + "{|" + kCrLf;
  std::string result;
  size_t from = 0;
  for (size_t at; (at = text.find(line, from)) != std::string::npos; from = at + line.size())
    result += text.substr(from, at - from);
  return result + text.substr(from);
}

std::string WithoutReserved(std::string text) {
  std::erase_if(text,
                [](char c) { return c == '%' || c == '{' || c == '|' || c == '\r' || c == '\n'; });
  return text;
}

}  // namespace relatedwords
