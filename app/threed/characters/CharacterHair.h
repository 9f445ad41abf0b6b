// The characters' hair: three hair actors per character (long, bobbed, curly), each bound to
// its character's animation source 20 units below it, of which the land draws the one of the
// character's variant; the companion's long hair follows her chest morph. The hair's colour is
// one texture per character ("hair", "hairboy") combined from a colour picture and the
// variant's alpha map and worn by all three actors.
//
// Our choices: the hair's engine settings without a role in our layer (mode values, mode
// options and flags, alpha flags) are not passed; a companion variant outside 1 to 3 keeps
// her hair's textures as they are (nothing is deleted) when a colour is chosen.
#pragma once

#include <array>
#include <string>

#include "threed/characters/CharacterModels.h"

namespace threed {

// The hair's place in its animation source's frame.
inline constexpr Vector3 kHairOffset{0, -20, 0};

struct HairActorRow {
  Id CharacterState::*kept;
  const char* name;  // engine name
  const char* file;
  int alphaReference;
  bool alphaDepthWrite;
};
extern const std::array<HairActorRow, 3> kCompanionHair;  // variants 1, 2, 3
extern const std::array<HairActorRow, 3> kAvatarHair;

struct HairColourPicture {
  const char* colour;
  const char* picture;  // the companion's; the avatar's by variant below
};
extern const std::array<HairColourPicture, 7> kCompanionHairColours;
extern const std::array<const char*, 3> kCompanionHairAlpha;  // "H1A.jpg" ...
extern const std::array<const char*, 4> kAvatarHairColours;   // "black", "brown", "red", "blond"
extern const std::array<const char*, 3> kAvatarHairKinds;     // "long", "bobbed", "curly"
// The avatar's pictures: "H<variant>B.jpg" the alpha map, "H<variant><Colour>B.jpg" the colour.
std::string AvatarHairAlpha(int variant);
std::string AvatarHairPicture(int variant, const std::string& colour);

// The companion's three hair actors, long blond; the long one with its chest morph.
void LoadHairCharA();
// The avatar's three, long blond.
void LoadHairCharB();
// A colour name (any letter case) for the companion's hair in her variant: kept lower case in
// HairColorCharA; a name outside her seven colours changes nothing else.
void ChangeGirlHair(const std::string& colour);
// The same for the avatar in his variant (HairColorCharB, HairStyleCharB).
void ChangeBoyHair(const std::string& colour);

}  // namespace threed
