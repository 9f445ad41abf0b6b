// The sequencer's state and its turn stepping.
#include "editors/Sequencer.h"

#include "core/Globals.h"
#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"

namespace {

// The turn limit as a whole number. A limit that is no 16-bit number (an entry given a profile
// but no count) is reported once and then counts as 0, so the step ends at this turn instead
// of raising the report again in every later turn.
int turnLimit(SequencerState& state) {
  try {
    return state.SequenceTurnLimit.toInteger();
  } catch (const RuntimeError& error) {
    state.SequenceTurnLimit = 0;
    errorreport::report("MainInterface", "CheckSequenceTurn", error);
    return 0;
  }
}

bool inTable(int step) { return step >= 1 && step <= kSequenceEntries; }

}  // namespace

SequencerState& sequencerState() {
  static SequencerState state;
  return state;
}

SequencerServices& sequencerServices() {
  static SequencerServices services;
  return services;
}

void CheckSequenceTurn() {
  SequencerState& state = sequencerState();
  if (!state.SequencerOn) return;
  const int limit = turnLimit(state);
  if (state.SequenceTurnCounter < limit && state.SequenceStep != 0) {
    ++state.SequenceTurnCounter;
    return;
  }
  ++state.SequenceStep;
  state.SequenceTurnCounter = 0;
  if (inTable(state.SequenceStep) && !state.entry(state.SequenceStep).StepProfile.empty()) {
    SequenceEntry& entry = state.entry(state.SequenceStep);
    if (auto& load = sequencerServices().LoadAwareProf) load(entry.StepProfile);
    if (!entry.StepScene.empty()) state.SequenceScenePending = true;
    state.SequenceTurnLimit = entry.StepTurns;
    return;
  }
  // The end of the schedule: a looping one begins entry 1 at the next turn; one that runs once
  // stays with its last entry while the step number goes on rising.
  if (state.SequenceLoops) state.SequenceStep = 0;
}

void SequenceLoadScene() {
  SequencerState& state = sequencerState();
  if (!state.SequencerOn || !state.SequenceScenePending) return;
  if (inTable(state.SequenceStep)) {
    const std::string scene = state.entry(state.SequenceStep).StepScene;
    // The name comes from the sequence file or the scene list and becomes a file name of the
    // scene folder: one that could leave the folder is never loaded.
    if (!scene.empty() && scene != g.CurrentScene.text() && paths::isSafeName(scene)) {
      g.CurrentScene = scene;
      if (auto& load = sequencerServices().LoadScene) load();
    }
  }
  state.SequenceScenePending = false;
}

bool SwitchSequencerOn() {
  SequencerState& state = sequencerState();
  SequenceEntry& first = state.entry(1);
  if (first.StepProfile.empty()) {
    MsgBox("Add some profiles please!", vbOKOnly);
    state.SequencerOn = false;
    return false;
  }
  if (first.StepTurns.isEmpty() || first.StepTurns.text().empty() || first.StepTurns.equals(0)) {
    MsgBox("One of the sequences is not properly timed!", vbOKOnly);
    state.SequencerOn = false;
    return false;
  }
  state.SequenceTurnLimit = first.StepTurns;
  state.SequenceStep = 1;
  if (auto& load = sequencerServices().LoadAwareProf) load(first.StepProfile);
  state.SequenceTurnCounter = 0;
  state.SequencerOn = true;
  return true;
}

void SwitchSequencerOff() { sequencerState().SequencerOn = false; }

std::optional<std::string> TurnBoxChanged(int n, const std::string& text) {
  SequenceEntry& entry = sequencerState().entry(n);
  if (const auto count = numbers::textToInteger(text)) {
    entry.StepTurns = static_cast<int>(*count);
    return std::nullopt;
  }
  entry.StepTurns = 3;
  if (text.empty()) return std::nullopt;
  return std::string("3");
}
