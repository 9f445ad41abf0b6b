// The land's placed models and materials; see LandModels.h.
#include "threed/land/LandModels.h"

#include <algorithm>

#include "platform/DataPaths.h"
#include "platform/Random.h"
#include "threed/land/LandGrass.h"

namespace threed {
namespace {

// The four environment materials: ambient, diffuse, emissive and specular colours (in the order
// the world builder gives them), shininess, and the opacity where one is set.
struct MaterialRow {
  const char* name;
  // Pointer to the state's field that receives the created material's id, which lets one loop fill
  // four different fields.
  Id LandLevelState::*kept;
  // The rows are filled by position, so this order must match the table below; swapping two names
  // here would silently swap colours.
  Colour4 ambient, diffuse, emissive, specular;
  float power;
  float opacity;  // below 0: not set
};
// The first two rows have opacity -1, so SetMaterialOpacity isn't called for them; the last two
// set it to 1.
const MaterialRow kEnvironmentMaterials[] = {
    {"SkyBoxMaterial1",
     &LandLevelState::SkyMaterial,
     {0, 0, 0, 1},
     {1, 1, 1, 0},
     {1, 1, 1, 1},
     {1, 1, 1, 1},
     1,
     -1},
    {"Level1_1Material",
     &LandLevelState::ModelMaterial,
     {0, 0, 0, 1},
     {0.2f, 0.2f, 0.2f, 0},
     {1, 1, 1, 1},
     {0, 0, 0, 1},
     3,
     -1},
    {"Level1_2Material",
     &LandLevelState::Level1Material2,
     {0, 0, 0, 1},
     {0.4f, 0.4f, 0.4f, 0},
     {0.6f, 0.6f, 0.6f, 1},
     {0, 0, 0, 1},
     0,
     1},
    {"Level1_3Material",
     &LandLevelState::Level1Material3,
     {0, 0, 0, 1},
     {1, 1, 1, 0},
     {1, 1, 1, 1},
     {0, 0, 0, 1},
     1,
     1},
};

// Frames a second of a model file's animation at a level speed of 1.
constexpr float kFileFramesPerSecond = 30;

std::string Native(const QString& path) { return path.toStdString(); }

files::Failure TooMany() { return {9, "Subscript out of range: more than 1000 placed models"}; }

// Creates and sets up the scene object of slot `index` from its line.
void BuildModel(MeshesActors& engine, const QString& levels, int32_t index, Failures& failures) {
  // Expects slot.line to be filled in and the model material to be created. A failed file load is
  // reported, and the object keeps its id and still gets its place and material.
  LandLevelState& s = landLevel();
  PlacedModel& slot = s.Models[static_cast<size_t>(index)];
  const LevelModel& m = slot.line;
  // The line's name has no extension: "tree" gives "tree.x", which is both the file and the
  // object's engine name. RecordCurrentLevelSettings later reads that name back and cuts the ".x"
  // off.
  const std::string file = m.name + ".x";
  const std::string path = Native(levels + QLatin1Char('/') + QString::fromStdString(file));
  if (m.actor) {
    const Id actor = slot.object = engine.CreateActor(file);
    if (!engine.LoadActorFile(actor, path, true, false))
      failures.push_back(LoadFailure(engine, path));
    engine.SetActorPosition(actor, m.position);
    engine.SetActorRotation(actor, m.rotation);
    engine.SetActorScale(actor, m.scale);
    engine.SetActorMaterial(actor, s.ModelMaterial, -1);
    // Blending and the alpha test are switched on together; a model without the flag gets neither
    // call.
    if (m.alpha) {
      engine.SetActorAlpha(actor, true);
      engine.SetActorAlphaTest(actor, true, 128, true);
    }
    if (m.animated) {
      engine.AddAnimationRange(actor, 0, m.firstFrame, m.lastFrame, "anim1");
      engine.SetAnimationLooping(actor, true);
      engine.SetAnimationByName(actor, "anim1");
      // A level speed of 0.5 gives 0.5 * 30 = 15 frames a second.
      engine.SetAnimationSpeed(actor, m.speed * kFileFramesPerSecond);
    }
    // The rest is for meshes, whose ids go to a different set of engine calls. The line's
    // animation values are used for actors alone.
    return;
  }
  const Id mesh = slot.object = engine.CreateMesh(file);
  if (!engine.LoadMeshFile(mesh, path, true, false)) failures.push_back(LoadFailure(engine, path));
  engine.SetMeshPosition(mesh, m.position);
  engine.SetMeshRotation(mesh, m.rotation);
  engine.SetMeshScale(mesh, m.scale);
  engine.SetMeshMaterial(mesh, s.ModelMaterial, -1);
  if (m.alpha) {
    engine.SetMeshAlpha(mesh, true);
    engine.SetMeshAlphaTest(mesh, true, 128, true, -1);
  }
}

}  // namespace

// Must run before the sky and the models are built, because they are handed the ids stored here.
void LoadEnvironmentMaterials(MaterialsTextures& engine) {
  LandLevelState& s = landLevel();
  for (const MaterialRow& row : kEnvironmentMaterials) {
    // Creates the material, stores its id in the state field the row points to, and keeps a copy
    // for the calls below.
    const Id id = s.*row.kept = engine.CreateMaterial(row.name);
    engine.SetMaterialDiffuse(id, row.diffuse);
    engine.SetMaterialEmissive(id, row.emissive);
    engine.SetMaterialAmbient(id, row.ambient);
    engine.SetMaterialSpecular(id, row.specular);
    if (row.opacity >= 0) engine.SetMaterialOpacity(id, row.opacity);
    engine.SetMaterialPower(id, row.power);
  }
}

// Adds to the slots already in use and doesn't clear them, so a second call without ResetLandLevel
// places the models again in further slots.
Failures LoadModelLines(MeshesActors& shapes, MaterialsTextures& materials, const QString& levels,
                        const std::vector<LevelModel>& lines) {
  Failures failures;
  LandLevelState& s = landLevel();
  for (const LevelModel& line : lines) {
    // One message covers all the lines that are left, as the loop ends here. The check allows
    // index 1000, the last slot.
    if (s.ModelCount >= kMostModels) {
      failures.push_back(TooMany());
      break;
    }
    // Raised before use, so the first model gets slot 1 and slot 0 stays free; SelectedModel uses
    // 0 for "none".
    const int32_t index = ++s.ModelCount;
    s.ModelList.push_back(index);
    // Assigning a new PlacedModel also sets the slot's object and texture ids back to 0.
    PlacedModel& slot = s.Models[static_cast<size_t>(index)] = PlacedModel{line};
    BuildModel(shapes, levels, index, failures);
    if (line.water && !line.waterAlpha.empty()) {
      // Loaded by its bare name: the layer's search folder decides where it is found.
      slot.waterAlphaTexture = materials.LoadTexture(TruncDir(line.waterAlpha),
                                                     "watershaderalpha" + std::to_string(index));
      if (slot.waterAlphaTexture == 0)
        failures.push_back({53, "File not found: " + TruncDir(line.waterAlpha)});
    }
  }
  // A file that fails for several lines is said once.
  Failures once;
  // Compares number and description against those kept so far, so the first of each stays and the
  // order is unchanged. If "tree.x" is missing for three lines, it is reported once.
  for (files::Failure& failure : failures) {
    const bool said = std::any_of(once.begin(), once.end(), [&](const files::Failure& earlier) {
      return earlier.number == failure.number && earlier.description == failure.description;
    });
    if (!said) once.push_back(std::move(failure));
  }
  return once;
}

// A model "tree" with id 7 gives "tree.x id=7". An index outside 1 to 1000 gives an empty text; an
// unused slot inside the range still gives an entry.
std::string ModelListEntry(int32_t index) {
  if (index < 1 || index > kMostModels) return {};
  const LevelModel& m = landLevel().Models[static_cast<size_t>(index)].line;
  return m.name + ".x id=" + std::to_string(m.id);
}

// Takes the name and place from the engine object, because edits move the object and not the line,
// then updates the level text, the slot and the file in that order. If the file can't be written,
// the text and the slot already hold the new values.
Failures RecordCurrentLevelSettings(MeshesActors& engine, const QString& levels) {
  Failures failures;
  LandLevelState& s = landLevel();
  if (s.SelectedModel < 1 || s.SelectedModel > kMostModels) return failures;
  PlacedModel& slot = s.Models[static_cast<size_t>(s.SelectedModel)];
  // Worked on as a copy; the slot gets it back once the level text has been edited.
  LevelModel model = slot.line;
  const Id object = slot.object;
  // Models are named after their ".x" file; the line keeps the name without it.
  const std::string name = model.actor ? engine.GetActorName(object) : engine.GetMeshName(object);
  // Cuts the last two characters without looking at them: "tree.x" becomes "tree". A name shorter
  // than two characters becomes empty, where the subtraction would otherwise wrap around.
  model.name = name.size() >= 2 ? name.substr(0, name.size() - 2) : std::string();
  model.position = model.actor ? engine.GetActorPosition(object) : engine.GetMeshPosition(object);
  model.rotation = model.actor ? engine.GetActorRotation(object) : engine.GetMeshRotation(object);
  model.scale = model.actor ? engine.GetActorScale(object) : engine.GetMeshScale(object);
  // Holds the id of each listed slot, the selected model's own included.
  std::vector<int32_t> listedIds;
  for (const int32_t index : s.ModelList)
    listedIds.push_back(s.Models[static_cast<size_t>(index)].line.id);
  RecordModelLine(s.LevelText, model, listedIds, programRandom());
  slot.line = model;
  WriteLevelFile(levels, failures);
  return failures;
}

// Both refusals come before any change, so a full table or a refused name leaves the list, the
// selection and the slots as they were. After them there is no early return.
Failures LoadNewMeshWorldBuilder(MeshesActors& engine, const QString& levels,
                                 const std::string& file) {
  LandLevelState& s = landLevel();
  if (s.ModelCount >= kMostModels) return {TooMany()};
  // Checked before the name is joined to the folder's path and handed to the engine.
  if (!paths::isSafeName(file)) return {{52, "Bad file name or number: " + file}};
  Failures failures;
  const int32_t index = s.ModelCount + 1;
  // The list, the selection and the slot must be set before RecordCurrentLevelSettings runs, since
  // it finds the model through them.
  s.ModelList.push_back(index);
  s.SelectedModel = index;
  // A slot never handed out: a visible, opaque static mesh that is not water.
  PlacedModel& slot = s.Models[static_cast<size_t>(index)] = PlacedModel{};
  slot.line.name = file.size() >= 2 ? file.substr(0, file.size() - 2) : std::string();
  slot.object = engine.CreateMesh(file);
  const std::string path = Native(levels + QLatin1Char('/') + QString::fromStdString(file));
  if (!engine.LoadMeshFile(slot.object, path, true, false))
    failures.push_back(LoadFailure(engine, path));
  // No scale is set here; the recording below reads back the one the engine reports for the mesh.
  engine.SetMeshPosition(slot.object, {0, 0, 0});
  engine.SetMeshRotation(slot.object, {0, 0, 0});
  engine.SetMeshMaterial(slot.object, s.ModelMaterial, -1);
  for (files::Failure& failure : RecordCurrentLevelSettings(engine, levels))
    failures.push_back(std::move(failure));
  // The slot counts as handed out from here on, so the next new model takes the one after it.
  s.ModelCount = index;
  return failures;
}

// The order matters: the materials' ids are used by the models and the sky, the level's numbers
// and pictures by the terrain, and the grass texture ids by the placing of the grass. A failure in
// one step doesn't stop the next.
Failures LoadLandGround(LevelRoles roles, const QString& levels) {
  LoadEnvironmentMaterials(roles.materials);
  Failures failures = LoadLevelFromFile(roles, levels);
  const auto add = [&failures](Failures more) {
    for (files::Failure& failure : more) failures.push_back(std::move(failure));
  };
  add(LoadLandscape(roles, levels));
  const LandLevelState& s = landLevel();
  if (s.GrassOn) add(PlaceGrassTexture(roles, levels, s.GrassPlaceTextureId));
  return failures;
}

// Only reads the state, so it can follow each frame's edits without preparation. The ids come from
// LoadLandGround.
void DrawLandGround(MeshesActors& shapes, Terrain3D& terrain) {
  const LandLevelState& s = landLevel();
  shapes.DrawMesh(s.SkyMesh);
  terrain.DrawLandscape(s.Land);
  // GrassCopies is 0 until copies have been made, so the switch alone isn't enough to draw grass.
  if (s.GrassOn && s.GrassCopies) shapes.DrawMeshCopies(s.GrassCopies);
  for (const int32_t index : s.ModelList) {
    const PlacedModel& slot = s.Models[static_cast<size_t>(index)];
    // The line's flag tells which kind of id the slot holds, so it must stay as it was when the
    // object was created.
    if (slot.line.actor)
      shapes.DrawActor(slot.object, true);
    else
      shapes.DrawMesh(slot.object);
  }
}

}  // namespace threed
