// The per-turn drive dice and the mood word lists. Once per reply each drive (libido, ego,
// love and the ideas that have a text) is rolled: a held-back drive keeps the statement scorer
// from favouring the records that drive would favour. The higher a drive's value, the more
// seldom it is held back. Two fixed word lists tell naughty and romantic texts apart.
#pragma once

#include <span>
#include <string_view>

namespace xaro {

// Rolls every drive and sets its held-back flag in the engine state (driveAct).
void RollTraitDice();

// Sets the input's naughty and romantic flags in the engine state.
void ScoreRomanticNaughty(std::string_view text);

// True when the text holds an entry of the naughty list (case-sensitive substrings; some
// entries carry blanks that must stand beside the word).
bool NaughtyWordList(std::string_view text);

// True when the text holds an entry of the romantic list.
bool RomanticWordList(std::string_view text);

// The entries of the two lists, for callers that test many texts at once.
std::span<const std::string_view> NaughtyWords();
std::span<const std::string_view> RomanticWords();

}  // namespace xaro
