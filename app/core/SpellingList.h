// The user's spelling list as the chat turn reads it: pairs of a misspelled form and its
// correction, read from "Data\Spellchecker.dat" (one pair a line: misspelling, "#", correction,
// CR LF) into two tables packed from index 0 in file order. The first pair with an empty
// misspelling ends the part of the list that corrects input.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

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
// stay), goes to the standard error report, once per read. Returns the number of pairs read.
std::size_t ListSpellCheker();

// A pair's line in the spelling text: misspelling, "#", correction, CR LF.
std::string SpellingPairLine(std::string_view wrong, std::string_view right);
// The spelling text with every whole-line occurrence of oldLine (one that begins the text or
// follows a CR or an LF) replaced by newLine; a longer line that merely ends with oldLine stays.
std::string WithSpellingLineReplaced(std::string_view spellingText, std::string_view oldLine,
                                     std::string_view newLine);

// The program's three changes to the list. Each changes SpellingText and writes the file whole
// (CR LF, SpellingText, CR LF); the caller then reads it back with ListSpellCheker. A failed
// write is returned and leaves the file and SpellingText as they were.
// Add: the pair's line appended, then the line-break clean-up.
std::optional<files::Failure> AddSpellingPair(std::string_view wrong, std::string_view right);
// Delete: every whole-line occurrence of the pair's line removed, without the clean-up.
std::optional<files::Failure> DeleteSpellingPair(std::string_view wrong, std::string_view right);
// Edit: every whole-line occurrence of the old pair's line replaced by the new one, then the
// line-break clean-up.
std::optional<files::Failure> ReplaceSpellingPair(std::string_view oldWrong,
                                                  std::string_view oldRight,
                                                  std::string_view newWrong,
                                                  std::string_view newRight);
