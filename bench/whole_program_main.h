// The main() of the benchmarks that run the whole program offscreen: one application object
// for all of them, and at the end the program's own quiet end, so that every window is
// unloaded and deleted while the application object still exists.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include "shell/windows/MainInterface.h"

inline int RunWholeProgramBenchmarks(int argc, char** argv) {
  // Offscreen and silent unless the caller chose a display or a sound driver (xvfb-run).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  MainInterface::EndWithoutFarewell();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
