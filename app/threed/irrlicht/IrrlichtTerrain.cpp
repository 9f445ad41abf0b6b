// The terrain of the Irrlicht engine. Irrlicht's terrain node is a square grid of 2^n + 1
// vertices a side, one unit apart, read from a picture mirrored in x, with its texture mirrored
// the same way. The layer hides that: the grid is sampled from our own heights (TerrainHeights:
// the map stretched over the chunks, column along +X, row along +Z) and handed over mirrored,
// the colour map is mirrored to match, the node is scaled by the grid's step, and height
// queries are answered from our heights, the nearest edge's off the terrain.
#include <algorithm>
#include <cmath>

#include "threed/irrlicht/IrrlichtParts.h"

using namespace irr;

namespace threed {
namespace {

// Irrlicht's picture of `picture`; the caller drops it.
video::IImage* ImageOf(video::IVideoDriver& driver, QImage& argb) {
  // QImage's ARGB32 and Irrlicht's A8R8G8B8 are the same 32-bit words.
  return driver.createImageFromData(
      video::ECF_A8R8G8B8,
      core::dimension2du(static_cast<u32>(argb.width()), static_cast<u32>(argb.height())),
      argb.bits(), false, false);
}

}  // namespace

Id IrrlichtEngine::CreateLandscape(const std::string&) {
  const Id id = nextId_++;
  lands_[id] = Land{};
  return id;
}

bool IrrlichtEngine::GenerateTerrain(Id land, const std::string& heightMap, int chunksX,
                                     int chunksZ) {
  const auto found = lands_.find(land);
  if (found == lands_.end()) return false;
  const QImage map(QString::fromStdString(resolve(heightMap)));
  if (map.isNull()) return false;
  Land& l = found->second;
  l.heights = TerrainHeights(map, chunksX, chunksZ);
  int cells = 16;
  while (cells < std::max(map.width(), map.height()) && cells < 512) cells *= 2;
  const int size = cells + 1;
  l.stepX = l.heights.extentX() / cells;
  l.stepZ = l.heights.extentZ() / cells;
  QImage grid(size, size, QImage::Format_ARGB32);
  for (int row = 0; row < size; ++row)
    for (int column = 0; column < size; ++column) {
      const int grey = std::clamp(
          static_cast<int>(std::lround(l.heights.greyAt(column * l.stepX, row * l.stepZ))), 0, 255);
      grid.setPixel(size - 1 - column, row, qRgb(grey, grey, grey));
    }
  video::IImage* image = ImageOf(*driver_, grid);
  const std::string name = "terrain" + std::to_string(land) + ".bmp";
  // Irrlicht reads a terrain's heights from a file: the picture goes through memory as BMP.
  std::vector<char> buffer(static_cast<size_t>(size) * size * 4 + 1024);
  io::IWriteFile* writer = device_->getFileSystem()->createMemoryWriteFile(
      buffer.data(), static_cast<s32>(buffer.size()), name.c_str(), false);
  const bool written = driver_->writeImageToFile(image, writer);
  const long length = writer->getPos();
  writer->drop();
  image->drop();
  if (!written) return false;
  io::IReadFile* reader = device_->getFileSystem()->createMemoryReadFile(
      buffer.data(), static_cast<s32>(length), name.c_str(), false);
  if (l.node) l.node->remove();
  l.node = scene_->addTerrainSceneNode(reader);
  reader->drop();
  if (!l.node) return false;
  if (l.colours) l.node->setMaterialTexture(0, l.colours);
  placeLand(l);
  l.node->setVisible(false);
  changed();
  return true;
}

void IrrlichtEngine::placeLand(Land& land) {
  if (!land.node) return;
  land.node->setScale(
      core::vector3df(land.scale.x * land.stepX, land.scale.y, land.scale.z * land.stepZ));
  land.node->setPosition(core::vector3df(land.position.x, land.position.y, land.position.z));
  land.node->updateAbsolutePosition();
}

void IrrlichtEngine::SetTerrainTexture(Id land, Id texture) {
  const auto found = lands_.find(land);
  const auto picture = textures_.find(texture);
  if (found == lands_.end() || picture == textures_.end()) return;
  Land& l = found->second;
  QImage mirrored = picture->second.picture.mirrored(true, false);
  video::IImage* image = ImageOf(*driver_, mirrored);
  const std::string name =
      "terrain colours:" + std::to_string(land) + ":" + std::to_string(texture);
  if (l.colours) driver_->removeTexture(l.colours);
  l.colours = driver_->addTexture(name.c_str(), image);
  image->drop();
  if (l.node) l.node->setMaterialTexture(0, l.colours);
  changed();
}

void IrrlichtEngine::SetLandscapeScale(Id land, Vector3 v) {
  const auto found = lands_.find(land);
  if (found == lands_.end()) return;
  found->second.scale = v;
  placeLand(found->second);
  changed();
}

void IrrlichtEngine::SetLandscapePosition(Id land, Vector3 v) {
  const auto found = lands_.find(land);
  if (found == lands_.end()) return;
  found->second.position = v;
  placeLand(found->second);
  changed();
}

float IrrlichtEngine::HeightAt(Id land, float x, float z) const {
  const auto found = lands_.find(land);
  if (found == lands_.end() || found->second.heights.empty()) return 0;
  const Land& l = found->second;
  const auto along = [](float at, float from, float scale) {
    return scale == 0 ? 0.0f : (at - from) / scale;
  };
  return l.position.y + l.scale.y * l.heights.greyAt(along(x, l.position.x, l.scale.x),
                                                     along(z, l.position.z, l.scale.z));
}

void IrrlichtEngine::GetLandscapeBox(Id land, Vector3& minimum, Vector3& maximum) const {
  minimum = maximum = Vector3{};
  const auto found = lands_.find(land);
  if (found == lands_.end() || found->second.heights.empty()) return;
  const Land& l = found->second;
  // A negative scale turns the box: each axis's two ends are ordered.
  const auto ends = [](float from, float length, float& low, float& high) {
    low = std::min(from, from + length);
    high = std::max(from, from + length);
  };
  ends(l.position.x, l.heights.extentX() * l.scale.x, minimum.x, maximum.x);
  ends(l.position.y + l.heights.lowest() * l.scale.y,
       (l.heights.highest() - l.heights.lowest()) * l.scale.y, minimum.y, maximum.y);
  ends(l.position.z, l.heights.extentZ() * l.scale.z, minimum.z, maximum.z);
}

void IrrlichtEngine::DestroyLandscape(Id land) {
  const auto found = lands_.find(land);
  if (found == lands_.end()) return;
  if (found->second.node) found->second.node->remove();
  if (found->second.colours) driver_->removeTexture(found->second.colours);
  lands_.erase(found);
  changed();
}

}  // namespace threed
