// The word-level Markov learner: it learns which word follows which from the texts the host
// feeds it and makes new sentences by walking from the start marker through successors drawn
// in proportion to how often they followed. Its dictionary lives in the engine state (the
// niall... fields): word w's text at niallSuccessorTable[2w], its successor list at [2w + 1].
//
// A successor list reads "<total>|" followed by one entry " <word>(<count>)" per distinct
// successor in the order first met, for example "1| 5(1)"; totals and counts are rewritten in
// the engine's blank-led number form as they grow (" 3| 5( 2) 7(1)").
#pragma once

#include <cstdint>
#include <string>

namespace xaro {

// Word 0 is the start marker (text " "); the end marker is word kNiallEndNumber (text ".").
inline constexpr int32_t kNiallEndNumber = 3000;

// Cuts the text into sentences and learns each while the dictionary has room.
void NiallSplitInput(const std::string& text);

// Learns the sentence held in niallWordTable[1 .. niallSentenceLength].
void NiallLearnSentence();

// Generates one sentence into niallOutput; leaves it unchanged when nothing was learnt.
void NiallMakeSentence();

// Empties the learner's dictionary and counters; the last generated sentence stays.
void NiallRemove();

}  // namespace xaro
