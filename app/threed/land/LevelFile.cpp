// Reading and editing the land's level text; see LevelFile.h.
#include "threed/land/LevelFile.h"

#include <algorithm>
#include <cmath>

#include "platform/DataPaths.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace threed {
namespace {

// Turns the level text into values and edits that same text in place. Reading searches for marks,
// bounds or refuses each value, and gathers the results and the troubles in one LevelValues, with
// no state kept between calls. Editing works on the caller's string: a model line is found by the
// id at its end, a key by its header, and the old wording is replaced where it stands. The line
// reader and the line writer must agree on marks and order, since one takes apart what the other
// puts together.
constexpr size_t npos = std::string::npos;

// The text between `open` (found at or after `from`) and the next `close`; `from` moves past
// `close`. Both marks must lie before `end`.
std::optional<std::string> Between(const std::string& text, size_t& from, const std::string& open,
                                   const std::string& close, size_t end) {
  // The closing mark may stand at `end` itself, and an empty `open` matches right at `from`. On
  // failure `from` stays where it was.
  const size_t start = text.find(open, from);
  if (start == npos || start >= end) return std::nullopt;
  const size_t valueStart = start + open.size();
  const size_t stop = text.find(close, valueStart);
  if (stop == npos || stop > end) return std::nullopt;
  from = stop + close.size();
  return text.substr(valueStart, stop - valueStart);
}

// Three numbers "x,y,z" in the next bracket from `from`; `from` moves past its "]".
std::optional<Vector3> ReadTriple(const std::string& text, size_t& from, size_t end) {
  const auto inner = Between(text, from, "[", "]", end);
  if (!inner) return std::nullopt;
  // With "1,2,3" the commas lie at 1 and 3, which gives the parts "1", "2" and "3". Fewer than two
  // commas give nothing, though `from` has already moved past the bracket.
  const size_t first = inner->find(',');
  const size_t second = first == npos ? npos : inner->find(',', first + 1);
  if (second == npos) return std::nullopt;
  const auto x = numbers::textToSingle(inner->substr(0, first));
  const auto y = numbers::textToSingle(inner->substr(first + 1, second - first - 1));
  const auto z = numbers::textToSingle(inner->substr(second + 1));
  if (!x || !y || !z) return std::nullopt;
  return Vector3{*x, *y, *z};
}

std::string Triple(const Vector3& v) {
  return numbers::formatSingle(v.x) + "," + numbers::formatSingle(v.y) + "," +
         numbers::formatSingle(v.z);
}

bool Holds(const std::string& line, const char* mark) { return line.find(mark) != npos; }

// The model line [start, end) (from its "#" to its CR LF); nothing when it is not one.
std::optional<LevelModel> ReadModelLine(const std::string& text, size_t start, size_t end) {
  LevelModel model;
  const size_t nameEnd = text.find(" @", start);
  if (nameEnd == npos || nameEnd > end) return std::nullopt;
  model.name = text.substr(start + 1, nameEnd - start - 1);
  // The three reads share `at` and must stay in this order: each takes the next bracket, so place,
  // rotation and scale are told apart by their order alone, not by "rot=" and "scl=".
  size_t at = nameEnd;
  const auto position = ReadTriple(text, at, end);
  const auto rotation = ReadTriple(text, at, end);
  const auto scale = ReadTriple(text, at, end);
  // Past this test `at` lies just after the scale's "]" and not beyond `end`, so the length of the
  // flags can't wrap round.
  if (!position || !rotation || !scale) return std::nullopt;
  model.position = *position;
  model.rotation = *rotation;
  model.scale = *scale;
  // The flags and the id follow the scale bracket.
  const std::string flags = text.substr(at, end - at);
  // The mark leaves out the closing bracket so that it matches both "actor=[true]" and
  // "actor=[true,frames=...". An actor without frames stays unanimated.
  const size_t actor = flags.find("actor=[true");
  if (actor != npos) {
    model.actor = true;
    size_t from = flags.find("frames=", actor);
    if (from != npos) {
      // Each read goes on where the last one stopped. In "frames=0-30,speed=24]" the first takes
      // "0", the second, with its empty opening mark, takes "30" up to the comma, and the third
      // takes "24".
      const auto first = Between(flags, from, "frames=", "-", flags.size());
      const auto last = Between(flags, from, "", ",", flags.size());
      const auto speed = Between(flags, from, "speed=", "]", flags.size());
      const auto firstFrame = first ? numbers::textToLong(*first) : std::nullopt;
      const auto lastFrame = last ? numbers::textToLong(*last) : std::nullopt;
      const auto speedValue = speed ? numbers::textToSingle(*speed) : std::nullopt;
      // Frames that can't be read drop the whole line, not just the animation.
      if (!firstFrame || !lastFrame || !speedValue) return std::nullopt;
      model.animated = true;
      model.firstFrame = *firstFrame;
      model.lastFrame = *lastFrame;
      model.speed = *speedValue;
    }
  }
  const size_t water = flags.find("water=[true");
  if (water != npos) {
    model.water = true;
    size_t from = water;
    const size_t close = flags.find(']', water);
    const size_t alphaKey = flags.find("alpha=", water);
    // The line has an "alpha=[...]" flag of its own after the water bracket, so the key counts as
    // the water's picture only when it comes before the water's "]". In "water=[true]
    // alpha=[true]" it lies past the bracket and waterAlpha stays empty.
    if (alphaKey != npos && alphaKey < close)
      model.waterAlpha = Between(flags, from, "alpha=", "]", flags.size()).value_or("");
  }
  model.alpha = Holds(flags, "alpha=[true]");
  model.invisible = Holds(flags, "invisible=[true]");
  // All that follows this mark up to the line's end is read as the number, so the id has to be the
  // last thing on the line.
  const size_t idKey = flags.find(" id=");
  if (idKey == npos) return std::nullopt;
  const auto id = numbers::textToLong(flags.substr(idKey + 4));
  if (!id) return std::nullopt;
  model.id = *id;
  return model;
}

// A bare picture or model name that may join the Levels folder; refused names are listed.
bool Accept(const std::string& name, LevelValues& values) {
  // Each refusal adds to the list, so testing the same name twice would list it twice.
  if (paths::isSafeName(name)) return true;
  values.refusedNames.push_back(name);
  return false;
}

// A picture key: absent when missing or empty, refused when not a bare safe name.
std::optional<std::string> PictureKey(const std::string& text, const char* header, const char* key,
                                      LevelValues& values) {
  auto value = LevelKeyValue(text, header, key);
  // The test for empty comes before Accept, so an empty key is not listed as a refused name.
  if (!value || value->empty() || !Accept(*value, values)) return std::nullopt;
  return value;
}

// The line ends that start from `from` and before `to`.
size_t LineEnds(const std::string& text, size_t from, size_t to) {
  size_t ends = 0;
  for (size_t end = text.find(kLineEnd, from); end != npos && end < to;
       end = text.find(kLineEnd, end + 2))
    ++ends;
  return ends;
}

// The line number (from 1) of the text's character `at`.
size_t LineOf(const std::string& text, size_t at) { return 1 + LineEnds(text, 0, at); }

// A whole-number key within `bound`: `fallback` when it is missing; a value that is no whole
// number, or one beyond the bound, is noted with its line.
template <typename Number>
Number WholeKey(const std::string& text, size_t from, const char* header, const LevelBound& bound,
                Number fallback, LevelValues& values) {
  const std::string part = text.substr(from);
  const auto value = LevelKeyValue(part, header, bound.key);
  if (!value) return fallback;
  // Repeats the search of LevelKeyValue to learn where the key stands. `from` is added back
  // because `part` begins there, while lines are counted in the whole text.
  const size_t line = LineOf(text, from + part.find(bound.key, part.find(header)));
  const std::string where =
      "line " + std::to_string(line) + " of " + std::string(kLevelFileName) + ", \"" + bound.key;
  // A number too big for 32 bits is set one past the bound, 33 for the land size. The clamp then
  // brings it to 32, and the difference gets it noted like any other overflow.
  auto whole = numbers::textToLong(*value);
  // A number beyond 32 bits lies beyond the bound on its side.
  if (const auto number = whole ? std::nullopt : numbers::parseNumber(*value))
    whole = *number < 0 ? bound.low - 1 : bound.high + 1;
  if (!whole) {
    values.problems.push_back({13, "Type mismatch: " + where + *value + "\" is no whole number; " +
                                       "the land takes " + numbers::formatWhole(fallback) + "."});
    return fallback;
  }
  // A land size of 40 is kept as 32 and noted; 20 passes unchanged without a note.
  const int32_t kept = std::clamp(*whole, bound.low, bound.high);
  if (kept != *whole)
    values.problems.push_back(
        {6, "Overflow: " + where + *value + "\": " + OutOfBoundsMessage(bound)});
  return static_cast<Number>(kept);
}

// Brings the model's place and scale within their bounds; true when they were within.
bool WithinModelBounds(LevelModel& model) {
  // A place of 70000 becomes 65536 and the result is false, but the model stays usable: the reader
  // notes the line and still loads it. The rotation is left as read.
  bool within = true;
  const auto keep = [&within](Vector3& v, float bound) {
    for (float* part : {&v.x, &v.y, &v.z}) {
      const float kept = std::clamp(*part, -bound, bound);
      within = within && kept == *part;
      *part = kept;
    }
  };
  keep(model.position, kModelPlaceBound);
  keep(model.scale, kModelScaleBound);
  return within;
}

}  // namespace

std::string OutOfBoundsMessage(const LevelBound& bound) {
  // For the land size this reads "Landscape Size takes a whole number from 1 to 32 (what the land
  // can draw)."
  return std::string(bound.caption) + " takes a whole number from " +
         numbers::formatWhole(bound.low) + " to " + numbers::formatWhole(bound.high) +
         " (what the land can draw).";
}

std::string TruncDir(const std::string& path) {
  // A backslash counts only when the path has no "/" at all: "a/b\c" gives "b\c". A path that ends
  // in its separator gives an empty text.
  size_t cut = path.rfind('/');
  if (cut == npos) cut = path.rfind('\\');
  return cut == npos ? path : path.substr(cut + 1);
}

std::optional<std::string> LevelKeyValue(const std::string& text, const std::string& header,
                                         const std::string& key) {
  // The key is looked for from the header's own start, so header and key may be the same text, as
  // with "#grasstexture=". The search doesn't stop at a later header.
  size_t from = text.find(header);
  if (from == npos) return std::nullopt;
  return Between(text, from, key, kLineEnd, npos);
}

LevelValues ReadLevelText(const std::string& text) {
  LevelValues values;
  values.skyTexture = PictureKey(text, "//SkyTexture", "#skytexture=", values);
  values.colorMap = PictureKey(text, "//Landscape", "#colormap=", values);
  values.heightMap = PictureKey(text, "//Landscape", "#heightmap=", values);
  values.landSize = WholeKey<int32_t>(text, 0, "//Landscape", kLandSizeBound, 16, values);
  values.landScale = WholeKey<float>(text, 0, "//Landscape", kLandScaleBound, 1, values);
  values.landHeight = WholeKey<float>(text, 0, "//Landscape", kLandHeightBound, 1, values);

  // The grass keys follow the first "#grasstexture=", wherever it stands.
  const size_t grass = text.find("#grasstexture=");
  if (grass != npos) {
    values.grass = true;
    values.grassTexture = LevelKeyValue(text, "#grasstexture=", "#grasstexture=").value_or("");
    values.grassPlaceTexture =
        LevelKeyValue(text.substr(grass), "#grasstexture=", "#grassplacetexture=").value_or("");
    // Without a placement picture the count is neither read nor noted, and grassCount stays
    // absent, which is not the same as a count of 0.
    if (!values.grassPlaceTexture.empty())
      values.grassCount =
          WholeKey<int32_t>(text, grass, "#grasstexture=", kGrassCountBound, 5000, values);
    // The loader takes both pictures from the Levels folder by their last part.
    if (!values.grassTexture.empty() && !Accept(TruncDir(values.grassTexture), values))
      values.grassTexture.clear();
    // grassCount is present only together with a placement picture, so refusing the picture clears
    // both.
    if (!values.grassPlaceTexture.empty() && !Accept(TruncDir(values.grassPlaceTexture), values)) {
      values.grassPlaceTexture.clear();
      values.grassCount.reset();
    }
  }

  // Every "#" from the models' header to the end of the text begins a model line.
  const size_t meshes = text.find("//Meshes");
  if (meshes == npos) return values;
  // The lines are counted on from the last line named, so naming many stays one pass.
  size_t counted = 0, lineNumber = 1;
  // The body moves `at` to the line's end, so a second "#" within a line doesn't begin another
  // model. On a last line without CR LF the end is the text's size, and the next find gives npos.
  for (size_t at = text.find('#', meshes); at != npos; at = text.find('#', at + 1)) {
    size_t end = text.find(kLineEnd, at);
    if (end == npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    if (!Holds(line, "pid=")) {
      auto model = ReadModelLine(text, at, end);
      // Counts only the line ends since its last call, which works because `at` only grows from
      // call to call. It is called just for lines with a problem.
      const auto where = [&] {
        lineNumber += LineEnds(text, counted, at);
        counted = at;
        return "line " + std::to_string(lineNumber) + " of " + kLevelFileName + ", \"" + line;
      };
      // WithinModelBounds changes the model inside the condition, so this step must come before
      // the model is moved into the list.
      if (!model)
        values.problems.push_back(
            {13, "Type mismatch: " + where() + "\", is no model line; the land leaves it out."});
      else if (!WithinModelBounds(*model))
        values.problems.push_back(
            {6, "Overflow: " + where() + "\": a model's place takes numbers from " +
                    numbers::formatSingle(-kModelPlaceBound) + " to " +
                    numbers::formatSingle(kModelPlaceBound) + " and its scale from " +
                    numbers::formatSingle(-kModelScaleBound) + " to " +
                    numbers::formatSingle(kModelScaleBound) + " (what the land can draw)."});
      // A refused model name or water picture leaves the model out. The check gets the name with
      // ".x", and so does the list of refused names.
      if (model && Accept(model->name + ".x", values) &&
          (model->waterAlpha.empty() || Accept(TruncDir(model->waterAlpha), values)))
        values.models.push_back(std::move(*model));
    }
    at = end;
  }
  return values;
}

std::string ModelLineText(const LevelModel& model) {
  // A plain model comes out as "#name @ [x,y,z] , rot=[x,y,z] , scl=[x,y,z]  alpha=[false]
  // invisible=[false] id=42". ReadModelLine depends on the " @" after the name and on the order of
  // the brackets.
  std::string line = "#" + model.name + " @ [" + Triple(model.position) + "] , rot=[" +
                     Triple(model.rotation) + "] , scl=[" + Triple(model.scale) + "] ";
  if (model.actor) {
    if (model.animated)
      line += "actor=[true,frames=" + numbers::formatWhole(model.firstFrame) + "-" +
              numbers::formatWhole(model.lastFrame) +
              ",speed=" + numbers::formatSingle(model.speed) + "]";
    else
      line += "actor=[true]";
    line += " ";
  }
  if (model.water)
    line += "water=[true" + (model.waterAlpha.empty() ? "" : ",alpha=" + model.waterAlpha) + "]";
  line += " ";
  line += model.alpha ? "alpha=[true] " : "alpha=[false] ";
  line += model.invisible ? "invisible=[true]" : "invisible=[false]";
  // FindModelLine knows a line by this ending, so nothing may be written between the id and the CR
  // LF.
  return line + " id=" + numbers::formatWhole(model.id) + kLineEnd;
}

std::string CollapseBlankLines(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  const std::string twice = "\r\n\r\n";
  size_t from = 0;
  // What has been copied is not looked at again, so both three and four CR LF in a row become two,
  // and a blank line can remain after one pass.
  for (size_t found = text.find(twice); found != npos; found = text.find(twice, from)) {
    result.append(text, from, found - from);
    result += kLineEnd;
    from = found + twice.size();
  }
  result.append(text, from, npos);
  return result;
}

std::optional<files::Failure> WriteLevelText(const QString& path, std::string& text) {
  // The caller's text is collapsed even when the write then fails. The extra CR LF goes to the
  // file only; read back after a text that ended in one CR LF, it forms a pair that the next write
  // folds again.
  text = CollapseBlankLines(text);
  return files::writeWhole(path, text + kLineEnd);
}

int32_t CreateRandNumber(RandomSource& random, double low, double high) {
  // Adding 1 to the span lets `high` itself come up when next() stays below 1. From 1 to 999999, a
  // draw of 0.5 gives floor(499999.5) + 1 = 500000.
  return static_cast<int32_t>(std::floor((high - low + 1) * random.next()) + low);
}

namespace {

// Where the line that ends with " id=" and `id` starts ("#") and ends (past its CR LF).
std::optional<std::pair<size_t, size_t>> FindModelLine(const std::string& text, int32_t id) {
  // The space before and the CR LF after keep id 12 from matching 112 or 123.
  const std::string ending = " id=" + numbers::formatWhole(id) + kLineEnd;
  const size_t found = text.find(ending);
  if (found == npos) return std::nullopt;
  const size_t start = text.rfind('#', found);
  if (start == npos) return std::nullopt;
  return std::make_pair(start, found + ending.size());
}

void ReplaceAll(std::string& text, const std::string& old, const std::string& replacement) {
  // An empty text is found at every place, so the loop would not end.
  if (old.empty()) return;
  // Going on past the replacement matters when it contains the old text, as when
  // "#landscapescale=1" becomes "#landscapescale=12"; searching it again would never finish.
  for (size_t at = text.find(old); at != npos; at = text.find(old, at + replacement.size()))
    text.replace(at, old.size(), replacement);
}

}  // namespace

void RecordModelLine(std::string& text, LevelModel& model, const std::vector<int32_t>& listedIds,
                     RandomSource& random) {
  // A model whose id is not 0 but whose line is gone also gets a new id below.
  const auto line = model.id == 0 ? std::nullopt : FindModelLine(text, model.id);
  if (!line) {
    int32_t id = 0;
    // Only `listedIds` is checked, not the text, so it must hold the ids of the models already
    // recorded and leave at least one number free.
    do {
      id = CreateRandNumber(random, 1, 999999);
    } while (std::find(listedIds.begin(), listedIds.end(), id) != listedIds.end());
    model.id = id;
    // No line end is put before the new line, so the text has to end in CR LF already. The new id
    // is in the model before its line is made.
    text += ModelLineText(model);
    return;
  }
  ReplaceAll(text, text.substr(line->first, line->second - line->first), ModelLineText(model));
}

bool RemoveModelLine(std::string& text, int32_t id) {
  const auto line = id == 0 ? std::nullopt : FindModelLine(text, id);
  if (!line) return false;
  // The range takes in the CR LF, so no blank line is left behind.
  ReplaceAll(text, text.substr(line->first, line->second - line->first), {});
  return true;
}

bool RewriteLevelKey(std::string& text, const std::string& header, const std::string& key,
                     const std::string& value) {
  const size_t section = text.find(header);
  if (section == npos) return false;
  // Searches from the header to the end of the text, not just within its section.
  const size_t start = text.find(key, section);
  if (start == npos) return false;
  const size_t end = text.find(kLineEnd, start);
  if (end == npos) return false;
  // The CR LF stays outside the replaced entry, so the line structure is kept. A value equal to
  // the old one also returns true.
  ReplaceAll(text, text.substr(start, end - start), key + value);
  return true;
}

}  // namespace threed
