// The characters' hair actors and hair colours.
#include "threed/characters/CharacterHair.h"

#include <QString>

#include "platform/ErrorReport.h"
#include "threed/views/ThreeDState.h"

namespace threed {

using S = CharacterState;

// Every style writes depth: hair that does not is painted over by whatever is drawn after it
// (the scalp under the bob's crown, the body), and shows its own far side through its front.
const std::array<HairActorRow, 3> kCompanionHair{{
    {&S::CharAHair, "CharALongHair", "HA1.x", 1, true},
    {&S::CharABobbedHair, "CharABobbedHair", "HA2.x", 30, true},
    {&S::CharACurlyHair, "CharACurlyHair", "HA3.x", 128, true},
}};

// The row's position is the variant less one, the same order as kAvatarHairKinds and the digit in
// the picture names.
const std::array<HairActorRow, 3> kAvatarHair{{
    {&S::CharBLongHair, "CharBLongHair", "H1B.x", 128, true},
    {&S::CharBBobbedHair, "CharBBobbedHair", "H2B.x", 160, true},
    {&S::CharBCurlyHair, "CharBCurlyHair", "H3B.x", 128, true},
}};

// The colour words must be lower case, since ChangeGirlHair lowers the wanted name before
// comparing it with them.
const std::array<HairColourPicture, 7> kCompanionHairColours{{
    {"black", "HBlack.jpg"},
    {"brown", "HBrown.jpg"},
    {"blond", "HBlond.jpg"},
    {"red", "HRed.jpg"},
    {"blue", "HBlue.jpg"},
    {"pink", "HPink.jpg"},
    {"jade", "HJade.jpg"},
}};
// Indexed by the variant less one; ChangeGirlHair checks the range 1 to 3 before it reads here.
const std::array<const char*, 3> kCompanionHairAlpha{"H1A.jpg", "H2A.jpg", "H3A.jpg"};
const std::array<const char*, 4> kAvatarHairColours{"black", "brown", "red", "blond"};
// The position plus one is the variant. ChangeBoyHair uses the list both ways: from variant to
// style word, then from word back to variant.
const std::array<const char*, 3> kAvatarHairKinds{"long", "bobbed", "curly"};

std::string AvatarHairAlpha(int variant) { return "H" + std::to_string(variant) + "B.jpg"; }

// Variant 2 with "red" gives "H2RedB.jpg". Only the first letter is raised, so the colour should
// come in lower case, as kAvatarHairColours has it. An empty colour would give "H2B.jpg", the name
// of the alpha map.
std::string AvatarHairPicture(int variant, const std::string& colour) {
  std::string word = colour;
  if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  return "H" + std::to_string(variant) + word + "B.jpg";
}

namespace {

// Goes through QString, so the text is read as UTF-8 and letters beyond ASCII are lowered too,
// unlike LowerCase in the dressing code.
std::string Lower(const std::string& text) {
  return QString::fromStdString(text).toLower().toStdString();
}

// Turns the engine's id 0 for a failed load into error 53. The throw leaves the caller's id at 0,
// which RebuildHairTexture reads as "not loaded".
Id LoadHairPicture(MaterialsTextures& engine, const std::string& file) {
  const Id id = engine.LoadTexture(file, "");
  if (id == 0) throw RuntimeError(53, "File not found: " + file);
  return id;
}

// A hair actor as both characters build it, placed 20 below its animation source and bound.
Id LoadHairActor(MeshesActors& engine, const HairActorRow& row, Id source, bool avatar) {
  const CharacterState& state = characters();
  const Id actor = engine.CreateActor(row.name);
  if (!engine.LoadActorFile(actor, row.file, true, false))
    throw RuntimeError(53, std::string("File not found: ") + row.file);
  engine.SetActorPosition(actor, kHairOffset);
  engine.SetActorRotation(actor, {0, 0, 0});
  // This one material serves both characters' hair, so a change to it shows on the avatar's curly
  // hair as well as on the companion's.
  engine.SetActorMaterial(actor, state.CharAHairMaterial, -1);
  engine.SetActorAlpha(actor, true);
  // The avatar's long and bobbed hair wear "mat2" over the hair material.
  const bool curly = row.kept == &S::CharACurlyHair || row.kept == &S::CharBCurlyHair;
  if (avatar && !curly) engine.SetActorMaterial(actor, threeD().Mat2MaterialId, -1);
  engine.BindToActor(actor, source);
  engine.SetActorAlphaTest(actor, true, row.alphaReference, row.alphaDepthWrite);
  return actor;
}

// Makes a character's hair texture anew: the colour and alpha pictures in the order given,
// combined under `name` and worn by the three actors; only then go the three textures held
// before. A picture that fails to load is reported and the hair keeps the texture it wears, so
// no frame (the error box lets them run) draws a freed picture.
void RebuildHairTexture(Engine3D& engine, const errorreport::Steps& steps, int line,
                        const std::array<HairActorRow, 3>& rows, Id& colour, Id& alpha,
                        Id& combined, const std::string& colourFile, const std::string& alphaFile,
                        bool alphaFirst, const std::string& name) {
  // Zero means "not made". The checks below rely on it, because a step that fails leaves its id
  // untouched.
  Id newColour = 0, newAlpha = 0, newCombined = 0;
  // The pictures load in the order the caller asks for, and each step has a fixed number. Counting
  // from 10, the companion's run is 11, 12, 13 and the avatar's 10, 11, 13.
  if (alphaFirst) steps(line, [&] { newAlpha = LoadHairPicture(engine, alphaFile); });
  steps(line + 1, [&] { newColour = LoadHairPicture(engine, colourFile); });
  if (!alphaFirst) steps(line + 2, [&] { newAlpha = LoadHairPicture(engine, alphaFile); });
  if (newColour != 0 && newAlpha != 0)
    steps(line + 3, [&] {
      // The combined texture goes to all three actors and not just the visible one, so switching
      // the variant does not bring up an actor with a deleted texture.
      newCombined = engine.CombineAlphaTexture(newColour, newAlpha, name);
      for (const HairActorRow& row : rows)
        engine.SetActorTexture(characters().*row.kept, newCombined, -1);
    });
  // Covers a failed picture as well as a failed combination. Whatever was loaded in this call is
  // released, while the three held ids and the actors' texture stay as they were.
  if (newCombined == 0) {
    for (const Id id : {newColour, newAlpha})
      if (id != 0) engine.DeleteTexture(id);
    return;
  }
  // With the old texture gone, the new one is the only one of its name.
  engine.DeleteTexture(combined);
  engine.DeleteTexture(colour);
  engine.DeleteTexture(alpha);
  // These are references into the characters' state: the ids kept here are the ones the next call
  // deletes, so they must name the textures now worn.
  combined = newCombined;
  colour = newColour;
  alpha = newAlpha;
}

}  // namespace

void LoadHairCharA() {
  Engine3D* engine = threeD().Engine.get();
  if (!engine) return;
  CharacterState& state = characters();
  const errorreport::Steps steps("Morvek3DB", "LoadHairCharA");
  // Colour and variant are set to match the pictures named in the RebuildHairTexture call below:
  // blond, with the first alpha map. Change them together.
  state.HairColorCharA = "blond";
  state.CharAVariant = 1;
  // Step numbers run in loading order: long hair 1, its morph 2, bobbed 3, curly 4. The texture's
  // steps start from 10, clear of these.
  int line = 0;
  for (const HairActorRow& row : kCompanionHair) {
    steps(++line, [&] { state.*row.kept = LoadHairActor(*engine, row, state.CharAActor, false); });
    // Only the long hair has a morph pair; the other two styles go straight to the next row.
    if (row.kept != &S::CharAHair) continue;
    steps(++line, [&] {
      state.CharAHairRefMesh = engine->CreateMesh("CharALongHairRef");
      // The reference is the same file as the actor itself, so the target "HA1BT.x" is measured
      // against the hair's unmorphed shape.
      engine->LoadMeshFile(state.CharAHairRefMesh, "HA1.x", false, false);
      state.CharAHairMorphMesh = engine->CreateMesh("CharALongHairBigTits");
      engine->LoadMeshFile(state.CharAHairMorphMesh, "HA1BT.x", false, false);
      SetMorphTargets(*engine, state.CharAHair,
                      {{"CharALongHairRef", state.CharAHairRefMesh},
                       {"CharALongHairBigTits", state.CharAHairMorphMesh}});
    });
  }
  // Must follow the loop, because the new texture is put on the actors created there.
  RebuildHairTexture(*engine, steps, 10, kCompanionHair, state.HairColorTextureCharA,
                     state.HairAlphaTextureCharA, state.HairTextureCharA, "HBlond.jpg",
                     kCompanionHairAlpha[0], false, "hair");
}

void LoadHairCharB() {
  Engine3D* engine = threeD().Engine.get();
  if (!engine) return;
  CharacterState& state = characters();
  const errorreport::Steps steps("Morvek3DB", "LoadHairCharB");
  state.HairColorCharB = "blond";
  // Style word and variant say the same thing twice and must agree: "long" is the first of
  // kAvatarHairKinds, hence variant 1.
  state.HairStyleCharB = "long";
  state.CharBVariant = 1;
  int line = 0;
  for (const HairActorRow& row : kAvatarHair)
    steps(++line, [&] { state.*row.kept = LoadHairActor(*engine, row, state.CharBActor, true); });
  // Unlike the companion's, the alpha map is loaded before the colour picture. The actors must
  // already exist, since they are given the texture here.
  RebuildHairTexture(*engine, steps, 10, kAvatarHair, state.HairColorTextureCharB,
                     state.HairAlphaTextureCharB, state.HairTextureCharB,
                     AvatarHairPicture(1, "blond"), AvatarHairAlpha(1), true, "hairboy");
}

void ChangeGirlHair(const std::string& colour) {
  CharacterState& state = characters();
  // Kept before any check, so the name is remembered even with no engine, a variant out of range
  // or an unknown colour.
  state.HairColorCharA = Lower(colour);
  Engine3D* engine = threeD().Engine.get();
  if (!engine || state.CharAVariant < 1 || state.CharAVariant > 3) return;
  for (const HairColourPicture& row : kCompanionHairColours) {
    if (state.HairColorCharA != row.colour) continue;
    const errorreport::Steps steps("Morvek3DB", "ChangeGirlHair");
    // The alpha map is picked by the present variant but worn by all three actors, so after a
    // change of variant this must run again for the map to fit the style shown.
    RebuildHairTexture(*engine, steps, 1, kCompanionHair, state.HairColorTextureCharA,
                       state.HairAlphaTextureCharA, state.HairTextureCharA, row.picture,
                       kCompanionHairAlpha[state.CharAVariant - 1], false, "hair");
    return;
  }
}

void ChangeBoyHair(const std::string& colour) {
  CharacterState& state = characters();
  state.HairColorCharB = Lower(colour);
  // A valid variant overwrites the style word. Outside 1 to 3 the earlier word stays and decides
  // the pictures below.
  if (state.CharBVariant >= 1 && state.CharBVariant <= 3)
    state.HairStyleCharB = kAvatarHairKinds[state.CharBVariant - 1];
  Engine3D* engine = threeD().Engine.get();
  if (!engine) return;
  // Found again from the style word; 0 means no known style, and then no texture is rebuilt. With
  // CharBVariant 2 and "Red", the word is "bobbed", the variant 2, and the pictures are
  // "H2RedB.jpg" and "H2B.jpg".
  int variant = 0;
  for (size_t i = 0; i < kAvatarHairKinds.size(); ++i)
    if (Lower(state.HairStyleCharB) == kAvatarHairKinds[i]) variant = static_cast<int>(i) + 1;
  for (const char* known : kAvatarHairColours) {
    if (state.HairColorCharB != known || variant == 0) continue;
    const errorreport::Steps steps("Morvek3DB", "ChangeBoyHair");
    RebuildHairTexture(*engine, steps, 1, kAvatarHair, state.HairColorTextureCharB,
                       state.HairAlphaTextureCharB, state.HairTextureCharB,
                       AvatarHairPicture(variant, known), AvatarHairAlpha(variant), true,
                       "hairboy");
    return;
  }
}

}  // namespace threed
