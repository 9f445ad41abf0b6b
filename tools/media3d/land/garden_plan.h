// Where the garden's features lie, in world units: shared by the terrain's pictures (which
// clear and pave the ground for them) and the placed models (which stand on it).
#pragma once

namespace landmedia {

struct Spot {
  double x, z, radius;
};

// The stepping-stone path from the companion's place at the origin down to the beach.
constexpr double kPathHalfWidth = 46;
constexpr double kPathStart = -120, kPathEnd = 830;

// Gravel patios: the fountain's and the bench's.
constexpr Spot kFountainPatio{-190, 330, 118};
constexpr Spot kBenchPatio{205, 300, 92};

// Flower beds along the lawn's edge.
constexpr Spot kFlowerBeds[] = {
    {-430, 130, 95},  {430, 40, 90},   {-300, -430, 85},
    {340, -380, 100}, {-560, 480, 80}, {560, 560, 75},
};

}  // namespace landmedia
