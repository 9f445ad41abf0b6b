// Perspective switching: rewrites a sentence from one speaker's point of view into the
// other's, word by word ("I" into "you", "my" into "your", "you" into "I" or "me"). The choice
// between "I" and "me" for a "you" is steered by fixed neighbour-word lists and then by the
// part-of-speech flags of the neighbouring words in the loaded dictionary.
#pragma once

#include <string>

namespace xaro {

// Rewrites the sentence for the other speaker, with verb agreement ("are"/"am"). Handles at
// most 99 words; the rest of a longer sentence is dropped.
void ChangeYouMyText(std::string& sentence);

// Lower-cases the sentence and rewrites it for the other speaker; words inside quote marks
// stay as they are. At most 99 words, like ChangeYouMyText.
void SwitchYouMeText(std::string& sentence);

// A plain one-for-one swap of first- and second-person words ("you" always becomes "me"),
// after expanding four contractions. At most 999 words.
void SwapIamYouAre(std::string& sentence);

}  // namespace xaro
