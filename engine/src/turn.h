// The turn pipeline: one user line in, one reply out. The line is cleaned up, then the turn
// learns word pairs, generates the reply, learns the user's line into the memory, repairs the
// reply's grammar and shifts the history of inputs and replies. Without callback mode the
// whole turn runs on the caller's thread; in callback mode it runs on a worker thread of its
// own and ends by handing the reply to the host's out-message function.
//
// One turn at a time: the busy flag is taken with one atomic test-and-set before anything is
// touched, and a line delivered while a turn runs is refused untouched.
#pragma once

#include <string>
#include <string_view>

namespace xaro {

// Cleans the line up and runs its turn (or starts it on a worker in callback mode). Returns
// false, changing nothing, when another turn is in progress.
bool DeliverLine(std::string_view line);

// The cleaned-up form of a user line, as the turn sees it.
std::string PrepareInputText(std::string_view line);

// Stores a sentence in the memory text by the memory priority and logs it.
void AddMemorySentence(const std::string& sentence);

}  // namespace xaro
