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

// The line with an opening "mine" said as what it stands for: the user's own of what the line
// before asked of hers ("what's your favourite colour?", then "mine is green" is "my favourite
// colour is green"; "what colour are your eyes?", then "mine are brown" is "my eyes are
// brown"). The user's line before is read first, then her reply shown before
// ("If you tell me your favourite colour..."); a line either leaves unsaid stays as it is.
std::string WithMineNamed(const std::string& line, const std::string& userLineBefore,
                          const std::string& replyBefore);

// A line that only tells the user's age ("i'm 24", "im 31 years old") said as what it tells:
// "my age is 24." A number alone names nothing a reply could take up; other lines stay as
// they are.
std::string WithAgeNamed(const std::string& line);
