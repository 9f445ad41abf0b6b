// The characters' appearance file: its text, its reading and its file.
#include "threed/characters/CharacterAppearance.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Globals.h"
#include "platform/DataPaths.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "threed/head/HeadModel.h"

namespace threed {

namespace {

constexpr const char* kFile = "3DMedia\\Data\\Character3D.dat";

struct ColourKey {
  const char* key;
  std::string CharacterAppearance::*colour;
};
// In the file's order: bra, panties, toe nails, finger nails, necklace string, beads.
constexpr ColourKey kColourKeys[] = {
    {"GirlBraColor=", &CharacterAppearance::CharABraColor},
    {"GirlPantiesColor=", &CharacterAppearance::CharAPantiesColor},
    {"GirlToeColor=", &CharacterAppearance::CharAToeColor},
    {"GirlFingerColor=", &CharacterAppearance::CharAFingerColor},
    {"GirlNecklaceColor=", &CharacterAppearance::CharANecklaceColor},
    {"GirlBeadsColor=", &CharacterAppearance::CharABeadsColor},
};

struct WearKey {
  const char* key;
  int wear;  // CharAWear<n>
};
// The companion's garment lines in the file's order (the dress and the bra have none).
constexpr WearKey kGirlWearKeys[] = {
    {"GirlJeansOn=", 1}, {"GirlSneakerOn=", 2},       {"GirlSweaterOn=", 3}, {"GirlTShirtOn=", 4},
    {"GirlSkirtOn=", 5}, {"GirlMarriageRing1On=", 6}, {"GirlHorns1On=", 8},
};
// The avatar's garment lines, CharBWear1 to CharBWear5; each is written only while worn.
constexpr const char* kBoyWearLines[] = {"BoyJeansOn=True", "BoyJacketOn=True", "BoyTShirtOn=True",
                                         "BoySneakersOn=True", "BoyShoesOn=True"};

// The morph lines: the key written, the key also read, the look's value.
struct MorphKey {
  const char* key;
  const char* otherKey;
  int32_t CharacterAppearance::*value;
};
constexpr MorphKey kMorphKeys[] = {
    {"GirlLumiraMorph=", nullptr, &CharacterAppearance::CharALumiraMorph},
    {"GirlChestMorph=", "GirlBigBreastsMorph=", &CharacterAppearance::CharAChestMorph},
    {"GirlHipMorph=", "GirlBigButtMorph=", &CharacterAppearance::CharAHipMorph},
    {"GirlElfEarsMorph=", nullptr, &CharacterAppearance::CharAElfEarsMorph},
};

std::string Line(const std::string& key, const std::string& value) { return key + value + "\r\n"; }
std::string Switch(bool on) { return on ? "True" : "False"; }

// The reader of one text: numbers it cannot take are noted by key.
class KeyReader {
 public:
  explicit KeyReader(const std::string& text) : text_(text) {}
  bool has(const char* key) const { return HasKey(text_, key); }
  std::string text(const char* key) const { return KeyValue(text_, key); }
  // A 16- or 32-bit number under `key`, when present and a number of that range.
  template <typename Whole>
  std::optional<Whole> number(const char* key) {
    if (!has(key)) return std::nullopt;
    const std::string value = text(key);
    std::optional<Whole> read;
    if constexpr (sizeof(Whole) == 2)
      read = numbers::textToInteger(value);
    else
      read = numbers::textToLong(value);
    if (!read) note(key);
    return read;
  }
  // The name under `key` (letters, digits, blanks, "-", "_" and "."), when present. Anything
  // else is noted: written back, a value holding another key's text would be read as that key.
  std::optional<std::string> name(const char* key) {
    if (!has(key)) return std::nullopt;
    std::string value = text(key);
    for (const unsigned char c : value)
      if (!std::isalnum(c) && c != ' ' && c != '-' && c != '_' && c != '.') {
        note(key);
        return std::nullopt;
      }
    return value;
  }
  template <typename Whole>
  void into(const char* key, Whole& value) {
    if (const auto read = number<Whole>(key)) value = *read;
  }
  std::vector<AppearanceBadKey> bad;

 private:
  void note(const char* key) { bad.push_back({key, KeyLine(text_, key)}); }
  const std::string& text_;
};

}  // namespace

std::string AppearanceText(const CharacterAppearance& look,
                           const std::array<float, 4>& bodyWeights) {
  const auto whole = [](int64_t n) { return numbers::formatWhole(n); };
  std::string text;
  text += Line("GirlHairType=", whole(look.CharAVariant));
  text += Line("GirlHairColor=", look.CharAHairColor);
  // A colour the look does not hold is written as an empty line, which the reader takes as no
  // colour: leaving the line out would let the look the file is read over lend its colour.
  for (const ColourKey& row : kColourKeys) text += Line(row.key, look.*row.colour);
  text += Line("GirlBraAlpha=", whole(look.CharABraAlpha));
  text += Line("GirlPantiesAlpha=", whole(look.CharAPantiesAlpha));
  for (size_t i = 0; i < bodyWeights.size(); ++i) {
    // Rounded down from the single-precision weight, so 0.29f is written 28.
    const double hundredths = std::floor(static_cast<double>(bodyWeights[i]) * 100.0);
    text += Line(kMorphKeys[i].key, whole(static_cast<int64_t>(hundredths)));
  }
  text += Line("GirlTextureName=", look.CharATextureName);
  for (const WearKey& row : kGirlWearKeys)
    text += Line(row.key, Switch(look.CharAWear[static_cast<size_t>(row.wear - 1)]));
  text += Line("GirlSkirtHue=", whole(look.CharASkirtHue));
  text += Line("GirlSkirtAlpha=", whole(look.CharASkirtAlpha));
  text += "\r\n";
  text += Line("BoyHairType=", whole(look.CharBFileHairType));
  text += Line("BoyHairColor=", look.CharBFileHairColor);
  text += Line("BoyTextureName=", look.CharBTextureName);
  text += Line("BoyEyeTextureName=", look.CharBEyeTextureName);
  for (size_t i = 0; i < look.CharBWear.size(); ++i)
    if (look.CharBWear[i]) text += Line(kBoyWearLines[i], "");
  return text + "\r\n";
}

AppearanceRead ReadAppearance(const std::string& text, CharacterAppearance look) {
  KeyReader file(text);
  if (const auto value = file.name("GirlTextureName=")) look.CharATextureName = *value;
  file.into("GirlHairType=", look.CharAVariant);
  if (const auto value = file.name("GirlHairColor=")) look.CharAHairColor = *value;
  // An empty colour is no colour (files of earlier runs hold such lines), not a broken file.
  for (const ColourKey& row : kColourKeys)
    if (file.has(row.key) && file.text(row.key).empty())
      (look.*row.colour).clear();
    else if (const auto colour = file.number<int32_t>(row.key))
      look.*row.colour = numbers::formatWhole(*colour);

  look.CharABraAlpha = 100;
  look.CharAWear[8] = true;
  if (const auto alpha = file.number<int32_t>("GirlBraAlpha=")) {
    look.CharABraAlpha = *alpha;
    if (*alpha <= 0) look.CharAWear[8] = false;
  }
  look.CharASkirtAlpha = 100;
  if (const auto alpha = file.number<int32_t>("GirlSkirtAlpha=")) {
    look.CharASkirtAlpha = *alpha;
    if (*alpha <= 0) look.CharAWear[4] = false;
  }
  look.CharAPantiesAlpha = 100;
  file.into("GirlPantiesAlpha=", look.CharAPantiesAlpha);

  for (const MorphKey& row : kMorphKeys) {
    const char* key = row.otherKey && !file.has(row.key) ? row.otherKey : row.key;
    // Kept within the dressing room's sliders, 0 to 100: a hand-made value beyond them would
    // stretch the body past its shapes.
    if (const auto value = file.number<int16_t>(key))
      look.*row.value = std::clamp<int32_t>(*value, kMorphMinimum, kMorphMaximum);
  }
  // Read after the skirt's opacity: "GirlSkirtOn=True" wears the skirt again.
  for (const WearKey& row : kGirlWearKeys)
    if (row.wear != 4 && file.text(row.key) == "True")
      look.CharAWear[static_cast<size_t>(row.wear - 1)] = true;
  if (const auto hue = file.number<int16_t>("GirlSkirtHue=")) look.CharASkirtHue = *hue;

  if (const auto value = file.name("BoyTextureName=")) look.CharBTextureName = *value;
  file.into("BoyHairType=", look.CharBFileHairType);
  if (const auto value = file.name("BoyHairColor=")) look.CharBFileHairColor = *value;
  if (const auto value = file.name("BoyEyeTextureName=")) look.CharBEyeTextureName = *value;
  for (size_t i = 0; i < look.CharBWear.size(); ++i)
    if (file.has(kBoyWearLines[i])) look.CharBWear[i] = true;

  if (look.CharATextureName.empty()) look.CharATextureName = kDefaultGirlPreset;
  if (look.CharBTextureName.empty()) look.CharBTextureName = kDefaultBoyPreset;
  return {look, std::move(file.bad)};
}

const char* const kDefaultAppearanceText =
    "GirlHairType=1\r\nGirlHairColor=red\r\nGirlBraColor=10008726\r\n"
    "GirlPantiesColor=10008726\r\nGirlToeColor=10061807\r\nGirlFingerColor=10061807\r\n"
    "GirlNecklaceColor=9359575\r\nGirlBeadsColor=9018971\r\nGirlBraAlpha=100\r\n"
    "GirlPantiesAlpha=100\r\nGirlLumiraMorph=0\r\nGirlChestMorph=0\r\nGirlHipMorph=0\r\n"
    "GirlElfEarsMorph=0\r\nGirlTextureName=Ildara\r\nGirlJeansOn=True\r\n"
    "GirlSneakerOn=True\r\nGirlSweaterOn=True\r\nGirlTShirtOn=False\r\nGirlSkirtOn=False\r\n"
    "GirlMarriageRing1On=False\r\nGirlHorns1On=False\r\nGirlSkirtHue=0\r\n"
    "GirlSkirtAlpha=100\r\n\r\nBoyHairType=1\r\nBoyHairColor=brown\r\n"
    "BoyTextureName=Brask\r\nBoyEyeTextureName=Blue\r\nBoyJeansOn=True\r\n"
    "BoyTShirtOn=True\r\nBoySneakersOn=True\r\n\r\n";

CharacterAppearance DefaultAppearance() {
  return ReadAppearance(kDefaultAppearanceText, CharacterAppearance{}).look;
}

AppearanceLoad LoadAppearanceFile(const CharacterAppearance& look) {
  const QString path = paths::underRoot(g.DataRoot, kFile);
  const auto fallback = [&](const std::string& why) {
    return AppearanceLoad{ReadAppearance(kDefaultAppearanceText, look).look,
                          "The characters' look could not be read from \"" + path.toStdString() +
                              "\" (" + why + "). They wear their first look instead."};
  };
  if (!files::fileExists(path)) return {ReadAppearance(kDefaultAppearanceText, look).look, {}};
  const std::optional<std::string> text = files::readWhole(path);
  if (!text) return fallback("the file cannot be read");
  AppearanceRead read = ReadAppearance(*text, look);
  if (read.badKeys.empty()) return {std::move(read.look), {}};
  std::string keys;
  for (const AppearanceBadKey& bad : read.badKeys)
    keys += (keys.empty() ? "" : ", ") + bad.key + " on line " + std::to_string(bad.line);
  return fallback("no number or name after " + keys);
}

std::optional<std::string> SaveAppearanceFile(const CharacterAppearance& look,
                                              const std::array<float, 4>& bodyWeights) {
  const QString path = paths::underRoot(g.DataRoot, kFile);
  if (const auto failure = files::writeWhole(path, AppearanceText(look, bodyWeights)))
    return "The characters' look could not be saved to \"" + path.toStdString() +
           "\": " + failure->description;
  return std::nullopt;
}

}  // namespace threed
