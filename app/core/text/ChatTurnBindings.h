// The conversation text helpers and the scripted responders on the program's shared values:
// the forms that the turn, the windows and the generators call. The responders read and write
// the chat-turn values of the globals, draw from the program's random source and read the
// program's clock; a name that MyNameIs learns goes into the options window's name box, whose
// change handler passes it on to the engine.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/PartOfSpeechDictionary.h"

void ISayUSay2();
void MyNameIs();
void Hellos();
void ByeBye();
void HowAreYous();
void WhatIsMyName();
void IDontKnowThatWord();
void Greets();
// The responder chain of a turn (see the form with a ResponderContext).
std::optional<std::string> OfferToResponders(const std::function<void()>& checkSequenceTurn);

// InMessage corrected from the user's spelling list.
void SpellCheckInMessage();
// The index of the program's part-of-speech dictionary DictionaryText. Each call checks that
// the text is still the indexed one; a caller that looks up many words takes the index once and
// uses the forms of the look-ups that take it.
const PartOfSpeechDictionary& ProgramDictionary();
std::optional<std::string> GetWordFlags(std::string_view word);
void ChangeYourForMyEtc(std::string& text);
// Fills TrivialArray1, TrivialArray2 or TrivialArray3.
void ParseTriv(std::string_view text, int listNumber);
// A word of the trivial-word lists: a line of TrivialArray1, 2 or 3 is the word, whatever its
// case ("he" is not trivial for "she").
bool IsTrivialWord(std::string_view word);
// The dream sentence told about the user, by the user's name.
std::string ChangeYouForUser(std::string_view text);
