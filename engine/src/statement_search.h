// The statement search: chooses the companion's reply from its memory. It rolls the question
// mood, has the scorer rank the memory records for the input, and walks the ranking from the
// top, passing over candidates that would repeat a recent reply or merely echo the user, until
// one is accepted; the chosen record (without its use counter) becomes the raw reply.
#pragma once

#include <string>

namespace xaro {

// Searches for the current input; leaves the choice in rawReply and its relevance, the
// candidate count and the ranking dump for the getters. An empty input leaves rawReply as it
// was. A one-word statement gets a trailing blank for the rest of the turn.
void SearchStatements();

// The selection under the statement rules over the current ranking: the accepted rank, or -1
// when every candidate is rejected. Appends a blank to a current input without one.
int SelectForStatement(const std::string& switchedInput);

}  // namespace xaro
