// The full-screen mode's frames at 1920 x 1080: the shipped scene "Mira" loaded as the mode
// loads it, then frame after frame painted as the window paints it (into a picture of the
// window's format) with the face animating: the viseme, the blink and the speaker change every
// frame and both texts are wrapped and drawn. The counter "fps" is the frames painted per
// second (the mode needs at least 30). A second run measures a scene switch (the arrow keys):
// the scene's pictures loaded, masked and scaled once.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "core/Globals.h"
#include "platform/Screen.h"
#include "platform/ScriptedDialogs.h"
#include "presentation/FullScreenFrame.h"

namespace {

class NoWindows : public FullScreenWorld {
 public:
  void showHint() override {}
  void coverScreen(QSize) override {}
  void makeFonts(const FullScreenFont&, const FullScreenFont&) override {}
  void showAndStart() override {}
};

void LoadMira() {
  ScriptedDialogs::install();
  g.DataRoot = std::string(MORVEK_DEFAULT_DATA) + "/";
  g.CurrentScene = std::string("Mira");
  screen::setSizeForTests({1920, 1080});
  NoWindows world;
  InitFullscreen3d(world);
}

void BM_FullScreenFrame(benchmark::State& state) {
  LoadMira();
  const FullScreenScaled scaled = ScaleFullScene(fullScreen);
  if (scaled.background.isNull() || !fullScreen.layers[0].on) {
    state.SkipWithError("the shipped scene did not load");
    return;
  }
  const FullScreenFonts fonts{MakeFullScreenFont(fullScreen.settings.bot),
                              MakeFullScreenFont(fullScreen.settings.user)};
  QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  const std::string reply =
      "Hello there, it is lovely to see you again. Shall we talk about the stars tonight?";
  const std::string typed = "Tell me about the stars|";
  int tick = 0;
  for (auto _ : state) {
    FullScreenFrameNumbers numbers;
    numbers.speaker = tick % 40 < 30 ? "Morvek" : "User";
    numbers.viseme = 1 + tick % 22;
    numbers.companionBlink = tick % 6;
    numbers.userBlink = (tick / 2) % 6;
    numbers.main = 0;
    QPainter painter(&frame);
    PaintFullScreenFrame(painter, scaled, fonts, numbers, typed, reply, [] {});
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
    ++tick;
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullScreenFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_FullScreenSceneSwitch(benchmark::State& state) {
  LoadMira();
  NoWindows world;
  for (auto _ : state) {
    LoadFullScene(world);
    const FullScreenScaled scaled = ScaleFullScene(fullScreen);
    benchmark::DoNotOptimize(scaled.background.constBits());
  }
}
BENCHMARK(BM_FullScreenSceneSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
