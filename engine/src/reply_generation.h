// Reply generation: decides what the companion says to the current input and leaves it in
// rawReply. It runs the per-turn drive dice and mood flags, learns taught relations, answers a
// teaching line with "I understand now.", lets an agreement line search for the companion's
// own earlier reply, otherwise asks the statement search; when the search gives nothing new
// it falls back to a memory record near a random place and raises that record's use counter.
#pragma once

#include <ctime>

namespace xaro {

void GenerateReply();

// The clock the fallback seeds its random numbers from, in whole seconds. Tests replace it.
using SecondsClock = std::time_t (*)();
void SetFallbackClock(SecondsClock clock);

}  // namespace xaro
