// Start-up time on the default data root: from the program's start (services, splash window,
// data root) through the start click and the whole start-up loader to the main window shown.
// The data root is installed before timing, as on every run after the first.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "core/EngineLibrary.h"
#include "core/Globals.h"
#include "core/SystemHelpers.h"
#include "core/settings/DefaultDataRoot.h"
#include "core/startup/StartupLoader.h"
#include "core/windows/Splash.h"
#include "platform/ScriptedDialogs.h"
#include "platform/windows/Forms.h"
#include "program/ProgramStart.h"
#include "shell/windows/MainInterface.h"
#include "whole_program_main.h"

namespace {

void StartToMainWindow(benchmark::State& state) {
  static QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  // The splash window's own folders, so that no timed run copies the default data root.
  InstallDefaultDataRoot(fGetSpecialFolder(5) + "/Morvek4Pro/");
  for (auto _ : state) {
    state.PauseTiming();
    forms::unloadAllExcept("");
    g = SharedGlobals{};
    engine::setLibraryPath(engine::libraryPath());  // a fresh engine, as a new process has
    state.ResumeTiming();
    // The start click's path without the intro window.
    Splash& splash = *StartProgram([] { ScriptedDialogs::install(); });
    LoadSettings();
    forms::get<MainInterface>().Show();
    splash.Hide();
  }
  if (!forms::get<MainInterface>().isVisible()) state.SkipWithError("no main window");
}

}  // namespace

BENCHMARK(StartToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) { return RunWholeProgramBenchmarks(argc, argv); }
