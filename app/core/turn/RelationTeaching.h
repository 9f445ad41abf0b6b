// Teaching relations: a user's line "X relates to Y" or "X=Y" records X and Y as related words
// of each other in the related-words text `MatchWordsText`, one entry per word:
// "%" word "{|" relation "|" ... CR LF, in lower case, a word holding a blank in single quotes.
// GetMatchWords2 lays that text out in the related-words editor's grid.
#pragma once

#include <string>
#include <vector>

// Records the teaching in `line`, if it is one, unless the user's current line `InMessage`
// holds a question mark. Appends one CR LF to the text after a teaching. With the engine in use
// (`UseCPPEngine`) the teaching is made on the engine's related-words text, which it then
// loads, so a save keeps it.
void XMeansY(const std::string& line);

// Adds `related` to the entry of `word` (creating the entry), unless it is listed already.
void AddMatchWord(std::string word, std::string related);

// The grid that GetMatchWords2 fills: row 0 the header, column 0 the words, columns 1 and up
// their relations. It only grows.
class WordGrid {
 public:
  virtual ~WordGrid() = default;
  virtual int Rows() const = 0;
  virtual void setRows(int rows) = 0;
  virtual int Cols() const = 0;
  virtual void setCols(int cols) = 0;
  virtual void setTextMatrix(int row, int col, const std::string& text) = 0;
};

// Adds one row per entry of `MatchWordsText` to the grid and writes the header; nothing when
// the text is empty. Ends on any text: an entry without "{" after its "%" ends the layout, a
// relation without a closing "|" ends its row.
void GetMatchWords2(WordGrid& grid);

// The operations the related-words editor and the CSV import apply to a related-words text.
// Positions are 0-based, std::string::npos meaning "not found"; searches regard case. An
// operation whose word has no entry returns the text unchanged. An edit changes the word's
// first entry only, never another line that happens to hold the same text.
namespace relatedwords {

struct Entry {
  std::string word;
  std::vector<std::string> relations;
};

// The "%" of the word's first entry: a "%" directly followed by the word and "{".
size_t FindEntry(const std::string& text, const std::string& word);
// The entry from its "%" at `position` up to, not including, the next CR LF (to the end of the
// text when there is none).
std::string EntrySegment(const std::string& text, size_t position);
// The entries in text order. An entry without "{" after its "%" ends the reading; an entry not
// followed by CR LF, or a relation without its closing "|", gives no further relations.
std::vector<Entry> ReadEntries(const std::string& text);
// Adds `relation` as the last relation of the word's first entry.
std::string AppendRelation(const std::string& text, const std::string& word,
                           const std::string& relation);
// In the word's first entry, every relation equal to `oldRelation` becomes `newRelation`,
// quoted with "'" when it holds a blank.
std::string ReplaceRelation(const std::string& text, const std::string& word,
                            const std::string& oldRelation, const std::string& newRelation);
// In the word's first entry, every relation equal to `relation` is removed with its "|".
std::string RemoveRelation(const std::string& text, const std::string& word,
                           const std::string& relation);
// The head of the old word's first entry takes the new word, unquoted.
std::string RenameWord(const std::string& text, const std::string& oldWord,
                       const std::string& newWord);
// The text without the line of the word's first entry, its CR LF included.
std::string RemoveWordEntry(const std::string& text, const std::string& word);
// The text without every line that is the word's entry with no relations.
std::string DropEmptyEntry(const std::string& text, const std::string& word);
// `text` without the characters the format reserves: "%", "{", "|", CR and LF.
std::string WithoutReserved(std::string text);

}  // namespace relatedwords
