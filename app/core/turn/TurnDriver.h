// The turn driver: one chat turn for one line. RunTurn sends the meaningful words of the line
// to the engine's five high-relevance slots, switches the engine's learning for the turn,
// offers the line to the scripted responders and, when none answers, has the engine reply; the
// reply, whoever gave it, goes into the chat log, and the turn returns what the windows show
// of it (TurnOutcome). CPPEngineStart runs the whole turn: RunTurn, its outcome shown once
// through the turn view (where the reply is published and spoken), and the wrap-up. Every user
// turn and every initiative turn runs through CPPEngineStart.
//
// A turn is not re-entrant: its state lives in the shared globals. While one runs (its waits
// service events), TurnRunning() is true and callers hold their own turn back until it ends.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/Views.h"

// The ring of the five high-relevance words: slot n holds what was last sent to the engine
// with SetHighRelWordn. It persists for the whole run.
struct HighRelRing {
  std::array<std::string, 5> HighRelWords;
  int HighRelIndex = 0;
};
HighRelRing& ProgramHighRelRing();

// Sends the non-trivial words of `line` (every token but "." that no trivial-list line ends
// with, letter case ignored) to the next slots of the ring, one engine call per word.
void PushHighRelWords(const std::string& line);

// The turn's logic for `line`, up to its reply: what the turn produced.
TurnOutcome RunTurn(const std::string& line);

// Runs one whole turn for `line`; see above. A typed line's turn (`typed`) starts the self-talk
// of a talkative character and ends the response-time limit whoever answered.
void CPPEngineStart(const std::string& line, bool typed = false);

// True while CPPEngineStart runs.
bool TurnRunning();

// The awareness schedule's turn step and its scene step after the reply, which the sequencer
// sets where it is built; while they are empty no schedule moves on. The dreams' last step of
// every turn, set where the dreams are built; while it is empty a turn ends with its wrap-up.
struct TurnHooks {
  std::function<void()> CheckSequenceTurn;
  std::function<void()> SequenceLoadScene;
  std::function<void()> DreamLandMovement;
  // Shows a picture for the words of the reply, after it is shown and before it is spoken.
  std::function<void(const std::string&)> ShowReplyPicture;
};
TurnHooks& ProgramTurnHooks();
