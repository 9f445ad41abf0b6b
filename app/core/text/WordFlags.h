// Part-of-speech flags of a word from the program's dictionary, with the reduction of words
// that end in "ed" or "s" to a form the dictionary holds, and the word-shape test EndsWithIng.
// Look-ups are exact (letter case counts) and take the last line of a word.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/text/PartOfSpeechDictionary.h"

// The flags text of the word, or nothing when no form of it is in the dictionary. A word longer
// than two characters that ends in "ed" is first replaced by GetED's form (no form: nothing), and
// then one that ends in "s" by GetS's form.
std::optional<std::string> GetWordFlags(std::string_view word,
                                        const PartOfSpeechDictionary& dictionary);

// The dictionary form of a word ending in "ed": the word itself, else without its "d", else
// without its "ed"; nothing when the dictionary holds none of them.
std::optional<std::string> GetED(std::string_view word, const PartOfSpeechDictionary& dictionary);

// The dictionary form of a word ending in "s": without its "s" first, else the word itself, else
// the word with its last two characters replaced by "ss"; nothing when none is held.
std::optional<std::string> GetS(std::string_view word, const PartOfSpeechDictionary& dictionary);

// True when the word is longer than four characters and ends in "ing" in any case.
bool EndsWithIng(std::string_view word);
