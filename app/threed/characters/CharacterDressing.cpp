// Dressing the live characters from the run's look.
#include "threed/characters/CharacterDressing.h"

#include <QDir>
#include <cctype>

#include "core/Globals.h"
#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "platform/PictureControl.h"
#include "platform/Text1252.h"
#include "threed/views/TextWrap.h"

namespace threed {

namespace {

constexpr const char* kModule = "Characters3D";
// Paired by position with kClothingItems: ItemOfWord finds a word here and returns the item at the
// same index, so both orders must change together.
constexpr const char* kItemWords[] = {"bra", "panties", "toes", "fingers", "string", "beads"};

// Holds the one hook that setDressingRoomUpdate assigns through the returned reference. It is
// empty until then, which is why LoadCharacterSettings tests it before calling.
std::function<void()>& DressingRoomUpdate() {
  static std::function<void()> update;
  return update;
}

// Packs the channels with red in the lowest byte, the layout ColourBitmap unpacks: 255, 128, 0
// gives 255 + 32768 = 33023. Each channel must lie in 0 to 255, or it spills into the next one.
uint32_t ColourOf(int32_t red, int32_t green, int32_t blue) {
  return static_cast<uint32_t>(red + 256 * green + 65536 * blue);
}

// The shapes in the appearance file's order.
constexpr BodyShape kShapesSaved[] = {BodyShape::Face, BodyShape::Chest, BodyShape::Hips,
                                      BodyShape::ElfEars};

// The look's percent as an opacity.
float Fraction(int32_t percent) { return static_cast<float>(percent / 100.0); }

}  // namespace

std::string LowerCase(std::string text) {
  // tolower takes an int and is undefined for negative values other than EOF, so bytes above 127
  // pass through unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::optional<ClothingItem> ItemOfWord(const std::string& word) {
  for (size_t i = 0; i < kClothingItems.size(); ++i)
    if (word == kItemWords[i]) return kClothingItems[i];
  return std::nullopt;
}

// Returns a reference into `look`, so ChangeItemColour can assign through it; `look` must outlive
// the result. Beads leaves the switch and takes the final return.
std::string& ColourText(CharacterAppearance& look, ClothingItem item) {
  switch (item) {
    case ClothingItem::Bra: return look.CharABraColor;
    case ClothingItem::Panties: return look.CharAPantiesColor;
    case ClothingItem::Toes: return look.CharAToeColor;
    case ClothingItem::Fingers: return look.CharAFingerColor;
    case ClothingItem::String: return look.CharANecklaceColor;
    case ClothingItem::Beads: break;
  }
  return look.CharABeadsColor;
}

QImage ColourBitmap(uint32_t colour) {
  QImage bitmap(32, 32, QImage::Format_RGB888);
  bitmap.fill(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
  return bitmap;
}

// The look takes the colour even when no characters are attached, so a later SetCharAColors can
// still put it on.
void ChangeItemColour(ClothingItem item, uint32_t colour) {
  ColourText(dressing().look, item) = numbers::formatWhole(colour);
  int32_t red = 0, green = 0, blue = 0;
  Dialog2RGB(static_cast<double>(colour), red, green, blue);
  if (CharacterLook* characters = dressing().characters)
    characters->SetItemColour(item, ColourBitmap(ColourOf(red, green, blue)));
}

void CheckAndChangeColor(uint32_t colour) {
  if (const auto item = ItemOfWord(dressing().ColorItem)) ChangeItemColour(*item, colour);
}

void SetCharAColors() {
  DressingState& state = dressing();
  CharacterLook* characters = state.characters;
  if (!characters) return;
  // Declared outside the loop so that a text which sets no channels leaves the previous item's
  // values standing; inside it, such an item would turn black.
  int32_t red = 0, green = 0, blue = 0;
  for (ClothingItem item : kClothingItems) {
    Dialog2RGB(ColourText(state.look, item), red, green, blue);
    characters->SetItemColour(item, ColourBitmap(ColourOf(red, green, blue)));
  }
  characters->SetOpacity(Opacity::Bra, Fraction(state.look.CharABraAlpha));
  characters->SetOpacity(Opacity::Skirt, Fraction(state.look.CharASkirtAlpha));
  characters->SetOpacity(Opacity::Panties, Fraction(state.look.CharAPantiesAlpha));
  // The hair keeps its colour's name in small letters.
  state.look.CharAHairColor = LowerCase(state.look.CharAHairColor);
  characters->ChangeGirlHair(state.look.CharAHairColor);
}

QImage SkirtPicture(int hue) {
  PictureControl picture;
  // The file is read afresh on each call, so `hue` counts from the unturned picture and successive
  // turns do not add up.
  picture.LoadFile(paths::underRoot(g.DataRoot, "3DMedia\\Data\\skirt1.jpg"));
  picture.ShiftHue(static_cast<int16_t>(hue));
  return picture.Picture();
}

void ApplySkirtHue(int hue) {
  // Kept before the picture is made: if loading throws, the look holds the new hue while the skirt
  // still wears its former picture.
  dressing().look.CharASkirtHue = hue;
  const QImage picture = SkirtPicture(hue);
  if (CharacterLook* characters = dressing().characters) characters->SetSkirtPicture(picture);
}

void LoadCharacterSettings() {
  DressingState& state = dressing();
  AppearanceLoad load = LoadAppearanceFile(state.look);
  if (!load.problem.empty()) MsgBox(load.problem, vbExclamation);
  state.look = std::move(load.look);
  // From here on SaveCharacterSettings may write; without this flag it returns at once.
  state.lookHeld = true;
  const CharacterAppearance& look = state.look;
  if (CharacterLook* characters = state.characters) {
    characters->SetShape(BodyShape::Face, Fraction(look.CharALumiraMorph));
    characters->SetShape(BodyShape::Chest, Fraction(look.CharAChestMorph));
    characters->SetShape(BodyShape::Hips, Fraction(look.CharAHipMorph));
    characters->SetShape(BodyShape::ElfEars, Fraction(look.CharAElfEarsMorph));
    if (look.CharAWear[2]) characters->SetSweaterShape(Fraction(look.CharAChestMorph));
    // His jeans cover the part of his body under them from the start, as ticking them does.
    characters->SetOpacity(Opacity::AvatarGroup3, look.CharBWear[0] ? 0.0f : 1.0f);
    // Hue 0 is skipped, so the skirt then keeps the picture it already wears.
    if (look.CharASkirtHue != 0)
      errorreport::run(kModule, "LoadCharacterSettings",
                       [&] { ApplySkirtHue(look.CharASkirtHue); });
  }
  // Runs even with no characters attached, and only after state.look has been replaced, so the
  // window is filled from the new values.
  if (DressingRoomUpdate()) DressingRoomUpdate()();
  SetCharAColors();
  if (CharacterLook* characters = state.characters) {
    characters->ChangeGirlTextures(look.CharATextureName);
    characters->ChangeBoyTextures(look.CharBTextureName);
  }
}

void SaveCharacterSettings() {
  DressingState& state = dressing();
  // With no look held there is nothing to save, and writing would replace the appearance file with
  // values that were not loaded from it.
  if (!state.lookHeld) return;
  std::array<float, 4> weights{};
  // Same order as kShapesSaved, because the loop below uses one index for both.
  const int32_t saved[] = {state.look.CharALumiraMorph, state.look.CharAChestMorph,
                           state.look.CharAHipMorph, state.look.CharAElfEarsMorph};
  // The body's live weight wins; without characters the look's percent stands in, so 40 is saved
  // as 0.4.
  for (size_t i = 0; i < weights.size(); ++i)
    weights[i] =
        state.characters ? state.characters->ShapeWeight(kShapesSaved[i]) : Fraction(saved[i]);
  if (state.look.CharBWear[0] && state.characters)
    state.characters->SetOpacity(Opacity::AvatarGroup3, 0);
  // SaveAppearanceFile hands back a message on failure; throwing it as error 75 lets errorreport
  // report it like other run-time errors.
  errorreport::run(kModule, "SaveCharacterSettings", [&] {
    if (const auto failure = SaveAppearanceFile(state.look, weights))
      throw RuntimeError(75, *failure);
  });
}

std::vector<std::string> ListedNames(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  const QDir dir(paths::underRoot(g.DataRoot, folder));
  // The cut is made on the QString, before conversion to the 1252 code page, so it counts
  // characters and not bytes: "Anna.grl" gives "Anna".
  for (const QString& name :
       dir.entryList({QString::fromStdString(pattern)}, QDir::Files, QDir::Unsorted))
    names.push_back(text1252::fromQString(name.left(name.size() - 4)));
  return names;
}

void setDressingRoomUpdate(std::function<void()> update) {
  DressingRoomUpdate() = std::move(update);
}

}  // namespace threed
