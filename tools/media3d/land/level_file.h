// The land's level file as the media tool makes and reads it: the whole file's layout (sky,
// terrain and grass keys, one line per placed model, CR LF line ends), written with the
// program's own level writer (threed/land/LevelFile.h: model lines and numbers), so the shipped
// "Sanctuary.lvl" is exactly what the program would write. The tool's reader is strict: a file
// that lacks a header, a key or a readable model line is refused, where the program's reader
// takes defaults.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "threed/land/LevelFile.h"

namespace landmedia {

using Vec3 = threed::Vector3;
using LevelModel = threed::LevelModel;  // `name` is the model file's name without its ".x"

struct Level {
  std::string skyTexture;
  std::string heightMap, colorMap;
  int landSize = 16;
  float landScale = 2, landHeight = 1;
  bool grass = false;  // the three grass keys follow "//Grass"
  std::string grassTexture, grassPlaceTexture;
  int grassCount = 0;
  std::vector<LevelModel> models;
};

// The whole file as the program's write step leaves it: the level text followed by one CR LF.
std::string WriteLevel(const Level& level);

// Reads a level written in the layout above; nothing when a header, a key or a model line is
// missing or malformed.
std::optional<Level> ReadLevel(const std::string& text);

}  // namespace landmedia
