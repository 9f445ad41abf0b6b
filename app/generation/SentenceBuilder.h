// The sentence builder: one new sentence from an input line and the word-pair tables. The
// last noun of the line is the key word; the pair table gives two continuations after it and
// the start table a sentence start before it. Also the look-up of followers in a table, the
// phrase filter of the chat's generated replies and the closing capital-and-period step.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generation/GeneratorServices.h"

// The right-hand groups (between "^" and the next "-") of the table lines that begin with
// `search`, letters compared without regard to case, in table order. The first line of the
// table is never found (a line is found behind its CR LF); an empty search finds every line
// after the first. Stops after scanDepth + 1 lines (at least one) or `capacity` lines.
std::vector<std::string> GetNLGWords(std::string_view search, std::string_view table,
                                     int32_t scanDepth, size_t capacity,
                                     const std::function<void()>& serviceEvents = {});

// A sentence start from the start table: the first group of a line whose second group ends
// with `word`, searched from a random place; after ten misses any line. The empty text when
// no line can be taken within a bounded number of draws (an empty or one-line table).
std::string GetRandStartWithWord(const std::string& word, const std::string& startText,
                                 const GeneratorServices& services);

// The phrase filters, letters compared without regard to case. PassInspection1 (the master
// list's) is false for a sentence with "many", "few", " by." or "like for", or with "your" and
// "you" twice (the "you" of "your" counts); PassInspectionB (the chat's) also refuses
// "you are.", "your pussy" and "my cock".
bool PassInspection1(std::string_view sentence);
bool PassInspectionB(std::string_view sentence);

// The text with an upper-case first character and a closing period: "." added when the text
// holds none, then its first " ." made ".".
std::string CapAndPeriod(std::string_view text);

// One sentence for `input` from the pair table and the start table: start part, key word,
// first and second continuation and ".", double blanks made single in one pass and " ." made
// ".".
std::string GetTwoNLGWordsB(const std::string& input, const std::string& pairText,
                            const std::string& startText, int32_t scanDepth,
                            const GeneratorServices& services);
