// The turn driver: one chat turn for one line. The meaningful words of the user's line go to
// the engine's five high-relevance slots, the engine's learning is switched for the turn, the
// scripted responders are offered the line and, when none answers, the engine replies; the
// reply, whoever gave it, goes into the chat log and the reply correction's rows, is then
// published and the turn wrapped up. Every user turn and every initiative turn
// runs through CPPEngineStart.
//
// A turn is not re-entrant: its state lives in the shared globals. While one runs (its waits
// service events), TurnRunning() is true and callers hold their own turn back until it ends.
#pragma once

#include <array>
#include <functional>
#include <string>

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

// Runs one whole turn for `line`; see above.
void CPPEngineStart(const std::string& line);

// True while CPPEngineStart runs.
bool TurnRunning();

// The awareness schedule's turn step and its scene step after the reply, which the sequencer
// sets where it is built; while they are empty no schedule moves on. The dreams' last step of
// every turn, set where the dreams are built; while it is empty a turn ends with its wrap-up.
struct TurnHooks {
  std::function<void()> CheckSequenceTurn;
  std::function<void()> SequenceLoadScene;
  std::function<void()> DreamLandMovement;
  // Shows a picture for the words of the reply, before it is spoken.
  std::function<void(const std::string&)> ShowReplyPicture;
};
TurnHooks& ProgramTurnHooks();
