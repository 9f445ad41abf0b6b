// The heights of a terrain as the land's media expect them: a height-map picture stretched over
// the terrain's chunks (256 units each at scale 1), picture column i along +X and row j along
// +Z from the terrain's minimum corner, each pixel's grey standing at the pixel's centre and the
// height between centres bilinear. Off the terrain (and between the edge and the outermost
// centres) the height is the nearest edge's.
#pragma once

#include <QImage>
#include <vector>

namespace threed {

inline constexpr float kTerrainChunkUnits = 256;

class TerrainHeights {
 public:
  TerrainHeights() = default;
  // Greys of `map` (the lightness of each pixel, 0 to 255) over `chunksX` by `chunksZ` chunks.
  TerrainHeights(const QImage& map, int chunksX, int chunksZ);

  bool empty() const { return greys_.empty(); }
  // The terrain's extent at scale 1.
  float extentX() const { return extentX_; }
  float extentZ() const { return extentZ_; }
  // The lowest and highest grey of the map.
  float lowest() const { return lowest_; }
  float highest() const { return highest_; }
  // The grey at (u, v), in units of the unscaled terrain from its minimum corner.
  float greyAt(float u, float v) const;

 private:
  int width_ = 0, height_ = 0;
  float extentX_ = 0, extentZ_ = 0;
  float lowest_ = 0, highest_ = 0;
  std::vector<float> greys_;
};

}  // namespace threed
