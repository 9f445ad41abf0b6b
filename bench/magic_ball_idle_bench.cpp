// What the running magic-ball toy costs the idle program: the whole program started on the
// default data root and left alone for ten seconds, with the toy off, bouncing five balls
// (sound and spirals on) and swarming. Run it offscreen, or on a display with
// `xvfb-run -a env QT_QPA_PLATFORM=xcb magic_ball_idle_bench`. Reported per run: the share of one
// core the process used ("core_percent", processor time over wall time) and the motion ticks per
// second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <ctime>

#include "core/EngineLibrary.h"
#include "core/Globals.h"
#include "platform/windows/Forms.h"
#include "shell/windows/BallProps.h"
#include "shell/windows/MainInterface.h"
#include "whole_program_main.h"

namespace {

enum Motion { Off = 0, Bounce = 1, Swarm = 2 };

double processSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void IdleWithTheToy(benchmark::State& state) {
  // The opening line is spoken first; the runs measure the program at rest after it.
  StartWholeProgramOnce();
  MainInterface& main = forms::get<MainInterface>();
  BallProps& balls = forms::get<BallProps>();
  const auto motion = static_cast<Motion>(state.range(0));
  if (g.MagicBallOn) balls.Picture3.click();  // off
  if (motion != Off) {
    balls.Option5.click();
    (motion == Bounce ? balls.Check2 : balls.Check1).setValue(1);
    balls.Check6.setValue(1);
    balls.Check7.setValue(int(state.range(1)));
    g.BallCount = 5;
    balls.Picture3.click();  // on
  }
  int ticks = 0;
  const QMetaObject::Connection counting = QObject::connect(
      motion == Swarm ? &main.Timer16 : &main.Timer18, &Timer::ticked, [&ticks] { ++ticks; });
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    const double before = processSeconds();
    QEventLoop loop;  // the program's own loop, as it runs while nobody types
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    cpu += processSeconds() - before;
    wall += clock.elapsed() / 1000.0;
  }
  state.counters["core_percent"] = 100 * cpu / wall;
  state.counters["ticks_per_second"] = motion == Off ? 0 : ticks / wall;
  QObject::disconnect(counting);
  if (g.MagicBallOn) balls.Picture3.click();
}

}  // namespace

BENCHMARK(IdleWithTheToy)
    ->ArgNames({"motion_off0_bounce1_swarm2", "sound"})
    ->Args({Off, 0})
    ->Args({Bounce, 1})
    ->Args({Bounce, 0})
    ->Args({Swarm, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return RunWholeProgramBenchmarks(argc, argv); }
