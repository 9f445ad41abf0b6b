// The full-body characters of the 3D land: the companion (character A) and the user's avatar
// (character B). Each is one animation-source actor that holds the skeleton and the named clips
// and is the only one whose clip is chosen, and the visible actors (body with its morph targets,
// the avatar's eyes, hair and garments) that take their pose and place from it. Here: the
// characters' materials, the two animation sources with their ranges, the two bodies, the
// avatar's eyes, the look-at helper and the skin presets. Garments are CharacterClothing.h,
// hair CharacterHair.h. All of it works on characters() and the engine the set-up made
// (threeD().Engine); with no engine every procedure does nothing. Files are found through the
// engine's search folder, which the land sets to the data root's "3DMedia\Data".
//
// Our choices: the engine settings that have no role in our layer (the animation operations
// after the ranges and after the first blend, the actor settings and mode values) are not
// passed; a clip speed of the land (0.004 for an idle) is a multiple of the media's own 30
// frames a second (ClipFramesPerSecond); a model file that does not load is reported for
// garments and hair, and goes unremarked for the animation sources and bodies, whose loads the
// land never checked.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "threed/irrlicht/Engine3D.h"

namespace threed {

// A clip speed as the land gives it (0.004 the idle, 0.008 the talking clips) in frames a
// second: 0.004 plays the media's 30 frames a second.
float ClipFramesPerSecond(float speed);
inline constexpr float kIdleSpeed = 0.004f;

struct ClipRange {
  const char* name;
  int first, last;
};
extern const std::array<ClipRange, 29> kCompanionClips;  // in the order they are added
extern const std::array<ClipRange, 6> kAvatarClips;

struct CharacterMorphRow {
  const char* target;  // the name weights are set by, and the mesh's scene name
  const char* file;
};
extern const std::array<CharacterMorphRow, 12> kCompanionMorphs;  // by index, reference first
extern const std::array<CharacterMorphRow, 6> kAvatarMorphs;

// The companion's body groups.
inline constexpr int CharAGroupBody = 0, CharAGroupFingerNails = 1, CharAGroupToeNails = 2,
                     CharAGroupFace2 = 3, CharAGroupFace = 4, CharAGroupFace3 = 5,
                     CharAGroupPanties1 = 6, CharAGroupPanties2 = 7, CharAGroupBra = 10;

// The joint of the companion's skeleton the look-at helper is placed over, and the neck's.
inline constexpr int kLookAtBone = 64, kNeckBone = 37;

// The module-level state of the characters (built once per land start; ids 0 until then).
struct CharacterState {
  // Materials.
  Id SkinMaterial = 0, CharABody2Material = 0, CharABraMaterial = 0, CharAPantiesMaterial = 0,
     SkirtMaterial = 0, Shadow1Material = 0, JeansMaterial = 0, RingBandMaterial = 0,
     RingGemMaterial = 0, CharAHairMaterial = 0, CharABodyMaterial = 0;
  // Actors.
  Id CharAActor = 0, CharBActor = 0, CharABody = 0, CharBBody = 0, CharBEyes = 0,
     CharALookAtDummy = 0;
  std::vector<Id> CharAMorphMeshes, CharBMorphMeshes;
  std::string CharAState, CharBState;
  // Skin presets.
  std::string CharATextureName;
  Id GirlFaceTexture = 0, GirlBodyTexture = 0, BoyBodyTexture = 0, BoyEyeTexture = 0;
  std::string CharBEyeTextureName = "Blue";  // a picture of "Iris"
  // Garments (CharacterClothing.h).
  Id TexJeans2 = 0, TexJeans2Mask = 0, TexJeansA2 = 0, TexJeans1 = 0, TexJeans1Mask = 0,
     TexJeansA1 = 0, TexSneakers = 0, TexSweater = 0, TexRing = 0, TexSkirt = 0, TexDress = 0,
     TexBoyJeans = 0, TexBoyJacket = 0, TexBoyTShirt = 0, TexBoySneaker = 0, TexBoyShoes = 0;
  Id CharABra = 0, CharABeads = 0, CharAPart8 = 0, CharAHorns = 0, CharAPanties = 0,
     CharASneakerR = 0, CharASneakerL = 0, CharADress = 0, CharAPart6 = 0, CharAPart3 = 0,
     CharARing = 0;
  std::vector<Id> GarmentMorphMeshes;
  bool CharAWear1 = false, CharAWear2 = false, CharAWear3 = false, CharAWear5 = false,
       CharAWear6 = false, CharAWear7 = false, CharAWear8 = false, CharAWear9 = false;
  Id CharBJeans = 0, CharBJacket = 0, CharBTShirt = 0, CharBSneakerR = 0, CharBSneakerL = 0,
     CharBShoeL = 0, CharBShoeR = 0;
  bool CharBJeansOn = false, CharBJacketOn = false, CharBTShirtOn = false, CharBSneakersOn = false,
       CharBShoesOn = false;
  // Hair (CharacterHair.h).
  int CharAVariant = 1, CharBVariant = 1;
  std::string HairColorCharA, HairColorCharB, HairStyleCharB;
  Id CharAHair = 0, CharABobbedHair = 0, CharACurlyHair = 0;
  Id CharBLongHair = 0, CharBBobbedHair = 0, CharBCurlyHair = 0;
  Id CharAHairRefMesh = 0, CharAHairMorphMesh = 0;
  Id HairColorTextureCharA = 0, HairAlphaTextureCharA = 0, HairTextureCharA = 0;
  Id HairColorTextureCharB = 0, HairAlphaTextureCharB = 0, HairTextureCharB = 0;
};
CharacterState& characters();
// Forgets the characters (tests; the program keeps them to the end).
void ResetCharacters();

// The characters' materials, in the order they are made.
struct CharacterMaterialRow {
  const char* name;
  Id CharacterState::*kept;  // null: not kept
  Colour4 ambient, diffuse, specular, emissive;
  bool setSpecular;
  float opacity;  // below 0: not set
};
extern const std::array<CharacterMaterialRow, 12> kCharacterMaterials;

// Makes the characters' twelve materials (row 8, "red", from one colour and not kept).
void LoadCharacterMaterials();

// The companion's animation source "VeskaAnimation1" from "BeachAnims1.X" with its 29 ranges,
// left looping "TalkAnim1-Idle1"; the avatar's "TordoAnimation1" from "TordoAnim1.X" with its
// six, at (50, 550, 0), the same.
void LoadVeskaAnimations();
void LoadTordoAnimations();
// The companion's body "CharA" with its twelve morph targets, bound to her animation source,
// and the look-at helper 10 units over joint 64 of her skeleton.
void LoadGirl();
// The avatar's body "CharB" with its six morph targets and his eyes "CharBEyes", both bound to
// his animation source.
void LoadBoy();

// The weight of a morph by its index in the tables above (the reference is index 0, weighing
// nothing); the layer numbers the targets after the reference.
float CharacterMorphWeight(Id actor, int index);

// Plays the range `name` of an animation source at a clip speed of the land, blending from the
// pose where it stands over `blend` seconds (0: at once).
void PlayClip(Id actor, const std::string& name, float speed, float blend);

// Skin presets: "3DMedia\Data\Girls\<name>.grl" puts its face picture on the companion's face
// groups and its body picture on her skin, and is remembered in CharATextureName;
// "3DMedia\Data\Boys\<name>.boy" puts its body picture on the avatar's groups 0 to 3 and the
// iris picture CharBEyeTextureName on his eyes, and is not remembered.
void ChangeGirlTextures(const std::string& preset);
void ChangeBoyTextures(const std::string& preset);
// A key's value in a preset text: from the key's first occurrence (letter case aside) to the
// CR LF after it, untrimmed; empty when the key does not occur. A value with no CR LF after it
// is the run-time error 5.
std::string PresetValue(const std::string& text, const std::string& key);

}  // namespace threed
