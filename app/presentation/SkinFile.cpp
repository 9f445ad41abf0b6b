// Reading skin files and their values.
#include "presentation/SkinFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/DataFolder.h"
#include "core/settings/SettingsRepair.h"
#include "platform/DataPaths.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

namespace skin {

namespace {

// Looks up values in a skin's text and turns them into numbers, raising run-time errors for
// malformed or out-of-range input. `value` does the searching and the typed readers convert what
// it finds, while an absent key stays an empty optional so that callers can tell it from a bad
// one. Button coordinates are also scaled from the reference frame, range-checked and, on request,
// rounded.
std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

double parsed(const std::string& value) {
  const auto parsedNumber = numbers::parseNumber(value);
  if (!parsedNumber) throw RuntimeError(13, "Type mismatch");
  return *parsedNumber;
}

}  // namespace

std::string read(const std::string& name) {
  return files::readRequired(DataPath("Skins"), name, ".skn");
}

bool exists(const std::string& name) {
  if (name.empty()) return false;
  const auto file = paths::childPath(DataPath("Skins"), name, ".skn");
  // A name that childPath turns down counts as absent here, whereas picturePath raises an error
  // for it.
  return file && files::fileExists(*file);
}

std::optional<std::string> value(const std::string& skinText, const std::string& key) {
  // Lowering works byte by byte and keeps the length, so an offset found in the lowered copy also
  // fits the original text, from which the value is cut with its letter case intact.
  const size_t at = lower(skinText).find(lower(key));
  if (at == std::string::npos) return std::nullopt;
  const size_t end = skinText.find("\r\n", at);
  if (end == std::string::npos) throw RuntimeError(5, "Invalid procedure call or argument");
  // For "ChatWindowWidth=300" at offset 0, the line end is at 19 and the key takes 16 characters,
  // which leaves the 3 characters "300".
  return settings::boundedValue(skinText.substr(at + key.size(), end - at - key.size()), "skin",
                                key);
}

bool contains(const std::string& skinText, const std::string& text) {
  return lower(skinText).find(lower(text)) != std::string::npos;
}

int32_t wholeNumber(const std::string& value) {
  const auto whole = numbers::toLong(parsed(value));
  if (!whole) throw RuntimeError(6, "Overflow");
  return *whole;
}

int16_t integer(const std::string& value) {
  const auto whole = numbers::toInteger(parsed(value));
  if (!whole) throw RuntimeError(6, "Overflow");
  return *whole;
}

float number(const std::string& value) { return static_cast<float>(parsed(value)); }

std::optional<float> numberAt(const std::string& skinText, const std::string& key) {
  const auto text = value(skinText, key);
  if (!text) return std::nullopt;
  return number(*text);
}

std::optional<int16_t> integerAt(const std::string& skinText, const std::string& key) {
  const auto text = value(skinText, key);
  if (!text) return std::nullopt;
  return integer(*text);
}

float checkedPixels(double pixels) {
  // The condition is written as a negated range so that NaN, which fails both comparisons, is
  // refused as well.
  if (!(pixels >= -kPlaceLimit && pixels <= kPlaceLimit)) throw RuntimeError(6, "Overflow");
  return static_cast<float>(pixels);
}

float across(double windowWidthPixels, int32_t value) {
  // In a window 1200 pixels wide, a reference value of 200 becomes 300. No range check happens
  // here; mainWindowButton adds it.
  return static_cast<float>(windowWidthPixels * value / 800.0);
}

float down(double windowHeightPixels, int32_t value) {
  return static_cast<float>(windowHeightPixels * value / 630.0);
}

ButtonPlace mainWindowButton(const std::string& skinText, const std::string& prefix,
                             double windowWidth, double windowHeight, bool wholePixels) {
  const auto scaled = [&](const char* key, bool horizontal) -> std::optional<float> {
    const auto text = value(skinText, prefix + key + "=");
    if (!text) return std::nullopt;
    const int32_t reference = wholeNumber(*text);
    const float place =
        checkedPixels(horizontal ? across(windowWidth, reference) : down(windowHeight, reference));
    // The limit is tested before rounding. In the default rounding mode 2.5 becomes 2 and 3.5
    // becomes 4.
    return wholePixels ? std::nearbyint(place) : place;
  };
  ButtonPlace place;
  place.left = scaled("X", true);
  place.top = scaled("Y", false);
  place.width = scaled("Width", true);
  place.height = scaled("Height", false);
  return place;
}

QString picturePath(const std::string& name) {
  const auto path = paths::childPath(DataPath("Skins"), name);
  if (!path) throw RuntimeError(53, "File not found: Skins/" + name);
  return *path;
}

std::optional<std::string> sceneHueText(const std::string& sceneText) {
  const size_t at = sceneText.find("SkinHue=");
  if (at == std::string::npos) return std::nullopt;
  const size_t end = sceneText.find(';', at);
  if (end == std::string::npos) throw RuntimeError(5, "Invalid procedure call or argument");
  // The 8 is the length of "SkinHue=": in "SkinHue=120;" the semicolon is at 11, leaving 3
  // characters. The text is returned unparsed, so a caller has to convert it.
  return sceneText.substr(at + 8, end - at - 8);
}

}  // namespace skin
