// The characters' garments: the clothing pictures loaded at land start, the companion's eleven
// garments (five with a morph pair that keeps them fitting her figure) and the avatar's seven,
// each bound to its character's animation source. The worn flags (CharAWear*, CharB*On) are
// the characters() state; what draws a garment while its flag holds is DrawCharacters.
//
// Our choices: the settings of a garment that have no role in our layer (mode values, mode
// triples, alpha flags) are not passed; the layer code 130 puts the jeans' pictures on layer 0.
// "Rope1" and "GirlElfJacket" are not made: no file or picture of theirs is known.
#pragma once

#include <array>

#include "threed/characters/CharacterModels.h"

namespace threed {

// The clothing pictures, in load order; a combined row has no file and takes the two rows
// before it (colour, then mask).
struct ClothingTextureRow {
  Id CharacterState::*kept;
  const char* file;  // null: combined from the two rows before
  const char* label;
};
extern const std::array<ClothingTextureRow, 16> kClothingTextures;

// Loads the clothing pictures (a picture that does not load is reported; after Ignore its id
// stays as it was).
void LoadCharacterTextures();

// The companion's garments, in the order of creation.
struct GarmentRow {
  Id CharacterState::*kept;
  const char* name;  // scene name
  const char* file;
  bool load1, load2;            // the load switches
  bool alphaTest;               // alpha test at 0
  bool blending;                // alpha blending
  Id CharacterState::*texture;  // on every group; null: none (or per group, below)
  bool CharacterState::*worn;   // null: always worn
  // The morph pair: reference scene name, target scene name, target file (null: none).
  const char* morphRef;
  const char* morphTarget;
  const char* morphFile;
  // A second target over the same reference, following the hips (null: none).
  const char* hipsTarget;
  const char* hipsFile;
};
extern const std::array<GarmentRow, 11> kCompanionGarments;
void LoadGirlClothes();

struct AvatarGarmentRow {
  Id CharacterState::*kept;
  const char* name;
  const char* file;
  Id CharacterState::*texture;
  bool CharacterState::*worn;
};
extern const std::array<AvatarGarmentRow, 7> kAvatarGarments;
void LoadBoyClothes();

// Whether the garment of that row is drawn: its worn flag holds (always for the panties and
// the necklace).
bool GarmentWorn(const GarmentRow& row);

// Sets a body morph and the garment (and long hair) targets that follow it to one weight:
// "CharAChest" with "CharABra1Big", "GirlSweaterMorph1" and "CharALongHairBigTits";
// "CharAHips" with "GirlJeansMorph1", "GirlskirtMorph1" and "GirlPanties1Morph1".
void SetChestMorph(float weight);
void SetHipsMorph(float weight);

// Draws both characters as the land's frame does: the animation sources, the bodies, the
// avatar's eyes, the companion's panties and necklace and the garments worn, and each
// character's hair of its variant.
void DrawCharacters();

}  // namespace threed
