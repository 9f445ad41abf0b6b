// The scripted responders: canned or composed replies to the common kinds of user line, offered
// the line one after the other before the engine is asked (the user's I-say/you-say rules, name
// statements, greetings, goodbyes, how-are-you and thanks, name questions, words the memory text
// lacks), the greeting by time of day of the opening line, and WordsBetween, which cuts the text
// between two markers out of a line.
//
// A responder answers by leaving its reply in OutMessage; one that does not answer leaves
// OutMessage as it found it. Responders read the user's line from InMessage (and InMessagePlain)
// only, and none calls the engine.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The opening line's name question; while it is the previous reply, the next line names the user.
inline constexpr std::string_view kNameQuestion =
    "This is our first time talking. I am so excited. What is your name?";
// Her answer to a greeting given for the name question; the next line names the user too.
inline constexpr std::string_view kNameAskedAgain = "Hello! And what is your name?";

// The values the responders read and write, and the services they use. The program points
// these at its own program-wide values; tests point them at their own.
struct ResponderContext {
  const std::string& InMessage;       // the user's line, prepared by the turn input
  const std::string& InMessagePlain;  // the same line before its "." and punctuation fixes
  std::string& OutMessage;            // the pending reply; empty means none
  const std::string& PreviousReply;   // the character's previous line
  // The line she last showed, which a responder may have given (then PreviousReply is still
  // the last engine reply).
  const std::string& LastReplyShown;
  std::string& UsersName;  // "User" until the user has told a name
  const std::string& BotsName;
  bool& GreetingGiven;
  const std::string& MemoryText;
  const bool& Teaching;
  // The I-say/you-say rules: rule rows of three trigger and three reply slots.
  const std::vector<std::array<std::string, 3>>& ISayTable;
  const std::vector<std::array<std::string, 3>>& USayTable;
  std::string& LastISayReply;                 // the last reply ISayUSay2 chose
  int& MindTweakShown;                        // 1 once the access word was given, else 0
  std::function<double()> Rnd;                // uniform in [0, 1)
  std::function<int()> SecondsSinceMidnight;  // local time of day, to the second
  std::function<void(const std::string&)> ShowUsersName;  // the options window's name box
  // A word of the trivial-word lists (lowered); none is trivial where it is not set.
  std::function<bool(std::string_view)> IsTrivial;
};

// Tells the responders that a memory text changed other than by growing at its end (loaded,
// corrected, normalised): IDontKnowThatWord keeps a lower-cased copy of the memory from turn
// to turn and lower-cases only what was appended since, unless told this.
void MemoryTextEdited();

void ISayUSay2(ResponderContext& turn);
void MyNameIs(ResponderContext& turn);
void Hellos(ResponderContext& turn);
void ByeBye(ResponderContext& turn);
void HowAreYous(ResponderContext& turn);
void WhatIsMyName(ResponderContext& turn);
void IDontKnowThatWord(ResponderContext& turn);
// Offers the turn to the responders in their fixed order: ISayUSay2, then checkSequenceTurn (the
// awareness schedule's turn step, which never answers), MyNameIs, Hellos, ByeBye, HowAreYous,
// MyNameIs again, WhatIsMyName and IDontKnowThatWord. The first non-empty OutMessage ends the
// chain: it is returned and OutMessage is emptied. Nothing when no responder answered.
std::optional<std::string> OfferToResponders(ResponderContext& turn,
                                             const std::function<void()>& checkSequenceTurn);

// The opening line's greeting for a user whose name is known: always answers.
void Greets(ResponderContext& turn);

// The text between the first startMarker and the next endMarker after it, trimmed. An empty
// start marker cuts from the beginning, an empty end marker to the end. A start marker that does
// not occur still skips as many characters as it has.
std::string WordsBetween(std::string_view startMarker, std::string_view endMarker,
                         std::string_view text);
