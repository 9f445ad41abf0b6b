// Reading a scene text ("Scenes/<name>.scn": entries key=value; found by text search) and
// turning its picture values into files under the data root's "Images\" folder. Every reader
// of a scene finds a key by its first occurrence, with exact letter case, and takes the value
// up to the next ";". A picture value names a file below "Images\" and nothing else: values
// that could reach outside it are refused before they become part of a path.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

// The value of `key` ("BG=") in a scene text: from behind the key to the next ";", found at
// its first occurrence with exact letter case; nothing when absent or unterminated. A value
// longer than a line is cut.
std::optional<std::string> SceneValue(const std::string& sceneText, const std::string& key);

// The key text occurs anywhere in the scene text (exact letter case).
bool SceneHasKey(const std::string& sceneText, const std::string& key);

// A scene value read as a 16-bit whole number (halves to even); nothing when it is not one.
std::optional<int16_t> SceneWhole(const std::string& value);
// A scene value read as a real number; nothing when it is not one.
std::optional<double> SceneReal(const std::string& value);

// A frame set named by the file name of its frame 01: the text before the last "01" and the
// extension (".bmp" when the value holds ".bmp", else ".jpg" when it holds ".jpg").
struct FrameSetName {
  std::string prefix;
  std::string extension;
  // The file name of frame n below "Images\": prefix, "0" and n for 1 to 9, n from 10 on,
  // extension.
  std::string frame(int n) const;
};
// Nothing when the value holds no "01" or neither extension, or is not a safe picture name.
std::optional<FrameSetName> ParseFrameSet(const std::string& value);

// A picture or sound name from a scene may hold subfolders ("Mira\Mouth01.bmp") but is never
// absolute (no leading separator, no drive letter), never holds "..", quotes or control
// characters.
bool IsSafeSceneFileName(const std::string& name);

// The native path of `name` below the data root's `folder` ("Images", "Sounds"), its letter
// case resolved against the files there; nothing when the name is refused.
std::optional<QString> SceneFilePath(const std::string& folder, const std::string& name);

// The scene file of scene `name` ("Scenes/<name>.scn"); nothing when the name is refused.
std::optional<QString> SceneFileOf(const std::string& name);

// The files of `folder` that match `pattern` ("*.scn*"), by name, each less its last four
// characters (Park.scn is listed as Park, Old.scn.bak as Old.scn).
QStringList NamesOfFiles(const QString& folder, const QString& pattern);
