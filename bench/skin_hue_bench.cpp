// The skin's hue change: turning the hue of the default skin's 800 x 630 main-window picture
// (the slider's change runs this once for each skinned window), and the resampling of that
// picture to the largest main window. A hue change is to stay under 100 ms.
#include <benchmark/benchmark.h>

#include <QImage>

#include "platform/PictureControl.h"

namespace {

QImage MainSkinPicture() {
  const QImage picture(QStringLiteral(MORVEK_DEFAULT_DATA "/Skins/MiraMain.png"));
  if (picture.isNull()) std::abort();
  return picture;
}

void HueChangeOfTheMainPicture(benchmark::State& state) {
  PictureControl control;
  control.setPicture(MainSkinPicture());
  int16_t change = 30;
  for (auto _ : state) {
    control.ShiftHue(change, 0, 0);
    change = static_cast<int16_t>(-change);
    benchmark::DoNotOptimize(control.Picture().constBits());
  }
}
BENCHMARK(HueChangeOfTheMainPicture)->Unit(benchmark::kMillisecond);

void ResizeOfTheMainPictureToTheLargestWindow(benchmark::State& state) {
  const QImage picture = MainSkinPicture();
  for (auto _ : state) {
    QImage scaled = picture::resizeKeyed(picture, 1920, 1449);
    benchmark::DoNotOptimize(scaled.constBits());
  }
}
BENCHMARK(ResizeOfTheMainPictureToTheLargestWindow)->Unit(benchmark::kMillisecond);

}  // namespace
