// What the living face costs: the share of one core the whole program uses on the default
// scene while nothing is said (the idle scheduler, blinks, brows and smiles running), and
// while Mira speaks a long line (the lip-sync on real espeak-ng speech). Each run starts the
// program, waits for the opening line to end and then measures the process's CPU time over
// the given number of seconds (60 for the idle case). The counter "core_percent" is the result.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <ctime>

#include "core/EngineLibrary.h"
#include "core/Globals.h"
#include "core/startup/StartupLoader.h"
#include "core/windows/Splash.h"
#include "platform/ScriptedDialogs.h"
#include "platform/windows/Forms.h"
#include "presentation/ReplyOutput.h"
#include "program/ProgramStart.h"
#include "shell/windows/MainInterface.h"
#include "whole_program_main.h"

namespace {

double processSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

void runEvents(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

MainInterface& startMira() {
  static QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  forms::unloadAllExcept("");
  g = SharedGlobals{};
  engine::setLibraryPath(engine::libraryPath());
  Splash& splash = *StartProgram([] { ScriptedDialogs::install(); });
  LoadSettings();
  auto& main = forms::get<MainInterface>();
  main.Show();
  splash.Hide();
  for (int waited = 0; !g.OpeningLineDone && waited < 30000; waited += 100) runEvents(100);
  runEvents(1000);
  return main;
}

void IdleFace(benchmark::State& state) {
  startMira();
  for (auto _ : state) {
    const double before = processSeconds();
    runEvents(static_cast<int>(state.range(0)) * 1000);
    const double used = processSeconds() - before;
    state.counters["core_percent"] = 100.0 * used / static_cast<double>(state.range(0));
  }
}

void SpeakingFace(benchmark::State& state) {
  startMira();
  const std::string line =
      "I have been thinking about the evening light in my window, how it turns from gold to a "
      "soft violet, and how the lamp in the corner hums along while we talk about everything "
      "and nothing at all, which is my favourite kind of talk.";
  for (auto _ : state) {
    g.Speaker = "Morvek";
    g.LastOutMessage = line;
    const auto wallStart = std::chrono::steady_clock::now();
    const double before = processSeconds();
    SpeakOutMessage();
    const double used = processSeconds() - before;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    state.counters["core_percent"] = 100.0 * used / wall;
  }
}

}  // namespace

BENCHMARK(IdleFace)->Arg(60)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(SpeakingFace)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv) { return RunWholeProgramBenchmarks(argc, argv); }
