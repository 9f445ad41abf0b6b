// The skin's hue change: turning the hue of the default skin's 800 x 630 main-window picture
// (the slider's change runs this once for each skinned window), and the resampling of that
// picture to the largest main window, and the fast scaling that stands in for it while the size
// slider is dragged (with the outline cut from the scaled picture). A hue change is to stay
// under 100 ms; a step of a size drag well under a frame's worth of time at 1920 pixels.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QRegion>

#include "platform/PictureControl.h"
#include "platform/windows/PictureControls.h"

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

void DragStepOfTheMainPictureToTheLargestWindow(benchmark::State& state) {
  const QImage picture = MainSkinPicture();
  for (auto _ : state) {
    const QImage scaled = picture.scaled(1920, 1449, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRegion outline = outlineOf(scaled);
    benchmark::DoNotOptimize(outline.rectCount());
  }
}
BENCHMARK(DragStepOfTheMainPictureToTheLargestWindow)->Unit(benchmark::kMillisecond);

}  // namespace
