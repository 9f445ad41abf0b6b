// The level "Sanctuary.lvl": its pictures and the placed models, each stood on the height map.
#pragma once

#include <QImage>

#include "level_file.h"

namespace landmedia {

inline constexpr const char* kLevelFile = "Sanctuary.lvl";
inline constexpr const char* kSkyPicture = "Sanctuary_sky.jpg";
inline constexpr const char* kHeightPicture = "Sanctuary_height.bmp";
inline constexpr const char* kColorPicture = "Sanctuary_color.jpg";
inline constexpr const char* kGrassPicture = "Sanctuary_grass.jpg";
inline constexpr const char* kGrassCard = "Flower1.dds";
inline constexpr int kGrassCount = 30000;
// The gull plays frames 0 to 120 of its file, four seconds at 30 frames a second.
inline constexpr int kGullFirstFrame = 0, kGullLastFrame = 120;

Level SanctuaryLevel(const QImage& heightMap);

}  // namespace landmedia
