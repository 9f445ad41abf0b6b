// The settings writer: SaveSettings rebuilds "Data\Settings.dat" whole from the program's
// settings state, one key=value line per setting in a fixed order, and writes it atomically.
// It runs at exit, called by the exit sequence. Each line is a step of its own under the
// standard error report (window Module1, procedure SaveSettings): Ignore leaves out a line
// that failed and writes every other one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Writes the settings file, then saves the engine's last raw replies.
void SaveSettings();

// The settings text as SaveSettings writes it (without running its saves).
std::string BuildSettingsText();

namespace settingswriter {

// Saves the full-body 3D characters' appearance; called first while `Character3DOn` is on.
void setCharacterSettingsSaver(std::function<void()> save);
// The output volume of device 0 as the platform reports it: the left channel in the low 16
// bits, the right in the high 16; nothing when it cannot be queried. By default the program's
// own output volume; an empty function restores that.
void setVolumeQuery(std::function<std::optional<uint32_t>()> query);

}  // namespace settingswriter
