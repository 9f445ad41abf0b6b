// Painting the dream backgrounds with QPainter.
#include "dream_backgrounds.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "paint_helpers.h"

namespace {

// Each picture is built back to front on one QPainter: sky, clouds of light, stars, moon, then
// hills, so every layer covers or tints what lies beneath it. The picture number picks a row of
// colours and a seed, and all variation in position and size comes from hashing that seed with an
// index, with no generator state carried between calls. Saving renders the numbers in turn and
// stops at the first picture that cannot be written.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The colours of one background: the sky from top to horizon, the clouds of light, the hills.
struct DreamPalette {
  QColor top, horizon, cloud, hills;
};

// Rows follow the field order top, horizon, cloud, hills. A row too many fails to compile, while a
// missing one would leave default, invalid colours.
constexpr DreamPalette kPalettes[kDreamBackgrounds] = {
    {{10, 12, 48}, {96, 54, 140}, {180, 120, 255}, {18, 10, 40}},
    {{4, 30, 52}, {36, 120, 130}, {120, 255, 220}, {6, 26, 34}},
    {{40, 8, 40}, {170, 70, 110}, {255, 150, 190}, {36, 10, 30}},
    {{6, 6, 24}, {40, 50, 110}, {150, 170, 255}, {10, 12, 30}},
    {{30, 16, 4}, {160, 90, 50}, {255, 200, 130}, {34, 18, 12}},
    {{2, 20, 20}, {50, 90, 60}, {170, 255, 170}, {8, 24, 16}},
    {{14, 8, 44}, {70, 40, 120}, {230, 170, 255}, {20, 12, 46}},
};

// A repeatable pseudo-random value in [0, 1) for `seed` and `index`.
double Scatter(int seed, int index) {
  // Unsigned arithmetic wraps by definition, so the hash repeats exactly. The remainder is at most
  // 99999, which keeps the result at or below 0.99999.
  const unsigned h = (static_cast<unsigned>(seed) * 2654435761u) ^ (index * 40503u + 977u);
  return ((h * 2246822519u) >> 8) % 100000 / 100000.0;
}

// Must run first: it fills the whole image, whose pixels start uninitialised.
void PaintSky(QPainter& painter, const DreamPalette& colours) {
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, colours.top);
  sky.setColorAt(0.75, colours.horizon);
  sky.setColorAt(1, colours.horizon.darker(130));
  painter.fillRect(QRect(0, 0, kWidth, kHeight), sky);
}

// Wide, faint clouds of light drifting across the sky.
void PaintClouds(QPainter& painter, const DreamPalette& colours, int seed) {
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 9; ++i) {
    const QPointF centre(kWidth * Scatter(seed, i), kHeight * 0.65 * Scatter(seed, i + 50));
    const double radius = 90 + 160 * Scatter(seed, i + 100);
    QColor inner = colours.cloud;
    inner.setAlpha(60);
    QColor outer = colours.cloud;
    // The rim keeps the cloud's colour at zero alpha, so it fades out without a dark edge.
    outer.setAlpha(0);
    QRadialGradient cloud(centre, radius);
    cloud.setColorAt(0, inner);
    cloud.setColorAt(1, outer);
    painter.setBrush(cloud);
    painter.save();
    // Scaling about the centre keeps the cloud in place and stretches its gradient too: a radius
    // of 100 reaches 180 across and 70 down. The restore stops the stretch from compounding.
    painter.translate(centre);
    painter.scale(1.8, 0.7);
    painter.translate(-centre);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
  }
  PaintGlow(painter, QRectF(0, 0, kWidth, kHeight * 0.7), 14, seed);
}

void PaintStars(QPainter& painter, int seed) {
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 160; ++i) {
    const QPointF place(kWidth * Scatter(seed, i + 200), kHeight * 0.72 * Scatter(seed, i + 400));
    const double size = 0.6 + 1.6 * Scatter(seed, i + 600);
    painter.setBrush(QColor(255, 250, 235, 120 + static_cast<int>(135 * Scatter(seed, i + 800))));
    painter.drawEllipse(place, size, size);
  }
}

// A crescent moon with a soft halo.
void PaintMoon(QPainter& painter, int seed) {
  // The centre lies between x 120 and 680 at y 120, so the halo, 102 in radius, stays inside the
  // picture.
  const QPointF centre(kWidth * (0.15 + 0.7 * Scatter(seed, 900)), kHeight * 0.2);
  const double radius = 34;
  QRadialGradient halo(centre, radius * 3);
  halo.setColorAt(0, QColor(255, 250, 220, 90));
  halo.setColorAt(1, QColor(255, 250, 220, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(halo);
  painter.drawEllipse(centre, radius * 3, radius * 3);
  QPainterPath disc;
  disc.addEllipse(centre, radius, radius);
  QPainterPath shadow;
  shadow.addEllipse(centre + QPointF(radius * 0.45, -radius * 0.2), radius * 0.9, radius * 0.9);
  painter.setBrush(QColor(255, 248, 214));
  // Cutting the offset circle out, rather than painting over it, lets sky and halo show through
  // beside the crescent.
  painter.drawPath(disc.subtracted(shadow));
}

// Two lines of rounded hills along the bottom, the far one paler.
void PaintHills(QPainter& painter, const DreamPalette& colours, int seed) {
  for (int layer = 0; layer < 2; ++layer) {
    const double base = kHeight * (layer == 0 ? 0.8 : 0.88);
    QPainterPath hills(QPointF(0, kHeight));
    for (int x = 0; x <= kWidth; x += 10) {
      // The two waves add up to at most 31 pixels either way, so the far crest stays between y 449
      // and 511.
      const double wave = std::sin(x / 90.0 + 6 * Scatter(seed, layer + 950)) * 22 +
                          std::sin(x / 37.0 + 3 * Scatter(seed, layer + 960)) * 9;
      hills.lineTo(x, base + wave);
    }
    hills.lineTo(kWidth, kHeight);
    hills.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(layer == 0 ? colours.hills.lighter(160) : colours.hills);
    painter.drawPath(hills);
  }
}

}  // namespace

QImage DreamBackground(int number) {
  // Needs a number of at least 1, since 0 would index before the table. Number 8 would reuse the
  // first colours with another seed.
  const DreamPalette& colours = kPalettes[(number - 1) % kDreamBackgrounds];
  const int seed = number * 131;
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintSky(painter, colours);
  PaintClouds(painter, colours, seed);
  PaintStars(painter, seed);
  PaintMoon(painter, seed);
  PaintHills(painter, colours, seed);
  return picture;
}

bool SaveDreamBackgrounds(const QString& root) {
  for (int number = 1; number <= kDreamBackgrounds; ++number) {
    const QString path = root + QStringLiteral("/3DMedia/Textures/MorvekLand/DreamBackground") +
                         QString::number(number) + QStringLiteral(".jpg");
    if (!SavePicture(DreamBackground(number), path, "JPG", 92)) return false;
  }
  return true;
}
