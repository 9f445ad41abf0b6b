// The picture operations of the skins over QImage. The hue turn works on each pixel's largest,
// middle and smallest channel: the largest and smallest keep their values and only the middle
// one moves, so turning by a and then by b gives, up to rounding of that one channel, the
// picture that turning by a + b gives.
#include "platform/PictureControl.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>

#include "platform/ErrorReport.h"
#include "platform/Files.h"

namespace picture {

namespace {

QRgb rgbOfValue(uint32_t value) {
  return qRgb(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Turns one colour by `turn` sixths of a full turn (0 <= turn < 6).
QRgb turnPixel(QRgb pixel, double turn) {
  const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  const int high = std::max({r, g, b});
  const int low = std::min({r, g, b});
  const int chroma = high - low;
  if (chroma == 0) return pixel;  // a grey has no hue
  // The hue in sixths of a turn: 0 red, 1 yellow, 2 green, 3 cyan, 4 blue, 5 magenta.
  double hue;
  if (high == r && low == b)
    hue = double(g - low) / chroma;
  else if (high == g && low == b)
    hue = 2.0 - double(r - low) / chroma;
  else if (high == g)
    hue = 2.0 + double(b - low) / chroma;
  else if (high == b && low == r)
    hue = 4.0 - double(g - low) / chroma;
  else if (high == b)
    hue = 4.0 + double(r - low) / chroma;
  else
    hue = 6.0 - double(b - low) / chroma;
  hue += turn;
  if (hue >= 6.0) hue -= 6.0;
  const int sector = std::min(5, static_cast<int>(hue));
  const double within = hue - sector;
  const int rising = low + static_cast<int>(std::lround(chroma * within));
  const int falling = high - static_cast<int>(std::lround(chroma * within));
  switch (sector) {
    case 0: return qRgba(high, rising, low, qAlpha(pixel));
    case 1: return qRgba(falling, high, low, qAlpha(pixel));
    case 2: return qRgba(low, high, rising, qAlpha(pixel));
    case 3: return qRgba(low, falling, high, qAlpha(pixel));
    case 4: return qRgba(rising, low, high, qAlpha(pixel));
    default: return qRgba(high, low, falling, qAlpha(pixel));
  }
}

}  // namespace

uint32_t colorValue(QRgb rgb) {
  return uint32_t(qRed(rgb)) | uint32_t(qGreen(rgb)) << 8 | uint32_t(qBlue(rgb)) << 16;
}

QImage shiftHue(const QImage& image, int hue, uint32_t key) {
  if (image.isNull()) return image;
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  double turn = std::fmod(hue * 6.0 / 100.0, 6.0);
  if (turn < 0) turn += 6.0;
  if (turn == 0) return result;
  const QRgb keyRgb = rgbOfValue(key);
  // The picture's few thousand distinct colours turn once each.
  QRgb lastIn = 0, lastOut = 0;
  bool haveLast = false;
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      const QRgb pixel = line[x];
      if ((pixel & 0xFFFFFF) == (keyRgb & 0xFFFFFF)) continue;
      if (!haveLast || pixel != lastIn) {
        lastIn = pixel;
        lastOut = turnPixel(pixel, turn);
        // Another colour turned onto the key would be cut out of the window: move it off by one.
        if ((lastOut & 0xFFFFFF) == (keyRgb & 0xFFFFFF)) lastOut ^= 0x000001;
        haveLast = true;
      }
      line[x] = lastOut;
    }
  }
  return result;
}

QImage resizeKeyed(const QImage& image, int width, int height, uint32_t key) {
  if (image.isNull() || width <= 0 || height <= 0) return QImage();
  const QRgb keyRgb = rgbOfValue(key) & 0xFFFFFF;
  // The key pixels become transparent, so the smooth resampling blends picture pixels only;
  // the coverage that comes out decides between picture and key.
  QImage source = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < source.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(source.scanLine(y));
    for (int x = 0; x < source.width(); ++x)
      line[x] = (line[x] & 0xFFFFFF) == keyRgb ? 0 : (line[x] | 0xFF000000);
  }
  const QImage scaled = source.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                            .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage result(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const int alpha = qAlpha(in[x]);
      if (alpha < 128) {
        out[x] = 0xFF000000 | keyRgb;
        continue;
      }
      QRgb colour = qUnpremultiply(in[x]) | 0xFF000000;
      if ((colour & 0xFFFFFF) == keyRgb) colour ^= 0x000001;
      out[x] = colour;
    }
  }
  return result;
}

}  // namespace picture

void PictureControl::LoadFile(const QString& path) {
  if (!QFileInfo(path).isFile()) throw RuntimeError(53, "File not found: " + path.toStdString());
  if (const std::string problem = files::sizeProblem(path); !problem.empty())
    throw RuntimeError(7, problem);
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  const QImage loaded = reader.read();
  if (loaded.isNull()) throw RuntimeError(481, "Invalid picture");
  picture_ = loaded.convertToFormat(QImage::Format_RGB32);
}

void PictureControl::setPicture(const QImage& picture) {
  picture_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
}

void PictureControl::ShiftHue(int16_t hue, int16_t, int16_t) {
  picture_ = picture::shiftHue(picture_, hue).convertToFormat(QImage::Format_RGB32);
}

void PictureControl::Resize(int method, int width, int height) {
  if (width <= 0 || height <= 0) throw RuntimeError(380, "Invalid property value");
  if (picture_.isNull()) return;
  picture_ = method == 2
                 ? picture::resizeKeyed(picture_, width, height)
                 : picture_.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

uint32_t PictureControl::PixelColor(int32_t x, int32_t y) const {
  if (x < 1 || y < 1 || x > picture_.width() || y > picture_.height())
    throw RuntimeError(380, "Invalid property value");
  return picture::colorValue(picture_.pixel(x - 1, y - 1));
}
