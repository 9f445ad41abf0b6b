// Reading scene texts and the files their values name.
#include "presentation/SceneFile.h"

#include <QDir>

#include "core/DataFolder.h"
#include "core/settings/SettingsRepair.h"
#include "platform/DataPaths.h"
#include "platform/Numbers.h"

std::optional<std::string> SceneValue(const std::string& sceneText, const std::string& key) {
  const size_t at = sceneText.find(key);
  if (at == std::string::npos) return std::nullopt;
  // The search starts behind the key, so "BG=;" yields an empty stretch of text, not a missing
  // value.
  const size_t end = sceneText.find(';', at + key.size());
  if (end == std::string::npos) return std::nullopt;
  return settings::boundedValue(sceneText.substr(at + key.size(), end - at - key.size()), "scene",
                                key);
}

// No closing ";" is required here, so this can be true for a key whose SceneValue is nothing.
bool SceneHasKey(const std::string& sceneText, const std::string& key) {
  return sceneText.find(key) != std::string::npos;
}

std::optional<int16_t> SceneWhole(const std::string& value) {
  return numbers::textToInteger(value);
}

std::optional<double> SceneReal(const std::string& value) { return numbers::parseNumber(value); }

std::string FrameSetName::frame(int n) const {
  // For "Mira\Mouth01.bmp", frame 7 is "Mira\Mouth07.bmp" and frame 12 is "Mira\Mouth12.bmp".
  return prefix + (n < 10 ? "0" : "") + std::to_string(n) + extension;
}

std::optional<FrameSetName> ParseFrameSet(const std::string& value) {
  // Searching from the back leaves an "01" in a folder name alone: "Set01\Mouth01.bmp" has the
  // prefix "Set01\Mouth".
  const size_t last = value.rfind("01");
  if (last == std::string::npos || !IsSafeSceneFileName(value)) return std::nullopt;
  FrameSetName name{value.substr(0, last), {}};
  if (value.find(".jpg") != std::string::npos) name.extension = ".jpg";
  // Tested second so that ".bmp" wins when both occur. Letter case counts, so ".BMP" alone gives
  // no frame set.
  if (value.find(".bmp") != std::string::npos) name.extension = ".bmp";
  if (name.extension.empty()) return std::nullopt;
  return name;
}

bool IsSafeSceneFileName(const std::string& name) {
  if (name.empty() || name.front() == '\\' || name.front() == '/') return false;
  if (name.size() > 1 && name[1] == ':') return false;
  if (name.find("..") != std::string::npos) return false;
  // Without the cast, bytes above 127 would be negative where char is signed, and accented names
  // would be refused as control characters.
  for (const char c : name)
    if (c == '"' || static_cast<unsigned char>(c) < 32) return false;
  return true;
}

std::optional<QString> SceneFilePath(const std::string& folder, const std::string& name) {
  // The name is checked before it is joined to the folder, since the joined path no longer shows a
  // leading separator or drive letter at its front.
  if (!IsSafeSceneFileName(name)) return std::nullopt;
  return DataPath(folder + "\\" + name);
}

std::optional<QString> SceneFileOf(const std::string& name) {
  return paths::childPath(DataPath("Scenes"), name, ".scn");
}

QStringList NamesOfFiles(const QString& folder, const QString& pattern) {
  QStringList names;
  for (const QString& file : QDir(folder).entryList({pattern}, QDir::Files, QDir::Name))
    names << file.left(file.size() - 4);
  return names;
}
