// What the land's ground costs, on the shipped level "Sanctuary" (28 placed models, 30,000 grass
// blades) as the land starts it. LoadSanctuary: the materials, the level with its pictures
// converted and its models loaded, the sky and terrain, and the grass scan and placement (goal:
// under 1 s). FirstFrame: the first drawing, which merges the grass blades into their shared
// buffers. Frame: one further frame of the land's window (966 x 731) from the orbit camera's
// start: sky, terrain, grass and models, the gull animating (goal: under 33 ms on Mesa's
// llvmpipe with 8 threads, `LP_NUM_THREADS=8 xvfb-run -a land_ground_bench`). Each runs with
// Irrlicht's software renderer and, on a display, OpenGL.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "platform/Random.h"
#include "renderer_cases.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/land/LandModels.h"

namespace {

class FrameSink : public threed::ViewSurface {
 public:
  int pixelWidth() const override { return 966; }
  int pixelHeight() const override { return 731; }
  bool shown() const override { return true; }
  bool focused() const override { return false; }
  void showFrame(const QImage& frame) override { benchmark::DoNotOptimize(frame.constBits()); }
};

// The shipped Levels folder copied once into a folder of the run's own (loading writes its
// working pictures there).
const QString& Levels() {
  static QTemporaryDir folder;
  static const bool copied = [] {
    const QString shipped = QString(MORVEK_DEFAULT_DATA) + "/3DMedia/Data/Levels";
    for (const QString& name : QDir(shipped).entryList(QDir::Files))
      QFile::copy(shipped + "/" + name, folder.filePath(name));
    return true;
  }();
  static const QString path = copied ? folder.path() : QString();
  return path;
}

bool Load(threed::Engine3D& engine) {
  threed::ResetLandLevel();
  programRandom().setState(327680);
  engine.SetSearchFolder(Levels().toStdString());
  return threed::LoadLandGround(engine, Levels()).empty();
}

// The view from the orbit camera's start: 500 from the companion's look height, 19 degrees
// above it, from -Z, lit as the 3D set-up lights the views.
threed::Id View(threed::Engine3D& engine, FrameSink& sink) {
  const threed::Id view = engine.CreateViewport("morvek3DB");
  engine.AttachView("morvek3DB", &sink);
  engine.SetCameraFrustum(view, 30, 30000, 10);
  const float look = engine.HeightAt(threed::landLevel().Land, 0, 0) + 100;
  engine.SetCameraPosition(view, {0, look + 162.784f, -472.759f});
  engine.SetCameraLookAt(view, {0, look, 0});
  // The lights of the 3D set-up: white ambient light and one point light.
  engine.SetAmbientColour({1, 1, 1, 1});
  engine.SetLighting(true);
  engine.CreatePointLight({0, 300, -300}, {1, 1, 1, 1}, 100000, "light", 1);
  return view;
}

void DrawFrame(threed::Engine3D& engine, threed::Id view) {
  engine.SetCurrentViewport(view);
  engine.Clear(false);
  threed::DrawLandGround(engine, engine);
  engine.Present();
}

void LoadSanctuary(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = EngineForCase(state);
    if (!engine) return;
    state.ResumeTiming();
    if (!Load(*engine)) state.SkipWithError("the level did not load whole");
    state.PauseTiming();
    state.counters["grass_blades"] = threed::landLevel().GrassPlacedCount;
    engine.reset();
    threed::ResetLandLevel();
    state.ResumeTiming();
  }
}

void FirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = EngineForCase(state);
    if (!engine || !Load(*engine)) return;
    FrameSink sink;
    const threed::Id view = View(*engine, sink);
    state.ResumeTiming();
    DrawFrame(*engine, view);
    state.PauseTiming();
    engine.reset();
    threed::ResetLandLevel();
    state.ResumeTiming();
  }
}

void Frame(benchmark::State& state) {
  auto engine = EngineForCase(state);
  if (!engine || !Load(*engine)) return;
  FrameSink sink;
  const threed::Id view = View(*engine, sink);
  DrawFrame(*engine, view);
  for (auto _ : state) DrawFrame(*engine, view);
  state.counters["grass_blades"] = threed::landLevel().GrassPlacedCount;
  engine.reset();
  threed::ResetLandLevel();
}

}  // namespace

BENCHMARK(LoadSanctuary)->Apply(BothRenderers)->Iterations(5);
BENCHMARK(FirstFrame)->Apply(BothRenderers)->Iterations(5);
BENCHMARK(Frame)->Apply(BothRenderers);

int main(int argc, char** argv) { return RunRendererBenchmarks(argc, argv); }
