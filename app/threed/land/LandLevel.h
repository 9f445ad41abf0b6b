// The 3D land's level state and the procedures that read the level file at land start and
// build the sky sphere and the terrain from it, and the terrain updates of the builder panel
// (scale and height, size, height map), which rebuild the terrain while the land runs and
// write the changed keys back into the level file.
//
// Our choices: the level's pictures are converted (24-bit RGB) into the Levels folder's working
// copies "landscapecolortemp.bmp", "landscapeheighttemp.bmp" and "grassplacetemp.jpg" (1024 by
// 1024, smoothly scaled); a failing step is returned as a failure for the window's error report
// and the remaining steps still run, as after Ignore.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "threed/irrlicht/Engine3D.h"
#include "threed/land/LevelFile.h"

namespace threed {

// One slot of the placed-model table. The line holds what the model's level line says (its
// place as loaded; the engine object holds the place as edited since): `ModelIsActor`,
// `ModelAnimated`, `ModelFirstFrame`, `ModelLastFrame`, `ModelAnimSpeed`, `ModelAlpha`,
// `ModelInvisible`, `ModelIds`, `ModelWater` and `ModelWaterAlpha` are its fields.
struct PlacedModel {
  LevelModel line;
  Id object = 0;             // `ModelMeshes` or, for an actor, `ModelActors`
  Id waterAlphaTexture = 0;  // `WaterAlphaTextureIds`: texture "watershaderalpha<index>"
};

inline constexpr int32_t kMostModels = 1000;

struct LandLevelState {
  std::string LevelText;      // the whole level text as last read or edited
  std::string LevelFileName;  // its file name in the Levels folder
  std::string SkyTextureFile;
  Id SkyTextureId = 0;  // texture "skytexture"
  std::string ColorMapFile;
  Id ColorMapTextureIds[101] = {};  // element 1: texture "landscapecolor1"
  std::string HeightMapPath;        // the Levels folder's "#heightmap=" picture
  int32_t LandSize = 0;             // chunks along each side
  float LandScale = 0, LandHeight = 0;
  bool GrassOn = false;
  std::string GrassBladeFile, GrassPlaceFile;
  int32_t GrassCount = 0;
  Id GrassBladeTextureId = 0, GrassPlaceTextureId = 0;  // textures "grass", "grassplace"
  Id Land = 0;                                          // the terrain "land1"
  Id SkyMesh = 0;                                       // the sky sphere "SkyCyl1"
  Id SkyMaterial = 0;    // material "SkyBoxMaterial1" (sky and grass)
  Id ModelMaterial = 0;  // material "Level1_1Material" (every placed model)
  Id Level1Material2 = 0, Level1Material3 = 0;
  // The placed models: slots 1 to 1000 (0 unused), the slots in use in placing order, the
  // highest slot handed out (never lowered) and the builder's selection (0 for none).
  std::array<PlacedModel, kMostModels + 1> Models;
  std::vector<int32_t> ModelList;
  int32_t ModelCount = 0;
  int32_t SelectedModel = 0;
  // The grass: the blade mesh "GrassMesh1" (never drawn itself), its copies "grass1" and the
  // number of the last copy the build placed.
  Id GrassBladeMesh = 0, GrassCopies = 0;
  int32_t GrassPlacedCount = 0;
};
LandLevelState& landLevel();
// Clears the state (tests; the program keeps it for the whole run).
void ResetLandLevel();

// The data root's Levels folder ("3DMedia\Data\Levels").
QString LevelsFolder();

using Failures = std::vector<files::Failure>;

// The failure of a model or picture load of `path` that returned nothing: the file's refusal
// by the engine's reader, or its absence.
files::Failure LoadFailure(const MeshesActors& engine, const std::string& path);

// What the level's loads and the builder's terrain, picture and grass changes use of the
// engine: the shapes (the sky, the grass, the placed models, and why a file was refused), the
// materials and textures, and the ground. Made from the whole engine, or from one
// implementation of each role.
struct LevelRoles {
  LevelRoles(Engine3D& engine) : LevelRoles(engine, engine, engine) {}
  LevelRoles(MeshesActors& places, MaterialsTextures& pictures, Terrain3D& ground)
      : shapes(places), materials(pictures), terrain(ground) {}
  MeshesActors& shapes;
  MaterialsTextures& materials;
  Terrain3D& terrain;
};

// Reads "Sanctuary.lvl" of `levels` into the state: sky texture, the terrain's pictures and
// numbers, the grass settings and textures, and the model lines.
Failures LoadLevelFromFile(LevelRoles roles, const QString& levels);

// Builds the sky sphere and the terrain from what the level reader left.
Failures LoadLandscape(LevelRoles roles, const QString& levels);

// Rebuild the terrain: with scale `scale` / 2 and height `height` (recorded in the level), with
// `size` chunks a side (recorded), or from the picture `path` (not recorded). Every update places
// the terrain at -(chunks x scale x 128) on X and Z; a land rebuilt at half scale by the first
// therefore no longer stands centred on the origin (a load centres it, the other two keep it
// centred at the whole scale).
Failures UpdateLandScale(LevelRoles roles, const QString& levels, float scale, float height);
Failures UpdateLandSize(LevelRoles roles, const QString& levels, int32_t size);
Failures UpdateLandHeightMap(LevelRoles roles, const QString& levels, const QString& path);

// The builder's picture changes: the colour map (converted into "landscapecolortemp.bmp" and
// put on the whole terrain) and the sky texture (loaded from `path` itself and put on the sky);
// each records the picture's file name in the level.
Failures UpdateLandColorMap(LevelRoles roles, const QString& levels, const QString& path);
Failures UpdateSkyTexture(LevelRoles roles, const QString& levels, const QString& path);

// Shared by the land's other level editors:
// Deletes the texture named `name`, if there is one.
void ReleaseTexture(MaterialsTextures& engine, const char* name);
// The picture at `source` converted (and resized to `side` square when given) into `target`.
std::optional<files::Failure> ConvertLevelPicture(const QString& source, const QString& target,
                                                  int side = 0);
// Rewrites the keys after `header` in the level text, then writes the level file.
void RecordLevelKeys(const QString& levels, const char* header,
                     const std::vector<std::pair<std::string, std::string>>& keys,
                     Failures& failures);
// The write step: the level text written to the level file.
void WriteLevelFile(const QString& levels, Failures& failures);

}  // namespace threed
