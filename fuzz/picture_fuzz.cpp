// libFuzzer target for picture loading as the 3D layer does it: the input as a picture file
// loaded as a texture by the real layer (Irrlicht's software renderer), through our picture
// reader, and drawn over a view.
#include <QFile>

#include "app_fuzz_support.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/irrlicht/PictureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::setUpOnce();
  static std::unique_ptr<threed::Engine3D> engine = [] {
    auto made = threed::CreateEngine3D(threed::Renderer::Software).engine;
    if (!made) std::abort();
    made->CreateViewport("fuzz");
    return made;
  }();
  const threed::PictureRead read = threed::ReadPictureFile(
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (!read.picture.isNull())
    fuzzing::require(read.picture.width() <= threed::kPictureLimits.side &&
                         read.picture.height() <= threed::kPictureLimits.side,
                     "a picture read is within the bounds");
  const std::string path = g.DataRoot + "picture";
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  file.close();
  const threed::Id texture = engine->LoadTexture(path, "fuzz");
  fuzzing::require((texture != 0) == !read.picture.isNull(),
                   "the layer takes what the reader takes");
  if (texture == 0) return 0;
  engine->SetCurrentViewport(1);
  engine->Clear(false);
  engine->DrawTexture(texture, 1, 1, 32, 32, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1},
                      0, 0, 1, 1);
  engine->Present();
  engine->DeleteTexture(texture);
  return 0;
}
