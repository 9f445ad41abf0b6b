// The head's texture sets, its actor and morphs, the face sliders and the hair.
#include "threed/head/HeadModel.h"

#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <set>

#include "core/Globals.h"
#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "threed/head/FaceProfiles.h"
#include "threed/head/HeadViews.h"
#include "threed/views/ThreeDState.h"

namespace threed {

// Rows stand in loading order, and LoadTextureSet matches loaded[i] to row i. The last number is
// the actor's texture group, which follows another order: the skin is row 0 but group 2. The
// groups must stay 0 to 6, each used once, because LoadTextureSet visits just those.
const std::array<TextureSetRow, 7> kTextureSetRows{{
    {"SkinTexture=", &ThreeDState::SkinTextureId, 2},
    {"REyeTexture=", &ThreeDState::REyeTextureId, 1},
    {"LEyeTexture=", &ThreeDState::LEyeTextureId, 0},
    {"MouthTexture=", &ThreeDState::MouthTextureId, 3},
    {"TongueTexture=", &ThreeDState::TongueTextureId, 6},
    {"UTeethTexture=", &ThreeDState::UTeethTextureId, 5},
    {"LTeethTexture=", &ThreeDState::LTeethTextureId, 4},
}};

// LoadFace1 creates one mesh per row, so HeadMorphMeshes[i] belongs to row i.
const std::array<MorphRow, 17> kMorphRows{{
    {"Face1Ref", "Face1Ref", "B1.tvm"},
    {"Face1Ahh", "Face1Ahh", "BA.tvm"},
    {"Face1Ooh", "Face1Ooh", "BO.tvm"},
    {"Face1Smile", "FaceSmile", "BSm.tvm"},
    {"Face1Sad", "Face1Sad", "BSd.tvm"},
    {"Face1Mad", "Face1Mad", "BMd.tvm"},
    {"Face1Blink", "Face1Blink", "BBl.tvm"},
    {"Face1LookRight", "Face1LookRight", "BLr.tvm"},
    {"Face1LookLeft", "Face1LookLeft", "BLl.tvm"},
    {"Face1Asian", "Face1Asian", "BAs.tvm"},
    {"Face1African", "Face1African", "BAf.tvm"},
    {"Face1Indian", "Face1Indian", "BIn.tvm"},
    {"Face1Old", "Face1Old", "BOl.tvm"},
    {"Face1Thin", "Face1Thin", "BTh.tvm"},
    {"Face1Fat", "Face1Fat", "BFt.tvm"},
    {"Face1Ildara", "Face1Ildara", "BIl.tvm"},
    {"Face1Teskel", "Face1Teskel", "BTs.tvm"},
}};

// Slider n is row n - 1, and FaceProfiles.cpp relies on the same places. Slider 8 has two sides:
// this row names the target for values from 0 up, while FaceSliderChanged sends negative ones to
// kThinTarget.
const std::array<FaceSliderRow, 10> kFaceSliders{{
    {0, 100, "Face1Asian", "Asian="},
    {0, 100, "Face1African", "African="},
    {0, 100, "Face1Indian", "Arabic="},
    {0, 100, "Face1Old", "Age="},
    {0, 100, "Face1Smile", "Happy="},
    {0, 100, "Face1Sad", "Sad="},
    {0, 100, "Face1Mad", "Mad="},
    {-100, 100, "Face1Fat", "Fat="},
    {0, 100, "Face1Ildara", "Ildara="},
    {0, 100, "Face1Teskel", "Teskel="},
}};

// The row index is what LoadHairModel takes, and row 0 is the hair a newly built head starts with.
// The first word is written to face profiles, so renaming it makes saved profiles miss their
// model.
const std::array<HairModelRow, 3> kHairModels{{
    {"natural", "BH1.tvm", "H1A.jpg", true},
    {"bobbed", "BH2.tvm", "H2A.jpg", true},
    {"curly", "BH3.tvm", "H3A.jpg", false},
}};

// LoadHairColor compares these words exactly, case included, and profiles store them. A word not
// listed here leaves the hair colour unchanged.
const std::array<HairColourRow, 5> kHairColours{{
    {"black", "HBlack.jpg"},
    {"brown", "HBrown.jpg"},
    {"red", "HRed.jpg"},
    {"blond", "HBlond.jpg"},
    {"pink", "HPink.jpg"},
}};

namespace {

// The first match anywhere in the text counts, not just at a line's start; LoadBackground relies
// on this to find a folder inside a path. A new key must therefore not be the tail of a longer key
// that stands earlier in the text.
size_t FindKey(const std::string& text, const std::string& key) {
  const auto found =
      std::search(text.begin(), text.end(), key.begin(), key.end(), [](char a, char b) {
        // tolower is undefined for negative values, which a plain char above 127 can be, hence the
        // casts.
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
      });
  // An empty key would match at position 0, so it is turned into "not found" here.
  return found == text.end() || key.empty() ? std::string::npos
                                            : static_cast<size_t>(found - text.begin());
}

std::string Folder(const char* relative) {
  return paths::underRoot(g.DataRoot, relative).toStdString();
}
std::string DataFolder() { return Folder("3DMedia\\Data"); }
std::string TextureFolder() { return Folder("3DMedia\\Textures"); }

// A picture of the texture folder loaded under `name`; a named picture that does not load is a
// run-time error.
Id LoadPicture(MaterialsTextures& engine, const std::string& file, const std::string& name) {
  const Id id = engine.LoadTexture(file, name);
  // An empty name passes quietly with id 0, so callers can tell "no picture" from a failed one.
  if (id == 0 && !file.empty()) throw RuntimeError(53, "File not found: " + file);
  return id;
}

// The seven pictures of a set, in the rows' order, each step reported on its own. A picture
// that fails to load leaves its slot 0 and the result false; an empty value is no picture.
bool LoadSetPictures(Engine3D& engine, const std::string& text, const errorreport::Steps& steps,
                     std::array<Id, 7>& loaded) {
  // The sets give bare file names, so the search folder has to be set before the first load.
  engine.SetSearchFolder(TextureFolder());
  bool complete = true;
  int line = 10;
  for (size_t i = 0; i < kTextureSetRows.size(); ++i) {
    const std::string file = KeyValue(text, kTextureSetRows[i].key);
    // Cleared before the step because a throw in LoadPicture skips the assignment, and the slot
    // must then read 0.
    loaded[i] = 0;
    steps(++line, [&] { loaded[i] = LoadPicture(engine, file, ""); });
    if (loaded[i] == 0 && !file.empty()) complete = false;
  }
  return complete;
}

// LoadSetPictures counts a set of empty values as complete, so LoadTextureSet asks this first;
// otherwise such a set would replace every picture on the head with id 0.
bool NamesAPicture(const std::string& text) {
  return std::any_of(kTextureSetRows.begin(), kTextureSetRows.end(),
                     [&](const TextureSetRow& row) { return !KeyValue(text, row.key).empty(); });
}

}  // namespace

bool HasKey(const std::string& text, const std::string& key) {
  return FindKey(text, key) != std::string::npos;
}

size_t KeyLine(const std::string& text, const std::string& key) {
  const size_t at = FindKey(text, key);
  if (at == std::string::npos) return 0;
  return 1 +
         static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// The value runs from the key's end to the line's end. In "Age=30\r\nSad=5" the key "Age=" ends at
// 4 and the line feed is at 7; the carriage return at 6 is dropped, leaving "30". A missing key
// and an empty value both give an empty string, so use HasKey to tell them apart.
std::string KeyValue(const std::string& text, const std::string& key) {
  const size_t at = FindKey(text, key);
  if (at == std::string::npos) return {};
  const size_t from = at + key.size();
  size_t end = text.find('\n', from);
  if (end == std::string::npos) return text.substr(from);
  // Comparing with `from` keeps an empty value from stepping back into the key.
  if (end > from && text[end - 1] == '\r') --end;
  return text.substr(from, end - from);
}

// A name that childPath refuses is treated like a missing file: the default set is read in its
// place. If that cannot be read either, the text is empty.
std::string ReadTextureSet(const std::string& name) {
  const QString folder = paths::underRoot(g.DataRoot, "3DMedia\\TSets");
  std::optional<std::string> text;
  if (const auto file = paths::childPath(folder, name, ".tst")) text = files::readWhole(*file);
  if (!text && name != kDefaultTextureSet) {
    static std::set<std::string> said;
    // insert reports true just the first time, so a missing set is logged once per name in a run.
    if (said.insert(name).second)
      qWarning("Texture set \"%s\" is missing; the head wears \"%s\".", name.c_str(),
               kDefaultTextureSet);
    if (const auto file = paths::childPath(folder, kDefaultTextureSet, ".tst"))
      text = files::readWhole(*file);
  }
  // The text is also left in g.SceneText, replacing what the previous read put there.
  g.SceneText = text.value_or(std::string());
  return g.SceneText;
}

// BuildHead calls this before the actor exists, so it stores texture ids without putting them on
// anything. They are freed when LoadTextureSet later swaps in another set.
std::string LoadDefaultTextures() {
  ThreeDState& state = threeD();
  Engine3D* engine = state.HeadEngine();
  const std::string text = ReadTextureSet(kDefaultTextureSet);
  if (engine) {
    std::array<Id, 7> loaded{};
    LoadSetPictures(*engine, text, errorreport::Steps("Main3d", "Load3DScene"), loaded);
    for (size_t i = 0; i < kTextureSetRows.size(); ++i) state.*kTextureSetRows[i].kept = loaded[i];
  }
  return KeyValue(text, kModelFileKey);
}

// The new set is loaded whole before anything of the old one goes: the head wears its old
// pictures until the new ones are on it, so a frame drawn meanwhile (the error box runs the
// event loop) never meets a freed picture, and a set that fails keeps the last good look.
bool LoadTextureSet(const std::string& name) {
  ThreeDState& state = threeD();
  Engine3D* engine = state.HeadEngine();
  if (!engine) return false;
  const errorreport::Steps steps("Main3d", "LoadTextureSet");
  const std::string text = ReadTextureSet(name);
  // Checked before any loading, so a set without pictures touches neither the actor nor the kept
  // ids.
  if (!NamesAPicture(text)) {
    static std::set<std::string> said;
    if (said.insert(name).second)
      MsgBox("The texture set \"" + name + "\" names no pictures; the head keeps its look.",
             vbExclamation);
    return false;
  }
  std::array<Id, 7> loaded{};
  if (!LoadSetPictures(*engine, text, steps, loaded)) {
    // Frees the pictures of the failed set that did load; the kept ids still belong to what the
    // head wears.
    for (const Id id : loaded)
      if (id != 0) engine->DeleteTexture(id);
    return false;
  }
  // Groups are filled in order 0 to 6 while `loaded` is indexed by row: group 0 takes loaded[2],
  // the left eye. A row with an empty value passes id 0.
  for (int group = 0; group < 7; ++group)
    for (size_t i = 0; i < kTextureSetRows.size(); ++i)
      if (kTextureSetRows[i].group == group)
        engine->SetActorTexture(state.HeadActor, loaded[i], group);
  // Runs after every group has its new id. A slot that was 0 has nothing to free.
  for (size_t i = 0; i < kTextureSetRows.size(); ++i) {
    Id& kept = state.*kTextureSetRows[i].kept;
    if (kept != 0) engine->DeleteTexture(kept);
    kept = loaded[i];
  }
  return true;
}

// The result, not HeadActor, tells whether the model loaded, because the id is stored before the
// file is read. BuildHead adds hair only on true.
bool LoadFace1(const std::string&) {
  ThreeDState& state = threeD();
  Engine3D* engine = state.HeadEngine();
  if (!engine) return false;
  const std::string data = DataFolder();
  state.HeadActor = engine->CreateActor("Face1Base");
  if (!engine->LoadActorFile(state.HeadActor, data + "/B1.tva", false, false)) {
    static bool said = false;
    if (!said)
      MsgBox("The head model \"3DMedia\\Data\\B1.tva\" is missing or damaged.", vbExclamation);
    said = true;
    return false;
  }
  engine->SetActorPosition(state.HeadActor, kHeadPosition);
  engine->SetActorScale(state.HeadActor, kHeadScale);
  if (state.SkinMaterialId) engine->SetActorMaterial(state.HeadActor, state.SkinMaterialId, -1);
  // Drops the ids of an earlier build so that the list keeps matching kMorphRows by index.
  state.HeadMorphMeshes.clear();
  std::vector<NamedMorph> targets;
  for (const MorphRow& row : kMorphRows) {
    const Id mesh = engine->CreateMesh(row.mesh);
    state.HeadMorphMeshes.push_back(mesh);
    engine->LoadMeshFile(mesh, data + "/" + row.file, false, false);
    targets.push_back({row.target, mesh});
  }
  SetMorphTargets(*engine, state.HeadActor, targets);
  return true;
}

// Sliders are numbered from 1 and stored from 0; a number outside 1 to 10 reads as 0.
int FaceSlider(int slider) {
  return slider >= 1 && slider <= 10 ? threeD().FaceSliders[slider - 1] : 0;
}

// The value is clamped before it is compared: 150 becomes 100, and if 100 is already held nothing
// happens. An unchanged slider therefore sends no weight to a new actor, and Load3DFaceProfile
// sets the weights itself.
void SetFaceSlider(int slider, int value) {
  if (slider < 1 || slider > 10) return;
  const FaceSliderRow& row = kFaceSliders[slider - 1];
  int& held = threeD().FaceSliders[slider - 1];
  value = std::clamp(value, row.minimum, row.maximum);
  if (value == held) return;
  // Stored before the view is told, so a call coming back from the view with the same value ends
  // at the comparison above. FaceSliderChanged also reads the value from here.
  held = value;
  if (HeadViews* views = headViews()) views->showFaceSlider(slider, value);
  FaceSliderChanged(slider);
}

// Turns the held value into a morph weight in hundredths: 35 gives 0.35, and slider 8 at -40 gives
// the thin target 0.4. Without a head an error is reported, but the held value stays.
void FaceSliderChanged(int slider) {
  if (slider < 1 || slider > 10) return;
  ThreeDState& state = threeD();
  const int value = FaceSlider(slider);
  errorreport::run("Options3D", "ucSlider" + std::to_string(slider) + "_Change", [&] {
    if (!state.HeadEngine() || state.HeadActor == 0)
      throw RuntimeError(91, "Object variable or With block variable not set");
    if (slider == 8 && value < 0)
      state.HeadEngine()->SetMorphWeight(state.HeadActor, kThinTarget,
                                         static_cast<float>(-value / 100.0));
    else
      state.HeadEngine()->SetMorphWeight(state.HeadActor, kFaceSliders[slider - 1].target,
                                         static_cast<float>(value / 100.0));
  });
}

namespace {

// The hair mesh's settings for a model: place, alpha test, blending, material, scale.
void DressHair(MeshesActors& engine, const HairModelRow& model) {
  // Both callers run this after loading a mesh file. Position and scale are the same constants
  // LoadFace1 gives the head, which keeps the hair seated on it. The texture is not set here; the
  // callers do that afterwards.
  const ThreeDState& state = threeD();
  engine.SetMeshPosition(state.HeadMesh, kHeadPosition);
  engine.SetMeshAlphaTest(state.HeadMesh, true, 0, model.depthWrite, -1);
  engine.SetMeshBlending(state.HeadMesh, 1, -1);
  engine.SetMeshMaterial(state.HeadMesh, state.HairMaterialId, -1);
  engine.SetMeshScale(state.HeadMesh, kHeadScale);
}

}  // namespace

// Gives a new head natural blond hair as the starting point for the profile that BuildHead loads
// next. HairMaterialId must be set by then, since DressHair uses it.
void LoadFaceAccesories() {
  ThreeDState& state = threeD();
  Engine3D* engine = state.HeadEngine();
  if (!engine) return;
  engine->SetSearchFolder(DataFolder());
  state.HeadMesh = engine->CreateMesh("Hair1");
  engine->LoadMeshFile(state.HeadMesh, kHairModels[0].meshFile, true, true);
  DressHair(*engine, kHairModels[0]);
  // These names must agree with the mesh and pictures loaded here: Load3DFaceProfile loads a model
  // only when its name differs from the current one.
  state.CurrentHairModel = kHairModels[0].model;
  state.CurrentHairColor = "blond";
  // Meshes and pictures lie in different folders and are named without a path, so the search
  // folder is switched between them.
  engine->SetSearchFolder(TextureFolder());
  state.HairColorTextureId = engine->LoadTexture("HBlond.jpg", "hair1");
  state.HairAlphaTextureId = engine->LoadTexture(kHairModels[0].alphaMap, "hair2");
  state.HairTextureId =
      engine->CombineAlphaTexture(state.HairColorTextureId, state.HairAlphaTextureId, "hair3");
  engine->SetMeshTexture(state.HeadMesh, state.HairTextureId, -1);
}

// The closing LoadHairColor picks the alpha map by CurrentHairModel, not by `index`, so that field
// must already name the new model, as Load3DFaceProfile arranges. Without a hair mesh or with an
// index out of range nothing happens.
void LoadHairModel(int index) {
  ThreeDState& state = threeD();
  Engine3D* engine = state.HeadEngine();
  if (!engine || state.HeadMesh == 0 || index < 0 || index >= static_cast<int>(kHairModels.size()))
    return;
  const HairModelRow& model = kHairModels[index];
  const errorreport::Steps steps("Options3D", std::string("LoadHair") + std::to_string(index + 1));
  steps(1, [&] { engine->SetSearchFolder(DataFolder()); });
  steps(2, [&] {
    if (!engine->LoadMeshFile(state.HeadMesh, model.meshFile, true, true))
      throw RuntimeError(53, std::string("File not found: ") + model.meshFile);
  });
  steps(3, [&] { DressHair(*engine, model); });
  steps(4, [&] {
    if (HeadViews* views = headViews()) views->markHairModel(index);
  });
  // The models have different alpha maps, so the combined texture is rebuilt even though the
  // colour stays the same.
  steps(5, [&] { LoadHairColor(state.CurrentHairColor); });
}

void LoadHair1() { LoadHairModel(0); }
void LoadHair2() { LoadHairModel(1); }
void LoadHair3() { LoadHairModel(2); }

void LoadHairColor(const std::string& colour) {
  ThreeDState& state = threeD();
  Engine3D* engine = state.HeadEngine();
  if (!engine || state.HeadMesh == 0) return;
  const auto picture = std::find_if(kHairColours.begin(), kHairColours.end(),
                                    [&](const HairColourRow& row) { return colour == row.colour; });
  const auto model =
      std::find_if(kHairModels.begin(), kHairModels.end(),
                   [&](const HairModelRow& row) { return state.CurrentHairModel == row.model; });
  // Without a known colour and model there is nothing to rebuild the texture from: the hair
  // keeps the one it wears.
  if (picture == kHairColours.end() || model == kHairModels.end()) return;
  // The new texture is made and put on the hair before the old three go, so a failed picture
  // keeps the hair as it was and no frame draws a freed picture.
  const errorreport::Steps steps("Options3D", "LoadHairColor");
  // All start at 0, so a step that fails leaves its id 0 and the combining step is skipped.
  Id colourId = 0, alphaId = 0, combined = 0;
  steps(3, [&] { engine->SetSearchFolder(TextureFolder()); });
  steps(4, [&] { colourId = LoadPicture(*engine, picture->picture, ""); });
  steps(5, [&] { alphaId = LoadPicture(*engine, model->alphaMap, ""); });
  steps(6, [&] {
    if (colourId != 0 && alphaId != 0)
      combined = engine->CombineAlphaTexture(colourId, alphaId, "hair3");
  });
  // If the colour picture loaded and the alpha map did not, the colour picture is freed here and
  // the three kept ids stay as they were.
  if (combined == 0) {
    for (const Id id : {colourId, alphaId})
      if (id != 0) engine->DeleteTexture(id);
    return;
  }
  steps(7, [&] { engine->SetMeshTexture(state.HeadMesh, combined, -1); });
  engine->DeleteTexture(state.HairTextureId);
  engine->DeleteTexture(state.HairColorTextureId);
  engine->DeleteTexture(state.HairAlphaTextureId);
  // The two source pictures are kept beside the combined one, and all three are freed together at
  // the next change.
  state.HairTextureId = combined;
  state.HairColorTextureId = colourId;
  state.HairAlphaTextureId = alphaId;
}

// Without an engine the path is just remembered, and FaceProfileText will save it. A failed load
// throws out of this function, so the caller has to handle RuntimeError.
void ChangeBackground(const std::string& path) {
  ThreeDState& state = threeD();
  Engine3D* engine = state.HeadEngine();
  if (!engine) {
    state.BackgroundImagePath = path;
    return;
  }
  // The picture shown stays until the new one has loaded: one that fails is said and changes
  // nothing.
  const Id loaded = LoadPicture(*engine, paths::nativePath(path).toStdString(), "");
  if (state.BackgroundTextureId != 0) engine->DeleteTexture(state.BackgroundTextureId);
  state.BackgroundTextureId = loaded;
  // The path is kept as it was given, not in its native form, because profiles store it and
  // LoadBackground converts it again.
  state.BackgroundImagePath = path;
}

}  // namespace threed

namespace threed {

// The order matters: textures and background first, then the actor, then its hair, and the
// "LastRun" profile last, because it changes the morphs, hair and textures made before it.
void BuildHead() {
  ThreeDState& state = threeD();
  state.Head3DOn = true;
  const std::string modelFile = LoadDefaultTextures();
  if (Engine3D* engine = state.HeadEngine()) {
    // Set outside the step, so the path stands even if the picture fails to load; the profile may
    // replace both.
    state.BackgroundImagePath = paths::folderText(g.DataRoot) + "3DMedia\\Textures\\Beach1.jpg";
    errorreport::Steps("Main3d", "Load3DScene")(10, [&] {
      engine->SetSearchFolder(TextureFolder());
      state.BackgroundTextureId = LoadPicture(*engine, "Beach1.jpg", "background1");
    });
  }
  // Without a head there is no hair either: nothing floats where the head should be.
  if (LoadFace1(modelFile)) LoadFaceAccesories();
  // The head wears the default set until a profile names another.
  if (state.CurrentTextureSet.empty()) state.CurrentTextureSet = kDefaultTextureSet;
  state.CurrentFaceProfile = kLastRunProfile;
  Load3DFaceProfile(state.CurrentFaceProfile);
  // Set once the profile has been applied, and also when LoadFace1 failed, so it marks the end of
  // building rather than a loaded head model.
  state.Head3DLoaded = true;
}

}  // namespace threed
