// libFuzzer target for face profiles: the input as a profile file in the data root, loaded
// as the Avatar Room loads one (without an engine: the values, sliders, hair and texture set
// names), then the profile text of what was loaded.
#include <QFile>

#include "app_fuzz_support.h"
#include "threed/head/FaceProfiles.h"
#include "threed/views/ThreeDState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::setUpOnce();
  static const QString folder = []() -> QString {
    const QString path = QString::fromStdString(g.DataRoot) + "3DMedia/Data/Profiles";
    QDir().mkpath(path);
    return path;
  }();
  QFile file(folder + "/Fuzz.3p1");
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  file.close();
  fuzzing::run([&] {
    fuzzing::freshGlobals();
    threed::ResetThreeD();
    threed::Load3DFaceProfile("Fuzz");
    threed::FaceProfileText();
  });
  return 0;
}
