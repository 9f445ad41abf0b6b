// The drives editor's random drive mode ("Schitzo"), its Random button and its Universe run:
// all re-roll the thirteen drive levels from the program's random source, on the window's
// timer or once. Switching the mode on stores the drive set in force as the temporary record
// "temp512" of the profile file; switching it off brings that set back and removes the record.
// The window's controls are reached through `RandomDriveWindow`; the counters live in the
// shared globals (`UniverseTimes`, `Crunch`, `CKeep`), so they outlive the window.
#pragma once

#include <optional>
#include <string>

#include "editors/Drives.h"
#include "platform/Files.h"

class RandomSource;

namespace randomdrives {

// What random mode moves in the drives editor besides the drive controls.
class RandomDriveWindow : public drives::DriveControls {
 public:
  virtual bool UniverseChecked() const = 0;   // Check1
  virtual std::string CountText() const = 0;  // Text11
  virtual void SetCountText(const std::string& text) = 0;
  virtual std::string SpeedText() const = 0;  // Text12
  virtual void SetSpeedText(const std::string& text) = 0;
  virtual void SetTimerEnabled(bool enabled) = 0;  // Timer1
  virtual bool TimerEnabled() const = 0;
  virtual void SetTimerInterval(int milliseconds) = 0;
  virtual void ShowFrame(int frame) = 0;  // Picture1 shows Picture2 .. Picture5 (0 to 3)
};

// The message of the Random button when a Universe run has no count.
inline constexpr const char* kNoCountMessage =
    "Randomize with Universe Code is activated. Please enter a number in the box.";
// The message of closing the window while the mode is on.
inline constexpr const char* kStillOnMessage =
    "Schitzo is On. If you wish to keep Schitzo on while you talk you must leave this window "
    "Open or Minimize it.";

// Draws the thirteen levels (ideas 1 to 10, ego, libido, love; each floor(r * 11)) into their
// globals, then sets the sliders love, ego, libido, ideas 1 to 10 from them.
void DrawLevels(RandomDriveWindow& window, RandomSource& random);

// A failure of the temporary record's file steps, for the window's error report.
struct FileFailure {
  files::Failure failure;
};

// `SaveTempProf`: the drive set in force as the record "temp512", overwritten in place when
// the file holds one, appended otherwise. A file that cannot be read is not rewritten.
std::optional<FileFailure> SaveTempProf(const drives::DriveControls& controls);
// `LoadTempProf`: the record "temp512" applied through the controls, then removed from the
// file. Nothing changes when the file holds no such record.
std::optional<FileFailure> LoadTempProf(drives::DriveControls& controls);

// `Check16_Click` checked, after the temporary record was stored: mode on, timer on, a single
// digit in the speed box as the interval.
void SwitchOn(RandomDriveWindow& window);
// `Check16_Click` unchecked, before the temporary record is restored.
void SwitchOff(RandomDriveWindow& window);
// `Timer1_Timer`.
void Tick(RandomDriveWindow& window, RandomSource& random);
// `Picture6_Click`: one draw, or with Check1 the start of a Universe run (which a missing
// count stops with its message).
void RandomButton(RandomDriveWindow& window, RandomSource& random);
// `Text11_Change` and `Text12_Change`.
void CountChanged(RandomDriveWindow& window);
void SpeedChanged(RandomDriveWindow& window);

}  // namespace randomdrives
