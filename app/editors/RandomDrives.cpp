// Random drive mode, the Random button, the Universe run and the temporary record.
#include "editors/RandomDrives.h"

#include <cmath>

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace randomdrives {

namespace {

bool IsSingleDigit(const std::string& text) {
  return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

}  // namespace

void DrawLevels(RandomDriveWindow& window, RandomSource& random) {
  using namespace drives;
  // With a draw from 0 up to but not including 1 the result is 0 to 10: 0.5 gives 5.5 and so 5,
  // 0.95 gives 10.45 and so 10. The order of the list decides which drive gets which draw, so
  // changing it changes the outcome of a repeated random sequence.
  for (int drive : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, int(Ego), int(Libido), int(Love)})
    Level(drive) = static_cast<int>(std::floor(random.next() * 11.0f));
  for (int drive : {int(Love), int(Ego), int(Libido), 0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
    window.SetSlider(drive, Level(drive).toLong());
}

std::optional<FileFailure> SaveTempProf(const drives::DriveControls& controls) {
  using namespace driveprofiles;
  const FileText file = ReadProfileFile();
  if (file.failure) return FileFailure{*file.failure};
  const DriveSet set = drives::CurrentDriveSet(controls);
  const auto overwritten = WithRecordOverwritten(file.text, kTemporaryProfile, set);
  // An empty result from the overwrite selects the append.
  const std::string text =
      overwritten ? *overwritten : WithRecordAppended(file.text, kTemporaryProfile, set);
  if (const auto failure = WriteProfileFile(text)) return FileFailure{*failure};
  return std::nullopt;
}

std::optional<FileFailure> LoadTempProf(drives::DriveControls& controls) {
  using namespace driveprofiles;
  const FileText file = ReadProfileFile();
  if (file.failure) return FileFailure{*file.failure};
  const auto profile = ReadProfile(file.text, kTemporaryProfile);
  if (!profile) return std::nullopt;
  // The set is applied before the file is touched, so a failed write still leaves the drives
  // restored, with the record remaining in the file.
  drives::ApplyProfile(*profile, controls, drives::Apply::ThroughControls);
  // A record line without its CR LF (a file cut short by hand) stays; the set is back anyway.
  if (const auto rest = WithRecordRemoved(file.text, kTemporaryProfile))
    if (const auto failure = WriteProfileFile(*rest)) return FileFailure{*failure};
  return std::nullopt;
}

void SwitchOn(RandomDriveWindow& window) {
  g.RandomModeOn = true;
  window.SetTimerEnabled(true);
  const std::string speed = window.SpeedText();
  // "7" gives 7. A longer text leaves the timer's interval as it is.
  if (IsSingleDigit(speed)) window.SetTimerInterval(speed[0] - '0');
}

void SwitchOff(RandomDriveWindow& window) {
  g.RandomModeOn = false;
  window.SetTimerEnabled(false);
  // The tick count starts from zero again; the picture position in Crunch is kept.
  g.CKeep = 0;
}

void Tick(RandomDriveWindow& window, RandomSource& random) {
  window.ShowFrame(g.Crunch);
  // The frames run 0, 1, 2, 3 and then 0 again.
  g.Crunch = g.Crunch >= 3 ? 0 : g.Crunch + 1;
  ++g.CKeep;
  // With UniverseTimes at 3 the limit is 6, so a run counted from zero stops on its seventh tick.
  // That tick still draws, because DrawLevels follows. The widening keeps the + 3 from
  // overflowing.
  if (window.UniverseChecked() && g.CKeep > static_cast<int64_t>(g.UniverseTimes) + 3) {
    g.CKeep = 0;
    window.SetTimerEnabled(false);
  }
  DrawLevels(window, random);
  // Ends a run whose Universe box was unchecked midway, after one last draw; random mode itself
  // keeps the timer going.
  if (!window.UniverseChecked() && !g.RandomModeOn) window.SetTimerEnabled(false);
}

void RandomButton(RandomDriveWindow& window, RandomSource& random) {
  if (!window.UniverseChecked()) {
    DrawLevels(window, random);
    return;
  }
  const std::string count = window.CountText();
  if (count.empty()) {
    MsgBox(kNoCountMessage, vbOKOnly);
    return;
  }
  // Only a single character that is no digit is corrected here; longer texts are left to
  // CountChanged.
  if (count.size() == 1 && !IsSingleDigit(count)) window.SetCountText("3");
  g.Crunch = 0;
  window.SetTimerEnabled(true);
}

void CountChanged(RandomDriveWindow& window) {
  const std::string text = window.CountText();
  // A readable number is taken, other text counts as 3, and an empty box without a number keeps
  // the earlier count, so clearing it before typing changes nothing.
  if (const auto count = numbers::textToInteger(text))
    g.UniverseTimes = *count;
  else if (!text.empty())
    g.UniverseTimes = 3;
}

void SpeedChanged(RandomDriveWindow& window) {
  const std::string text = window.SpeedText();
  const auto speed = numbers::textToInteger(text);
  if (speed && *speed >= 0) {
    g.RandomModeInterval = *speed;
    window.SetTimerInterval(*speed);
  } else if (!text.empty()) {
    // A negative or unreadable speed only replaces the box's text; this branch itself sets neither
    // the global nor the timer.
    window.SetSpeedText("100");
  }
}

}  // namespace randomdrives
