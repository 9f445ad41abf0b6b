// The land's level file as the program writes it: the sky, terrain and grass keys and one line
// per placed model, CR LF line ends, numbers in the program's own number-to-text form. The land
// media tool writes the shipped "Sanctuary.lvl" with it, and the media test reads that file back
// and writes it again to prove it is exactly what the program's writer would produce.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace landmedia {

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

// One placed model. `name` is the model file's name without its ".x".
struct LevelModel {
  std::string name;
  Vec3 position, rotation, scale{1, 1, 1};
  bool actor = false;
  bool hasFrames = false;  // an actor that plays the frame range below
  int firstFrame = 0, lastFrame = 0;
  float speed = 1;
  bool water = false;
  std::string waterAlpha;  // water alpha picture; empty for none
  bool alpha = false;
  bool invisible = false;
  int id = 0;  // 1 to 999999
};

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

// A single-precision number as the program writes it: at most 7 significant digits, no point
// for whole values, no trailing zeros, "E+nn" form past 7 integer digits.
std::string FormatSingle(float value);

// The model's line, CR LF included.
std::string ModelLine(const LevelModel& model);

// The whole file as the program's write step leaves it: the level text followed by one CR LF.
std::string WriteLevel(const Level& level);

// Reads a level written in the layout above; nothing when a header, a key or a model field is
// missing or malformed.
std::optional<Level> ReadLevel(const std::string& text);

}  // namespace landmedia
