// The two generated sentence lists of a personality: the master list (".lgs"), filled by the
// search that chains new sentences from the word-pair tables, and the chosen list (".lgq") of
// the sentences the user keeps. A list text is a run of records, each a sentence followed by
// CR LF CR LF, the record layout of the memory text; a file holds the list text and one CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generation/GeneratorServices.h"

// The list text a list file loads as (runs of three line breaks made two, leading line breaks
// replaced by exactly one) and its entries: the last line before each empty line.
std::vector<std::string> SentenceListEntries(std::string& listText);

// ListNLGSentences1 and ListNLGSentences2: the master or chosen list of CurrentPersonality
// read from its file into NLGSentenceList or NLGChosenList (empty without a file); gives the
// entries, which the kit window shows.
std::vector<std::string> ListNLGSentences1();
std::vector<std::string> ListNLGSentences2();

// Writes the master or chosen list file of CurrentPersonality: the list text and CR LF.
void WriteSentenceList(const char* extension, const std::string& listText);

// A random whole number from minValue to maxValue, each equally likely: floor(r * (max - min
// + 1)) + min.
double GetRealRandom(int32_t maxValue, int32_t minValue, const GeneratorServices& services);

// A sentence start: the first group of a random start-table line other than the first; the
// empty text when no line can be had within a bounded number of draws.
std::string GetRandStart2(const std::string& startText, const GeneratorServices& services);

// Double blanks made single, "each." made "each other.", and with "How ", "What ", "Why " or
// "When " in the text every "." made "?".
std::string NLGSentFixes(std::string_view sentence);

// One candidate of the master-list search: a start, four pair-table followers and an end
// group, each added only when the sentence so far does not contain it (ignoring case). Empty
// when the start is refused (empty, a lower-case "i" first, or holding "you", "we " or "my ").
std::string ChainSentence(const std::string& pairText, const std::string& startText,
                          const std::string& endText, int32_t scanDepth,
                          const GeneratorServices& services);

// TestNLG, the master-list search: candidates until StopProcessing1 is set (by the kit's Stop
// or Clear or the kit window's close, from an event serviced inside the search), each one that
// passes PassInspection1 and the parser, fixed and new to the list appended to NLGSentenceList
// and its file; then "Done!". The program's close (AppClosing) ends it as well, without the
// box. Events are serviced after every candidate. A search started inside a running one is
// refused with false.
bool TestNLG(const GeneratorServices& services);

// The chosen list's own edits. Adding appends the record and rewrites the file. Deleting
// removes every record that is exactly `selected` (no other record loses text) from the
// file's list as it loads and rewrites the file, also when the list ends up empty; it does
// nothing for an empty selection or a missing file. Clearing empties the list and deletes the file.
void AddToChosenList(const std::string& sentence);
bool DeleteFromChosenList(const std::string& selected);
void ClearChosenList();
