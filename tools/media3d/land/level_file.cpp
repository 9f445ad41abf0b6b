// Writing and reading the level file; see level_file.h.
#include "level_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace landmedia {
namespace {

constexpr const char* kLineEnd = "\r\n";

std::string StripZeros(std::string text) {
  if (text.find('.') == std::string::npos) return text;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// The fewest significant digits (1 to 7) that give `value` back as a float.
int SignificantDigits(float value) {
  char buffer[64];
  for (int digits = 1; digits < 7; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, double(value));
    if (std::strtof(buffer, nullptr) == value) return digits;
  }
  return 7;
}

// The text between `open` and the next `close` from `from`; `from` moves past `close`.
std::optional<std::string> Between(const std::string& text, size_t& from, const std::string& open,
                                   const std::string& close, size_t end) {
  const size_t start = text.find(open, from);
  if (start == std::string::npos || start >= end) return std::nullopt;
  const size_t valueStart = start + open.size();
  const size_t stop = text.find(close, valueStart);
  if (stop == std::string::npos || stop > end) return std::nullopt;
  from = stop + close.size();
  return text.substr(valueStart, stop - valueStart);
}

std::optional<float> ParseSingle(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* stop = nullptr;
  const float value = std::strtof(text.c_str(), &stop);
  if (stop != text.c_str() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> ParseWhole(const std::string& text) {
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
  return value;
}

// Three numbers "a,b,c" up to the next "]" after the next "[" from `from`.
std::optional<Vec3> ReadTriple(const std::string& text, size_t& from, size_t end) {
  const auto inner = Between(text, from, "[", "]", end);
  if (!inner) return std::nullopt;
  const size_t first = inner->find(','), second = inner->find(',', first + 1);
  if (first == std::string::npos || second == std::string::npos) return std::nullopt;
  const auto x = ParseSingle(inner->substr(0, first));
  const auto y = ParseSingle(inner->substr(first + 1, second - first - 1));
  const auto z = ParseSingle(inner->substr(second + 1));
  if (!x || !y || !z) return std::nullopt;
  return Vec3{*x, *y, *z};
}

std::string Triple(const Vec3& v) {
  return FormatSingle(v.x) + "," + FormatSingle(v.y) + "," + FormatSingle(v.z);
}

// The value of `key` at its first occurrence after the first `header`, up to the line end.
std::optional<std::string> KeyValue(const std::string& text, const std::string& header,
                                    const std::string& key) {
  const size_t section = text.find(header);
  if (section == std::string::npos) return std::nullopt;
  size_t from = section;
  return Between(text, from, key, kLineEnd, std::string::npos);
}

std::optional<LevelModel> ReadModelLine(const std::string& text, size_t start, size_t end) {
  LevelModel model;
  size_t at = start + 1;
  const size_t nameEnd = text.find(" @", at);
  if (nameEnd == std::string::npos || nameEnd > end) return std::nullopt;
  model.name = text.substr(at, nameEnd - at);
  at = nameEnd;
  const auto position = ReadTriple(text, at, end);
  const auto rotation = ReadTriple(text, at, end);
  const auto scale = ReadTriple(text, at, end);
  if (!position || !rotation || !scale) return std::nullopt;
  model.position = *position;
  model.rotation = *rotation;
  model.scale = *scale;
  const std::string flags = text.substr(at, end - at);
  model.actor = flags.find("actor=[true") != std::string::npos;
  size_t frames = flags.find("frames=");
  if (model.actor && frames != std::string::npos) {
    const auto first = Between(flags, frames, "frames=", "-", flags.size());
    const auto last = Between(flags, frames, "", ",", flags.size());
    const auto speed = Between(flags, frames, "speed=", "]", flags.size());
    if (!first || !last || !speed) return std::nullopt;
    const auto firstFrame = ParseWhole(*first), lastFrame = ParseWhole(*last);
    const auto speedValue = ParseSingle(*speed);
    if (!firstFrame || !lastFrame || !speedValue) return std::nullopt;
    model.hasFrames = true;
    model.firstFrame = *firstFrame;
    model.lastFrame = *lastFrame;
    model.speed = *speedValue;
  }
  size_t water = flags.find("water=[true");
  if (water != std::string::npos) {
    model.water = true;
    const size_t close = flags.find(']', water);
    const size_t alphaKey = flags.find(",alpha=", water);
    if (alphaKey != std::string::npos && alphaKey < close)
      model.waterAlpha = flags.substr(alphaKey + 7, close - alphaKey - 7);
  }
  model.alpha = flags.find("alpha=[true]") != std::string::npos;
  model.invisible = flags.find("invisible=[true]") != std::string::npos;
  const size_t idKey = flags.find(" id=");
  if (idKey == std::string::npos) return std::nullopt;
  const auto id = ParseWhole(flags.substr(idKey + 4));
  if (!id) return std::nullopt;
  model.id = *id;
  return model;
}

}  // namespace

std::string FormatSingle(float value) {
  if (value == 0) return "0";
  const double magnitude = std::fabs(double(value));
  char buffer[64];
  if (magnitude >= 1e7) {
    std::snprintf(buffer, sizeof buffer, "%.6E", double(value));
    std::string text = buffer;  // d.ddddddE+nn: the mantissa loses its trailing zeros
    const size_t e = text.find('E');
    return StripZeros(text.substr(0, e)) + text.substr(e);
  }
  const int digits = SignificantDigits(value);
  const int exponent = int(std::floor(std::log10(magnitude)));
  const int decimals = std::max(0, digits - 1 - exponent);
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, double(value));
  return StripZeros(buffer);
}

std::string ModelLine(const LevelModel& model) {
  std::string line = "#" + model.name + " @ [" + Triple(model.position) + "] , rot=[" +
                     Triple(model.rotation) + "] , scl=[" + Triple(model.scale) + "] ";
  if (model.actor) {
    if (model.hasFrames)
      line += "actor=[true,frames=" + std::to_string(model.firstFrame) + "-" +
              std::to_string(model.lastFrame) + ",speed=" + FormatSingle(model.speed) + "]";
    else
      line += "actor=[true]";
    line += " ";
  }
  if (model.water)
    line += "water=[true" + (model.waterAlpha.empty() ? "" : ",alpha=" + model.waterAlpha) + "]";
  line += " ";
  line += model.alpha ? "alpha=[true] " : "alpha=[false] ";
  line += model.invisible ? "invisible=[true]" : "invisible=[false]";
  line += " id=" + std::to_string(model.id) + kLineEnd;
  return line;
}

std::string WriteLevel(const Level& level) {
  std::string text;
  const auto line = [&text](const std::string& content) { text += content + kLineEnd; };
  line("//SkyTexture");
  line("#skytexture=" + level.skyTexture);
  line("//Landscape");
  line("#heightmap=" + level.heightMap);
  line("#colormap=" + level.colorMap);
  line("#landscapesize=" + std::to_string(level.landSize));
  line("#landscapescale=" + FormatSingle(level.landScale));
  line("#landscapeheight=" + FormatSingle(level.landHeight));
  line("//Grass");
  if (level.grass) {
    line("#grasstexture=" + level.grassTexture);
    line("#grassplacetexture=" + level.grassPlaceTexture);
    line("#grasscount=" + std::to_string(level.grassCount));
  }
  line("//Meshes");
  for (const LevelModel& model : level.models) text += ModelLine(model);
  line("//Particles");
  return text + kLineEnd;  // the write step's own line end
}

std::optional<Level> ReadLevel(const std::string& text) {
  Level level;
  const auto sky = KeyValue(text, "//SkyTexture", "#skytexture=");
  const auto height = KeyValue(text, "//Landscape", "#heightmap=");
  const auto color = KeyValue(text, "//Landscape", "#colormap=");
  const auto size = KeyValue(text, "//Landscape", "#landscapesize=");
  const auto scale = KeyValue(text, "//Landscape", "#landscapescale=");
  const auto heightFactor = KeyValue(text, "//Landscape", "#landscapeheight=");
  if (!sky || !height || !color || !size || !scale || !heightFactor) return std::nullopt;
  const auto sizeValue = ParseWhole(*size);
  const auto scaleValue = ParseSingle(*scale), heightValue = ParseSingle(*heightFactor);
  if (!sizeValue || !scaleValue || !heightValue) return std::nullopt;
  level.skyTexture = *sky;
  level.heightMap = *height;
  level.colorMap = *color;
  level.landSize = *sizeValue;
  level.landScale = *scaleValue;
  level.landHeight = *heightValue;
  if (text.find("#grasstexture=") != std::string::npos) {
    const auto blade = KeyValue(text, "//Grass", "#grasstexture=");
    const auto place = KeyValue(text, "//Grass", "#grassplacetexture=");
    const auto count = KeyValue(text, "//Grass", "#grasscount=");
    if (!blade || !place || !count || !ParseWhole(*count)) return std::nullopt;
    level.grass = true;
    level.grassTexture = *blade;
    level.grassPlaceTexture = *place;
    level.grassCount = *ParseWhole(*count);
  }
  const size_t meshes = text.find("//Meshes");
  if (meshes == std::string::npos) return std::nullopt;
  for (size_t at = text.find('#', meshes); at != std::string::npos; at = text.find('#', at + 1)) {
    const size_t end = text.find(kLineEnd, at);
    if (end == std::string::npos) return std::nullopt;
    auto model = ReadModelLine(text, at, end);
    if (!model) return std::nullopt;
    level.models.push_back(std::move(*model));
    at = end;
  }
  return level;
}

}  // namespace landmedia
