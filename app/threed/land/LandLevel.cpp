// Reading the level at land start and building and rebuilding the terrain; see LandLevel.h.
#include "threed/land/LandLevel.h"

#include <QImage>

#include "core/Globals.h"
#include "platform/DataPaths.h"
#include "platform/Numbers.h"
#include "threed/land/LandModels.h"

namespace threed {
namespace {

constexpr const char* kColorTemp = "landscapecolortemp.bmp";
constexpr const char* kHeightTemp = "landscapeheighttemp.bmp";
constexpr const char* kGrassTemp = "grassplacetemp.jpg";

std::string Native(const QString& path) { return path.toStdString(); }

// Joins by plain text and checks nothing; a name that holds folders goes into the path as it is.
QString InFolder(const QString& levels, const std::string& name) {
  return levels + QLatin1Char('/') + QString::fromStdString(name);
}

files::Failure NotFound(const QString& path) {
  return {53, "File not found: " + path.toStdString()};
}

// Lets a step that returns an optional failure be written as one call; an empty optional adds
// nothing.
void Note(Failures& failures, std::optional<files::Failure> failure) {
  if (failure) failures.push_back(std::move(*failure));
}

// An id of 0 means the load failed. It is reported and still returned, so the caller's state then
// holds 0 for "no texture".
Id Texture(LevelRoles roles, const QString& path, const char* name, Failures& failures) {
  const Id id = roles.materials.LoadTexture(Native(path), name);
  if (id == 0) failures.push_back(LoadFailure(roles.shapes, path.toStdString()));
  return id;
}

// One build of the terrain: `chunks` a side, scaled (across, height, across), placed at
// (offset, 0, offset).
void BuildTerrain(Terrain3D& engine, const QString& heightMap, int32_t chunks, float across,
                  float height, float offset, Failures& failures) {
  // The new id overwrites s.Land, so a terrain that is already standing must go through
  // DropTerrain first or its id is lost. The colour map's id is read from the state and has to be
  // loaded by then.
  LandLevelState& s = landLevel();
  s.Land = engine.CreateLandscape("land1");
  // A failed height map is only reported; the texture, scale and position are still set on the new
  // landscape.
  if (!engine.GenerateTerrain(s.Land, Native(heightMap), chunks, chunks))
    failures.push_back(NotFound(heightMap));
  engine.SetTerrainTexture(s.Land, s.ColorMapTextureIds[1]);
  engine.SetLandscapeScale(s.Land, {across, height, across});
  engine.SetLandscapePosition(s.Land, {offset, 0, offset});
}

// Zeroes the id as well, so that the state doesn't keep naming a destroyed terrain between the
// drop and the next build.
void DropTerrain(Terrain3D& engine) {
  LandLevelState& s = landLevel();
  engine.DestroyLandscape(s.Land);
  s.Land = 0;
}

}  // namespace

// Reads the whole picture into memory before writing, and Qt picks the output format from the
// target's suffix, so the same code writes the .bmp and .jpg working copies. On a failure the
// target isn't a fresh copy of the source.
std::optional<files::Failure> ConvertLevelPicture(const QString& source, const QString& target,
                                                  int side) {
  QImage picture(source);
  // A null image stands for a missing file as well as for one Qt can't decode; both are answered
  // with failure 53.
  if (picture.isNull()) return NotFound(source);
  picture = picture.convertToFormat(QImage::Format_RGB888);
  // The aspect ratio is given up on purpose to get a square: with side 1024, a 2000 by 500 picture
  // becomes 1024 by 1024. A side of 0 keeps the size.
  if (side > 0)
    picture = picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (!picture.save(target)) return files::Failure{75, "Path/File access error"};
  return std::nullopt;
}

// Writes the text held in memory, not a merge with the file on disk, so LevelText must hold the
// complete level. A file name that childPath refuses is reported and nothing is written.
void WriteLevelFile(const QString& levels, Failures& failures) {
  LandLevelState& s = landLevel();
  const auto path = paths::childPath(levels, s.LevelFileName);
  if (!path) {
    failures.push_back({52, "Bad file name or number: " + s.LevelFileName});
    return;
  }
  Note(failures, WriteLevelText(*path, s.LevelText));
}

// Edits LevelText key by key, then writes once. A key that can't be rewritten adds a failure but
// stops neither the other keys nor the write. If the write fails, the edits stay in memory and go
// out with the next one.
void RecordLevelKeys(const QString& levels, const char* header,
                     const std::vector<std::pair<std::string, std::string>>& keys,
                     Failures& failures) {
  LandLevelState& s = landLevel();
  for (const auto& [key, value] : keys)
    if (!RewriteLevelKey(s.LevelText, header, key, value))
      failures.push_back({5, "Invalid procedure call or argument: no " + key});
  WriteLevelFile(levels, failures);
}

// Looks the texture up by name instead of by an id in the state, so the caller must replace any
// stored id itself. An unknown name gives 0 and nothing is deleted.
void ReleaseTexture(MaterialsTextures& engine, const char* name) {
  if (const Id id = engine.FindTexture(name)) engine.DeleteTexture(id);
}

// The one state shared by the level, model and drawing code, created on the first call. Callers
// must take it by reference; a copy would miss later changes.
LandLevelState& landLevel() {
  static LandLevelState state;
  return state;
}

// Only forgets the ids. The engine's meshes, textures and terrain aren't destroyed here.
void ResetLandLevel() { landLevel() = LandLevelState{}; }

// Asks the engine for its problem at the time of the call, so it is called straight after the
// failed load, before another load. An empty problem text is taken to mean that the file is
// absent.
files::Failure LoadFailure(const MeshesActors& engine, const std::string& path) {
  const std::string problem = engine.FileProblem();
  if (problem.empty()) return {53, "File not found: " + path};
  return {321, "Invalid file format: " + path + ": " + problem};
}

QString LevelsFolder() { return paths::underRoot(g.DataRoot, "3DMedia\\Data\\Levels"); }

// Needs the model material to exist already, because the model lines at the end are built with it.
// If the level file can't be read, it returns at once and the previous LevelText stays; any later
// failure is collected and the loading goes on.
Failures LoadLevelFromFile(LevelRoles roles, const QString& levels) {
  Failures failures;
  LandLevelState& s = landLevel();
  s.LevelFileName = kLevelFileName;
  const QString file = InFolder(levels, s.LevelFileName);
  const auto text = files::readWhole(file);
  if (!text) return {NotFound(file)};
  // Kept as read, because the builder's changes are made in this text and the whole of it is
  // written back.
  s.LevelText = *text;
  const LevelValues values = ReadLevelText(s.LevelText);
  for (const std::string& name : values.refusedNames)
    failures.push_back({52, "Bad file name or number: " + name});
  // The level's own bad values are said in one message, a line each.
  if (!values.problems.empty()) {
    // Three problems become one failure with the first one's number and a description of three
    // lines.
    files::Failure together = values.problems.front();
    for (size_t i = 1; i < values.problems.size(); ++i)
      together.description += "\n" + values.problems[i].description;
    failures.push_back(std::move(together));
  }

  if (values.skyTexture) {
    s.SkyTextureFile = *values.skyTexture;
    s.SkyTextureId = Texture(roles, InFolder(levels, s.SkyTextureFile), "skytexture", failures);
  }
  if (values.colorMap) {
    const QString temp = InFolder(levels, kColorTemp);
    // A failed conversion doesn't skip the load below, which then tries whatever the working copy
    // holds.
    Note(failures, ConvertLevelPicture(InFolder(levels, *values.colorMap), temp));
    s.ColorMapTextureIds[1] = Texture(roles, temp, "landscapecolor1", failures);
    s.ColorMapFile = *values.colorMap;
  }
  if (values.heightMap) {
    const QString source = InFolder(levels, *values.heightMap);
    Note(failures, ConvertLevelPicture(source, InFolder(levels, kHeightTemp)));
    // Two forms of the height map are kept: LoadLandscape builds from the converted copy, while
    // the scale and size updates build from this source path.
    s.HeightMapPath = Native(source);
  }
  s.LandSize = values.landSize;
  s.LandScale = values.landScale;
  s.LandHeight = values.landHeight;

  if (values.grass) {
    s.GrassOn = true;
    s.GrassBladeFile = values.grassTexture;
    s.GrassPlaceFile = values.grassPlaceTexture;
    // Without a placement picture neither the count nor any grass texture is taken from the level,
    // although GrassOn stays set.
    if (!s.GrassPlaceFile.empty()) {
      const QString temp = InFolder(levels, kGrassTemp);
      Note(failures, ConvertLevelPicture(InFolder(levels, TruncDir(s.GrassPlaceFile)), temp, 1024));
      // From here on the state names the converted 1024 by 1024 copy, no longer the level's own
      // picture.
      s.GrassPlaceFile = Native(temp);
      // A level without a count leaves the state's value, which is 0 in a fresh state.
      s.GrassCount = values.grassCount.value_or(s.GrassCount);
      if (!s.GrassBladeFile.empty())
        s.GrassBladeTextureId =
            Texture(roles, InFolder(levels, TruncDir(s.GrassBladeFile)), "grass", failures);
      s.GrassPlaceTextureId = Texture(roles, temp, "grassplace", failures);
    }
  }
  for (files::Failure& failure :
       LoadModelLines(roles.shapes, roles.materials, levels, values.models))
    failures.push_back(std::move(failure));
  return failures;
}

// Runs after LoadEnvironmentMaterials and LoadLevelFromFile, whose results it uses: the sky's
// material and texture ids, the land's numbers and the converted height map in the Levels folder.
Failures LoadLandscape(LevelRoles roles, const QString& levels) {
  Failures failures;
  LandLevelState& s = landLevel();
  MeshesActors& shapes = roles.shapes;
  s.SkyMesh = shapes.CreateMesh("SkyCyl1");
  const QString sky = InFolder(levels, "skysphere1.X");
  if (!shapes.LoadMeshFile(s.SkyMesh, Native(sky), false, false))
    failures.push_back(LoadFailure(shapes, sky.toStdString()));
  shapes.SetMeshPosition(s.SkyMesh, {0, 200, 0});
  shapes.SetMeshRotation(s.SkyMesh, {0, -130, 0});
  shapes.SetMeshScale(s.SkyMesh, {150, 150, 150});
  shapes.SetMeshMaterial(s.SkyMesh, s.SkyMaterial, -1);
  shapes.SetMeshTexture(s.SkyMesh, s.SkyTextureId, -1);
  const float n = static_cast<float>(s.LandSize);
  // With 4 chunks and a scale of 2, the scale across is 1 and the offset is -(4 * 2 / 2 * 128) =
  // -512, half the width of the terrain, which centres it.
  BuildTerrain(roles.terrain, InFolder(levels, kHeightTemp), s.LandSize, s.LandScale / 2,
               s.LandHeight, -(n * s.LandScale / 2 * 128), failures);
  return failures;
}

Failures UpdateLandScale(LevelRoles roles, const QString& levels, float scale, float height) {
  Failures failures;
  LandLevelState& s = landLevel();
  // Dropped before the build, since BuildTerrain puts the new terrain's id over this one.
  DropTerrain(roles.terrain);
  const float n = static_cast<float>(s.LandSize);
  // Centred on the origin, where the models and the characters stand, as the start builds it
  // (half the scale across, so half the offset).
  BuildTerrain(roles.terrain, QString::fromStdString(s.HeightMapPath), s.LandSize, scale / 2,
               height, -(n * scale / 2 * 128), failures);
  // Recorded even when the build reported a failure.
  RecordLevelKeys(levels, "//Landscape",
                  {{"#landscapescale=", numbers::formatSingle(scale)},
                   {"#landscapeheight=", numbers::formatSingle(height)}},
                  failures);
  return failures;
}

Failures UpdateLandSize(LevelRoles roles, const QString& levels, int32_t size) {
  Failures failures;
  LandLevelState& s = landLevel();
  DropTerrain(roles.terrain);
  // The whole scale goes across here, so the offset isn't halved either: size 4 at scale 2 gives
  // -(4 * 2 * 128) = -1024, and the land stays centred.
  BuildTerrain(roles.terrain, QString::fromStdString(s.HeightMapPath), size, s.LandScale,
               s.LandHeight, -(static_cast<float>(size) * s.LandScale * 128), failures);
  RecordLevelKeys(levels, "//Landscape", {{"#landscapesize=", numbers::formatWhole(size)}},
                  failures);
  return failures;
}

Failures UpdateLandHeightMap(LevelRoles roles, const QString& levels, const QString& path) {
  Failures failures;
  LandLevelState& s = landLevel();
  DropTerrain(roles.terrain);
  const QString temp = InFolder(levels, kHeightTemp);
  // Must come before the build, which reads the working copy and not `path`.
  Note(failures, ConvertLevelPicture(path, temp));
  const float n = static_cast<float>(s.LandSize);
  BuildTerrain(roles.terrain, temp, s.LandSize, s.LandScale, s.LandHeight, -(n * s.LandScale * 128),
               failures);
  return failures;
}

Failures UpdateLandColorMap(LevelRoles roles, const QString& levels, const QString& path) {
  Failures failures;
  LandLevelState& s = landLevel();
  // The old texture goes first, so that the name is free when the new picture is loaded under it.
  ReleaseTexture(roles.materials, "landscapecolor1");
  const QString temp = InFolder(levels, kColorTemp);
  Note(failures, ConvertLevelPicture(path, temp));
  s.ColorMapFile = Native(path);
  s.ColorMapTextureIds[1] = Texture(roles, temp, "landscapecolor1", failures);
  // The terrain keeps standing and only gets the new texture. Later rebuilds find the same id in
  // the state, through BuildTerrain.
  roles.terrain.SetTerrainTexture(s.Land, s.ColorMapTextureIds[1]);
  // Only the file name is recorded, and the next level load looks for it in the Levels folder.
  RecordLevelKeys(levels, "//Landscape", {{"#colormap=", TruncDir(Native(path))}}, failures);
  return failures;
}

Failures UpdateSkyTexture(LevelRoles roles, const QString& levels, const QString& path) {
  Failures failures;
  LandLevelState& s = landLevel();
  // Unlike the colour map, the sky picture is loaded directly, with no working copy.
  s.SkyTextureFile = Native(path);
  ReleaseTexture(roles.materials, "skytexture");
  s.SkyTextureId = Texture(roles, path, "skytexture", failures);
  // Our layer hands the new texture a new id: the sky is given it.
  roles.shapes.SetMeshTexture(s.SkyMesh, s.SkyTextureId, -1);
  RecordLevelKeys(levels, "//SkyTexture", {{"#skytexture=", TruncDir(Native(path))}}, failures);
  return failures;
}

}  // namespace threed
