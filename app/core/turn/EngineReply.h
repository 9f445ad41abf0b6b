// The engine's reply to a turn that no scripted responder answered: the reply mode from
// `Elaborate` ("1" one reply, "2" a reply with a second one chained on it, "R" one of the two
// drawn anew each turn), the sentence generator in place of the engine when it is switched on
// for this turn, and the fixed reply "I think I'm in love with you." when anything fails.
#pragma once

#include <functional>
#include <string>

// The reply into LastOutMessage (also EngineReplyCopy, ElaborateTurnMode, SecondReply,
// ReplyReady and ResponseTicks, as the modes say). True when the reply came in, which ends
// the turn's response-time limit.
bool GetEngineReply(const std::string& line);

// The generator's turn state: the toggle of the type "Every other".
struct GeneratorTurnState {
  int NLGAlternate = 0;
};
GeneratorTurnState& ProgramGeneratorTurnState();

// The sentence generator of the generation kit: a sentence for a statement, or the empty text.
// Set by the program where the kit is built; without it the generator gives nothing.
std::function<std::string(const std::string&)>& GeneratedSentenceSource();

// The fixed reply of a failed engine turn.
inline constexpr const char* kFailedTurnReply = "I think I'm in love with you.";
