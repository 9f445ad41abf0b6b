// libFuzzer target for texture sets: the input as a set file in the data root, read and its
// pictures loaded onto the head through the real 3D layer (Irrlicht's software renderer), as
// the Avatar Room does; the pictures it names are looked for in the textures folder, which
// holds a few of the shipped ones.
#include <QFile>

#include "app_fuzz_support.h"
#include "threed/head/HeadModel.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/views/ThreeDState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::setUpOnce();
  static const QString folder = []() -> QString {
    const QString root = QString::fromStdString(g.DataRoot);
    QDir().mkpath(root + "3DMedia/TSets");
    QDir().mkpath(root + "3DMedia/Textures");
    for (const char* picture : {"H1A.jpg", "HBlond.jpg"})
      QFile::copy(QStringLiteral(MORVEK_SHIPPED_DATA "/3DMedia/Data/") + picture,
                  root + "3DMedia/Textures/" + picture);
    return root + "3DMedia/TSets";
  }();
  QFile file(folder + "/Fuzz.tst");
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  file.close();
  threed::ThreeDState& state = threed::threeD();
  if (!state.Engine) {
    state.Engine = threed::CreateEngine3D(threed::Renderer::Software).engine;
    if (!state.Engine) std::abort();
    state.HeadActor = state.Engine->CreateActor("head");
  }
  fuzzing::run([&] {
    threed::ReadTextureSet("Fuzz");
    threed::LoadTextureSet("Fuzz");
  });
  return 0;
}
