// Word wrap over the engine's text measurement, and the colour conversions.
#include "threed/views/TextWrap.h"

#include <cmath>
#include <map>
#include <vector>

#include "platform/Numbers.h"
#include "threed/irrlicht/ScreenLayer.h"

namespace threed {
namespace {

struct KeptWrap {
  std::string text;
  int16_t width = 0;
  int fonts = -1;  // the engine's font generation it was measured with
  const ScreenTextInput* engine = nullptr;
  std::string result;
  bool emptiesBox = false;
};

std::map<std::string, KeptWrap>& keptWraps() {
  static std::map<std::string, KeptWrap> kept;
  return kept;
}

// The engine's measure of `text`, rounded to whole pixels (halves to even).
long Width(const ScreenTextInput& engine, const std::string& text, Id font) {
  return std::lround(std::nearbyint(engine.MeasureText(text, font).width()));
}

// The wrap itself; `emptiesBox` is set when the box is to be emptied.
std::string Wrap(const ScreenTextInput& engine, const std::string& text, Id font, int16_t width,
                 bool& emptiesBox) {
  if (Width(engine, text, font) <= width) return text;
  if (text.find(' ') == std::string::npos) {
    emptiesBox = true;
    return {};
  }
  // Each piece is a word with the blank that follows it; the last has none.
  std::vector<std::string> pieces;
  size_t from = 0;
  for (size_t blank = text.find(' '); blank != std::string::npos; blank = text.find(' ', from)) {
    pieces.push_back(text.substr(from, blank + 1 - from));
    from = blank + 1;
  }
  pieces.push_back(text.substr(from));
  std::string output;
  std::string line;
  for (const std::string& piece : pieces) {
    const std::string tried = line + piece;
    // A piece wider than the width on its own stands alone on its line.
    if (!line.empty() && Width(engine, tried, font) > width) {
      output += line + "\r\n";
      line = piece;
    } else {
      line = tried;
    }
  }
  return output + line;
}

int FontGeneration(const ScreenTextInput& engine) {
  const auto* screen = dynamic_cast<const ScreenLayer*>(&engine);
  return screen ? screen->fontGeneration() : -1;
}

}  // namespace

std::string WordWrapText(ScreenTextInput& engine, const std::string& text,
                         const std::string& fontName, int16_t maximumWidth,
                         const std::function<void()>& emptyTextBox) {
  const int fonts = FontGeneration(engine);
  KeptWrap& kept = keptWraps()[LowerName(fontName)];
  if (fonts < 0 || kept.engine != &engine || kept.fonts != fonts || kept.text != text ||
      kept.width != maximumWidth) {
    kept = KeptWrap{};
    kept.text = text;
    kept.width = maximumWidth;
    kept.fonts = fonts;
    kept.engine = &engine;
    kept.result = Wrap(engine, text, engine.FontIndex(fontName), maximumWidth, kept.emptiesBox);
  }
  if (kept.emptiesBox && emptyTextBox) emptyTextBox();
  return kept.result;
}

void ForgetWrappedTexts() { keptWraps().clear(); }

}  // namespace threed

void ColorCodeToRGB(int32_t code, float& red, float& green, float& blue) {
  const int32_t r = code % 256;
  code /= 256;
  const int32_t g = code % 256;
  code /= 256;
  const int32_t b = code % 256;
  red = static_cast<float>(r) / 255.0f;
  green = static_cast<float>(g) / 255.0f;
  blue = static_cast<float>(b) / 255.0f;
}

void Dialog2RGB(double value, int32_t& red, int32_t& green, int32_t& blue) {
  const auto whole = [](double v) { return static_cast<int64_t>(std::floor(v)); };
  red = static_cast<int32_t>(static_cast<int64_t>(std::nearbyint(value)) & 255);
  green = static_cast<int32_t>(whole(value / 256) & 255);
  blue = static_cast<int32_t>(whole(value / 65536) & 255);
}

bool Dialog2RGB(const std::string& value, int32_t& red, int32_t& green, int32_t& blue) {
  const auto number = numbers::parseNumber(value);
  if (!number) return false;
  Dialog2RGB(*number, red, green, blue);
  return true;
}
