// The settings peek: the reply-tuning values and switches in force and the relevance of the
// last reply, as one text of "Name = value" lines, taken afresh at each opening.
#pragma once

#include <string>

namespace settingspeek {

// The peek text, each line ended by CR LF; the learning line only for a learning level of 0
// or 1, and an empty line before the last relevance.
std::string PeekText();

}  // namespace settingspeek
