// The land's placed models and environment: the four materials made at land start, the level's
// model lines set into the scene as meshes and actors, the builder's new meshes, the writer that
// records the selected model's line, and the drawing of the land's ground (sky, terrain, grass
// and placed models) that the land's frame does first.
//
// Our choices: the opaque engine settings of a model (mode values, alpha flags) have no role in
// our layer and are not passed; the alpha settings of a model switch blending and the alpha test
// at 128 on; an actor's level speed is a multiple of the model file's own 30 frames a second;
// the water flag is taken from the line, so that recording a water model keeps its water field.
// A model beyond the table's 1000 slots, or one whose file does not load, is reported and the
// other models still load.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "threed/irrlicht/Engine3D.h"
#include "threed/land/LandLevel.h"
#include "threed/land/LevelFile.h"

namespace threed {

// Creates "SkyBoxMaterial1", "Level1_1Material", "Level1_2Material" and "Level1_3Material".
void LoadEnvironmentMaterials(MaterialsTextures& engine);

// Sets the level's model lines into the scene, each in the next slot, from the Levels folder.
Failures LoadModelLines(MeshesActors& shapes, MaterialsTextures& materials, const QString& levels,
                        const std::vector<LevelModel>& lines);

// The builder's model list entry of a slot: the file name, " id=" and the id.
std::string ModelListEntry(int32_t index);

// Records the selected model's line (a new id and line for a model never recorded) in the level
// text and writes the level file; nothing when no model is selected.
Failures RecordCurrentLevelSettings(MeshesActors& engine, const QString& levels);

// Places the Levels folder's mesh file `file` at the origin as a new, selected model and
// records it.
Failures LoadNewMeshWorldBuilder(MeshesActors& engine, const QString& levels,
                                 const std::string& file);

// The ground of the land at its start, in the start-up's order: the environment materials, the
// level, the sky and terrain, and the grass when the level has it.
Failures LoadLandGround(LevelRoles roles, const QString& levels);

// Draws the sky, the terrain, the grass (while it is on) and the placed models in list order.
void DrawLandGround(MeshesActors& shapes, Terrain3D& terrain);

}  // namespace threed
