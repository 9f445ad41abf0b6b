// Teaching relations: a user's line "X relates to Y" or "X=Y" records X and Y as related words
// of each other in the related-words text `MatchWordsText`, one entry per word:
// "%" word "{|" relation "|" ... CR LF, in lower case, a word holding a blank in single quotes.
// GetMatchWords2 lays that text out in the related-words editor's grid.
#pragma once

#include <string>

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
