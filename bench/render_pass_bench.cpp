// What the 3D layer costs. OnePass: one drawing of a 640 x 480 view (a background picture and a
// 5,041-vertex grid whose morph target changes weight every pass, so it is blended anew), with
// Irrlicht's software renderer and, on a display, OpenGL (`xvfb-run -a render_pass_bench` for
// Mesa's llvmpipe). IdleWithADreamView: the whole program started on the default data root
// with the dream window shown and the render pass running, left alone for ten seconds; reported
// as the share of one core the process used ("core_percent"; the goal is below 2).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <ctime>
#include <string>

#include "core/Globals.h"
#include "generation/windows/SubMind.h"
#include "platform/windows/Forms.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/MainMenus.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/views/RenderPass.h"
#include "whole_program_main.h"

namespace {

class FrameSink : public threed::ViewSurface {
 public:
  int pixelWidth() const override { return 640; }
  int pixelHeight() const override { return 480; }
  bool shown() const override { return true; }
  bool focused() const override { return false; }
  void showFrame(const QImage& frame) override { benchmark::DoNotOptimize(frame.constBits()); }
};

// A grid of `side` x `side` vertices over (-1..1, -1..1) in DirectX text; `lift` raises its
// middle.
std::string Grid(int side, float lift) {
  std::string x = "xof 0303txt 0032\nMesh grid {\n " + std::to_string(side * side) + ";\n";
  for (int j = 0; j < side; ++j)
    for (int i = 0; i < side; ++i) {
      const float u = -1 + 2.0f * i / (side - 1), v = -1 + 2.0f * j / (side - 1);
      const float z = -lift * (1 - u * u) * (1 - v * v);
      x += " " + std::to_string(u) + ";" + std::to_string(v) + ";" + std::to_string(z) + ";";
      x += (j == side - 1 && i == side - 1) ? ";\n" : ",\n";
    }
  const int quads = (side - 1) * (side - 1);
  x += " " + std::to_string(2 * quads) + ";\n";
  for (int j = 0; j + 1 < side; ++j)
    for (int i = 0; i + 1 < side; ++i) {
      const int a = j * side + i, b = a + 1, c = a + side + 1, d = a + side;
      x += " 3;" + std::to_string(a) + "," + std::to_string(c) + "," + std::to_string(b) + ";,\n";
      x += " 3;" + std::to_string(a) + "," + std::to_string(d) + "," + std::to_string(c) + ";";
      x += (j == side - 2 && i == side - 2) ? ";\n" : ",\n";
    }
  return x + "}\n";
}

void OnePass(benchmark::State& state) {
  const auto renderer = static_cast<threed::Renderer>(state.range(0));
  if (renderer == threed::Renderer::OpenGL && qEnvironmentVariableIsEmpty("DISPLAY")) {
    state.SkipWithError("no X display for OpenGL");
    return;
  }
  threed::EngineStart start = threed::CreateEngine3D(renderer);
  if (!start.engine) {
    state.SkipWithError(start.failure.c_str());
    return;
  }
  threed::Engine3D& engine = *start.engine;
  QTemporaryDir folder;
  for (const auto& [name, lift] : {std::pair{"grid.x", 0.0f}, std::pair{"bulge.x", 0.8f}}) {
    QFile file(folder.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::fromStdString(Grid(71, lift)));
  }
  engine.SetSearchFolder(folder.path().toStdString());
  FrameSink sink;
  const threed::Id view = engine.CreateViewport("bench");
  engine.AttachView("bench", &sink);
  engine.SetCameraFrustum(view, 12, 30000, 1);
  engine.SetCameraPosition(view, {0, 0, -20});
  engine.SetCameraLookAt(view, {0, 0, 0});
  const threed::Id grid = engine.CreateActor("grid"), bulge = engine.CreateMesh("bulge");
  engine.LoadActorFile(grid, "grid.x", false, false);
  engine.LoadMeshFile(bulge, "bulge.x", false, false);
  engine.BeginMorphTargets(grid);
  engine.AddMorphTarget(grid, "bulge", bulge, false);
  engine.EndMorphTargets(grid);
  QImage backdrop(256, 256, QImage::Format_RGB32);
  backdrop.fill(QColor(40, 60, 90));
  const threed::Id background = engine.CreateTexture(backdrop, "backdrop");
  const threed::Colour4 asItIs{-1, -2, -2, -2};
  int frame = 0;
  for (auto _ : state) {
    engine.SetMorphWeight(grid, "bulge", (frame++ % 10) / 10.0f);
    engine.SetCurrentViewport(view);
    engine.Clear(false);
    engine.DrawTexture(background, 1, 1, 640, 480, asItIs, asItIs, asItIs, asItIs, 0, 0, 1, 1);
    engine.DrawActor(grid, true);
    engine.Present();
  }
  state.SetLabel(start.renderer);
}

double processSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void IdleWithADreamView(benchmark::State& state) {
  StartWholeProgramOnce();
  g.OpeningLineDone = true;
  forms::get<MainMenus>().mnuMorvekLand->trigger();
  threed::RenderLoop();
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    const double before = processSeconds();
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    cpu += processSeconds() - before;
    wall += clock.elapsed() / 1000.0;
  }
  state.counters["core_percent"] = 100 * cpu / wall;
  state.SetLabel(threed::RenderPassRunning() ? "pass running" : "pass stopped");
}

}  // namespace

BENCHMARK(OnePass)
    ->ArgNames({"software0_opengl1"})
    ->Arg(static_cast<int>(threed::Renderer::Software))
    ->Arg(static_cast<int>(threed::Renderer::OpenGL))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(IdleWithADreamView)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return RunWholeProgramBenchmarks(argc, argv); }
