// The full-body characters in the land.
#include "threed/land/LandCharacters.h"

#include <memory>

#include "core/Globals.h"
#include "platform/DataPaths.h"
#include "threed/characters/CharacterClothing.h"
#include "threed/characters/CharacterDressing.h"
#include "threed/characters/CharacterHair.h"
#include "threed/characters/CharacterModels.h"
#include "threed/land/LandState.h"

namespace threed {
namespace {

// A function-local static, empty until LoadLandCharacters() fills it. The look is made over these
// parts, which is why ResetLandCharacters() lets the look go first.
std::unique_ptr<CharacterParts>& parts() {
  static std::unique_ptr<CharacterParts> made;
  return made;
}
std::unique_ptr<EngineCharacterLook>& look() {
  static std::unique_ptr<EngineCharacterLook> made;
  return made;
}

// The companion's worn flags by garment number (CharAWear<n>; the T-shirt has none).
bool CharacterState::*const kGirlWorn[] = {&CharacterState::CharAWear1, &CharacterState::CharAWear2,
                                           &CharacterState::CharAWear3, nullptr,
                                           &CharacterState::CharAWear5, &CharacterState::CharAWear6,
                                           &CharacterState::CharAWear7, &CharacterState::CharAWear8,
                                           &CharacterState::CharAWear9};
// The position is the garment's number: WearTheLook() reads CharBWear by it and
// PartsOfCharacters() fills boyGarments by it, so the order must stay the same in all three.
bool CharacterState::*const kBoyWorn[] = {
    &CharacterState::CharBJeansOn, &CharacterState::CharBJacketOn, &CharacterState::CharBTShirtOn,
    &CharacterState::CharBSneakersOn, &CharacterState::CharBShoesOn};

// The look's garments and hair styles handed to the characters' drawing and hair.
void WearTheLook() {
  CharacterState& state = characters();
  const CharacterAppearance& worn = dressing().look;
  // The null entry of the T-shirt must be skipped, since writing through a null member pointer is
  // undefined.
  for (size_t i = 0; i < worn.CharAWear.size(); ++i)
    if (kGirlWorn[i]) state.*kGirlWorn[i] = worn.CharAWear[i];
  for (size_t i = 0; i < worn.CharBWear.size(); ++i) state.*kBoyWorn[i] = worn.CharBWear[i];
  state.CharAVariant = worn.CharAVariant;
  state.CharBVariant = worn.BoyHairStyle;
}

}  // namespace

// Takes a copy of the ids as they stand, so it must be called once the characters are loaded; an
// id that changes later does not reach a copy already made.
CharacterParts PartsOfCharacters() {
  const CharacterState& s = characters();
  CharacterParts p;
  p.body = s.CharABody;
  p.bra = s.CharABra, p.panties = s.CharAPanties, p.sweater = s.CharAPart3, p.skirt = s.CharAPart6;
  p.jeans = s.CharAPart8, p.longHair = s.CharAHair, p.necklace = s.CharABeads;
  p.braMaterial = s.CharABraMaterial, p.pantiesMaterial = s.CharAPantiesMaterial;
  p.skirtMaterial = s.SkirtMaterial, p.avatarGroup3Material = s.CharABodyMaterial;
  p.fingerNailGroup = CharAGroupFingerNails, p.toeNailGroup = CharAGroupToeNails;
  // Listed in the order of kGirlWorn, with the empty fourth entry for the T-shirt. The sneakers
  // are two parts under one number, so that they go on and off together.
  p.girlGarments = {{{s.CharAPart8},
                     {s.CharASneakerR, s.CharASneakerL},
                     {s.CharAPart3},
                     {},
                     {s.CharAPart6},
                     {s.CharARing},
                     {s.CharADress},
                     {s.CharAHorns},
                     {s.CharABra}}};
  // Rows are matched to garments by the flag they point to, so several rows with one flag gather
  // under one garment. A row worn by CharBShoesOn, for example, adds its part to boyGarments[4].
  for (const AvatarGarmentRow& row : kAvatarGarments)
    for (size_t i = 0; i < std::size(kBoyWorn); ++i)
      if (row.worn == kBoyWorn[i]) p.boyGarments[i].push_back(s.*row.kept);
  p.girlHair = {s.CharAHair, s.CharABobbedHair, s.CharACurlyHair};
  p.boyHair = {s.CharBLongHair, s.CharBBobbedHair, s.CharBCurlyHair};
  return p;
}

void LoadLandCharacters(Engine3D& engine) {
  // The characters' files are named under the media folder; the head's build leaves the
  // search folder on its pictures.
  engine.SetSearchFolder(paths::underRoot(g.DataRoot, "3DMedia\\Data").toStdString());
  LoadCharacterMaterials();
  LoadVeskaAnimations();
  LoadTordoAnimations();
  CharacterState& state = characters();
  // She faces the land's camera, which the orbit settles on the +z side of her (her neck's
  // bearing 0).
  if (state.CharAActor) engine.SetActorRotation(state.CharAActor, {0, 180, 0});
  // The actors are handed over here, but the bodies only after the loading calls below, so that
  // the land gets the ids those calls leave. The companion's face writes its morphs to this
  // CharABody.
  LandState& landState = land();
  landState.CharAActor = state.CharAActor;
  landState.CharBActor = state.CharBActor;
  SetCharactersOnLand(engine, engine);
  LoadGirl();
  LoadBoy();
  LoadHairCharA();
  LoadHairCharB();
  LoadCharacterTextures();
  LoadGirlClothes();
  LoadBoyClothes();
  landState.CharABody = state.CharABody;
  landState.CharBBody = state.CharBBody;
  landState.CharALookAtDummy = state.CharALookAtDummy;
  landState.CharAState = state.CharAState;
  landState.CharBState = state.CharBState;
  // Made after the bodies, hair and clothes are loaded, because the parts are a copy of their ids.
  parts() = std::make_unique<CharacterParts>(PartsOfCharacters());
  // A hair colour is put on the style the look holds at that moment.
  const auto hair = [](void (*change)(const std::string&)) {
    // The pointer is captured by value, because the returned function is called long after this
    // one has ended.
    return [change](const std::string& colour) {
      WearTheLook();
      change(colour);
    };
  };
  look() = std::make_unique<EngineCharacterLook>(
      engine, engine, *parts(),
      CharacterRoutines{ChangeGirlTextures, hair(ChangeGirlHair), ChangeBoyTextures,
                        hair(ChangeBoyHair)});
  // A plain pointer to an object that look() owns, so it has to be cleared before that object is
  // destroyed.
  dressing().characters = look().get();
  // Lets the companion's activity timer, blink and mouth act; until then they write nothing.
  g.Character3DOn = true;
  LoadCharacterSettings();
  // Comes after the settings are loaded, so that the flags and hair styles are those of the look
  // just read.
  WearTheLook();
}

void DrawLandCharacters(Engine3D&) {
  // Copied again before each drawing, so the drawing flags follow the look, and a flag changed
  // directly in characters() is overwritten here.
  WearTheLook();
  DrawCharacters();
}

LandCharacters LandCharacterHooks() { return {LoadLandCharacters, DrawLandCharacters}; }

void ResetLandCharacters() {
  // Cleared only when it points to the look made here, so a look set by other code stays in place.
  // The test must come before the reset, which would leave the pointer dangling.
  if (dressing().characters == look().get()) dressing().characters = nullptr;
  look().reset();
  parts().reset();
}

}  // namespace threed
