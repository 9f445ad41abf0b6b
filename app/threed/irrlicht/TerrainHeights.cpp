// Heights of a height map over a terrain's chunks; see TerrainHeights.h.
#include "threed/irrlicht/TerrainHeights.h"

#include <algorithm>
#include <cmath>

namespace threed {

// Chunk counts below 1 count as 1, which keeps both extents above zero for the divisions in
// greyAt(). Four chunks give 1024 units.
TerrainHeights::TerrainHeights(const QImage& map, int chunksX, int chunksZ)
    : width_(map.width()),
      height_(map.height()),
      extentX_(std::max(chunksX, 1) * kTerrainChunkUnits),
      extentZ_(std::max(chunksZ, 1) * kTerrainChunkUnits) {
  // With four bytes to each pixel, a scan line can be read as an array of QRgb.
  const QImage rgb = map.convertToFormat(QImage::Format_RGB32);
  greys_.reserve(static_cast<size_t>(width_) * height_);
  for (int row = 0; row < height_; ++row) {
    const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(row));
    for (int column = 0; column < width_; ++column) {
      const int r = qRed(line[column]), g = qGreen(line[column]), b = qBlue(line[column]);
      // A pixel of 200, 100, 50 gives (200 + 50) / 2 = 125. Dividing by 2.0f keeps the halves.
      greys_.push_back((std::max({r, g, b}) + std::min({r, g, b})) / 2.0f);
    }
  }
  if (!greys_.empty()) {
    const auto [low, high] = std::minmax_element(greys_.begin(), greys_.end());
    lowest_ = *low;
    highest_ = *high;
  }
}

float TerrainHeights::greyAt(float u, float v) const {
  if (greys_.empty()) return 0;
  const auto grey = [this](int column, int row) {
    return greys_[static_cast<size_t>(row) * width_ + column];
  };
  // The half pixel moves the origin to the first pixel's centre. With 4 pixels over 256 units, u =
  // 32 gives 0 and u = 96 gives 1.
  const float x = std::clamp(u / extentX_ * width_ - 0.5f, 0.0f, width_ - 1.0f);
  const float z = std::clamp(v / extentZ_ * height_ - 0.5f, 0.0f, height_ - 1.0f);
  // Held to the last but one column, so that the right edge is reached with fx = 1. In a map one
  // pixel wide, column and right are both 0.
  const int column = std::min(static_cast<int>(x), std::max(width_ - 2, 0));
  const int row = std::min(static_cast<int>(z), std::max(height_ - 2, 0));
  const int right = std::min(column + 1, width_ - 1), below = std::min(row + 1, height_ - 1);
  const float fx = x - column, fz = z - row;
  const float top = grey(column, row) + (grey(right, row) - grey(column, row)) * fx;
  const float bottom = grey(column, below) + (grey(right, below) - grey(column, below)) * fx;
  return top + (bottom - top) * fz;
}

}  // namespace threed
