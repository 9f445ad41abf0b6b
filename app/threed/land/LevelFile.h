// The 3D land's level file ("Sanctuary.lvl"): the sky, terrain and grass keys and one line per
// placed model, CR LF line ends. The land keeps the whole text in memory and never rebuilds it
// from the scene: every change edits the text in place (one key's value, one model line) and
// the write step writes it whole. These functions are that reading and editing, without the
// engine; the land's loader and the builder turn their results into scene objects.
//
// Our choices where the file leaves the reader without a value:
// - A key that is missing (or whose section header is missing), or a number that is not one,
//   takes the value the builder panel would set: scale and height 1 (the boxes' reset), grass
//   count 5000 (the grass box's reset), size 16 (the middle of the panel's three sizes). A
//   missing or empty picture key leaves that picture as it was.
// - A number key that is no whole number, and a line under the models that is no model line,
//   is noted in `problems` naming its line (the rest of the level loads); a number beyond
//   what the land can draw (the bounds below, and a model's place and scale) is brought
//   within them and noted too.
// - A particle line ("pid=") under the models is not a model: the reader skips it, and the
//   writers keep it in the text untouched.
// - Every picture and model name passes the program's name check before it becomes part of a
//   path; a name that fails is refused (listed in `refusedNames`) and its picture or model is
//   not loaded.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "threed/irrlicht/Engine3D.h"

class RandomSource;

namespace threed {

inline constexpr const char* kLevelFileName = "Sanctuary.lvl";
inline constexpr const char* kLineEnd = "\r\n";

// What the land can draw, for the level's numbers from the file and from the builder panel:
// the terrain's chunks a side (the panel offers 8, 16 and 32), its scale across and its height
// scale, and the blades of grass (three to a tuft; 100000 build in about a second and keep
// the frame above 25 a second in the software renderer).
struct LevelBound {
  const char* key;
  const char* caption;  // the panel's caption for it
  int32_t low, high;
};
inline constexpr LevelBound kLandSizeBound{"#landscapesize=", "Landscape Size", 1, 32};
inline constexpr LevelBound kLandScaleBound{"#landscapescale=", "Landscape Scale", 1, 16};
inline constexpr LevelBound kLandHeightBound{"#landscapeheight=", "HeightTexture Value", 0, 32};
inline constexpr LevelBound kGrassCountBound{"#grasscount=", "Grass Amount", 0, 100000};
// The message for a value beyond a bound.
std::string OutOfBoundsMessage(const LevelBound& bound);
// A model line's place, each way, within the widest land the bounds allow (32 chunks of 128
// at scale 16) and as far up and down; its scale, each way, within 1000 times its own size.
inline constexpr float kModelPlaceBound = 65536, kModelScaleBound = 1000;

// One model line.
struct LevelModel {
  std::string name;  // the model file's name without ".x"
  Vector3 position, rotation, scale{1, 1, 1};
  bool actor = false;
  bool animated = false;  // an actor that plays the frame range below
  int32_t firstFrame = 0, lastFrame = 0;
  float speed = 0;
  bool water = false;
  std::string waterAlpha;  // the water's alpha picture as written; empty for none
  bool alpha = false;
  bool invisible = false;
  int32_t id = 0;  // 1 to 999999 once recorded; 0 before
};

// What the reader takes from a level text. Optional values are absent when the key is
// missing, empty or refused: the loader then keeps what it had.
struct LevelValues {
  std::optional<std::string> skyTexture, colorMap, heightMap;
  int32_t landSize = 16;
  float landScale = 1, landHeight = 1;
  bool grass = false;  // the text has "#grasstexture="
  std::string grassTexture, grassPlaceTexture;
  std::optional<int32_t> grassCount;  // read only when there is a placement picture
  std::vector<LevelModel> models;     // in the order of their lines
  std::vector<std::string> refusedNames;
  std::vector<files::Failure> problems;  // lines dropped or numbers taken otherwise, by line
};

// The path's last part: after its last "/", else after its last "\", else the whole text.
std::string TruncDir(const std::string& path);

// The value of `key` at its first occurrence after the first `header`, up to the next CR LF;
// nothing when the header, the key or the line end is missing.
std::optional<std::string> LevelKeyValue(const std::string& text, const std::string& header,
                                         const std::string& key);

LevelValues ReadLevelText(const std::string& text);

// The model's line, CR LF included.
std::string ModelLineText(const LevelModel& model);

// Each non-overlapping pair of CR LF pairs becomes one, in one pass from the left.
std::string CollapseBlankLines(const std::string& text);

// The write step: collapses the blank lines of `text` (in place), then writes it followed by
// one CR LF as the file's whole new content, atomically.
std::optional<files::Failure> WriteLevelText(const QString& path, std::string& text);

// A whole number from `low` to `high` inclusive, drawn from `random`.
int32_t CreateRandNumber(RandomSource& random, double low, double high);

// Records `model` in `text`: its line (found by " id=" and its id at a line's end) is replaced
// wherever it occurs; a model with no line gets a new id, drawn until none of `listedIds` has
// it, and its line is appended at the end of the text.
void RecordModelLine(std::string& text, LevelModel& model, const std::vector<int32_t>& listedIds,
                     RandomSource& random);

// Removes the line of the model with id `id` (the line that ends with " id=" and the id, from
// its "#" to its CR LF) wherever that line's text occurs; false when there is no such line.
bool RemoveModelLine(std::string& text, int32_t id);

// Replaces the entry of `key` (the key and its value, up to the CR LF) after the first
// `header` by the key and `value`, wherever that entry occurs. False when the header, the key
// or its line end is missing (nothing changed).
bool RewriteLevelKey(std::string& text, const std::string& header, const std::string& key,
                     const std::string& value);

}  // namespace threed
