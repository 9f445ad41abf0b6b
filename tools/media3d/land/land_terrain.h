// The shape of the land of "Sanctuary.lvl": a small island whose hills ring a garden plateau and
// open to the sea towards +Z, where a beach runs down to the water. The terrain's pictures are
// made from the height function here, and the placed models are stood on the height map as the
// 3D layer reads it, so that nothing floats or sinks.
//
// Picture convention (the one the grass scan uses): column i runs along +X and row j along +Z,
// both from the terrain's minimum corner; a height-map grey g stands g times the level's height
// factor above 0.
#pragma once

#include <QImage>

namespace landmedia {

constexpr int kLandSize = 16;     // chunks per side ("#landscapesize=")
constexpr float kLandScale = 2;   // "#landscapescale="; the terrain is built at half of it
constexpr float kLandHeight = 3;  // "#landscapeheight=": world units per grey step
constexpr double kChunk = 256;    // world units of one chunk at scale 1
constexpr double kExtent = kLandSize * kChunk * kLandScale / 2;  // 4096: the side of the land
constexpr double kMin = -kExtent / 2;                            // -2048: its minimum corner
constexpr double kSeaLevel = 60;                                 // height of the sea plane
constexpr double kGardenLevel = 120;                             // height of the garden plateau
constexpr int kHeightMapSize = 512;
constexpr int kColorMapSize = 1024;
constexpr int kGrassMapSize = 1024;

// The designed height at world (x, z), before it is stored in 8-bit greys.
double DesignedHeight(double x, double z);

// The height map: 8-bit greys in a grey-scale picture.
QImage HeightMap();

// The height the 3D layer finds at world (x, z) on `heightMap`: bilinear between pixel centres.
double HeightOnMap(const QImage& heightMap, double x, double z);

// The terrain's colour map, painted from the height map: beach, lawn, flower beds, gravel,
// meadows and rock, with a gentle light from the south-west baked in.
QImage ColorMap(const QImage& heightMap);

// The grass placement picture: bright on the lawns and beds, dim on the meadows, black on paths,
// patios, beach and rock.
QImage GrassPlacement(const QImage& heightMap);

// What the grass scan sees at world (x, z): the placement picture's red channel.
int GrassBrightness(const QImage& placement, double x, double z);

}  // namespace landmedia
