// The drive table and the profile load steps.
#include "editors/Drives.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"

namespace drives {

namespace {

using LevelSetter = void (*)(int16_t);
using TextSetter = void (*)(const std::string&);

// Indexed by Drive, so the order must stay that of the enum: ideas at 0 to 9, then Ego 10, Love
// 11, Libido 12. A swapped entry would compile and send one drive's level to another.
constexpr LevelSetter kLevelSetters[kDriveCount] = {
    engine::SetIdea1Value, engine::SetIdea2Value,  engine::SetIdea3Value, engine::SetIdea4Value,
    engine::SetIdea5Value, engine::SetIdea6Value,  engine::SetIdea7Value, engine::SetIdea8Value,
    engine::SetIdea9Value, engine::SetIdea10Value, engine::SetEgoValue,   engine::SetLoveValue,
    engine::SetHornyValue};

constexpr TextSetter kTextSetters[driveprofiles::kIdeas] = {
    engine::SetIdea1Text, engine::SetIdea2Text, engine::SetIdea3Text, engine::SetIdea4Text,
    engine::SetIdea5Text, engine::SetIdea6Text, engine::SetIdea7Text, engine::SetIdea8Text,
    engine::SetIdea9Text, engine::SetIdea10Text};

// Called before a table or global is picked by number, so a bad index becomes error 9 instead of a
// read outside the array.
void CheckDrive(int drive) {
  if (drive < 0 || drive >= kDriveCount) throw RuntimeError(9, "Subscript out of range");
}

}  // namespace

// Switches and levels are stored in different orders, so a field number must not be used as a
// drive number: field 0 is Love (11), field 3 is the first idea (0).
int BehaveFieldDrive(int field) {
  static constexpr int kDrives[kDriveCount] = {Love, Ego, Libido, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  CheckDrive(field);
  return kDrives[field];
}

// Returns the global itself, so assigning to the result changes the drive set in force but tells
// the engine nothing; that takes SendLevel. Drives count ideas from 0, the globals from 1.
Variant& Level(int drive) {
  CheckDrive(drive);
  if (drive == Ego) return g.Ego;
  if (drive == Love) return g.Love;
  if (drive == Libido) return g.Horny;
  return g.IdeaValue(drive + 1);
}

bool& Behave(int drive) {
  CheckDrive(drive);
  if (drive == Ego) return g.EgoBehave;
  if (drive == Love) return g.LoveBehave;
  if (drive == Libido) return g.LibidoBehave;
  return g.IdeaBehave(drive + 1);
}

void SendLevel(int drive, int16_t level) {
  CheckDrive(drive);
  kLevelSetters[drive](level);
}

void SendIdeaText(int idea, const std::string& text) {
  // Ideas are numbered from 1 here, unlike drives, hence the separate check and the idea - 1
  // below.
  if (idea < 1 || idea > driveprofiles::kIdeas) throw RuntimeError(9, "Subscript out of range");
  kTextSetters[idea - 1](text);
}

int LevelValue(int drive) {
  const auto number = Level(drive).number();
  // A NaN would pass through the clamp, and converting it to int is undefined.
  if (!number || std::isnan(*number)) return 0;
  // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A
  // level of 12 is stored as 10.
  return static_cast<int>(std::clamp(std::nearbyint(*number), 0.0, 10.0));
}

void SliderChanged(int drive, int32_t value) {
  // The global takes the value before the range check, so on an overflow error it has already
  // changed while the engine has not been called.
  Level(drive) = static_cast<int>(value);
  const auto level = numbers::toInteger(value);
  if (!level) throw RuntimeError(6, "Overflow");
  SendLevel(drive, *level);
}

void BehaveBoxClicked(int drive, int state) {
  if (state == 1) Behave(drive) = true;
  if (state == 0) Behave(drive) = false;
}

void IdeasOnlyClicked(int state) {
  if (state == 1) {
    g.IdeasOnly = true;
    engine::IdeasOnlyEnable();
  }
  if (state == 0) {
    g.IdeasOnly = false;
    engine::IdeasOnlyDisable();
  }
}

void IdeaTextChanged(int idea, const std::string& text) {
  g.IdeaText(idea) = text;
  SendIdeaText(idea, text);
}

driveprofiles::DriveSet CurrentDriveSet(const DriveControls& controls) {
  driveprofiles::DriveSet set;
  for (int drive = 0; drive < kDriveCount; ++drive) set.levels[drive] = LevelValue(drive);
  for (int n = 1; n <= driveprofiles::kIdeas; ++n) set.ideaTexts[n - 1] = g.IdeaText(n).text();
  for (int field = 0; field < kDriveCount; ++field)
    set.behave[field] = controls.BehaveBox(BehaveFieldDrive(field));
  return set;
}

void ApplyProfile(const driveprofiles::StoredProfile& profile, DriveControls& controls, Apply how) {
  const bool engineCalls = how == Apply::WithEngineCalls;
  for (int drive = 0; drive < kDriveCount; ++drive) {
    if (profile.levels[drive]) Level(drive) = *profile.levels[drive];
    // The level is sent even when the record had none, and then it is the global's present value.
    // The conversion sits inside the guarded step, so a global that cannot be converted skips only
    // its own call.
    if (engineCalls) errorreport::trySilently([&] { SendLevel(drive, Level(drive).toInteger()); });
  }
  for (int n = 1; n <= driveprofiles::kIdeas; ++n) {
    errorreport::trySilently([&] {
      if (profile.ideaTexts[n - 1]) controls.SetIdeaBox(n, *profile.ideaTexts[n - 1]);
      // The global is read back from the box, not from the record, so the two agree even when the
      // record had no text for this idea. One failing idea does not stop the others.
      g.IdeaText(n) = controls.IdeaBox(n);
      if (engineCalls) SendIdeaText(n, controls.IdeaBox(n));
    });
  }
  // No behave global is written here; that is left to the click handlers of the boxes.
  for (int field = 0; field < kDriveCount; ++field)
    errorreport::trySilently(
        [&] { controls.SetBehaveBox(BehaveFieldDrive(field), profile.behave[field]); });
  // The sliders come last because they are set from the globals filled above; moved earlier, they
  // would show the old levels.
  for (int drive : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, int(Love), int(Ego), int(Libido)})
    errorreport::trySilently([&] { controls.SetSlider(drive, Level(drive).toLong()); });
}

void LoadAwareProf(const std::string& name, DriveControls& controls) {
  const driveprofiles::FileText file = driveprofiles::ReadProfileFile();
  if (file.failure) return;
  if (const auto profile = driveprofiles::ReadProfile(file.text, name))
    ApplyProfile(*profile, controls, Apply::WithEngineCalls);
}

}  // namespace drives
