// The DDS layout: "DDS " then a 124-byte header; the pixel format sits at byte 72 of the header
// (size, flags, four-character code, bit count, then the red, green, blue and alpha masks).
#include "threed/irrlicht/DdsPicture.h"

#include <cstdint>
#include <cstring>

namespace threed {
namespace {

uint32_t Word(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, 4);  // DDS is little-endian, as is every target here
  return value;
}

// The value of `pixel`'s bits under `mask`, scaled to 0..255 (255 when the mask is empty).
int Channel(uint32_t pixel, uint32_t mask) {
  if (mask == 0) return 255;
  int shift = 0;
  while (!(mask & (1u << shift))) ++shift;
  const uint32_t top = mask >> shift;
  return static_cast<int>(((pixel & mask) >> shift) * 255u / top);
}

constexpr uint32_t kRgbFlag = 0x40, kAlphaFlag = 0x1, kFourCcFlag = 0x4;

}  // namespace

QImage ReadDdsPicture(std::string_view bytes) {
  constexpr size_t kHeader = 4 + 124;
  if (bytes.size() < kHeader || bytes.substr(0, 4) != "DDS ") return {};
  const uint32_t height = Word(bytes, 12), width = Word(bytes, 16);
  const size_t format = 4 + 72;
  const uint32_t flags = Word(bytes, format + 4);
  const uint32_t bits = Word(bytes, format + 12);
  const uint32_t red = Word(bytes, format + 16), green = Word(bytes, format + 20),
                 blue = Word(bytes, format + 24);
  const uint32_t alpha = (flags & kAlphaFlag) ? Word(bytes, format + 28) : 0;
  if ((flags & kFourCcFlag) || !(flags & kRgbFlag) || (bits != 32 && bits != 24)) return {};
  if (width == 0 || height == 0 || width > 16384 || height > 16384) return {};
  const size_t step = bits / 8;
  const size_t pitch = width * step;
  if (bytes.size() - kHeader < pitch * height) return {};
  QImage picture(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
  for (uint32_t y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(static_cast<int>(y)));
    const char* source = bytes.data() + kHeader + y * pitch;
    for (uint32_t x = 0; x < width; ++x) {
      uint32_t pixel = 0;
      std::memcpy(&pixel, source + x * step, step);
      row[x] = qRgba(Channel(pixel, red), Channel(pixel, green), Channel(pixel, blue),
                     alpha ? Channel(pixel, alpha) : 255);
    }
  }
  return picture;
}

}  // namespace threed
