// The user's line as a turn takes it from an input box: line breaks removed (without a blank
// in their place), the character's previous line in place of a line of at most one character,
// the user's spelling list applied, then closed with "." unless it ends in ".", "?" or "!" ("?"
// when it opens as a question: "do you like cats", "whats my name"), and the pairs ",." ".,"
// "./" "/." each made ".".
#pragma once

#include <string>

#include "core/SpellingList.h"

struct TurnLine {
  std::string plain;  // after the spelling fix, before the closing "." and the pair fixes
  std::string line;   // the line the turn runs on
};

TurnLine PrepareTurnLine(const std::string& typed, const std::string& previousReply,
                         const SpellingTables& spelling);
