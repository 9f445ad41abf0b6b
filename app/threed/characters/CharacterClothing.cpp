// The characters' clothing pictures and garments, the figure morphs they follow, and the
// drawing of both characters.
#include "threed/characters/CharacterClothing.h"

#include "platform/ErrorReport.h"
#include "threed/views/ThreeDState.h"

namespace threed {

using S = CharacterState;

// The order of the rows matters. A row without a file is built from the two rows just before it,
// picture first and mask second, so TexJeansA2 needs TexJeans2 and TexJeans2Mask directly above
// it. LoadCharacterTextures also numbers its steps by row, so an inserted row shifts the number of
// every step after it.
const std::array<ClothingTextureRow, 16> kClothingTextures{{
    {&S::TexJeans2, "JeansA2.jpg", "jeans2"},
    {&S::TexJeans2Mask, "JeansA2A.jpg", "jeans2b"},
    {&S::TexJeansA2, nullptr, "jeansA2"},
    {&S::TexJeans1, "JeansA1.jpg", "jeans1"},
    {&S::TexJeans1Mask, "JeansA1A.jpg", "jeans1b"},
    {&S::TexJeansA1, nullptr, "jeansA1"},
    {&S::TexSneakers, "sprtshoe1.jpg", "sneakers1"},
    {&S::TexSweater, "sweater1.jpg", "sweater1"},
    {&S::TexRing, "marriagering1.jpg", "marriagering1"},
    {&S::TexSkirt, "skirt1.jpg", "skirt1"},
    {&S::TexDress, "dress1.jpg", "dress1"},
    {&S::TexBoyJeans, "jeans1.jpg", "boyjeans"},
    {&S::TexBoyJacket, "jacket1.jpg", "boyjacket"},
    {&S::TexBoyTShirt, "tshirt1.jpg", "boytshirt"},
    {&S::TexBoySneaker, "sneaker1.jpg", "boysneaker"},
    {&S::TexBoyShoes, "shoes1.jpg", "boysneaker"},
}};

// A null picture means the garment gets no whole-actor picture here; LoadGirlClothes gives the
// jeans and the ring theirs part by part. A null worn flag means the garment cannot be taken off,
// as with the beads and panties. The morph target names must stay letter for letter those that
// SetChestMorph and SetHipsMorph use. The sweater alone has a second target, because it follows
// both the chest and the hips.
const std::array<GarmentRow, 11> kCompanionGarments{{
    {&S::CharABra, "CharABra1", "CharA-Bra1.X", false, true, false, true, nullptr, &S::CharAWear9,
     "CharABra1Ref", "CharABra1Big", "CharA-BraBig1.X", nullptr, nullptr},
    {&S::CharABeads, "Necklace1", "Necklace1.x", true, true, false, false, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr},
    {&S::CharAPart8, "GirlJeans", "GirlJeans1.x", true, true, true, true, nullptr, &S::CharAWear1,
     "GirlJeansMorphRef", "GirlJeansMorph1", "GirlJeansBigButt1.X", nullptr, nullptr},
    {&S::CharAHorns, "GirlHorns1", "horns1.x", true, true, false, false, nullptr, &S::CharAWear8,
     nullptr, nullptr, nullptr, nullptr, nullptr},
    {&S::CharAPanties, "GirlPanties1", "CharA-Panties1.x", true, true, true, true, nullptr, nullptr,
     "GirlPanties1MorphRef", "GirlPanties1Morph1", "CharA-PantiesBigButt1.X", nullptr, nullptr},
    {&S::CharASneakerR, "SneakerShoesR", "Sneakers1R.x", true, true, true, true, &S::TexSneakers,
     &S::CharAWear2, nullptr, nullptr, nullptr, nullptr, nullptr},
    {&S::CharASneakerL, "SneakerShoesL", "Sneakers1L.x", true, true, true, true, &S::TexSneakers,
     &S::CharAWear2, nullptr, nullptr, nullptr, nullptr, nullptr},
    {&S::CharADress, "Dress1", "Dress1.x", true, true, false, false, &S::TexDress, &S::CharAWear7,
     nullptr, nullptr, nullptr, nullptr, nullptr},
    {&S::CharAPart6, "Skirt", "Skirt1.x", false, false, true, true, &S::TexSkirt, &S::CharAWear5,
     "GirlskirtMorphRef", "GirlskirtMorph1", "Skirt1BiggButt.x", nullptr, nullptr},
    {&S::CharAPart3, "Sweater", "GirlSweater1.x", true, true, true, true, &S::TexSweater,
     &S::CharAWear3, "GirlSweaterMorphRef", "GirlSweaterMorph1", "girlSweaterBT1.X",
     "GirlSweaterHips", "girlSweaterHips1.X"},
    {&S::CharARing, "GirlMarriageRing1", "MarriageRing1.x", true, true, false, true, nullptr,
     &S::CharAWear6, nullptr, nullptr, nullptr, nullptr, nullptr},
}};

// Left and right sneakers share one picture and one worn flag, and so do the two shoes, so a pair
// goes on and off together. DrawCharacters walks this table too, so a row added here is both
// loaded and drawn.
const std::array<AvatarGarmentRow, 7> kAvatarGarments{{
    {&S::CharBJeans, "BoyJeans", "BoyJeans1.x", &S::TexBoyJeans, &S::CharBJeansOn},
    {&S::CharBJacket, "BoyJacket", "jacket1.x", &S::TexBoyJacket, &S::CharBJacketOn},
    {&S::CharBTShirt, "BoyTShirt", "tshirt1.x", &S::TexBoyTShirt, &S::CharBTShirtOn},
    {&S::CharBSneakerR, "BoySneakerR", "BoySneakers1R.x", &S::TexBoySneaker, &S::CharBSneakersOn},
    {&S::CharBSneakerL, "BoySneakerL", "BoySneakers1L.x", &S::TexBoySneaker, &S::CharBSneakersOn},
    {&S::CharBShoeL, "BoyShoeL", "BoyShoeL.x", &S::TexBoyShoes, &S::CharBShoesOn},
    {&S::CharBShoeR, "BoyShoeR", "BoyShoeR.x", &S::TexBoyShoes, &S::CharBShoesOn},
}};

namespace {

// Turns a load that returns false into a RuntimeError naming the file, thrown inside the caller's
// step.
void LoadModel(MeshesActors& engine, Id actor, const char* file, bool first, bool second) {
  if (!engine.LoadActorFile(actor, file, first, second))
    throw RuntimeError(53, std::string("File not found: ") + file);
}

}  // namespace

// Must run before LoadGirlClothes and LoadBoyClothes, which copy the texture ids kept here onto
// their actors. Without an engine it does nothing.
void LoadCharacterTextures() {
  Engine3D* engine = threeD().Engine.get();
  if (!engine) return;
  CharacterState& state = characters();
  const errorreport::Steps steps("Morvek3DB", "LoadCharacterTextures");
  for (size_t i = 0; i < kClothingTextures.size(); ++i) {
    const ClothingTextureRow& row = kClothingTextures[i];
    steps(static_cast<int>(i) + 1, [&] {
      Id id = 0;
      if (row.file) {
        id = engine->LoadTexture(row.file, row.label);
        if (id == 0) throw RuntimeError(53, std::string("File not found: ") + row.file);
      } else {
        // Reads the ids the two previous passes stored: at index 2 it combines rows 0 and 1, at
        // index 5 rows 3 and 4. A row without a file therefore cannot be among the first two,
        // where the index would wrap below zero.
        id = engine->CombineAlphaTexture(state.*kClothingTextures[i - 2].kept,
                                         state.*kClothingTextures[i - 1].kept, row.label);
        if (id == 0) throw RuntimeError(5, "Invalid procedure call or argument");
      }
      // Stored last, so a step that throws leaves the id held before.
      state.*row.kept = id;
    });
  }
}

// Works through the garment table in numbered steps: create, load, dress and, for rows with a
// morph file, morph. The bra takes steps 1 to 4, the beads 5 to 7 and the jeans 8 to 11. The
// textures, the materials and CharAActor must be in place first, since their ids are read as each
// garment is dressed.
void LoadGirlClothes() {
  Engine3D* engine = threeD().Engine.get();
  if (!engine) return;
  CharacterState& state = characters();
  const errorreport::Steps steps("Morvek3DB", "LoadGirlClothes");
  int line = 0;
  for (const GarmentRow& row : kCompanionGarments) {
    // A reference into the shared state: the id written by the create step is the one the later
    // steps, the morph setters and DrawCharacters read.
    Id& actor = state.*row.kept;
    steps(++line, [&] { actor = engine->CreateActor(row.name); });
    steps(++line, [&] { LoadModel(*engine, actor, row.file, row.load1, row.load2); });
    steps(++line, [&] {
      if (row.alphaTest) engine->SetActorAlphaTest(actor, true, 0, true);
      if (row.blending) engine->SetActorAlpha(actor, true);
      if (row.texture) engine->SetActorTexture(actor, state.*row.texture, -1);
      // The jeans take two combined pictures, one for index 0 and one for index 1, which a single
      // picture in the row could not express.
      if (actor == state.CharAPart8) {
        engine->SetActorTextureLayer(actor, kPictureLayerCode, state.TexJeansA1, 0);
        engine->SetActorTextureLayer(actor, kPictureLayerCode, state.TexJeansA2, 1);
      } else if (actor == state.CharARing) {
        engine->SetActorTexture(actor, state.TexRing, 0);
        engine->SetActorTexture(actor, state.TexRing, 1);
      }
      // Kept apart from the picture choice above because the ring needs both branches, while the
      // jeans need a picture branch but take the shared material below.
      if (actor == state.CharAPanties) {
        engine->SetActorMaterial(actor, state.CharAPantiesMaterial, 0);
        engine->SetActorMaterial(actor, state.CharAPantiesMaterial, 1);
      } else if (actor == state.CharARing) {
        engine->SetActorMaterial(actor, state.RingBandMaterial, 0);
        engine->SetActorMaterial(actor, state.RingGemMaterial, 1);
      } else {
        // Garments without a material of their own, such as the beads, horns, sneakers and
        // sweater, share JeansMaterial, so a change to it shows on all of them and on the avatar's
        // clothes.
        const Id material = actor == state.CharABra     ? state.CharABraMaterial
                            : actor == state.CharAPart6 ? state.SkirtMaterial
                                                        : state.JeansMaterial;
        engine->SetActorMaterial(actor, material, -1);
      }
      engine->BindToActor(actor, state.CharAActor);
    });
    if (!row.morphFile) continue;
    steps(++line, [&] {
      // The reference mesh is loaded from the garment's own file, giving the undeformed shape
      // beside the enlarged one.
      const Id reference = engine->CreateMesh(row.morphRef);
      engine->LoadMeshFile(reference, row.file, false, false);
      const Id target = engine->CreateMesh(row.morphTarget);
      engine->LoadMeshFile(target, row.morphFile, false, false);
      state.GarmentMorphMeshes.push_back(reference);
      state.GarmentMorphMeshes.push_back(target);
      std::vector<NamedMorph> targets{{row.morphRef, reference}, {row.morphTarget, target}};
      // True for the sweater only, which ends up with three meshes: reference, chest and hips.
      if (row.hipsFile) {
        const Id hips = engine->CreateMesh(row.hipsTarget);
        engine->LoadMeshFile(hips, row.hipsFile, false, false);
        state.GarmentMorphMeshes.push_back(hips);
        targets.push_back({row.hipsTarget, hips});
      }
      // Handed over as one list, reference first, once all meshes are loaded.
      SetMorphTargets(*engine, actor, targets);
    });
  }
}

// Three steps a row and no morphs, so the jacket, the second row, has steps 4 to 6. JeansMaterial
// and CharBActor must exist beforehand.
void LoadBoyClothes() {
  Engine3D* engine = threeD().Engine.get();
  if (!engine) return;
  CharacterState& state = characters();
  const errorreport::Steps steps("Morvek3DB", "LoadBoyClothes");
  int line = 0;
  for (const AvatarGarmentRow& row : kAvatarGarments) {
    Id& actor = state.*row.kept;
    steps(++line, [&] { actor = engine->CreateActor(row.name); });
    steps(++line, [&] { LoadModel(*engine, actor, row.file, true, true); });
    steps(++line, [&] {
      engine->SetActorTexture(actor, state.*row.texture, -1);
      engine->SetActorMaterial(actor, state.JeansMaterial, -1);
      engine->BindToActor(actor, state.CharBActor);
    });
  }
}

bool GarmentWorn(const GarmentRow& row) { return !row.worn || characters().*row.worn; }

// Gives the body, bra, sweater and long hair the same weight, so what lies over the chest keeps to
// its shape. The weight is a fraction, written to the appearance file times 100: 0.5 becomes 50.
// It is passed on without clamping.
void SetChestMorph(float weight) {
  Engine3D* engine = threeD().Engine.get();
  if (!engine) return;
  const CharacterState& state = characters();
  engine->SetMorphWeight(state.CharABody, "CharAChest", weight);
  engine->SetMorphWeight(state.CharABra, "CharABra1Big", weight);
  engine->SetMorphWeight(state.CharAPart3, "GirlSweaterMorph1", weight);
  engine->SetMorphWeight(state.CharAHair, "CharALongHairBigTits", weight);
}

// The sweater appears here under another target name than in SetChestMorph, so its chest and hip
// weights are set independently. A new garment over the hips needs a line here as well as its row
// in the table.
void SetHipsMorph(float weight) {
  Engine3D* engine = threeD().Engine.get();
  if (!engine) return;
  const CharacterState& state = characters();
  engine->SetMorphWeight(state.CharABody, "CharAHips", weight);
  engine->SetMorphWeight(state.CharAPart8, "GirlJeansMorph1", weight);
  engine->SetMorphWeight(state.CharAPart6, "GirlskirtMorph1", weight);
  engine->SetMorphWeight(state.CharAPanties, "GirlPanties1Morph1", weight);
  engine->SetMorphWeight(state.CharAPart3, "GirlSweaterHips", weight);
}

void DrawCharacters() {
  Engine3D* engine = threeD().Engine.get();
  if (!engine) return;
  CharacterState& state = characters();
  for (Id actor : {state.CharAActor, state.CharBActor, state.CharABody, state.CharBBody,
                   state.CharBEyes, state.CharAPanties, state.CharABeads})
    if (actor) engine->DrawActor(actor, true);
  // The companion's garments in the frame's order: jeans, sneakers, sweater, skirt, ring,
  // horns, dress, bra.
  const std::pair<Id, bool> companion[] = {
      {state.CharAPart8, state.CharAWear1},    {state.CharASneakerR, state.CharAWear2},
      {state.CharASneakerL, state.CharAWear2}, {state.CharAPart3, state.CharAWear3},
      {state.CharAPart6, state.CharAWear5},    {state.CharARing, state.CharAWear6},
      {state.CharAHorns, state.CharAWear8},    {state.CharADress, state.CharAWear7},
      {state.CharABra, state.CharAWear9}};
  // This list is written by hand, unlike the avatar's: a garment added to kCompanionGarments is
  // not drawn until it is added here too. An id of 0 is skipped even when its flag is set.
  for (const auto& [actor, worn] : companion)
    if (actor && worn) engine->DrawActor(actor, true);
  for (const AvatarGarmentRow& row : kAvatarGarments)
    if (state.*row.kept && state.*row.worn) engine->DrawActor(state.*row.kept, true);
  const Id companionHair[] = {state.CharAHair, state.CharABobbedHair, state.CharACurlyHair};
  const Id avatarHair[] = {state.CharBLongHair, state.CharBBobbedHair, state.CharBCurlyHair};
  // Style 1 is long, 2 bobbed and 3 curly, so style 2 draws entry 1. The range test comes before
  // the indexing; a style outside 1 to 3 draws no hair instead of reading past the array.
  if (state.CharAVariant >= 1 && state.CharAVariant <= 3 && companionHair[state.CharAVariant - 1])
    engine->DrawActor(companionHair[state.CharAVariant - 1], true);
  if (state.CharBVariant >= 1 && state.CharBVariant <= 3 && avatarHair[state.CharBVariant - 1])
    engine->DrawActor(avatarHair[state.CharBVariant - 1], true);
}

}  // namespace threed
