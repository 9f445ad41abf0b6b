// Correcting or deleting one of the character's three last replies in its memory. The rows
// are the oldest, the middle and the newest reply; the engine replaces the statement it
// remembers for the row, and a correction of the oldest reply also rewrites `MemoryText`,
// the text saved as the personality's memory.
#pragma once

#include <string>

enum class ReplyRow { Oldest, Middle, Newest };

// Applies `correction` to the row showing `reply`: for the oldest row every occurrence of
// the reply in `MemoryText` (letter case ignored, anywhere, never searching the inserted
// text again) becomes the correction; the engine is told while it is in use.
void CorrectReply(ReplyRow row, const std::string& reply, const std::string& correction);

// Removes the row's remembered statement from the engine's memory while it is in use.
void DeleteReply(ReplyRow row);
