// The pronoun swapper: rewrites a sentence from the other speaker's point of view, word by word
// ("I love you" becomes "you love me"). Whether a "you" becomes "I" or "me" is decided by fixed
// lists of neighbouring words and, when they do not decide, by the part-of-speech codes of the
// neighbours in the dictionary. Words between quote marks are left alone.
#pragma once

#include <string>

#include "core/text/PartOfSpeechDictionary.h"

// Rewrites text in place; an empty text stays empty.
void ChangeYourForMyEtc(std::string& text, const PartOfSpeechDictionary& dictionary);

// Repairs the one known artefact of the swap: "love I just " (any case) becomes "love me just ".
void WierdStuff(std::string& text);
