// Painting the sky, the grass card and the models' textures; see land_pictures.h.
#include "land_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "noise.h"

namespace landmedia {
namespace {

// Paints every picture from formulas and seeded noise, with no source images. The material
// textures pass a colour function to a shared pixel loop, the sky is computed per pixel from its
// viewing direction, and the grass card is drawn with QPainter before its clear pixels are
// recoloured. The random seeds are fixed, so changing a seed, or the number or order of random
// draws, changes the artwork.
constexpr double kPi = 3.14159265358979323846;

double SmoothStep(double edge0, double edge1, double value) {
  const double t = std::clamp((value - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Clamping t lets callers pass noise sums that stray outside 0 to 1. The result is opaque,
// whatever alpha the inputs had.
QColor Blend(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor(int(a.red() + (b.red() - a.red()) * t),
                int(a.green() + (b.green() - a.green()) * t),
                int(a.blue() + (b.blue() - a.blue()) * t));
}

// The factor may exceed 1, so each channel is clamped: 250 at 1.2 would be 300 and becomes 255
// instead of spilling into the neighbouring channel.
QRgb Scaled(const QColor& colour, double factor) {
  return qRgb(std::clamp(int(colour.red() * factor), 0, 255),
              std::clamp(int(colour.green() * factor), 0, 255),
              std::clamp(int(colour.blue() * factor), 0, 255));
}

// A square texture of `size` pixels whose pixel (u, v), both in [0, 1), is `paint(u, v)`.
QImage Texture(int size, const std::function<QRgb(double, double)>& paint) {
  QImage image(size, size, QImage::Format_RGB32);
  for (int row = 0; row < size; ++row) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
    // Sampling at pixel centres keeps both coordinates inside the range: at size 256 they run from
    // about 0.002 to 0.998, so the first and last columns are not the same sample when the texture
    // repeats.
    for (int column = 0; column < size; ++column)
      line[column] = paint((column + 0.5) / size, (row + 0.5) / size);
  }
  return image;
}

QImage Bark() {
  return Texture(256, [](double u, double v) {
    // In the noise calls of these textures the factors on u and v are repeated as the arguments
    // that follow, so change both together. Six cells across against two along stretch the furrows
    // in the v direction.
    const double furrow = TileFractal(u * 6, v * 2, 6, 2, 4, 201);
    const double fine = TileFractal(u * 24, v * 24, 24, 3, 202);
    // Where the noise passes through zero its absolute value is small, which gives the dark
    // grooves; strong values of either sign become pale ridges.
    const double depth = SmoothStep(0.1, 0.7, std::fabs(furrow));
    return Scaled(Blend(QColor(70, 56, 44), QColor(128, 110, 92), depth), 1 + 0.12 * fine);
  });
}

// Uses both seed and seed + 1, so leave a gap of at least two between the seeds of different
// foliage, or they share a noise layer.
QImage Leaves(const QColor& dark, const QColor& light, int seed) {
  return Texture(256, [=](double u, double v) {
    const double clumps = TileFractal(u * 8, v * 8, 8, 3, seed);
    const double leaves = TileFractal(u * 40, v * 40, 40, 2, seed + 1);
    const double lit = SmoothStep(-0.6, 0.8, clumps + 0.5 * leaves);
    // The falling edges pick out only the deep minima: nothing above -0.55 counts, and from -0.85
    // down the colour loses its full 45 percent.
    const double gap = SmoothStep(-0.55, -0.85, leaves + 0.3 * clumps);
    return Scaled(Blend(dark, light, lit), 1 - 0.45 * gap);
  });
}

QImage Stone() {
  return Texture(256, [](double u, double v) {
    const double tone = TileFractal(u * 4, v * 4, 4, 4, 301);
    const double speckle = TileFractal(u * 64, v * 64, 64, 1, 302);
    // Veins follow the noise's zero crossings and fade out once its absolute value reaches 0.06,
    // which makes thin winding lines rather than blotches.
    const double vein = SmoothStep(0.06, 0.0, std::fabs(TileFractal(u * 3, v * 3, 3, 3, 303)));
    const QColor base = Blend(QColor(190, 182, 166), QColor(222, 214, 196), 0.5 + 0.5 * tone);
    return Scaled(Blend(base, QColor(160, 150, 136), 0.5 * vein), 1 + 0.06 * speckle);
  });
}

QImage Rock() {
  return Texture(256, [](double u, double v) {
    const double tone = TileFractal(u * 5, v * 5, 5, 5, 401);
    const double crack = SmoothStep(0.05, 0.0, std::fabs(TileFractal(u * 4, v * 4, 4, 3, 402)));
    const double lichen = SmoothStep(0.45, 0.75, TileFractal(u * 7, v * 7, 7, 3, 403));
    QColor colour = Blend(QColor(104, 98, 90), QColor(150, 142, 130), 0.5 + 0.5 * tone);
    // Lichen is laid on before the cracks darken the colour, so the cracks cut through it too.
    colour = Blend(colour, QColor(150, 156, 110), 0.6 * lichen);
    return Scaled(colour, 1 - 0.35 * crack);
  });
}

QImage Wood() {
  return Texture(256, [](double u, double v) {
    const double grain = TileFractal(u * 2, v * 32, 2, 32, 3, 501);
    // Without the grain term, v from 0 to 1 spans 48 half-turns, or 24 whole cycles, so the bands
    // meet at the top and bottom edges. Keep the 48 even for that. A grain value of 1 shifts the
    // bands by one and a half cycles, which gives them their waver.
    const double rings = 0.5 + 0.5 * std::sin((v * 48 + 3 * grain) * kPi);
    const double seam = SmoothStep(0.03, 0.0, std::fabs(std::fmod(v * 4, 1.0) - 0.5) - 0.47);
    const QColor colour = Blend(QColor(150, 98, 58), QColor(186, 132, 84), rings);
    return Scaled(colour, 1 - 0.4 * seam + 0.05 * grain);
  });
}

QImage Iron() {
  return Texture(64, [](double u, double v) {
    const double tone = TileFractal(u * 8, v * 8, 8, 2, 601);
    return Scaled(QColor(46, 54, 50), 1 + 0.15 * tone);
  });
}

QImage Water(const QColor& deep, const QColor& light, int seed) {
  return Texture(256, [=](double u, double v) {
    const double swell = TileFractal(u * 3, v * 3, 3, 3, seed);
    // The swell pushes the ripples sideways so that they do not line up in straight rows.
    const double ripple = TileFractal(u * 16 + 0.3 * swell, v * 10, 16, 10, 2, seed + 1);
    const double glint = SmoothStep(0.7, 1.0, ripple);
    QColor colour = Blend(deep, light, 0.5 + 0.3 * swell + 0.2 * ripple);
    // A factor of 1.0 leaves the colour alone; the call only converts it to a QRgb.
    return Scaled(Blend(colour, QColor(225, 238, 244), 0.35 * glint), 1.0);
  });
}

}  // namespace

// Covers the whole sphere: columns make one full turn and rows go from straight up to straight
// down. Any time other than Day gets the warm palette.
QImage Sky(int width, int height, SkyTime time) {
  const bool day = time == SkyTime::Day;
  const QColor zenith = day ? QColor(58, 112, 196) : QColor(40, 52, 110);
  const QColor upper = day ? QColor(112, 164, 224) : QColor(150, 110, 150);
  const QColor horizon = day ? QColor(206, 222, 236) : QColor(250, 170, 110);
  const QColor haze = day ? QColor(164, 190, 204) : QColor(150, 110, 110);
  const QColor cloudLight = day ? QColor(250, 250, 252) : QColor(255, 190, 150);
  const QColor cloudShade = day ? QColor(196, 204, 216) : QColor(120, 90, 120);
  QImage image(width, height, QImage::Format_RGB32);
  for (int row = 0; row < height; ++row) {
    const double elevation = kPi / 2 - (row + 0.5) / height * kPi;  // radians
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
    for (int column = 0; column < width; ++column) {
      const double azimuth = (column + 0.5) / width * 2 * kPi;
      const double e = std::sin(elevation);
      // The thresholds are sines of the elevation, not angles: 0.3 is about 17 degrees. The two
      // ramps above the horizon overlap between 0.25 and 0.3, so no band shows between them, and
      // both halves start from the horizon colour at 0.
      QColor colour = e > 0 ? Blend(Blend(horizon, upper, SmoothStep(0, 0.3, e)), zenith,
                                    SmoothStep(0.25, 1, e))
                            : Blend(horizon, haze, SmoothStep(0, -0.08, e));
      if (e > 0) {
        // Fair-weather clouds, thinning towards the zenith and lying flat near the horizon.
        const double x = std::cos(elevation) * std::cos(azimuth);
        // Tripling the height makes the noise change faster vertically, which flattens the clouds.
        const double y = std::sin(elevation) * 3.0;
        const double z = std::cos(elevation) * std::sin(azimuth);
        // Sampling in space by direction, rather than by column and row, makes the left and right
        // edges join without a seam.
        const double density = Fractal3(x * 2.5, y * 2.5, z * 2.5, 5, 71);
        // The three factors multiply, so any one at zero leaves clear sky. The horizon fade, for
        // example, is 0.5 at a sine of 0.065.
        const double cover =
            SmoothStep(0.15, 0.6, density) * SmoothStep(0.01, 0.12, e) * SmoothStep(0.95, 0.5, e);
        const double shade = SmoothStep(0.2, 0.9, Fractal3(x * 5, y * 5, z * 5, 3, 73));
        const QColor cloud = Blend(cloudLight, cloudShade, 0.6 * shade);
        colour = Blend(colour, cloud, cover);
      }
      line[column] = colour.rgb();
    }
  }
  return image;
}

QImage GrassCard(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(qRgba(70, 110, 40, 0));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  std::mt19937 random(1234);
  const auto uniform = [&random](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  // The blades grow in a mound, tall in the middle and low at the sides, close enough that
  // little of the card between its outline and the blades is clear: the grass mesh hugs that
  // outline (blender/make_models.py), so the clear part is what is drawn for nothing.
  const auto mound = [](double across) {
    // Gives the height as a share of the card: 0.3 at either side and 0.92 in the middle. The max
    // keeps rounding from handing pow a negative base.
    return 0.3 + 0.62 * std::pow(std::max(0.0, 1 - std::pow(2 * across - 1, 2)), 0.8);
  };
  for (int blade = 0; blade < 120; ++blade) {
    // The mean of three draws gathers blades towards the middle, and the next line keeps their
    // roots between 8 and 92 percent of the width.
    const double across = (uniform(0, 1) + uniform(0, 1) + uniform(0, 1)) / 3;
    const double base = (0.08 + 0.84 * across) * width;
    const double tall = mound(across) * uniform(0.55, 1) * height;
    const double lean = uniform(-0.15, 0.15) * tall;
    // Half the blade's width in pixels. It does not grow with the card, so a larger card gets
    // relatively thinner blades.
    const double half = uniform(1.8, 3.4);
    QPainterPath path(QPointF(base - half, height));
    path.quadTo(QPointF(base - half * 0.6, height - tall * 0.6),
                QPointF(base + lean, height - tall));
    path.quadTo(QPointF(base + half * 0.6, height - tall * 0.6), QPointF(base + half, height));
    path.closeSubpath();
    // The gradient spans this blade's own height, so short blades also run from dark root to light
    // tip.
    QLinearGradient fill(0, height, 0, height - tall);
    const QColor tip = Blend(QColor(96, 150, 52), QColor(150, 186, 80), uniform(0, 1));
    fill.setColorAt(0, QColor(38, 70, 26));
    fill.setColorAt(1, tip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
  }
  // A few flowers on thin stalks, their heads among the taller tips: daisies, buttercups and
  // clover.
  const QColor petals[] = {QColor(250, 250, 246), QColor(250, 214, 40), QColor(226, 120, 170)};
  // Flowers are drawn after the blades and so lie over them. The remainder by three picks the
  // kind, giving four of each.
  for (int flower = 0; flower < 12; ++flower) {
    const double across = uniform(0.2, 0.8);
    const double x = (0.08 + 0.84 * across) * width;
    const double top = height - mound(across) * uniform(0.82, 1) * height;
    painter.setPen(QPen(QColor(70, 120, 44), 1.6));
    painter.drawLine(QPointF(x, height), QPointF(x, top));
    painter.setPen(Qt::NoPen);
    const QColor colour = petals[flower % 3];
    const double radius = uniform(4.5, 6.5);
    painter.setBrush(colour);
    for (int petal = 0; petal < 6; ++petal) {
      const double angle = petal * kPi / 3;
      // Six petals stand 60 degrees apart on an ellipse wider than it is high, so the head looks
      // tilted.
      painter.drawEllipse(
          QPointF(x + std::cos(angle) * radius * 0.7, top + std::sin(angle) * radius * 0.45),
          radius * 0.5, radius * 0.38);
    }
    painter.setBrush(flower % 3 == 0 ? QColor(240, 190, 40) : colour.darker(115));
    painter.drawEllipse(QPointF(x, top), radius * 0.35, radius * 0.3);
  }
  // Painting must be finished before the pixels are written directly below.
  painter.end();
  // The hidden ground keeps the grass's colour, so that filtering draws no dark seams.
  for (int row = 0; row < height; ++row) {
    // Only fully clear pixels are reset; the partly covered edges of the blades keep their blended
    // colour and alpha.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
    for (int column = 0; column < width; ++column)
      if (qAlpha(line[column]) == 0) line[column] = qRgba(70, 110, 40, 0);
  }
  return image;
}

QImage GullPalette() {
  // Four by four patches of 16 pixels: white, pale grey, wing grey, black, beak yellow, leg
  // orange, the red spot, the eye.
  const QColor patches[] = {QColor(246, 246, 244), QColor(214, 218, 222), QColor(150, 158, 168),
                            QColor(30, 30, 34),    QColor(240, 200, 40),  QColor(232, 140, 60),
                            QColor(200, 40, 30),   QColor(16, 16, 16)};
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(patches[0]);
  QPainter painter(&image);
  // Fills four patches to a row, so index 6, the red, starts at x 32, y 16. The lower half of the
  // picture keeps the white of the first patch. Reordering the colours moves them to other texture
  // coordinates.
  for (int index = 0; index < 8; ++index)
    painter.fillRect((index % 4) * 16, (index / 4) * 16, 16, 16, patches[index]);
  return image;
}

// Every call paints the whole set again, so keep the result rather than calling repeatedly.
std::vector<NamedPicture> ModelTextures() {
  return {{"bark.jpg", Bark()},
          {"leaves.jpg", Leaves(QColor(34, 74, 30), QColor(104, 150, 58), 211)},
          {"cypress.jpg", Leaves(QColor(20, 48, 26), QColor(58, 96, 48), 221)},
          {"stone.jpg", Stone()},
          {"rock.jpg", Rock()},
          {"wood.jpg", Wood()},
          {"iron.jpg", Iron()},
          {"water.jpg", Water(QColor(40, 110, 130), QColor(110, 180, 190), 701)},
          {"sea.jpg", Water(QColor(24, 82, 112), QColor(52, 128, 150), 711)},
          {"gull.jpg", GullPalette()}};
}

}  // namespace landmedia
