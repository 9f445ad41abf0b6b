// What the 3D land window costs: the whole program started on the default data root, "Xaro 3D"
// opened from the main menu (the land of "Sanctuary" at 966 x 731), then measured while nothing
// happens (ten seconds) and while Mira speaks a long line. Counters: "fps", the frames the land's
// picture showed a second, and "core_percent", the share of one core the process used. The
// renderer is the one the program picks: the software renderer offscreen, OpenGL on a display
// (`scripts/run-x build/bin/land_window_bench`).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <ctime>

#include "core/Globals.h"
#include "platform/windows/Forms.h"
#include "presentation/ReplyOutput.h"
#include "shell/windows/MainMenus.h"
#include "threed/ThreeDState.h"
#include "threed/windows/Morvek3D.h"
#include "whole_program_main.h"

namespace {

double processSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Counts the paintings of the land's picture: one for each frame it shows.
class FrameCounter : public QObject {
 public:
  int frames = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++frames;
    return false;
  }
};

FrameCounter& openLand() {
  static FrameCounter* counter = nullptr;
  if (counter) return *counter;
  StartWholeProgramOnce();
  g.OpeningLineDone = true;
  forms::get<MainMenus>().mnuMorvek3D->trigger();
  counter = new FrameCounter;
  forms::get<Morvek3D>().Picture.installEventFilter(counter);
  QEventLoop settle;
  QTimer::singleShot(3000, &settle, &QEventLoop::quit);
  settle.exec();
  return *counter;
}

// Runs `body` and reports the frames a second and the share of a core it took.
template <typename Body>
void measure(benchmark::State& state, FrameCounter& counter, Body body) {
  double cpu = 0, wall = 0;
  int frames = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    const double before = processSeconds();
    const int framesBefore = counter.frames;
    body();
    cpu += processSeconds() - before;
    wall += clock.elapsed() / 1000.0;
    frames += counter.frames - framesBefore;
  }
  state.counters["fps"] = frames / wall;
  state.counters["core_percent"] = 100 * cpu / wall;
  state.SetLabel(threed::threeD().Renderer);
}

void LandIdle(benchmark::State& state) {
  FrameCounter& counter = openLand();
  measure(state, counter, [] {
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
  });
}

void LandTalking(benchmark::State& state) {
  FrameCounter& counter = openLand();
  measure(state, counter, [] {
    g.Speaker = "Morvek";
    g.LastOutMessage =
        "I have been thinking about the evening light over the hills, how it turns from gold to "
        "a soft violet, and how the grass hums along while we talk about everything and "
        "nothing at all, which is my favourite kind of talk.";
    SpeakOutMessage();
  });
}

}  // namespace

BENCHMARK(LandIdle)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(LandTalking)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return RunWholeProgramBenchmarks(argc, argv); }
