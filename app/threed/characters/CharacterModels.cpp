// The characters' materials, animation sources, bodies, eyes, look-at helper and skin presets.
#include "threed/characters/CharacterModels.h"

#include <algorithm>
#include <cctype>

#include "core/Globals.h"
#include "platform/DataPaths.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "threed/views/ThreeDState.h"

namespace threed {

// The names are how clips are chosen: LoadAnimationSource adds the ranges in this order and
// PlayClip looks them up by name. Names may share or overlap frames, as "DanceAA1" and "DanceAB1"
// both run from 1848 to 2532 and "DanceAA2" starts at 2524. "TalkAnim1-1" and "TalkAnim1-Idle1"
// must stay in both characters' tables, since the loader starts each character on them.
const std::array<ClipRange, 29> kCompanionClips{{
    {"DanceAA1", 1848, 2532},        {"DanceAA2", 2524, 2926},
    {"DanceAA3", 2950, 3266},        {"DanceAA4", 3270, 3656},
    {"DanceAB1", 1848, 2532},        {"DanceAB2", 2524, 2926},
    {"DanceAB3", 2950, 3266},        {"DanceAB4", 3270, 3656},
    {"DanceATwist1", 2329, 2399},    {"DanceATwist2", 2903, 2959},
    {"TalkAnim1-1", 0, 150},         {"TalkAnim1-2", 150, 225},
    {"TalkAnim1-3", 250, 400},       {"TalkAnim1-4", 400, 700},
    {"TalkAnim1-Idle1", 700, 1020},  {"TalkAnim1-Idle2", 700, 1020},
    {"Walk1", 1032, 1072},           {"TurnLeft", 1081, 1141},
    {"TurnRight", 1155, 1228},       {"SitDown1", 1256, 1368},
    {"SitDown1-Idle", 1369, 1534},   {"SitDown1B-Idle", 1369, 1534},
    {"SitDown2", 1557, 1590},        {"SitDown2-Idle", 1591, 1724},
    {"Swim1", 1725, 1804},           {"TalkAnim1-Idle3", 3655, 3810},
    {"TalkAnim1-Idle4", 3820, 3975}, {"Prop1", 3983, 4012},
    {"ShowCube1", 4013, 4073},
}};

// Names shared with the companion's table let the same clip name work on either character with
// that character's own frames: "Walk1" is 401 to 430 here and 1032 to 1072 for her.
const std::array<ClipRange, 6> kAvatarClips{{
    {"SitDown1", 31, 165},
    {"TalkAnim1-Idle1", 355, 705},
    {"TalkAnim1-Idle2", 355, 705},
    {"Walk1", 401, 430},
    {"BeanBag1", 700, 800},
    {"TalkAnim1-1", 825, 1200},
}};

// The order is a contract, because weights are also read by number. The layer leaves the reference
// out of its count, so "CharAChest" at index 7 is the layer's number 6, "CharAHips" 7,
// "CharALumira" 3 and "CharAElfEars" 8, the defaults of CharacterParts::shapeTargets. A row
// inserted above them shifts those numbers.
const std::array<CharacterMorphRow, 12> kCompanionMorphs{{
    {"CharARef", "ChatGirl-Def1B.X"},
    {"CharAAhh", "ChatGirl-Ahh1B.X"},
    {"CharAOoh", "ChatGirl-Ooh1B.X"},
    {"CharABlink", "ChatGirl-Blink1B.X"},
    {"CharALumira", "CharALumira.X"},
    {"CharASmile", "ChatGirl-Smile1B.X"},
    {"CharARightBrow", "CharARightBrow.X"},
    {"CharAChest", "ChatGirl-Chest.X"},
    {"CharAHips", "CharA-Hips1.X"},
    {"CharAElfEars", "CharA-Elf1.X"},
    {"CharALookRight", "CharA-LookRight.X"},
    {"CharALookLeft", "CharA-LookLeft.X"},
}};

// The reference comes first here too, and is the same file LoadBoy loads as the avatar's body.
const std::array<CharacterMorphRow, 6> kAvatarMorphs{{
    {"CharBRef", "Tordo1.X"},
    {"CharBAhh", "Tordo1-Ahh.X"},
    {"CharBOoh", "Tordo1-Ooh.X"},
    {"CharBAnatomy", "Tordo-Anatomy.x"},
    {"CharBBlink", "Tordo1-Blink.X"},
    {"CharBSmile", "Tordo-Smile1.X"},
}};

namespace {
constexpr Colour4 kBlack{0, 0, 0, 1};
}  // namespace

// Each row gives the name, the field of CharacterState that keeps the id, the ambient, diffuse,
// specular and emissive colours, whether the specular is set, and the opacity. Names are not
// unique: "CharABody" stands twice, kept once in SkinMaterial and once in CharABodyMaterial, so a
// material has to be told apart by its field and not by its name.
const std::array<CharacterMaterialRow, 12> kCharacterMaterials{{
    {"CharABody",
     &CharacterState::SkinMaterial,
     {1, 1, 1, 0},
     {1, 1, 1, 1},
     {0.125f, 0.115f, 0.115f, 1},
     kBlack,
     true,
     -1},
    {"CharABody2",
     &CharacterState::CharABody2Material,
     {0.25f, 0.25f, 0.25f, 0},
     {1, 1, 1, 1},
     kBlack,
     kBlack,
     true,
     -1},
    {"CharABra",
     &CharacterState::CharABraMaterial,
     {0.4f, 0.4f, 0.4f, 0},
     {1, 1, 1, 0.66f},
     {0.12f, 0.12f, 0.12f, 1},
     kBlack,
     true,
     -1},
    {"CharAPanties",
     &CharacterState::CharAPantiesMaterial,
     {0.4f, 0.4f, 0.4f, 0},
     {1, 1, 1, 0.66f},
     {0.12f, 0.12f, 0.12f, 1},
     kBlack,
     true,
     -1},
    {"SkirtMat",
     &CharacterState::SkirtMaterial,
     {0.1f, 0.1f, 0.1f, 0},
     {1, 1, 1, 1},
     kBlack,
     kBlack,
     true,
     -1},
    {"Shadow1",
     &CharacterState::Shadow1Material,
     {0, 0, 0, 0},
     {1, 1, 1, 0},
     kBlack,
     kBlack,
     true,
     -1},
    {"jeansmat",
     &CharacterState::JeansMaterial,
     {0.1f, 0.1f, 0.1f, 0},
     {1, 1, 1, 1},
     {},
     kBlack,
     false,
     -1},
    {"red", nullptr, {1, 0, 0, 1}, {1, 0, 0, 1}, {}, {}, false, -1},
    {"ringBandmat",
     &CharacterState::RingBandMaterial,
     {1, 1, 1, 0},
     {1, 1, 1, 1},
     {0.3f, 0.3f, 0.3f, 1},
     kBlack,
     true,
     1.0f},
    {"ringGemmat",
     &CharacterState::RingGemMaterial,
     {1, 1, 1, 0},
     {1, 1, 1, 1},
     {0.12f, 0.12f, 0.12f, 1},
     kBlack,
     true,
     0.4f},
    {"CharAHair",
     &CharacterState::CharAHairMaterial,
     {0.4f, 0.4f, 0.4f, 0},
     {1, 1, 1, 1},
     kBlack,
     kBlack,
     true,
     -1},
    {"CharABody",
     &CharacterState::CharABodyMaterial,
     {1, 1, 1, 0},
     {1, 1, 1, 1},
     {0.125f, 0.115f, 0.115f, 1},
     kBlack,
     true,
     -1},
}};

// The one state that every loader here writes and reads, made on the first call. The reference
// stays valid for the whole run, even over ResetCharacters, which assigns to the same object.
CharacterState& characters() {
  static CharacterState state;
  return state;
}

// Only the ids and names are put back to their defaults; nothing is deleted in the engine.
void ResetCharacters() { characters() = CharacterState{}; }

// The factor is 30 / 0.004 = 7500, so 0.004 gives 30 frames a second, 0.008 gives 60 and the
// 0.0001 of the first blend gives 0.75.
float ClipFramesPerSecond(float speed) { return speed * (30.0f / kIdleSpeed); }

// Has to run before the animation sources and bodies are loaded, because they take their material
// ids from characters() and would find 0 there.
void LoadCharacterMaterials() {
  Engine3D* engine = threeD().Engine.get();
  if (!engine) return;
  CharacterState& state = characters();
  const errorreport::Steps steps("Morvek3DB", "LoadCharacterMaterials");
  int line = 0;
  for (const CharacterMaterialRow& row : kCharacterMaterials) {
    // "red" has no field to keep its id, so it is made in one call and leaves the loop before the
    // null member pointer is used. It still counts as a step, which keeps the step number equal to
    // the row's position from 1.
    if (!row.kept) {
      steps(++line, [&] { engine->CreateMaterialFromColour(row.diffuse, row.name); });
      continue;
    }
    // The member pointer picks the field to fill, and the reference makes the assignment inside
    // the step land in the shared state.
    Id& id = state.*row.kept;
    steps(++line, [&] {
      id = engine->CreateMaterial(row.name);
      engine->SetMaterialAmbient(id, row.ambient);
      engine->SetMaterialDiffuse(id, row.diffuse);
      if (row.setSpecular) engine->SetMaterialSpecular(id, row.specular);
      engine->SetMaterialPower(id, 3);
      // Only a negative value means "not set", so an opacity of 0 would be passed on. In the table
      // just the ring's band (1.0) and gem (0.4) set one.
      if (row.opacity >= 0) engine->SetMaterialOpacity(id, row.opacity);
      engine->SetMaterialEmissive(id, row.emissive);
    });
  }
}

// Index 7, the companion's chest, asks the layer for target 6. Index 0 and a missing engine both
// give 0 without a call, so the layer is not asked for target -1.
float CharacterMorphWeight(Id actor, int index) {
  Engine3D* engine = threeD().Engine.get();
  return engine && index >= 1 ? engine->GetMorphWeight(actor, index - 1) : 0;
}

// To be called with an animation source, CharAActor or CharBActor: the ranges are added to those,
// and the bodies bound to them follow.
void PlayClip(Id actor, const std::string& name, float speed, float blend) {
  Engine3D* engine = threeD().Engine.get();
  if (!engine) return;
  engine->BlendToRange(actor, engine->GetAnimationRangeNumber(actor, name), blend);
  engine->SetAnimationSpeed(actor, ClipFramesPerSecond(speed));
}

namespace {

// An animation source as both land characters have one: the clip file with the "Shadow1"
// material, its ranges, a first blend to "TalkAnim1-1" and then its idle looping.
template <size_t N>
Id LoadAnimationSource(const char* procedure, const char* name, const char* file,
                       const std::array<ClipRange, N>& clips, const Vector3* place) {
  // Dereferenced without a check, so the callers test for the engine first.
  Engine3D& engine = *threeD().Engine;
  const CharacterState& state = characters();
  const errorreport::Steps steps("Morvek3DB", procedure);
  // Declared outside the steps because each of them works on the same actor and the id is returned
  // at the end.
  Id actor = 0;
  steps(1, [&] {
    actor = engine.CreateActor(name);
    engine.LoadActorFile(actor, file, false, false);
  });
  steps(2, [&] {
    // This material's diffuse alpha is 0: the source is there to carry the pose, and the parts
    // bound to it are what is seen.
    engine.SetActorMaterial(actor, state.Shadow1Material, -1);
    engine.SetActorBlending(actor, 1);
    engine.SetActorAlphaTest(actor, true, 0, false);
  });
  // The ranges must be in place before the next two steps, which find their clips by name.
  steps(3, [&] {
    for (const ClipRange& clip : clips)
      engine.AddAnimationRange(actor, 0, clip.first, clip.last, clip.name);
  });
  steps(4, [&] {
    engine.SetAnimationLooping(actor, false);
    engine.SetActorRotation(actor, {0, 0, 0});
    if (place) engine.SetActorPosition(actor, *place);
    // At 0.75 frames a second the clip hardly advances while the quarter-second blend runs.
    engine.SetAnimationSpeed(actor, ClipFramesPerSecond(0.0001f));
    engine.BlendToRange(actor, engine.GetAnimationRangeNumber(actor, "TalkAnim1-1"), 0.25f);
  });
  // Looping was off for the first blend and is turned on only now, so that the idle repeats until
  // PlayClip chooses another range.
  steps(5, [&] {
    engine.SetAnimationLooping(actor, true);
    engine.SetAnimationByName(actor, "TalkAnim1-Idle1");
    engine.SetAnimationSpeed(actor, ClipFramesPerSecond(kIdleSpeed));
  });
  return actor;
}

// A body's morph set: one mesh per row under the target's name, the first the reference.
template <size_t N>
std::vector<Id> LoadMorphs(Id on, const std::array<CharacterMorphRow, N>& rows) {
  Engine3D& engine = *threeD().Engine;
  std::vector<Id> meshes;
  std::vector<NamedMorph> targets;
  // Meshes and targets are gathered in the table's order, which fixes the numbers
  // CharacterMorphWeight relies on. The targets are handed over in one call after the loop, when
  // the set is complete with its reference first.
  for (const CharacterMorphRow& row : rows) {
    const Id mesh = engine.CreateMesh(row.target);
    engine.LoadMeshFile(mesh, row.file, false, false);
    meshes.push_back(mesh);
    targets.push_back({row.target, mesh});
  }
  SetMorphTargets(engine, on, targets);
  return meshes;
}

// A visible part of a character: loaded, skin material on every group, blending and the
// alpha test of a body, bound to the animation source.
Id LoadBodyPart(const char* name, const char* file, Id source) {
  Engine3D& engine = *threeD().Engine;
  const Id actor = engine.CreateActor(name);
  engine.LoadActorFile(actor, file, false, true);
  // Group -1 stands for every group, so a caller that wants another material on one group must set
  // it after this call.
  engine.SetActorMaterial(actor, characters().SkinMaterial, -1);
  engine.SetActorBlending(actor, 1);
  engine.SetActorAlphaTest(actor, true, 60, true);
  // The source must already be loaded: LoadVeskaAnimations comes before LoadGirl and
  // LoadTordoAnimations before LoadBoy, otherwise the id passed here is 0.
  engine.BindToActor(actor, source);
  return actor;
}

}  // namespace

// No place is passed, so the source's position is not set here, unlike the avatar's.
void LoadVeskaAnimations() {
  if (!threeD().Engine) return;
  characters().CharAActor = LoadAnimationSource("LoadVeskaAnimations", "VeskaAnimation1",
                                                "BeachAnims1.X", kCompanionClips, nullptr);
}

void LoadTordoAnimations() {
  if (!threeD().Engine) return;
  const Vector3 place{50, 550, 0};
  characters().CharBActor = LoadAnimationSource("LoadTordoAnimations", "TordoAnimation1",
                                                "TordoAnim1.X", kAvatarClips, &place);
}

void LoadGirl() {
  Engine3D* engine = threeD().Engine.get();
  if (!engine) return;
  CharacterState& state = characters();
  const errorreport::Steps steps("Morvek3DB", "LoadGirl");
  steps(1, [&] {
    state.CharABody = LoadBodyPart("CharA", "Morvek4.X", state.CharAActor);
    // These replace the skin material LoadBodyPart has just put on every group, so they cannot
    // come before it. Both panties groups, 6 and 7, share one material, so a change to it shows on
    // both.
    engine->SetActorMaterial(state.CharABody, state.CharABody2Material, CharAGroupFace2);
    engine->SetActorMaterial(state.CharABody, state.CharABraMaterial, CharAGroupBra);
    engine->SetActorMaterial(state.CharABody, state.CharAPantiesMaterial, CharAGroupPanties1);
    engine->SetActorMaterial(state.CharABody, state.CharAPantiesMaterial, CharAGroupPanties2);
  });
  state.CharAState = "Standing+Idling";
  steps(2, [&] { state.CharAMorphMeshes = LoadMorphs(state.CharABody, kCompanionMorphs); });
  steps(3, [&] {
    state.CharALookAtDummy = engine->CreateActor("CharALookAtDummy");
    engine->SetActorScale(state.CharALookAtDummy, {5, 5, 5});
    // The joint is read from the animation source, which holds the skeleton, not from the body.
    // The helper is placed once, 10 units higher: a joint at height 60 puts it at 70. Nothing here
    // moves it afterwards.
    Vector3 over = engine->GetBonePosition(state.CharAActor, kLookAtBone);
    over.y += 10;
    engine->SetActorPosition(state.CharALookAtDummy, over);
  });
}

void LoadBoy() {
  Engine3D* engine = threeD().Engine.get();
  if (!engine) return;
  CharacterState& state = characters();
  const errorreport::Steps steps("Morvek3DB", "LoadBoy");
  steps(1, [&] {
    state.CharBBody = LoadBodyPart("CharB", "Tordo1.X", state.CharBActor);
    // Group 3 gets a material of its own, so its opacity can change without touching the skin
    // material on the avatar's other groups.
    engine->SetActorMaterial(state.CharBBody, state.CharABodyMaterial, 3);
  });
  // The eyes are a separate actor bound to the same source as the body, so both take the same
  // pose.
  steps(2, [&] { state.CharBEyes = LoadBodyPart("CharBEyes", "TordoEyes1.X", state.CharBActor); });
  state.CharBState = "Standing+Idling";
  steps(3, [&] { state.CharBMorphMeshes = LoadMorphs(state.CharBBody, kAvatarMorphs); });
}

// Skin presets.

std::string PresetValue(const std::string& text, const std::string& key) {
  const auto found =
      std::search(text.begin(), text.end(), key.begin(), key.end(), [](char a, char b) {
        // The casts matter because tolower is undefined for a negative char, which a byte above
        // 127 can be.
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
      });
  // An empty key would match at the very start of the text, so it is ruled out separately.
  if (key.empty() || found == text.end()) return {};
  // For the text "FaceTexture=a.jpg" and a CR LF, the key has 12 characters and is found at 0, so
  // the value runs from 12 up to the CR at 17 and is "a.jpg".
  const size_t from = static_cast<size_t>(found - text.begin()) + key.size();
  const size_t end = text.find("\r\n", from);
  if (end == std::string::npos) throw RuntimeError(5, "Invalid procedure call or argument");
  return text.substr(from, end - from);
}

namespace {

// The preset file's text; a missing one is the run-time error 53.
std::string ReadPreset(const char* folder, const std::string& preset, const char* extension) {
  const QString path = paths::underRoot(g.DataRoot, std::string("3DMedia\\Data\\") + folder);
  return files::readRequired(path, preset, extension);
}

// A picture of the preset's folder as a texture: a file name that could leave the folder
// names no picture, and a picture that does not load still gives its (empty) texture's id.
Id LoadPresetPicture(MaterialsTextures& engine, const char* folder, const std::string& file,
                     const std::string& name) {
  // A refused name becomes empty, and the texture is still asked for, so the caller gets an id to
  // keep and to delete next time.
  const std::string safe = paths::isSafeName(file) ? file : std::string();
  return engine.LoadTexture(std::string(folder) + "/" + safe, name);
}

}  // namespace

void ChangeGirlTextures(const std::string& preset) {
  Engine3D* engine = threeD().Engine.get();
  if (!engine) return;
  CharacterState& state = characters();
  const errorreport::Steps steps("Morvek3DB", "ChangeGirlTextures");
  // Stored before the file is read, so it holds the name last asked for even when a later step
  // fails.
  state.CharATextureName = preset;
  std::string text, face, body;
  steps(1, [&] { text = ReadPreset("Girls", preset, ".grl"); });
  steps(2, [&] { face = PresetValue(text, "FaceTexture="); });
  steps(3, [&] { body = PresetValue(text, "BodyTexture="); });
  // The previous preset's textures are released before their ids are overwritten, or they could no
  // longer be deleted. On the first call the ids are 0 and nothing is deleted.
  if (state.GirlFaceTexture >= 1) engine->DeleteTexture(state.GirlFaceTexture);
  if (state.GirlBodyTexture >= 1) engine->DeleteTexture(state.GirlBodyTexture);
  state.GirlFaceTexture = LoadPresetPicture(*engine, "Girls", face, "girlface");
  state.GirlBodyTexture = LoadPresetPicture(*engine, "Girls", body, "girlbody");
  // Every group that wore a deleted texture gets the new one: the face picture goes on groups 3, 4
  // and 5, the body picture on group 0. The nail, panties and bra groups are left alone.
  engine->SetActorTexture(state.CharABody, state.GirlFaceTexture, CharAGroupFace);
  engine->SetActorTexture(state.CharABody, state.GirlBodyTexture, CharAGroupBody);
  engine->SetActorTexture(state.CharABody, state.GirlFaceTexture, CharAGroupFace2);
  engine->SetActorTexture(state.CharABody, state.GirlFaceTexture, CharAGroupFace3);
}

void ChangeBoyTextures(const std::string& preset) {
  Engine3D* engine = threeD().Engine.get();
  if (!engine) return;
  CharacterState& state = characters();
  const errorreport::Steps steps("Morvek3DB", "ChangeBoyTextures");
  std::string text, body;
  steps(1, [&] { text = ReadPreset("Boys", preset, ".boy"); });
  // The anatomy picture is read and not worn: nothing of the avatar takes it.
  steps(2, [&] { PresetValue(text, "AnatomyTexture="); });
  steps(3, [&] { body = PresetValue(text, "BodyTexture="); });
  if (state.BoyBodyTexture >= 1) engine->DeleteTexture(state.BoyBodyTexture);
  state.BoyBodyTexture = LoadPresetPicture(*engine, "Boys", body, "boybody");
  if (state.BoyEyeTexture >= 1) engine->DeleteTexture(state.BoyEyeTexture);
  // The iris does not come from the preset: CharBEyeTextureName "Blue" gives "Iris/Blue.jpg". It
  // is loaded again on each call, so a changed eye name shows after the next one.
  state.BoyEyeTexture =
      LoadPresetPicture(*engine, "Iris", state.CharBEyeTextureName + ".jpg", "Iris");
  for (int group = 0; group <= 3; ++group)
    engine->SetActorTexture(state.CharBBody, state.BoyBodyTexture, group);
  engine->SetActorTexture(state.CharBEyes, state.BoyEyeTexture, -1);
}

}  // namespace threed
