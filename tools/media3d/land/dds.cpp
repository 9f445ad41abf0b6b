// The DDS header of an uncompressed A8R8G8B8 picture; see dds.h.
#include "dds.h"

#include <cstdint>
#include <cstring>

namespace landmedia {
namespace {

// Turns a picture into the bytes of a DDS file and back. The encoder appends a 128-byte header one
// little-endian field at a time, then the pixels, while the decoder reads the same fields by
// absolute offset. The order of the writes is therefore the file layout, and adding, dropping or
// moving one means changing the offsets in the decoder too.
constexpr uint32_t kHeaderSize = 124, kPixelFormatSize = 32;
constexpr uint32_t kCaps = 0x1, kHeight = 0x2, kWidth = 0x4, kPitch = 0x8, kPixelFormat = 0x1000;
constexpr uint32_t kRgb = 0x40, kAlphaPixels = 0x1, kTexture = 0x1000;
constexpr uint32_t kRedMask = 0x00FF0000, kGreenMask = 0x0000FF00, kBlueMask = 0x000000FF,
                   kAlphaMask = 0xFF000000;

void Put(QByteArray& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.append(char((value >> shift) & 0xFF));
}

// Reads little-endian from the highest byte down. The cast to uint8_t stops a byte such as 0xFF
// from sign-extending over the bits already gathered. The caller must make sure that four bytes
// exist at the offset.
uint32_t Get(const QByteArray& bytes, int offset) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | uint8_t(bytes[offset + i]);
  return value;
}

}  // namespace

QByteArray EncodeDds(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QByteArray bytes("DDS ");
  Put(bytes, kHeaderSize);
  Put(bytes, kCaps | kHeight | kWidth | kPitch | kPixelFormat);
  Put(bytes, uint32_t(argb.height()));
  Put(bytes, uint32_t(argb.width()));
  Put(bytes, uint32_t(argb.width()) * 4);  // pitch
  Put(bytes, 0);                           // depth
  Put(bytes, 0);                           // mipmap count
  // Eleven reserved words carry the header from offset 32 to 76, where the decoder expects the
  // pixel format.
  for (int i = 0; i < 11; ++i) Put(bytes, 0);
  Put(bytes, kPixelFormatSize);
  Put(bytes, kRgb | kAlphaPixels);
  Put(bytes, 0);  // no FourCC
  Put(bytes, 32);
  Put(bytes, kRedMask);
  Put(bytes, kGreenMask);
  Put(bytes, kBlueMask);
  Put(bytes, kAlphaMask);
  Put(bytes, kTexture);
  for (int i = 0; i < 4; ++i) Put(bytes, 0);  // caps 2 to 4, reserved
  for (int row = 0; row < argb.height(); ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(row));
    // A QRgb is 0xAARRGGBB, so 0xFF102030 is stored as 30 20 10 FF, which matches the masks above.
    for (int column = 0; column < argb.width(); ++column) Put(bytes, line[column]);
  }
  return bytes;
}

std::optional<QImage> DecodeDds(const QByteArray& bytes) {
  constexpr int kPixels = 128;
  // The size test comes first, so that short input never reaches the reads at fixed offsets.
  if (bytes.size() < kPixels || std::memcmp(bytes.constData(), "DDS ", 4) != 0 ||
      Get(bytes, 4) != kHeaderSize || Get(bytes, 76) != kPixelFormatSize ||
      (Get(bytes, 80) & kRgb) == 0 || Get(bytes, 88) != 32 || Get(bytes, 92) != kRedMask ||
      Get(bytes, 96) != kGreenMask || Get(bytes, 100) != kBlueMask || Get(bytes, 104) != kAlphaMask)
    return std::nullopt;
  // A stored size above the int range turns negative here and is refused below. The byte count
  // must match exactly, so trailing data is refused as well.
  const int height = int(Get(bytes, 12)), width = int(Get(bytes, 16));
  if (width <= 0 || height <= 0 || bytes.size() != kPixels + qsizetype(width) * height * 4)
    return std::nullopt;
  QImage image(width, height, QImage::Format_ARGB32);
  for (int row = 0; row < height; ++row) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
    for (int column = 0; column < width; ++column)
      line[column] = Get(bytes, kPixels + (row * width + column) * 4);
  }
  return image;
}

}  // namespace landmedia
