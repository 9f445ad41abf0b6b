// The characters' look over the 3D layer.
#include "threed/characters/CharacterLook.h"

namespace threed {

namespace {

// The item's texture name and the group of its actor it colours.
struct ItemPlace {
  const char* textureName;
  Id actor;
  // A single group, where SetSkirtPicture passes -1, so the actor's other groups keep their
  // pictures.
  int group;
};

// Reads the actors and nail groups from `parts` at each call, so nothing here goes stale when they
// change. Nails are groups of the body itself, while string and beads are two groups of one
// necklace actor.
ItemPlace PlaceOf(ClothingItem item, const CharacterParts& parts) {
  switch (item) {
    case ClothingItem::Bra: return {"bra", parts.bra, 0};
    case ClothingItem::Panties: return {"pants", parts.panties, 1};
    case ClothingItem::Toes: return {"tnails", parts.body, parts.toeNailGroup};
    case ClothingItem::Fingers: return {"fnails", parts.body, parts.fingerNailGroup};
    case ClothingItem::String: return {"string", parts.necklace, 0};
    case ClothingItem::Beads: return {"beads", parts.necklace, 1};
  }
  return {"", 0, 0};
}

// Calling an empty std::function throws, so a routine that was not supplied is passed over and the
// request does nothing.
void Call(const std::function<void(const std::string&)>& routine, const std::string& argument) {
  if (routine) routine(argument);
}

}  // namespace

void EngineCharacterLook::ChangeGirlTextures(const std::string& preset) {
  Call(routines_.ChangeGirlTextures, preset);
}
void EngineCharacterLook::ChangeGirlHair(const std::string& colour) {
  Call(routines_.ChangeGirlHair, colour);
}
void EngineCharacterLook::ChangeBoyTextures(const std::string& preset) {
  Call(routines_.ChangeBoyTextures, preset);
}
void EngineCharacterLook::ChangeBoyHair(const std::string& colour) {
  Call(routines_.ChangeBoyHair, colour);
}

// Moves the body's morph and the garments' targets by the same weight so that they keep fitting.
// Chest leaves out the sweater, which SetSweaterShape handles, whereas Hips includes it. The
// weight is passed on unclamped.
void EngineCharacterLook::SetShape(BodyShape shape, float weight) {
  switch (shape) {
    case BodyShape::Chest:
      shapes_.SetMorphWeight(parts_.body, parts_.chestTarget, weight);
      shapes_.SetMorphWeight(parts_.bra, "CharABra1Big", weight);
      shapes_.SetMorphWeight(parts_.longHair, parts_.hairChestTarget, weight);
      break;
    case BodyShape::Hips:
      shapes_.SetMorphWeight(parts_.body, parts_.hipsTarget, weight);
      shapes_.SetMorphWeight(parts_.jeans, "GirlJeansMorph1", weight);
      shapes_.SetMorphWeight(parts_.panties, "GirlPanties1Morph1", weight);
      shapes_.SetMorphWeight(parts_.skirt, "GirlskirtMorph1", weight);
      shapes_.SetMorphWeight(parts_.sweater, "GirlSweaterHips", weight);
      break;
    case BodyShape::Face: shapes_.SetMorphWeight(parts_.body, "CharALumira", weight); break;
    case BodyShape::ElfEars: shapes_.SetMorphWeight(parts_.body, "CharAElfEars", weight); break;
  }
}

// Kept apart from SetShape because the sweater's chest target is set on a condition:
// LoadCharacterSettings calls this only when CharAWear[2] holds.
void EngineCharacterLook::SetSweaterShape(float weight) {
  shapes_.SetMorphWeight(parts_.sweater, "GirlSweaterMorph1", weight);
}

void EngineCharacterLook::SetOpacity(Opacity material, float opacity) {
  // Must list the materials in the order of Opacity's values, since the value is the index. The
  // last belongs to the avatar's body, the others to the companion's garments.
  const Id ids[] = {parts_.braMaterial, parts_.pantiesMaterial, parts_.skirtMaterial,
                    parts_.avatarGroup3Material};
  materials_.SetMaterialOpacity(ids[static_cast<int>(material)], opacity);
}

void EngineCharacterLook::SetSkirtPicture(const QImage& picture) {
  if (parts_.skirtTexture > 0) materials_.DeleteTexture(parts_.skirtTexture);
  // The id is kept so that the next call can delete this texture; otherwise each turn of the hue
  // would leave one more behind.
  parts_.skirtTexture = materials_.CreateTexture(picture, "");
  shapes_.SetActorTexture(parts_.skirt, parts_.skirtTexture, -1);
}

void EngineCharacterLook::SetItemColour(ClothingItem item, const QImage& bitmap) {
  const ItemPlace place = PlaceOf(item, parts_);
  // A reference, so the new id lands in parts_ and is the one deleted at the item's next colour.
  // The slot is the item's enum value.
  Id& kept = parts_.itemTextures[static_cast<size_t>(item)];
  if (kept > 0) materials_.DeleteTexture(kept);
  kept = materials_.CreateTexture(bitmap, place.textureName);
  // The group's own picture: the colour replaces what the group wore.
  shapes_.SetActorTexture(place.actor, kept, place.group);
}

// Asks the engine for the body's present weight, which may differ from the look's percent;
// SaveCharacterSettings saves this one. shapeTargets must follow the order of BodyShape's values.
float EngineCharacterLook::ShapeWeight(BodyShape shape) const {
  return shapes_.GetMorphWeight(parts_.body, parts_.shapeTargets[static_cast<size_t>(shape)]);
}

std::vector<Id> WornActors(const CharacterParts& parts, const CharacterAppearance& look) {
  std::vector<Id> actors;
  // Entry 3 adds no actors even when its flag is set. girlGarments needs an entry for each other
  // flag that can be set, as the same index reads both.
  for (size_t i = 0; i < look.CharAWear.size(); ++i)
    if (look.CharAWear[i] && i != 3)
      actors.insert(actors.end(), parts.girlGarments[i].begin(), parts.girlGarments[i].end());
  for (size_t i = 0; i < look.CharBWear.size(); ++i)
    if (look.CharBWear[i])
      actors.insert(actors.end(), parts.boyGarments[i].begin(), parts.boyGarments[i].end());
  // Styles count from 1: style 2 adds styles[1]. Any value outside 1 to 3 adds no hair actor.
  const auto hair = [&](const std::array<Id, 3>& styles, int style) {
    if (style >= 1 && style <= 3) actors.push_back(styles[static_cast<size_t>(style - 1)]);
  };
  hair(parts.girlHair, look.CharAVariant);
  hair(parts.boyHair, look.BoyHairStyle);
  return actors;
}

// One state for the whole program, made at the first call and shared by reference, so a change
// made by one caller is seen by the rest.
DressingState& dressing() {
  static DressingState state;
  return state;
}

}  // namespace threed
