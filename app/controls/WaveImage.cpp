// The wave image check. Every size field is checked against the bytes actually present, so a
// damaged or hostile file can neither make the decoder read past its buffer nor be played as
// something else.
#include "controls/WaveImage.h"

#include <cstring>

namespace {
uint32_t read32(std::span<const uint8_t> bytes, size_t at) {
  return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
         uint32_t(bytes[at + 3]) << 24;
}

uint16_t read16(std::span<const uint8_t> bytes, size_t at) {
  return uint16_t(bytes[at] | bytes[at + 1] << 8);
}

bool hasTag(std::span<const uint8_t> bytes, size_t at, const char* tag) {
  return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// The encodings the sound output decodes: PCM, MS ADPCM, IEEE float, A-law, mu-law, IMA ADPCM
// and the extensible header.
bool knownFormat(uint16_t tag) {
  return tag == 1 || tag == 2 || tag == 3 || tag == 6 || tag == 7 || tag == 0x11 || tag == 0xFFFE;
}
}  // namespace

bool isWellFormedWave(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || !hasTag(bytes, 0, "RIFF") || !hasTag(bytes, 8, "WAVE")) return false;
  uint64_t riffEnd = uint64_t(read32(bytes, 4)) + 8;
  if (riffEnd > bytes.size() || riffEnd < 12) return false;
  bool haveFormat = false, haveData = false;
  uint64_t at = 12;
  while (at + 8 <= riffEnd) {
    uint64_t size = read32(bytes, size_t(at + 4));
    uint64_t body = at + 8;
    if (body + size > riffEnd) return false;
    if (hasTag(bytes, size_t(at), "fmt ")) {
      if (size < 16) return false;
      uint16_t tag = read16(bytes, size_t(body)), channels = read16(bytes, size_t(body + 2));
      uint32_t rate = read32(bytes, size_t(body + 4));
      uint16_t blockAlign = read16(bytes, size_t(body + 12)),
               bits = read16(bytes, size_t(body + 14));
      if (!knownFormat(tag) || channels == 0 || rate == 0 || blockAlign == 0) return false;
      if (tag == 1 &&
          (bits == 0 || bits > 32 || bits % 8 != 0 || blockAlign != channels * bits / 8))
        return false;
      haveFormat = true;
    } else if (hasTag(bytes, size_t(at), "data")) {
      if (!haveFormat) return false;
      haveData = true;
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return haveFormat && haveData;
}
