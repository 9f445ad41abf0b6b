// The awareness sequencer: a schedule of 20 entries, each a drive profile, a number of chat
// turns and a scene, advanced once in every chat turn that no I-say/you-say rule answered.
// When the turns of the entry in force are used up the next entry begins: its drive profile is
// pushed before the turn's reply is made, and its scene is loaded after the reply has been shown
// and spoken. At the end of the schedule it starts again ("Loop") or stays with the last entry
// ("End"). The state lives for the whole run, window or not; the sequencer window and the
// sequence file only edit, switch and store it. Tests reset it with
// `sequencerState() = SequencerState{}`.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/Variant.h"

inline constexpr int kSequenceEntries = 20;

// One entry of the schedule. An empty profile ends the schedule before the entry; an empty
// scene leaves the scene as it is when the entry begins.
struct SequenceEntry {
  std::string StepProfile;  // a drive profile's name
  Variant StepTurns;        // a whole number from the turn box, a text from the file, or unset
  std::string StepScene;    // a scene's name, without ".scn"
};

struct SequencerState {
  bool SequencerOn = false;           // the schedule runs
  bool SequenceLoops = false;         // after the last entry: true starts again, false stays
  int SequenceStep = 0;               // the entry in force, 1..20; 0 after a looping end
  int SequenceTurnCounter = 0;        // turns counted since the entry began
  Variant SequenceTurnLimit;          // the entry's StepTurns, copied when it began
  bool SequenceScenePending = false;  // the entry that began last has a scene to load
  std::array<SequenceEntry, kSequenceEntries> SequenceSteps{};  // entries 1..20 at 0..19

  // Entry `n`, 1..20.
  SequenceEntry& entry(int n) { return SequenceSteps.at(static_cast<size_t>(n - 1)); }
};

SequencerState& sequencerState();

// What the sequencer asks of the rest of the program: the drives editor's `LoadAwareProf`,
// and the scene player's load of `CurrentScene`. The program installs both at start
// (InstallSequencer in the windows); while one is empty its step does nothing.
struct SequencerServices {
  std::function<void(const std::string&)> LoadAwareProf;
  std::function<void()> LoadScene;
};
SequencerServices& sequencerServices();

// `CheckSequenceTurn`: counts one chat turn; see above.
void CheckSequenceTurn();
// `SequenceLoadScene`: after the reply, loads the scene of an entry that began in this turn,
// when it names a scene other than `CurrentScene`. A name that could not be a file name of
// the scene folder is never loaded.
void SequenceLoadScene();

// `Check1_Click` checked: starts the schedule at entry 1 and pushes its drive profile, or shows
// why it cannot start ("Add some profiles please!", "One of the sequences is not properly
// timed!") and returns false; the caller then unchecks the switch.
bool SwitchSequencerOn();
// `Check1_Click` unchecked: only the on flag changes.
void SwitchSequencerOff();

// The turn box of entry `n` changed to `text`: a whole number (blanks and a sign allowed,
// halves to even) becomes the entry's count; anything else counts 3. Returns "3" when the box
// must show it instead of its text (a text that was not empty and is no such number).
std::optional<std::string> TurnBoxChanged(int n, const std::string& text);
