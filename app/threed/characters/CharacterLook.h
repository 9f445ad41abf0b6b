// How a change of the characters' look reaches the live characters in the 3D land: the small
// interface the dressing rooms, the colour picker and the appearance file's loader call, and
// its implementation over the 3D layer (EngineCharacterLook), which works on the ids the
// characters' loader keeps in CharacterParts. Garments are not switched here: the land's
// per-frame drawing draws the garments the look wears (WornActors).
//
// The run's shared dressing state lives here too: the look, the item the colour picker edits,
// the dressing room's filling guard and the interface in use.
#pragma once

#include <QImage>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "threed/characters/CharacterAppearance.h"
#include "threed/irrlicht/Engine3D.h"

namespace threed {

// The body shapes of the companion's sliders and file; each also shapes the garments that
// follow the body.
enum class BodyShape { Chest, Hips, Face, ElfEars };
// The materials whose opacity the rooms set: the companion's bra, panties and skirt, and the
// second "CharABody" material on group 3 of the avatar's body.
enum class Opacity { Bra, Panties, Skirt, AvatarGroup3 };
// The six items of one plain colour, in the order they are coloured.
enum class ClothingItem { Bra, Panties, Toes, Fingers, String, Beads };
inline constexpr std::array<ClothingItem, 6> kClothingItems = {
    ClothingItem::Bra,     ClothingItem::Panties, ClothingItem::Toes,
    ClothingItem::Fingers, ClothingItem::String,  ClothingItem::Beads};

class CharacterLook {
 public:
  virtual ~CharacterLook() = default;
  // The skin presets and hair of the characters' loader (a ".grl" or ".boy" name, a colour).
  virtual void ChangeGirlTextures(const std::string& preset) = 0;
  // Rebuilds the companion's hair of the look's style in `colour`.
  virtual void ChangeGirlHair(const std::string& colour) = 0;
  virtual void ChangeBoyTextures(const std::string& preset) = 0;
  // Rebuilds the avatar's hair of the look's style in `colour`.
  virtual void ChangeBoyHair(const std::string& colour) = 0;
  virtual void SetShape(BodyShape shape, float weight) = 0;
  // The sweater's chest morph alone.
  virtual void SetSweaterShape(float weight) = 0;
  virtual void SetOpacity(Opacity material, float opacity) = 0;
  // Replaces the skirt's texture by `picture`.
  virtual void SetSkirtPicture(const QImage& picture) = 0;
  // Replaces the item's texture by `bitmap` on the item's group.
  virtual void SetItemColour(ClothingItem item, const QImage& bitmap) = 0;
  // The companion body's live weight of the shape's morph target.
  virtual float ShapeWeight(BodyShape shape) const = 0;
};

// The engine ids of the characters, as their loader makes them.
struct CharacterParts {
  Id body = 0;  // "CharA", with the morph targets
  Id bra = 0, panties = 0, sweater = 0, skirt = 0, jeans = 0, longHair = 0, necklace = 0;
  Id braMaterial = 0, pantiesMaterial = 0, skirtMaterial = 0, avatarGroup3Material = 0;
  Id skirtTexture = 0;
  std::array<Id, 6> itemTextures{};  // by ClothingItem, 0 while none
  int fingerNailGroup = 1, toeNailGroup = 2;
  // The body's chest and hip targets and the long hair's chest target.
  std::string chestTarget = "CharAChest", hipsTarget = "CharAHips",
              hairChestTarget = "CharALongHairBigTits";
  // The body's morph targets of the chest, hips, face and elf ears by the layer's number (the
  // reference uncounted): the set is the reference, "CharAAhh", "CharAOoh", "CharABlink",
  // "CharALumira", "CharASmile", "CharARightBrow", the chest, the hips, "CharAElfEars", ...
  std::array<int, 4> shapeTargets = {6, 7, 3, 8};
  // The garment actors by worn flag: girlGarments[n - 1] for CharAWear<n>, boyGarments[n - 1]
  // for CharBWear<n>; hair actors by style (1 to 3).
  std::array<std::vector<Id>, 9> girlGarments;
  std::array<std::vector<Id>, 5> boyGarments;
  std::array<Id, 3> girlHair{}, boyHair{};
};

// The skin presets' and hair's loaders of the characters.
struct CharacterRoutines {
  std::function<void(const std::string&)> ChangeGirlTextures, ChangeGirlHair, ChangeBoyTextures,
      ChangeBoyHair;
};

class EngineCharacterLook : public CharacterLook {
 public:
  EngineCharacterLook(MeshesActors& shapes, MaterialsTextures& materials, CharacterParts& parts,
                      CharacterRoutines routines)
      : shapes_(shapes), materials_(materials), parts_(parts), routines_(std::move(routines)) {}
  void ChangeGirlTextures(const std::string& preset) override;
  void ChangeGirlHair(const std::string& colour) override;
  void ChangeBoyTextures(const std::string& preset) override;
  void ChangeBoyHair(const std::string& colour) override;
  void SetShape(BodyShape shape, float weight) override;
  void SetSweaterShape(float weight) override;
  void SetOpacity(Opacity material, float opacity) override;
  void SetSkirtPicture(const QImage& picture) override;
  void SetItemColour(ClothingItem item, const QImage& bitmap) override;
  float ShapeWeight(BodyShape shape) const override;

 private:
  MeshesActors& shapes_;
  MaterialsTextures& materials_;
  CharacterParts& parts_;
  CharacterRoutines routines_;
};

// The garment and hair actors the land draws this frame for `look`: the worn garments (the
// T-shirt flag draws nothing) and the hair of each character's style.
std::vector<Id> WornActors(const CharacterParts& parts, const CharacterAppearance& look);

// The run's dressing state.
struct DressingState {
  CharacterAppearance look;
  // The item the colour picker colours: "bra", "panties", "fingers", "toes", "string" or
  // "beads"; empty until a colour button names one; never cleared.
  std::string ColorItem;
  // True while code sets the companion's dressing room's boxes.
  bool DressingRoomFilling = false;
  CharacterLook* characters = nullptr;  // none until the land's characters exist
  // `look` was read from the appearance file (the land's characters started): only then is
  // there a look to save, so a failed start never writes a blank one over the file.
  bool lookHeld = false;
};
DressingState& dressing();

}  // namespace threed
