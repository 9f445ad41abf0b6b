// What the benchmarks of the 3D layer share: each case run on Irrlicht's software renderer and,
// on an X display, on OpenGL; an engine of the case's renderer; and a main() on Qt's offscreen
// platform (OpenGL still draws through the display of DISPLAY).
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "threed/irrlicht/IrrlichtEngine.h"

// A case's argument: the renderer, software 0 and OpenGL 1.
inline void BothRenderers(benchmark::internal::Benchmark* b) {
  b->ArgNames({"software0_opengl1"})
      ->Arg(static_cast<int>(threed::Renderer::Software))
      ->Arg(static_cast<int>(threed::Renderer::OpenGL))
      ->Unit(benchmark::kMillisecond);
}

// An engine of the case's renderer, labelled with the renderer's name; none, and the case
// skipped with the reason, when it cannot start (OpenGL without an X display).
inline std::unique_ptr<threed::Engine3D> EngineForCase(benchmark::State& state) {
  const auto renderer = static_cast<threed::Renderer>(state.range(0));
  if (renderer == threed::Renderer::OpenGL && qEnvironmentVariableIsEmpty("DISPLAY")) {
    state.SkipWithError("no X display for OpenGL");
    return nullptr;
  }
  threed::EngineStart start = threed::CreateEngine3D(renderer);
  if (!start.engine) state.SkipWithError(start.failure.c_str());
  state.SetLabel(start.renderer);
  return std::move(start.engine);
}

inline int RunRendererBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
