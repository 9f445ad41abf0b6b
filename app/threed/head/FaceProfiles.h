// Face profiles: named snapshots of the head's look ("3DMedia\Data\Profiles\<name>.3p1"), fifteen
// key=value lines ended by CR LF and one empty line. "LastRun" is written when the head view is
// left and read when the head is first built in a run. A profile name becomes a file name: a
// name that fails the name check names no file; a profile is written whole or not at all.
#pragma once

#include <string>

namespace threed {

inline constexpr const char* kLastRunProfile = "LastRun";

// A name the user may save a profile under: letters a to z, A to Z and digits only (empty
// passes; saving under it does nothing). Any other name is refused with kProfileNameRefused.
bool IsProfileName(const std::string& name);
inline constexpr const char* kProfileNameRefused =
    "Please choose another name for your profile. No special characters. Just letters and "
    "numbers.";

// The profile text of the head's look now (texture set, hair, the ten sliders, background).
std::string FaceProfileText();
// Writes the look now as the profile `name`; a refused name or a failing write is reported.
void SaveFaceProfile(const std::string& name);
// Writes "LastRun".
void Save3DSettings();
// Reads the profile `name` and applies it to the look, the head and the sliders (numbers beyond
// a slider are brought within it); an empty name does nothing. A missing file, a refused name
// or values that are no numbers are reported once (the values by the file's name and their
// lines), and the head keeps its look; a background that cannot be loaded keeps the one shown.
void Load3DFaceProfile(const std::string& name);
// Deletes the profile's file; a missing one is reported. An empty name does nothing.
void DeleteFaceProfile(const std::string& name);

}  // namespace threed
