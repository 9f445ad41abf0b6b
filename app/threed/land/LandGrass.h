// The land's grass: tufts of three blades scattered by a placement picture of 1024 by 1024
// pixels laid over the terrain, the likelier the redder the pixel, all of them copies of one
// blade mesh drawn together; and the builder's three grass changes (blade picture, placement
// picture, count), each written back into the level's grass section.
//
// Our choices: the placement picture is read once into memory, not pixel by pixel; a count
// below 2 places no blade (the count's last copy is never placed, and a count of 0 would
// divide by zero); the blades are alpha-tested at 128 and write depth, so the terrain never
// covers them; a new blade picture is put on the blade mesh at once (the released picture is
// never drawn again).
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

#include "threed/irrlicht/Engine3D.h"
#include "threed/land/LandLevel.h"

class RandomSource;

namespace threed {

inline constexpr int kGrassGrid = 1024;

// A candidate place of a tuft, in world X and Z.
struct GrassSpot {
  float x = 0, z = 0;
};

// One blade: its copy number (from 1), place, height stretch and turn about the vertical.
struct GrassBlade {
  int32_t copy = 0;
  float x = 0, z = 0;
  float stretch = 1;
  float turn = 0;
};

// The colour value's red, green and blue bytes (bits 0-7, 8-15, 16-23).
void Long2RGB(int32_t colour, int32_t& red, int32_t& green, int32_t& blue);

// The scan: every pixel of the 1024 by 1024 picture, column by column, is a candidate with a
// chance by the band of its red byte (none below 5, 1 in 11 up to 1 in 2 from 225), placed at
// (minX + cell * column, minZ + cell * row).
std::vector<GrassSpot> ScanGrassPlacement(const QImage& placement, float minX, float minZ,
                                          float cell, RandomSource& random);

// The blades of `count` copies over the candidates: thinned at random when there are more than
// a third of `count` candidates, else a tuft on the first third of them; copies 1 to count - 1.
std::vector<GrassBlade> PlaceGrassTufts(const std::vector<GrassSpot>& spots, int32_t count,
                                        RandomSource& random);

// Builds the grass from the placement texture over the terrain, with `GrassCount` copies.
Failures PlaceGrassTexture(LevelRoles roles, const QString& levels, Id placeTextureId);

// The builder's grass changes; each rewrites its key of the level's grass section.
Failures UpdateGrassBladeTexture(LevelRoles roles, const QString& levels, const QString& fileName);
Failures UpdateGrassPlaceTexture(LevelRoles roles, const QString& levels, const QString& fileName);
Failures UpdateGrassCount(LevelRoles roles, const QString& levels);

// True when the level text names a blade picture ("#grasstexture="): the level has its grass
// section. Before that the builder's blade, placement and count changes do nothing (they
// rewrite keys that are not there yet); the grass switch creates the section.
bool HasGrassSection();

// A level's first grass, from the placement picture `path`: the blade picture "Flower1.dds" of
// the Levels folder, 5000 blades, the grass built and its three lines put under the level's
// "//Grass" heading, the level file written. False (nothing done) when the level already names a
// blade picture.
inline constexpr const char* kNewGrassBlade = "Flower1.dds";
inline constexpr int32_t kNewGrassCount = 5000;
bool StartGrassSection(LevelRoles roles, const QString& levels, const QString& path,
                       Failures& failures);

}  // namespace threed
