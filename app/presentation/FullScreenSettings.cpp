// Reading and writing the full-screen text styles.
#include "presentation/FullScreenSettings.h"

#include <cmath>

#include "core/DataFolder.h"
#include "core/TextFunctions.h"
#include "platform/Numbers.h"

namespace {

// Keeps the full-screen text styles in a key=value text file and turns that text into settings and
// back. Reading lowers the whole text once, then looks up the keys of each font in it; a value
// that fails its check leaves the default in place and its key goes into the refused list. Writing
// builds the complete text in memory and hands it over in one call. The prefix passed to ReadFont
// and WriteFont is what keeps the two fonts' entries apart, so both directions must use the same
// prefixes.
const char* const kFile = "Data\\FullScreenSettings.dat";

// The value of `key` at its first occurrence (any letter case) up to its line's end; nothing
// when the key is absent.
std::optional<std::string> ValueOf(const std::string& text, const std::string& lowerText,
                                   const std::string& key) {
  // The position is found in the lowered text but used in the original, so that the value keeps
  // its letter case. This holds only while lowering leaves each character at its place.
  const size_t at = lowerText.find(LCase(key));
  if (at == std::string::npos) return std::nullopt;
  const size_t start = at + key.size();
  const size_t end = text.find_first_of("\r\n", start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// One font's keys, its prefix "BotFontFull" or "UserFontFull".
void ReadFont(const std::string& text, const std::string& lowerText, const std::string& prefix,
              FullScreenFont& font, std::vector<std::string>& refused) {
  const std::string nameKey = prefix + "Name=";
  if (const auto name = ValueOf(text, lowerText, nameKey)) {
    if (name->empty())
      refused.push_back(nameKey);
    else
      font.name = *name;
  }
  // A number key: read, range-checked, refused as a whole when either fails.
  const auto number = [&](const std::string& key, float low, float high, float& into) {
    const auto value = ValueOf(text, lowerText, prefix + key);
    if (!value) return;
    const auto parsed = numbers::textToSingle(*value);
    // Both limits are allowed: a size of 500 is taken, 500.5 is refused and the font keeps 36.
    if (parsed && std::isfinite(*parsed) && *parsed >= low && *parsed <= high)
      into = *parsed;
    else
      refused.push_back(prefix + key);
  };
  number("Size=", kFullFontSizeMin, kFullFontSizeMax, font.size);
  // A switch has no refused state: "Bold=yes" or a missing key simply reads as off.
  font.bold = lowerText.find(LCase(prefix + "Bold=True")) != std::string::npos;
  font.italic = lowerText.find(LCase(prefix + "Italic=True")) != std::string::npos;
  font.underline = lowerText.find(LCase(prefix + "Underline=True")) != std::string::npos;
  number("ColorR=", 0, 1, font.red);
  number("ColorG=", 0, 1, font.green);
  number("ColorB=", 0, 1, font.blue);
}

void WriteFont(std::string& text, const std::string& prefix, const FullScreenFont& font) {
  const auto line = [&](const std::string& key, const std::string& value) {
    text += prefix + key + "=" + value + "\r\n";
  };
  const auto yesNo = [](bool on) { return on ? std::string("True") : std::string("False"); };
  line("Name", font.name);
  // The key parts here must match those in ReadFont, or the value falls back to its default at the
  // next read.
  line("Size", numbers::formatSingle(font.size));
  line("Bold", yesNo(font.bold));
  line("Italic", yesNo(font.italic));
  line("Underline", yesNo(font.underline));
  line("ColorR", numbers::formatSingle(font.red));
  line("ColorG", numbers::formatSingle(font.green));
  line("ColorB", numbers::formatSingle(font.blue));
}

}  // namespace

// std::nearbyint follows the current rounding mode, by default to nearest even; std::round would
// give 37 for 36.5.
int FullScreenFont::pointSize() const { return static_cast<int>(std::nearbyint(size)); }

FullScreenSettingsRead ParseFullScreenSettings(const std::string& text) {
  FullScreenSettingsRead read;
  const std::string lowerText = LCase(text);
  ReadFont(text, lowerText, "BotFontFull", read.settings.bot, read.refused);
  ReadFont(text, lowerText, "UserFontFull", read.settings.user, read.refused);
  return read;
}

std::string FullScreenSettingsText(const FullScreenSettings& settings) {
  std::string text;
  WriteFont(text, "BotFontFull", settings.bot);
  WriteFont(text, "UserFontFull", settings.user);
  return text;
}

FullScreenSettingsRead ReadFullScreenSettings() {
  return ParseFullScreenSettings(files::readWhole(DataPath(kFile)).value_or(std::string()));
}

std::optional<files::Failure> WriteFullScreenSettings(const FullScreenSettings& settings) {
  // Both names are checked before the write, so a refusal leaves the old file untouched. The name
  // line comes before the others and the first occurrence of a key wins, so "Arial", a line end
  // and "BotFontFullSize=9" would come back as size 9.
  for (const FullScreenFont* font : {&settings.bot, &settings.user})
    if (font->name.find_first_of("\r\n") != std::string::npos)
      return files::Failure{5, "Invalid procedure call or argument"};
  return files::writeWhole(DataPath(kFile), FullScreenSettingsText(settings));
}
