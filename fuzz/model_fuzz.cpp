// libFuzzer target for our model reader and, behind it, Irrlicht's X loader: whatever the
// reader takes must read back to the same text, and that text must load in the real 3D layer
// (Irrlicht's software renderer) as a model does.
#include <QFile>

#include "app_fuzz_support.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/irrlicht/ModelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::setUpOnce();
  static std::unique_ptr<threed::Engine3D> engine =
      threed::CreateEngine3D(threed::Renderer::Software).engine;
  if (!engine) std::abort();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const threed::ModelRead read = threed::ReadModelFile(input);
  if (!read.model) return 0;
  const threed::ModelRead again = threed::ReadModelFile(read.model->text);
  fuzzing::require(again.model && again.model->text == read.model->text,
                   "what the reader writes reads back as written");
  // The layer reads the file itself: the input goes in whole.
  const std::string path = g.DataRoot + "model.x";
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write(input.data(), static_cast<qint64>(input.size()));
  file.close();
  const threed::Id mesh = engine->CreateMesh("fuzz");
  engine->LoadMeshFile(mesh, path, false, false);
  engine->DestroyMesh(mesh);
  return 0;
}
