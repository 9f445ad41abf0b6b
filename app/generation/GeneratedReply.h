// The generated reply of a chat turn: candidates from the sentence builder until one passes
// the phrase filter and the grammar parser draws a linkage for it. The search is bounded in
// attempts and in time and gives the empty text when it gives up, so the chat turn answers
// from the engine instead of waiting.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "generation/GeneratorServices.h"

struct GeneratedReplyLimits {
  int attempts = 200;
  std::chrono::milliseconds time{4000};
};

// A sentence for `statement` from the tables pairText and startText, or the empty text; the
// empty text at once when either table has no line a look-up can find (the kit's tables not
// yet processed), where every candidate would be the key word alone.
// `showDiagram` receives the diagram of every candidate that reaches the parser, its lines
// separated by CR LF (the kit window's diagram box). A parser that cannot be loaded is
// reported (NLGKit.GetNLGMessage): Retry tries the next candidate, Ignore ends the search with
// the empty text.
std::string GetNLGMessage(const std::string& statement, const std::string& pairText,
                          const std::string& startText, int32_t scanDepth,
                          const GeneratorServices& services,
                          const std::function<void(const std::string& diagram)>& showDiagram,
                          const GeneratedReplyLimits& limits = {});
