// Setting up the land in an Irrlicht scene; see land_scene.h.
#include "land_scene.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <random>

#include "dds.h"
#include "land_terrain.h"

namespace landmedia {
namespace {

using irr::core::vector2df;
using irr::core::vector3df;
using irr::video::S3DVertex;
using irr::video::SColor;

// A full buffer has 33 by 33 = 1089 vertices, which its 16-bit indices can address.
constexpr int kChunkQuads = 32;  // height-map pixels along one side of a terrain buffer

// An exact match wins; otherwise the folder is listed and the first entry that differs only in
// case is taken.
QString Resolve(const QString& folder, const QString& name) {
  // Names in shipped data are found without regard to letter case.
  const QString exact = folder + "/" + name;
  if (QFile::exists(exact)) return exact;
  const QStringList entries = QDir(folder).entryList(QDir::Files);
  for (const QString& entry : entries)
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder + "/" + entry;
  // With no match the exact path still goes back, so the failure shows where the caller opens it.
  return exact;
}

// Takes over the caller's reference: the mesh grabs the buffer, then the drop gives up the
// creator's hold. The buffer's box must be computed here because the mesh later joins its buffers'
// boxes without looking at vertices.
void AddBuffer(irr::scene::SMesh& mesh, irr::scene::SMeshBuffer* buffer) {
  buffer->recalculateBoundingBox();
  mesh.addMeshBuffer(buffer);
  buffer->drop();
}

}  // namespace

irr::video::ITexture* TextureFromImage(irr::video::IVideoDriver& driver, const QImage& image,
                                       const char* name) {
  // Four-byte pixels leave no padding at the row ends, so the bits can be handed over as one
  // block.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  // With both flags false Irrlicht copies the pixels, so `argb` may go out of scope afterwards.
  irr::video::IImage* picture = driver.createImageFromData(
      irr::video::ECF_A8R8G8B8, irr::core::dimension2du(argb.width(), argb.height()),
      const_cast<uchar*>(argb.constBits()), false, false);
  irr::video::ITexture* texture = driver.addTexture(name, picture);
  // The picture came from a create call and is ours to drop; the texture belongs to the driver and
  // must not be dropped by callers.
  picture->drop();
  return texture;
}

// The map is taken to be square, its width serving both directions. The caller owns the one
// reference to the returned mesh and drops it once a scene node holds it.
irr::scene::SMesh* TerrainMesh(const QImage& heightMap, irr::video::ITexture* colorMap) {
  auto* mesh = new irr::scene::SMesh;
  const int size = heightMap.width();
  const double step = kExtent / size;
  const auto vertexAt = [&](int column, int row) {
    // Vertices stand on pixel centres, where HeightOnMap gives the stored grey unblended. For 512
    // pixels the step is 8, so they run from -2044 to 2044.
    const double x = kMin + (column + 0.5) * step, z = kMin + (row + 0.5) * step;
    const auto height = [&](double px, double pz) { return HeightOnMap(heightMap, px, pz); };
    const double dx = height(x + step, z) - height(x - step, z);
    const double dz = height(x, z + step) - height(x, z - step);
    // The normal comes from height differences across two steps: with a step of 8, a rise of 16
    // along +X gives (-16, 16, 0), a 45 degree tilt towards -X. HeightOnMap clamps samples beyond
    // the rim to the edge pixels.
    vector3df normal(float(-dx), float(2 * step), float(-dz));
    normal.normalize();
    return S3DVertex(vector3df(float(x), float(height(x, z)), float(z)), normal,
                     SColor(255, 255, 255, 255),
                     vector2df(float((column + 0.5) / size), float((row + 0.5) / size)));
  };
  for (int top = 0; top < size - 1; top += kChunkQuads) {
    for (int left = 0; left < size - 1; left += kChunkQuads) {
      auto* buffer = new irr::scene::SMeshBuffer;
      // Neighbouring buffers repeat the row or column they share, so no gap opens between them.
      // For 512 pixels the last buffer starts at 480 and has min(32, 31) + 1 = 32 columns.
      const int columns = std::min(kChunkQuads, size - 1 - left) + 1;
      const int rows = std::min(kChunkQuads, size - 1 - top) + 1;
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) buffer->Vertices.push_back(vertexAt(left + c, top + r));
      for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
          // The corners of one quad: a and b on this row, d and e on the next. With 33 columns, r
          // = 1 and c = 2 give a = 35, b = 36, d = 68, e = 69.
          const irr::u16 a = irr::u16(r * columns + c), b = irr::u16(a + 1);
          const irr::u16 d = irr::u16(a + columns), e = irr::u16(d + 1);
          // Clockwise seen from above: the side that faces up is the front.
          for (irr::u16 index : {a, d, e, a, e, b}) buffer->Indices.push_back(index);
        }
      }
      buffer->Material.setTexture(0, colorMap);
      // The colour map already has its light painted in.
      buffer->Material.Lighting = false;
      AddBuffer(*mesh, buffer);
    }
  }
  mesh->recalculateBoundingBox();
  return mesh;
}

// Works in three passes: scan the placement picture for candidate spots, thin them to about a
// third of `count`, then merge three turned blades per kept spot into the mesh. All passes share
// one random sequence, so adding, removing or reordering a draw changes everything after it.
irr::scene::SMesh* GrassMesh(const QImage& placement, const QImage& heightMap,
                             const irr::scene::IMesh& blade, int count, unsigned seed,
                             irr::video::ITexture* card, int* placed) {
  std::mt19937 random(seed);
  const auto draw = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  constexpr int kGrid = 1024;
  const QImage grid = placement.scaled(kGrid, kGrid);
  const double cell = kExtent / kGrid;
  std::vector<std::pair<float, float>> candidates;
  for (int column = 0; column < kGrid; ++column) {
    for (int row = 0; row < kGrid; ++row) {
      const int red = qRed(grid.pixel(column, row));
      if (red < 5) continue;
      // Brighter pixels narrow the draw and so raise the chance of a hit, which is 1 in 12 - low.
      // Red 40 gives low 2 and 1 in 10; red 225 and above gives low 10 and 1 in 2.
      const int low = std::min(10, red / 25 + 1);
      if (draw(low, 11) == 11)
        candidates.emplace_back(float(kMin + cell * column), float(kMin + cell * row));
    }
  }
  std::vector<size_t> tufts;
  const double third = count / 3.0;
  if (double(candidates.size()) > third) {
    // Each candidate stays with a chance of 998 in `range`. For 20000 candidates and a count of
    // 30000, a third is 10000, the range 2000, and about 9980 tufts remain.
    const int range = int(std::nearbyint(1000 * double(candidates.size()) / third));
    for (size_t k = 0; k < candidates.size(); ++k)
      if (draw(1, range) < 999) tufts.push_back(k);
  } else if (!candidates.empty()) {
    // When candidates are scarce, the leading part of the scan order is taken: 9 candidates give
    // last = 3, so the first four become tufts.
    const size_t last = size_t(std::nearbyint(candidates.size() / 3.0));
    for (size_t k = 0; k <= last && k < candidates.size(); ++k) tufts.push_back(k);
  }
  auto* mesh = new irr::scene::SMesh;
  irr::scene::SMeshBuffer* buffer = nullptr;
  int copy = 0;
  for (size_t tuft : tufts) {
    for (int m = 0; m < 3; ++m) {
      // The counter goes up before the test, so a count of 10 places nine copies and stops with
      // `copy` at 10. This break leaves only the inner loop; the same test after it ends the outer
      // one.
      if (++copy > count - 1) break;
      const float stretch = float(draw(75, 125)) / 100.0f;
      const auto [x, z] = candidates[tuft];
      irr::core::matrix4 place;
      place.setRotationDegrees(vector3df(0, 120.0f * m, 0));
      place.setTranslation(vector3df(x, float(HeightOnMap(heightMap, x, z)), z));
      irr::core::matrix4 size;
      size.setScale(vector3df(2.0f, 2.0f * stretch, 2.0f));
      // The right-hand matrix acts first: the blade is scaled about its own origin, then turned
      // and moved. The other order would scale the position on the land too.
      const irr::core::matrix4 transform = place * size;
      for (irr::u32 b = 0; b < blade.getMeshBufferCount(); ++b) {
        const irr::scene::IMeshBuffer* source = blade.getMeshBuffer(b);
        // Indices are 16-bit, so a new buffer starts before the merged vertices would pass 60000,
        // short of the 65536 limit. Each source buffer goes whole into one merged buffer.
        if (buffer == nullptr || buffer->Vertices.size() + source->getVertexCount() > 60000) {
          if (buffer) AddBuffer(*mesh, buffer);
          buffer = new irr::scene::SMeshBuffer;
          buffer->Material.setTexture(0, card);
          buffer->Material.MaterialType = irr::video::EMT_TRANSPARENT_ALPHA_CHANNEL;
          buffer->Material.MaterialTypeParam = 0.5f;
          // Flat blades have to be seen from both sides.
          buffer->Material.BackfaceCulling = false;
          buffer->Material.Lighting = false;
        }
        // The blade's buffers must hold plain S3DVertex vertices and 16-bit indices; another
        // vertex type has a different stride.
        const auto* vertices = static_cast<const S3DVertex*>(source->getVertices());
        // Taken before the vertices are added, so it shifts the blade's own indices to where its
        // copy begins.
        const irr::u16 base = irr::u16(buffer->Vertices.size());
        for (irr::u32 v = 0; v < source->getVertexCount(); ++v) {
          S3DVertex vertex = vertices[v];
          transform.transformVect(vertex.Pos);
          buffer->Vertices.push_back(vertex);
        }
        for (irr::u32 i = 0; i < source->getIndexCount(); ++i)
          buffer->Indices.push_back(irr::u16(base + source->getIndices()[i]));
      }
    }
    if (copy > count - 1) break;
  }
  // The last buffer is still open here; without tufts there is none, and the mesh comes back
  // empty.
  if (buffer) AddBuffer(*mesh, buffer);
  mesh->recalculateBoundingBox();
  // Takes off the one extra count left when the limit stopped the loop.
  if (placed) *placed = std::min(copy, count - 1);
  return mesh;
}

// A level file or terrain picture that fails ends the load at once. Later failures only record the
// first error and the rest is still set up, so a result with an error may hold a partly filled
// scene.
LoadedLand LoadLand(irr::IrrlichtDevice& device, const QString& folder) {
  LoadedLand land;
  irr::scene::ISceneManager& scene = *device.getSceneManager();
  irr::video::IVideoDriver& driver = *device.getVideoDriver();
  QFile levelFile(Resolve(folder, "Sanctuary.lvl"));
  if (!levelFile.open(QIODevice::ReadOnly)) {
    land.error = "no level file";
    return land;
  }
  const auto level = ReadLevel(levelFile.readAll().toStdString());
  if (!level) {
    land.error = "the level file does not read";
    return land;
  }
  land.level = *level;
  const QImage heightMap = QImage(Resolve(folder, QString::fromStdString(level->heightMap)))
                               .convertToFormat(QImage::Format_Grayscale8);
  const QImage colorMap(Resolve(folder, QString::fromStdString(level->colorMap)));
  // Converting a null picture gives a null picture, so this test also catches a height map that
  // failed to load.
  if (heightMap.isNull() || colorMap.isNull()) {
    land.error = "a terrain picture does not load";
    return land;
  }
  irr::scene::SMesh* terrain =
      TerrainMesh(heightMap, TextureFromImage(driver, colorMap, "landscapecolor1"));
  scene.addMeshSceneNode(terrain);
  // The scene node keeps its own reference.
  terrain->drop();

  const auto load = [&](const QString& name) -> irr::scene::IAnimatedMesh* {
    irr::scene::IAnimatedMesh* mesh = scene.getMesh(Resolve(folder, name).toLocal8Bit().data());
    // Only the first failure is kept; later ones don't overwrite it.
    if (!mesh && land.error.empty()) land.error = "cannot load " + name.toStdString();
    return mesh;
  };
  if (irr::scene::IAnimatedMesh* skyMesh = load("skysphere1.X")) {
    land.sky = scene.addAnimatedMeshSceneNode(skyMesh, nullptr, -1, vector3df(0, 200, 0),
                                              vector3df(0, -130, 0), vector3df(150, 150, 150));
    land.sky->setMaterialFlag(irr::video::EMF_LIGHTING, false);
    const QImage sky(Resolve(folder, QString::fromStdString(level->skyTexture)));
    if (!sky.isNull()) land.sky->setMaterialTexture(0, TextureFromImage(driver, sky, "skytexture"));
  }
  for (const LevelModel& model : level->models) {
    irr::scene::IAnimatedMesh* mesh = load(QString::fromStdString(model.name) + ".x");
    if (!mesh) {
      // A null entry keeps `models` in step with the level's list, so the same index means the
      // same model in both.
      land.models.push_back(nullptr);
      continue;
    }
    auto* node = scene.addAnimatedMeshSceneNode(
        mesh, nullptr, -1, vector3df(model.position.x, model.position.y, model.position.z),
        vector3df(model.rotation.x, model.rotation.y, model.rotation.z),
        vector3df(model.scale.x, model.scale.y, model.scale.z));
    // Node scaling stretches the normals as well, which would falsify the lighting.
    node->setMaterialFlag(irr::video::EMF_NORMALIZE_NORMALS, true);
    if (model.actor && model.animated) {
      node->setFrameLoop(model.firstFrame, model.lastFrame);
      // Irrlicht counts frames per second, so a speed of 0.5 plays 15.
      node->setAnimationSpeed(30 * model.speed);
    }
    land.models.push_back(node);
  }
  if (level->grass) {
    const QImage placement(Resolve(folder, QString::fromStdString(level->grassPlaceTexture)));
    QFile cardFile(Resolve(folder, QString::fromStdString(level->grassTexture)));
    const auto card =
        cardFile.open(QIODevice::ReadOnly) ? DecodeDds(cardFile.readAll()) : std::nullopt;
    irr::scene::IAnimatedMesh* blade = load("grass1.x");
    if (placement.isNull() || !card) {
      // A blade mesh that fails needs no branch here, since `load` has already recorded it.
      if (land.error.empty()) land.error = "a grass picture does not load";
    } else if (blade) {
      // The software renderer's mipmaps of a cut-out picture bleed white; the blades are
      // drawn from the full picture.
      driver.setTextureCreationFlag(irr::video::ETCF_CREATE_MIP_MAPS, false);
      irr::video::ITexture* cardTexture = TextureFromImage(driver, *card, "grass");
      // The flag is driver-wide, so it goes back on for textures created later.
      driver.setTextureCreationFlag(irr::video::ETCF_CREATE_MIP_MAPS, true);
      // The fixed seed repeats the same layout on each load.
      irr::scene::SMesh* grass = GrassMesh(placement, heightMap, *blade->getMesh(0),
                                           level->grassCount, 1, cardTexture, &land.grassBlades);
      scene.addMeshSceneNode(grass);
      grass->drop();
    }
  }
  return land;
}

void DefaultView(const QImage& heightMap, irr::core::vector3df& target,
                 irr::core::vector3df& position) {
  // The companion stands at the origin; the camera looks at her from 500 away, 19 degrees
  // above her look height, from the -Z side.
  const float ground = float(HeightOnMap(heightMap, 0, 0));
  target = vector3df(0, ground + 100, 0);
  const double pitch = 19 * 3.14159265 / 180;
  // With the ground at 120 the target is at height 220, and the camera about 162.8 above it and
  // 472.8 back, near (0, 382.8, -472.8).
  position = target + vector3df(0, float(500 * std::sin(pitch)), float(-500 * std::cos(pitch)));
}

}  // namespace landmedia
