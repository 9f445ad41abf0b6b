// The look of the two full-body characters of the 3D land (the companion, character A, and the
// user's avatar, character B) and the appearance file "3DMedia\Data\Character3D.dat" that keeps
// it from one run to the next: up to 34 key=value lines ended by CR LF (a colour the look does
// not hold is left out), and one more CR LF at the end.
//
// The file is searched, not parsed (HeadModel.h's KeyValue): a key counts at its first
// occurrence without regard to letter case, and a companion garment is worn only when its value
// is exactly "True". The reader also takes the chest and hip keys under their second names
// ("GirlBigBreastsMorph=", "GirlBigButtMorph="); the writer writes the first ones.
//
// A missing file gives the shipped default look; a file that cannot be read or holds a number
// key whose value is no number of its range is reported once, naming the file and the keys
// with their lines, and the default look is used instead. The file is written whole,
// atomically.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace threed {

struct CharacterAppearance {
  // The companion.
  int16_t CharAVariant = 1;              // hair style: 1 long, 2 bobbed, 3 curly
  std::string CharAHairColor = "blond";  // lower case once the hair took it
  // The six clothing colours: decimal texts of colour values (red in the lowest byte).
  std::string CharABraColor, CharAPantiesColor, CharAToeColor, CharAFingerColor, CharANecklaceColor,
      CharABeadsColor;
  int32_t CharABraAlpha = 100, CharAPantiesAlpha = 100, CharASkirtAlpha = 100;  // percent
  // Weight x 100 of the chest, hip, face and elf-ears morphs.
  int32_t CharAChestMorph = 0, CharAHipMorph = 0, CharALumiraMorph = 0, CharAElfEarsMorph = 0;
  int32_t CharASkirtHue = 0;  // the skirt picture's hue turn; 0 none
  std::string CharATextureName;
  // Garments worn, CharAWear[n - 1] for CharAWear<n>: 1 jeans, 2 sneakers, 3 sweater,
  // 4 T-shirt, 5 skirt, 6 marriage ring, 7 dress, 8 horns, 9 bra.
  std::array<bool, 9> CharAWear{};

  // The avatar.
  int16_t CharBFileHairType = 0;  // carried through the file only
  std::string CharBFileHairColor;
  std::string CharBTextureName, CharBEyeTextureName;
  // Garments worn, CharBWear[n - 1]: 1 jeans, 2 jacket, 3 T-shirt, 4 sneakers, 5 shoes.
  std::array<bool, 5> CharBWear{};
  // The avatar's hair in this run (the file does not keep it).
  int16_t BoyHairStyle = 1;
  std::string BoyHairColorInUse = "blond";

  bool operator==(const CharacterAppearance&) const = default;
};

inline constexpr const char* kDefaultGirlPreset = "Ildara";
// The range of the four body-shape values (the dressing room's sliders).
inline constexpr int32_t kMorphMinimum = 0, kMorphMaximum = 100;
inline constexpr const char* kDefaultBoyPreset = "Brask";

// The file's text of `look`: `bodyWeights` are the body's live weights of the face, chest, hip
// and elf-ears morphs, each written as weight x 100 rounded down.
std::string AppearanceText(const CharacterAppearance& look,
                           const std::array<float, 4>& bodyWeights);

// A key whose value the reader could not take, and the line (from 1) it stands on.
struct AppearanceBadKey {
  std::string key;
  size_t line = 0;
  bool operator==(const AppearanceBadKey&) const = default;
};
struct AppearanceRead {
  CharacterAppearance look;
  // Number keys whose value is no number of its range, and name keys whose value is no name.
  std::vector<AppearanceBadKey> badKeys;
};
// Reads `text` over `look` (what the run holds so far): a key that is missing leaves its value,
// an empty colour is no colour, a garment flag is only ever set, the three opacities are 100
// unless given, the body shapes are kept within 0 to 100, and empty preset names become the
// defaults.
AppearanceRead ReadAppearance(const std::string& text, CharacterAppearance look);

// The appearance file as shipped: the look of a first start.
extern const char* const kDefaultAppearanceText;
CharacterAppearance DefaultAppearance();

struct AppearanceLoad {
  CharacterAppearance look;
  // Why the file's look was not taken (empty when it was, or the file is missing).
  std::string problem;
};
// Reads the file under the data root over `look`.
AppearanceLoad LoadAppearanceFile(const CharacterAppearance& look);
// Writes the file; the failure's message when it could not be written.
std::optional<std::string> SaveAppearanceFile(const CharacterAppearance& look,
                                              const std::array<float, 4>& bodyWeights);

}  // namespace threed
