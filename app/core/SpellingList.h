// The user's spelling list as the chat turn reads it: pairs of a misspelled form and its
// correction, read from "Data\Spellchecker.dat" (one pair a line: misspelling, "#", correction,
// CR LF) into two tables packed from index 0 in file order. The first pair with an empty
// misspelling ends the part of the list that corrects input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kSpellingCapacity = 5001;

struct SpellingTables {
  std::vector<std::string> WrongSpellings = std::vector<std::string>(kSpellingCapacity);
  std::vector<std::string> RightSpellings = std::vector<std::string>(kSpellingCapacity);
};

// What a read of the spelling text found.
struct SpellingRead {
  std::size_t pairs = 0;    // pairs stored, from index 0
  bool overflowed = false;  // the text holds more pairs than the tables; the rest was not read
};

// Empties both tables, then fills them from the spelling text (the file's text after the
// line-break clean-up). A pair's sides lose every CR and LF; a last line without CR LF is not
// read; the first "#" of a line separates the sides.
SpellingRead ReadSpellingText(std::string_view spellingText, SpellingTables& tables);

// Empties the program's spelling tables and fills them again from "Data\Spellchecker.dat" under
// the data root, keeping the cleaned text in SpellingText. A missing file leaves empty tables and
// SpellingText as it was. An unreadable file, or more pairs than the tables hold (the pairs before
// stay), goes to the standard error report.
void ListSpellCheker();
