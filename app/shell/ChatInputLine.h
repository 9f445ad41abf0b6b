// Preparing a user's typed line for the turn, as the chat window's turn does it: line breaks
// dropped, a line of one character or none replaced by the character's previous line, the
// user's spelling list applied, and the closing punctuation tidied.
#pragma once

#include <functional>
#include <string>

struct PreparedLine {
  std::string raw;   // after the spelling pass (what the I-say/you-say rules read)
  std::string line;  // with its closing punctuation, ready for the turn
};

// `spellCheck` rewrites the line in place (SpellCheckInMessage). A line that the spelling
// pass leaves empty becomes the previous line, so a turn never runs on an empty line.
PreparedLine PrepareTypedLine(const std::string& typed, const std::string& previousReply,
                              const std::function<void(std::string&)>& spellCheck);
