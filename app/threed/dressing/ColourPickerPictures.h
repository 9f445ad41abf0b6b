// The colour picker's pictures and palette: the colour field (a spectrum of 60 hue bands by 30
// saturation bands at lightness 0.5), the shade strip (hue across, lightness down), the value
// bar's ramps and the 45 swatches. Colour values have red in the lowest byte.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>

namespace threed {

// The standard HLS-to-RGB conversion: hue in degrees, lightness and saturation 0..1, each
// component rounded to 8 bits.
QRgb HlsToRgb(double hue, double lightness, double saturation);

// The colour field, 175 x 186: hue band j (6j degrees) is 3 pixels wide, 2 for j = 0, 12, 24, 36
// and 48; saturation band k (1 - k/30) is 6 pixels high, 7 for k = 4, 8, 12, 17, 21 and 25.
QImage ColourField();
// The band a column or row of the colour field lies in.
int HueBandAt(int x);
int SaturationBandAt(int y);

// The shade strip, 200 x 17: a black frame; inside, the hue once round from the left and the
// lightness from 0.9 at the top to 0.1 at the bottom, each component in steps of 16.
QImage ShadeStrip();

// The value bar of `width` x `height` pixels after a ramp was drawn over `bar`: 254 lines 13
// twips apart, 2 pixels thick, line i in the colour `ramp(i)`.
template <typename Ramp>
void DrawRamp(QImage& bar, Ramp ramp);

// The palette's colours, row by row, left to right.
extern const std::array<uint32_t, 45> kPaletteColours;
// The swatch rows' tops in twips.
extern const std::array<int, 15> kPaletteRowTops;

}  // namespace threed

#include <QPainter>

template <typename Ramp>
void threed::DrawRamp(QImage& bar, Ramp ramp) {
  QPainter painter(&bar);
  int y = 0;
  for (int i = 1; i <= 254; ++i) {
    y += 13;
    const uint32_t colour = ramp(i);
    painter.setPen(QPen(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF), 2));
    // 15 twips to a pixel: the 245-twip line crosses the whole bar.
    const double row = y / 15.0;
    painter.drawLine(QPointF(0, row), QPointF(245 / 15.0, row));
  }
}
