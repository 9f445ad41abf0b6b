// Writing and reading the whole level file; see level_file.h.
#include "level_file.h"

#include "platform/Numbers.h"

namespace landmedia {
namespace {

// Used by the writer and by the line count, which must agree on where a line ends.
constexpr const char* kLineEnd = "\r\n";

// The number of "#" lines from the models' header to the end of the text.
size_t ModelLineCount(const std::string& text, size_t meshes) {
  size_t count = 0;
  // After each hit the search jumps to the line's end, so a second "#" within a model line isn't
  // counted again.
  for (size_t at = text.find('#', meshes); at != std::string::npos; at = text.find('#', at + 1)) {
    ++count;
    at = text.find(kLineEnd, at);
    // A last line without a line end has been counted by now.
    if (at == std::string::npos) break;
  }
  return count;
}

}  // namespace

// Puts the sections in a fixed order, each under its "//" header. ReadLevel looks values up by
// these same headers and key names, so a change to either text must be made in both.
std::string WriteLevel(const Level& level) {
  std::string text;
  const auto line = [&text](const std::string& content) { text += content + kLineEnd; };
  line("//SkyTexture");
  line("#skytexture=" + level.skyTexture);
  line("//Landscape");
  line("#heightmap=" + level.heightMap);
  line("#colormap=" + level.colorMap);
  line("#landscapesize=" + numbers::formatWhole(level.landSize));
  line("#landscapescale=" + numbers::formatSingle(level.landScale));
  line("#landscapeheight=" + numbers::formatSingle(level.landHeight));
  line("//Grass");
  // The "//Grass" header is written even without grass; the missing keys tell the reader there is
  // none.
  if (level.grass) {
    line("#grasstexture=" + level.grassTexture);
    line("#grassplacetexture=" + level.grassPlaceTexture);
    line("#grasscount=" + numbers::formatWhole(level.grassCount));
  }
  line("//Meshes");
  // Model lines go in just as ModelLineText returns them, with no line end added here.
  for (const LevelModel& model : level.models) text += threed::ModelLineText(model);
  line("//Particles");
  return text + kLineEnd;  // the write step's own line end
}

// Sky, terrain and grass keys are looked up one by one, while the models come from the program's
// own reader. Nothing partly filled is returned.
std::optional<Level> ReadLevel(const std::string& text) {
  Level level;
  const auto key = [&text](const char* header, const char* name) {
    return threed::LevelKeyValue(text, header, name);
  };
  const auto sky = key("//SkyTexture", "#skytexture=");
  const auto height = key("//Landscape", "#heightmap=");
  const auto color = key("//Landscape", "#colormap=");
  const auto size = key("//Landscape", "#landscapesize=");
  const auto scale = key("//Landscape", "#landscapescale=");
  const auto heightFactor = key("//Landscape", "#landscapeheight=");
  // Presence is checked first because the conversions below dereference these values.
  if (!sky || !height || !color || !size || !scale || !heightFactor) return std::nullopt;
  const auto sizeValue = numbers::textToLong(*size);
  const auto scaleValue = numbers::textToSingle(*scale);
  const auto heightValue = numbers::textToSingle(*heightFactor);
  if (!sizeValue || !scaleValue || !heightValue) return std::nullopt;
  level.skyTexture = *sky;
  level.heightMap = *height;
  level.colorMap = *color;
  level.landSize = *sizeValue;
  level.landScale = *scaleValue;
  level.landHeight = *heightValue;
  // One grass texture key anywhere in the text makes all three keys under "//Grass" compulsory;
  // without it `grass` stays false.
  if (text.find("#grasstexture=") != std::string::npos) {
    const auto blade = key("//Grass", "#grasstexture=");
    const auto place = key("//Grass", "#grassplacetexture=");
    const auto count = key("//Grass", "#grasscount=");
    // A missing count and an unreadable one both end up empty, so one test below covers them.
    const auto countValue = count ? numbers::textToLong(*count) : std::nullopt;
    if (!blade || !place || !countValue) return std::nullopt;
    level.grass = true;
    level.grassTexture = *blade;
    level.grassPlaceTexture = *place;
    level.grassCount = *countValue;
  }
  const size_t meshes = text.find("//Meshes");
  // The header is required even for a level that places no models.
  if (meshes == std::string::npos) return std::nullopt;
  // The program's reader skips what it cannot take; the tool refuses the file then.
  threed::LevelValues values = threed::ReadLevelText(text);
  // Comparing counts reveals skipped lines: twelve "#" lines but eleven models read means one was
  // dropped, and the file is refused.
  if (values.models.size() != ModelLineCount(text, meshes) || !values.refusedNames.empty())
    return std::nullopt;
  level.models = std::move(values.models);
  return level;
}

}  // namespace landmedia
