// libFuzzer target for our DDS reader: a picture it reads is within its bounds and as large as
// the file's pixels allow.
#include "app_fuzz_support.h"
#include "threed/irrlicht/DdsPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QImage picture =
      threed::ReadDdsPicture(std::string_view(reinterpret_cast<const char*>(data), size));
  if (picture.isNull()) return 0;
  fuzzing::require(picture.width() <= 16384 && picture.height() <= 16384, "within the bounds");
  fuzzing::require(size_t(picture.width()) * size_t(picture.height()) * 3 <= size,
                   "no more pixels than the file holds");
  return 0;
}
