// The land of a level set up in an Irrlicht scene as the 3D layer sets it up: terrain from the
// height and colour maps, the sky sphere, the placed models and the grass. The preview renderer
// draws it with the software renderer, and the media test loads the same files through it.
#pragma once

#include <irrlicht.h>

#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "level_file.h"

namespace landmedia {

// Irrlicht's picture of `image` (kept with its alpha).
irr::video::ITexture* TextureFromImage(irr::video::IVideoDriver& driver, const QImage& image,
                                       const char* name);

// The terrain mesh of a height map (column along +X, row along +Z from the land's minimum
// corner, grey times the level's height factor up), one buffer per 32 by 32 pixels, textured
// with `colorMap`.
irr::scene::SMesh* TerrainMesh(const QImage& heightMap, irr::video::ITexture* colorMap);

// Blade copies as the grass build places them: the scan of the placement picture by brightness
// bands, three blades a tuft, at most `count` - 1 copies, merged into shared buffers.
irr::scene::SMesh* GrassMesh(const QImage& placement, const QImage& heightMap,
                             const irr::scene::IMesh& blade, int count, unsigned seed,
                             irr::video::ITexture* card, int* placed = nullptr);

struct LoadedLand {
  Level level;
  irr::scene::IAnimatedMeshSceneNode* sky = nullptr;
  std::vector<irr::scene::IAnimatedMeshSceneNode*> models;  // in the level's order
  int grassBlades = 0;
  std::string error;  // empty when everything loaded
};

// Loads the level of the Levels folder `folder` into `device`'s scene.
LoadedLand LoadLand(irr::IrrlichtDevice& device, const QString& folder);

// Where the orbit camera looks at the companion standing at the origin: its target and
// position.
void DefaultView(const QImage& heightMap, irr::core::vector3df& target,
                 irr::core::vector3df& position);

}  // namespace landmedia
