// The full-screen mode's text styles, "Data\FullScreenSettings.dat": the font and colour of
// the companion's reply ("Bot") and of the user's typed line ("User"). The file is plain text,
// one "key=value" entry a line. A value key ("BotFontFullSize=") is found at its first
// occurrence anywhere, without regard to letter case, and its value runs to the end of its
// line (CR LF, LF or CR alike; the last line may have none) and is not trimmed. A switch
// ("BotFontFullBold=True") is on when that whole text occurs anywhere, in any letter case.
// Missing keys keep their defaults; a file that is missing altogether gives every default.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"

// One text's style. Colour components are on the scale 0 to 1.
struct FullScreenFont {
  std::string name = "Arial";
  float size = 36;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  float red = 1, green = 1, blue = 1;

  // The point size the font is made with: the size rounded, halves to even (36.5 gives 36,
  // 37.5 gives 38).
  int pointSize() const;
  bool operator==(const FullScreenFont&) const = default;
};

struct FullScreenSettings {
  FullScreenFont bot;   // BotFontFull...: the companion's reply, font "fulloutmessage"
  FullScreenFont user;  // UserFontFull...: the user's typed line, font "fullinmessage"
  bool operator==(const FullScreenSettings&) const = default;
};

// The font sizes and colour components a file may give; a value outside them is refused.
inline constexpr float kFullFontSizeMin = 1, kFullFontSizeMax = 500;

// What a settings text gives, with the keys (as in the file, "BotFontFullSize=") whose value
// was refused: not a number, out of range, or a name that is empty. A refused key keeps its
// default.
struct FullScreenSettingsRead {
  FullScreenSettings settings;
  std::vector<std::string> refused;
};
FullScreenSettingsRead ParseFullScreenSettings(const std::string& text);

// The settings as the file's text: every key in the order companion then user, name, size,
// bold, italic, underline, red, green, blue; switches as "True" or "False"; numbers in the
// program's single-precision form; each line ended by CR LF.
std::string FullScreenSettingsText(const FullScreenSettings& settings);

// "Data\FullScreenSettings.dat" under the data root read as above; a missing or unreadable file
// reads as an empty one.
FullScreenSettingsRead ReadFullScreenSettings();
// Writes the settings file whole, replacing the old one in one step. A font name holding a
// line end would make lines of its own: it is refused (run-time error 5) and nothing is
// written. Nothing on success.
std::optional<files::Failure> WriteFullScreenSettings(const FullScreenSettings& settings);
