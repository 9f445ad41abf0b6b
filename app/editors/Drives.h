// The drive set in force: the thirteen drives with their level and behave globals and engine
// setters, and the steps that make a stored profile the drive set in force. The steps that
// must move the drives editor's controls go through `DriveControls`, which the editor window
// implements; setting one of its controls runs that control's handler, as a user's change does.
#pragma once

#include <cstdint>
#include <string>

#include "editors/DriveProfiles.h"

class Variant;

namespace drives {

// The drives in the level order of a profile record.
enum Drive : int {
  Idea1 = 0,  // .. Idea10 = 9
  Ego = 10,
  Love = 11,
  Libido = 12,
};
inline constexpr int kDriveCount = driveprofiles::kLevels;
// The drive of each behave field of a record: love, ego, libido, ideas 1 to 10.
int BehaveFieldDrive(int field);

// `Love`, `Ego`, `Horny`, `Idea1Value` .. `Idea10Value`.
Variant& Level(int drive);
// `LoveBehave`, `EgoBehave`, `LibidoBehave`, `Idea1Behave` .. `Idea10Behave`.
bool& Behave(int drive);
// The level's engine setter (`SetLoveValue`, ..., `SetIdea10Value`).
void SendLevel(int drive, int16_t level);
// `SetIdea1Text` .. `SetIdea10Text`, idea 1 to 10.
void SendIdeaText(int idea, const std::string& text);
// A level global as a whole number 0 to 10 (0 for a value never set or not a number).
int LevelValue(int drive);

// What the editor's drive controls do when they change, by the user or by code.
// `ucSlider1_Change` .. `ucSlider13_Change`: the level into its global, then to the engine.
void SliderChanged(int drive, int32_t value);
// `Check2_Click` .. `Check14_Click`: 1 sets the behave global, 0 clears it, grayed (2) leaves
// it; the engine takes behave switches only from the settings at start-up.
void BehaveBoxClicked(int drive, int state);
// `Check19_Click`: the ideas-only mode into `IdeasOnly` and at once into the engine.
void IdeasOnlyClicked(int state);
// `Text1_Change` .. `Text10_Change`: the idea text into its global and the engine.
void IdeaTextChanged(int idea, const std::string& text);

// The drives editor's controls as the profile steps move them.
class DriveControls {
 public:
  virtual ~DriveControls() = default;
  virtual std::string IdeaBox(int idea) const = 0;  // Text1 .. Text10
  virtual void SetIdeaBox(int idea, const std::string& text) = 0;
  virtual bool BehaveBox(int drive) const = 0;  // Check4 love, Check3 ego, Check2 libido, ...
  virtual void SetBehaveBox(int drive, bool checked) = 0;
  virtual void SetSlider(int drive, int32_t value) = 0;  // ucSlider1 love, ... ucSlider13
};

// The drive set in force as a record stores it: levels and idea texts from the globals, the
// behave switches from the editor's boxes.
driveprofiles::DriveSet CurrentDriveSet(const DriveControls& controls);

// How a stored profile becomes the drive set in force.
enum class Apply {
  // The sequencer's load: every level also goes to the engine from here, and every idea text.
  WithEngineCalls,
  // The editor's Load and random mode's restore: the engine hears only through the controls'
  // handlers, so a level its slider already shows causes no engine call.
  ThroughControls,
};
// Levels into their globals, idea texts into the boxes and globals, behave boxes, then the
// sliders (ideas 1 to 10, love, ego, libido). A field that could not be read leaves its
// global or box as it was; a step that fails is skipped.
void ApplyProfile(const driveprofiles::StoredProfile& profile, DriveControls& controls, Apply how);

// `LoadAwareProf`: reads the named profile from the file and makes it the drive set in force,
// with the engine calls of the sequencer's load; nothing changes when the file or the record
// cannot be read.
void LoadAwareProf(const std::string& name, DriveControls& controls);

}  // namespace drives
