// The end of every chat turn, whoever answered. Before the turn's outcome goes to the windows,
// the full-body character idles again; once the reply has been shown and spoken, the scene may
// change, the user's line, turned to the character's point of view, joins the memory text as
// one item, the self-talk's idle count starts again and a line held since the start may run.
#pragma once

#include <string>

void PrepareWrapUp();
void WrapItUp();

// The relevance read-out of the engine's last reply, also kept in `LastRelevanceText`.
std::string GetLastRel();

// Both input boxes take typing and Enter again, and a line held since the start may run.
void UnlockInputBoxes();

// The memory item of a turn: the line closed by the period rule, then an empty line.
std::string MemoryItem(std::string line);

// The relevance read-out: the first five characters of the engine's "%f" text.
std::string RelevanceReadOut(const std::string& formatted);

// The longest the wrap-up waits for a reply that is not in yet.
inline constexpr int kReplyWaitMs = 30000;
