// The island's height function and the pictures painted from it; see land_terrain.h.
#include "land_terrain.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "garden_plan.h"
#include "noise.h"

namespace landmedia {
namespace {

double SmoothStep(double edge0, double edge1, double value) {
  const double t = std::clamp((value - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

double Mix(double a, double b, double t) { return a + (b - a) * t; }

// The world point at the centre of pixel (column, row) of a picture `size` pixels wide.
double WorldAt(int pixel, int size) { return kMin + (pixel + 0.5) * kExtent / size; }

double DistanceTo(const Spot& spot, double x, double z) {
  return std::hypot(x - spot.x, z - spot.z);
}

// 1 on the path, falling to 0 over `margin` beyond its edge.
double PathWeight(double x, double z, double margin) {
  const double across = SmoothStep(kPathHalfWidth + margin, kPathHalfWidth, std::fabs(x));
  const double along =
      SmoothStep(kPathStart - margin, kPathStart, z) * SmoothStep(kPathEnd + margin, kPathEnd, z);
  return across * along;
}

double PatioWeight(const Spot& patio, double x, double z, double margin) {
  return SmoothStep(patio.radius + margin, patio.radius, DistanceTo(patio, x, z));
}

double BedWeight(double x, double z) {
  double weight = 0;
  for (const Spot& bed : kFlowerBeds) {
    const double wobble = 10 * Fractal(x * 0.02, z * 0.02, 3, 41);
    weight = std::max(weight,
                      SmoothStep(bed.radius + 6, bed.radius - 6, DistanceTo(bed, x, z) + wobble));
  }
  return weight;
}

// Distance from the garden's centre and how much the way from it leads towards the hills
// (1 inland, 0 towards the sea at +Z).
struct Bearing {
  double distance, inland;
};

Bearing BearingAt(double x, double z) {
  const double dx = x, dz = z + 100;
  const double distance = std::hypot(dx, dz);
  const double towardsSea = distance > 1 ? dz / distance : 0;
  return {distance, SmoothStep(0.62, -0.05, towardsSea)};
}

QRgb Shade(const QColor& colour, double light) {
  return qRgb(std::clamp(int(colour.red() * light), 0, 255),
              std::clamp(int(colour.green() * light), 0, 255),
              std::clamp(int(colour.blue() * light), 0, 255));
}

QColor Blend(const QColor& a, const QColor& b, double t) {
  return QColor(int(Mix(a.red(), b.red(), t)), int(Mix(a.green(), b.green(), t)),
                int(Mix(a.blue(), b.blue(), t)));
}

}  // namespace

double DesignedHeight(double x, double z) {
  const Bearing bearing = BearingAt(x, z);
  const double roll = 7 * Fractal(x * 0.004, z * 0.004, 3, 7);
  // The garden plateau falls to the sea bed beyond its rim.
  const double rim = 820 + 90 * Fractal(x * 0.0015, z * 0.0015, 2, 11);
  const double ground = Mix(kGardenLevel + roll, 12, SmoothStep(rim, rim + 520, bearing.distance));
  // The hills: a ridge ring round the garden, open to the sea, dropping to the water at the
  // island's edge.
  const double ridgeRadius = 1450 + 160 * Fractal(x * 0.001, z * 0.001, 2, 13);
  const double ridge = SmoothStep(860, ridgeRadius, bearing.distance) *
                       SmoothStep(2050, ridgeRadius + 120, bearing.distance);
  const double edge = std::min(kExtent / 2 - std::fabs(x), kExtent / 2 - std::fabs(z));
  const double hillHeight = 470 + 210 * Fractal(x * 0.0022, z * 0.0022, 4, 17);
  const double hills = bearing.inland * ridge * hillHeight * SmoothStep(40, 420, edge);
  double height = std::max(ground, ground + hills - 10);
  // Level ground under the path and the patios.
  const double flat = std::max({PathWeight(x, z, 40), PatioWeight(kFountainPatio, x, z, 60),
                                PatioWeight(kBenchPatio, x, z, 60)});
  height = Mix(height, kGardenLevel, flat);
  return std::clamp(height * SmoothStep(0, 160, edge), 0.0, 255.0 * kLandHeight);
}

QImage HeightMap() {
  QImage map(kHeightMapSize, kHeightMapSize, QImage::Format_Grayscale8);
  for (int row = 0; row < kHeightMapSize; ++row) {
    uchar* line = map.scanLine(row);
    for (int column = 0; column < kHeightMapSize; ++column) {
      const double height =
          DesignedHeight(WorldAt(column, kHeightMapSize), WorldAt(row, kHeightMapSize));
      line[column] = uchar(std::clamp(int(std::lround(height / kLandHeight)), 0, 255));
    }
  }
  return map;
}

double HeightOnMap(const QImage& heightMap, double x, double z) {
  const int size = heightMap.width();
  const double u = std::clamp((x - kMin) / kExtent * size - 0.5, 0.0, size - 1.0);
  const double v = std::clamp((z - kMin) / kExtent * size - 0.5, 0.0, size - 1.0);
  const int column = std::min(int(u), size - 2), row = std::min(int(v), size - 2);
  const double fu = u - column, fv = v - row;
  const auto grey = [&heightMap](int c, int r) { return double(qRed(heightMap.pixel(c, r))); };
  const double top = Mix(grey(column, row), grey(column + 1, row), fu);
  const double bottom = Mix(grey(column, row + 1), grey(column + 1, row + 1), fu);
  return Mix(top, bottom, fv) * kLandHeight;
}

QImage ColorMap(const QImage& heightMap) {
  const QColor lawn(74, 128, 48), lawnStripe(88, 142, 54), meadow(112, 140, 62),
      meadowDry(134, 146, 74), soil(92, 66, 44), gravel(150, 132, 104), sand(222, 204, 160),
      wetSand(170, 150, 112), rock(128, 120, 108), seaBed(70, 110, 100);
  const QColor blossoms[] = {QColor(236, 70, 110), QColor(250, 214, 60), QColor(245, 245, 240),
                             QColor(150, 90, 210), QColor(250, 140, 40)};
  QImage map(kColorMapSize, kColorMapSize, QImage::Format_RGB32);
  const double step = kExtent / kColorMapSize;
  for (int row = 0; row < kColorMapSize; ++row) {
    QRgb* line = reinterpret_cast<QRgb*>(map.scanLine(row));
    for (int column = 0; column < kColorMapSize; ++column) {
      const double x = WorldAt(column, kColorMapSize), z = WorldAt(row, kColorMapSize);
      const double height = HeightOnMap(heightMap, x, z);
      // Slope and light from the designed heights: the stored greys would paint contour lines.
      const double dx = DesignedHeight(x + 2 * step, z) - DesignedHeight(x - 2 * step, z);
      const double dz = DesignedHeight(x, z + 2 * step) - DesignedHeight(x, z - 2 * step);
      const double slope = std::hypot(dx, dz) / (4 * step);
      const double grain = Fractal(x * 0.05, z * 0.05, 3, 23);
      const double patches = Fractal(x * 0.006, z * 0.006, 4, 29);
      // Meadow on the hills, lawn in the garden, rock where it is steep.
      QColor colour = Blend(meadow, meadowDry, SmoothStep(-0.2, 0.6, patches));
      const double garden = SmoothStep(960, 780, BearingAt(x, z).distance);
      const bool stripe = int(std::floor((x + 4096) / 64)) % 2 == 0;
      colour = Blend(colour, stripe ? lawnStripe : lawn, garden);
      colour = Blend(colour, rock, SmoothStep(1.0, 1.5, slope + 0.25 * grain));
      // The shore: wet sand at the water line, dry sand above, sea bed below.
      const double shore = SmoothStep(kSeaLevel + 34, kSeaLevel + 14, height + 6 * grain);
      colour = Blend(colour, sand, shore);
      colour = Blend(colour, wetSand, SmoothStep(kSeaLevel + 6, kSeaLevel - 2, height));
      colour = Blend(colour, seaBed, SmoothStep(kSeaLevel - 8, kSeaLevel - 30, height));
      // The garden's beds, patios and path.
      const double bed = BedWeight(x, z);
      if (bed > 0) {
        // Clumps of one kind of flower each among dark foliage, on soil at the bed's rim.
        const double clump = Fractal(x * 0.045, z * 0.045, 2, 31);
        const int kind =
            (int(std::floor((Fractal(x * 0.02, z * 0.02, 1, 37) + 1) * 4.2)) % 5 + 5) % 5;
        QColor bedColour = Blend(QColor(46, 84, 36), blossoms[kind], SmoothStep(0.0, 0.3, clump));
        bedColour = Blend(soil, bedColour, SmoothStep(0.3, 0.7, bed));
        colour = Blend(colour, bedColour, SmoothStep(0.0, 0.3, bed));
      }
      const double paved = std::max({PathWeight(x, z, 5), PatioWeight(kFountainPatio, x, z, 6),
                                     PatioWeight(kBenchPatio, x, z, 6)});
      colour = Blend(colour, gravel, paved);
      // Light from the south-west and a little grain.
      const double light = std::clamp(1.0 + 1.4 * (dx * 0.7 + dz * 0.7) / (4 * step), 0.72, 1.18);
      line[column] = Shade(colour, light * (1 + 0.07 * grain));
    }
  }
  return map;
}

QImage GrassPlacement(const QImage& heightMap) {
  QImage map(kGrassMapSize, kGrassMapSize, QImage::Format_Grayscale8);
  for (int row = 0; row < kGrassMapSize; ++row) {
    uchar* line = map.scanLine(row);
    for (int column = 0; column < kGrassMapSize; ++column) {
      const double x = WorldAt(column, kGrassMapSize), z = WorldAt(row, kGrassMapSize);
      const double height = HeightOnMap(heightMap, x, z);
      const double garden = SmoothStep(900, 760, BearingAt(x, z).distance);
      double brightness = Mix(40, 240, garden);
      brightness = std::max(brightness, 250 * BedWeight(x, z));
      // None on the sand, the path, the patios or the water.
      const double bare = std::max({PathWeight(x, z, 12), PatioWeight(kFountainPatio, x, z, 14),
                                    PatioWeight(kBenchPatio, x, z, 14),
                                    SmoothStep(kSeaLevel + 40, kSeaLevel + 30, height)});
      brightness *= 1 - bare;
      line[column] = uchar(std::clamp(int(brightness), 0, 255));
    }
  }
  return map;
}

int GrassBrightness(const QImage& placement, double x, double z) {
  const int column =
      std::clamp(int((x - kMin) / kExtent * placement.width()), 0, placement.width() - 1);
  const int row =
      std::clamp(int((z - kMin) / kExtent * placement.height()), 0, placement.height() - 1);
  return qRed(placement.pixel(column, row));
}

}  // namespace landmedia
