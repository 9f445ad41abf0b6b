// The colour picker's pictures and palette.
#include "threed/dressing/ColourPickerPictures.h"

#include <cmath>

namespace threed {

namespace {

// `t` is a hue in turns, brought back into 0..1 by a single step, which is enough for offsets of a
// third. The component climbs from p to q in the first sixth, stays at q until a half and is back
// at p by two thirds.
double HueComponent(double p, double q, double t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 0.5) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

// Rounds to nearest: 0.5 gives 127.5 and so 128.
int Byte(double fraction) { return static_cast<int>(std::lround(fraction * 255)); }

// Five narrow bands make the widths add up to 60 * 3 - 5 = 175, the field's width.
constexpr bool IsNarrowHueBand(int j) { return j % 12 == 0 && j < 60; }
// Six tall bands make the heights add up to 30 * 6 + 6 = 186, the field's height.
constexpr bool IsTallSaturationBand(int k) {
  return k == 4 || k == 8 || k == 12 || k == 17 || k == 21 || k == 25;
}

}  // namespace

QRgb HlsToRgb(double hue, double lightness, double saturation) {
  if (saturation <= 0) {
    const int grey = Byte(lightness);
    return qRgb(grey, grey, grey);
  }
  // q is the largest component and p the smallest: lightness 0.5 at full saturation gives 1 and 0.
  const double q = lightness < 0.5 ? lightness * (1 + saturation)
                                   : lightness + saturation - lightness * saturation;
  const double p = 2 * lightness - q;
  // A hue of 360, reached in the shade strip's last column, folds to 0.
  const double h = std::fmod(hue, 360.0) / 360.0;
  return qRgb(Byte(HueComponent(p, q, h + 1.0 / 3)), Byte(HueComponent(p, q, h)),
              Byte(HueComponent(p, q, h - 1.0 / 3)));
}

// `left` is the right edge of band j: columns 0 and 1 are band 0, and 2 to 4 band 1. Columns past
// the field give the last band.
int HueBandAt(int x) {
  for (int j = 0, left = 0; j < 60; ++j) {
    left += IsNarrowHueBand(j) ? 2 : 3;
    if (x < left) return j;
  }
  return 59;
}

int SaturationBandAt(int y) {
  for (int k = 0, top = 0; k < 30; ++k) {
    top += IsTallSaturationBand(k) ? 7 : 6;
    if (y < top) return k;
  }
  return 29;
}

QImage ColourField() {
  QImage field(175, 186, QImage::Format_RGB32);
  for (int y = 0; y < field.height(); ++y) {
    const double saturation = 1.0 - SaturationBandAt(y) / 30.0;
    for (int x = 0; x < field.width(); ++x)
      field.setPixel(x, y, HlsToRgb(6.0 * HueBandAt(x), 0.5, saturation));
  }
  return field;
}

QImage ShadeStrip() {
  QImage strip(200, 17, QImage::Format_RGB32);
  strip.fill(Qt::black);
  // Integer division drops the remainder, so 200 becomes 192 and 255 becomes 240.
  const auto step = [](int c) { return c / 16 * 16; };
  for (int y = 1; y <= 15; ++y) {
    // Fifteen rows span 14 intervals, so row 1 is exactly 0.9 and row 15 is 0.1.
    const double lightness = 0.9 - 0.8 * (y - 1) / 14.0;
    for (int x = 1; x <= 198; ++x) {
      // From orange-red once round to magenta-red.
      const QRgb c = HlsToRgb(15.0 + 345.0 * (x - 1) / 197.0, lightness, 1.0);
      strip.setPixel(x, y, qRgb(step(qRed(c)), step(qGreen(c)), step(qBlue(c))));
    }
  }
  return strip;
}

// Red in the lowest byte: 0xBBGGRR.
const std::array<uint32_t, 45> kPaletteColours = {
    0xFFFFFF, 0xE0E0E0, 0xC0C0C0, 0xC0C0FF, 0x8080FF, 0x0000FF, 0xC0E0FF, 0x80C0FF, 0x0080FF,
    0xC0FFFF, 0x80FFFF, 0x00FFFF, 0xC0FFC0, 0x80FF80, 0x00FF00, 0xFFFFC0, 0xFFFF80, 0xFFFF00,
    0xFFC0C0, 0xFF8080, 0xFF0000, 0xFFC0FF, 0xFF80FF, 0xFF00FF, 0x808080, 0x404040, 0x000000,
    0x0000C0, 0x000080, 0x000040, 0x0040C0, 0x004080, 0x404080, 0x00C0C0, 0x008080, 0x004040,
    0x00C000, 0x008000, 0x004000, 0xC0C000, 0x808000, 0x404000, 0xC00000, 0x800000, 0x400000};

// Fifteen rows share the 45 colours, three to a row. Tops are 360 twips apart, except for 315
// between 2580 and 2895.
const std::array<int, 15> kPaletteRowTops = {60,   420,  780,  1140, 1500, 1860, 2220, 2580,
                                             2895, 3255, 3615, 3975, 4335, 4695, 5055};

}  // namespace threed
