// The dream text's font and colour.
#include "generation/DreamPicture.h"

#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "platform/Numbers.h"
#include "platform/Text1252.h"

namespace {

// Turns the dream settings in g into a QFont and a QColor, read afresh on each call; colour
// fractions are scaled and clamped, so 0.5 gives 128 and 1.2 gives 255.
int ColourPart(float fraction) {
  return std::clamp(static_cast<int>(std::lround(fraction * 255.0f)), 0, 255);
}

}  // namespace

QFont DreamFont() {
  QFont font(text1252::toQString(g.BotFontDreamName));
  const auto size = numbers::toInteger(g.BotFontDreamSize);
  // An unusable size becomes 36; zero or less becomes 1, as Qt refuses such sizes.
  font.setPointSize(std::max<int>(1, size.value_or(36)));
  font.setBold(g.BotFontDreamBold);
  font.setItalic(g.BotFontDreamItalic);
  font.setUnderline(g.BotFontDreamUnderline);
  return font;
}

QColor DreamColor() {
  return QColor(ColourPart(g.BotFontDreamColorR), ColourPart(g.BotFontDreamColorG),
                ColourPart(g.BotFontDreamColorB));
}
