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
// - A particle line ("pid=") under the models is not a model: the reader skips it, and the
//   writers keep it in the text untouched.
// - A number out of its range (kLevelBounds) is refused (listed in `badValues` with its line)
//   and the value stays as it would be without it; a model line with a place, turn or scale
//   out of range is not loaded.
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
#include "threed/Engine3D.h"

class RandomSource;

namespace threed {

inline constexpr const char* kLevelFileName = "Sanctuary.lvl";
inline constexpr const char* kLineEnd = "\r\n";

struct LevelBound {
  long low, high;
};
// The ranges of a level's numbers. The builder panel sets sizes of 8, 16 and 32 chunks and
// whole scales and heights; the grass is at most three blades a pixel of its 1024 x 1024
// placement picture.
struct LevelBounds {
  LevelBound size{1, 64};
  LevelBound landScale{1, 100};
  LevelBound height{0, 100};
  LevelBound grass{0, 3 * 1024 * 1024};
  float place = 1e8f;  // of a model, each way
  float turn = 1e5f;   // degrees
  float scale = 1e4f;
};
inline constexpr LevelBounds kLevelBounds{};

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
  std::vector<std::string> badValues;  // "line N: " and the key and value, or the model's name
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
