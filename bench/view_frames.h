// What a 3D window of the whole program costs: the frames its picture shows a second and the
// share of one core the process uses, while nothing happens and while Mira speaks. Shared by
// the benchmarks of the head window and the land window.
#pragma once

#include <benchmark/benchmark.h>

#include <QAction>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <ctime>
#include <string>

#include "core/Globals.h"
#include "presentation/ReplyOutput.h"
#include "threed/views/ThreeDState.h"

namespace view_frames {

inline double processSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Counts the paintings of a view's picture: one for each frame it shows.
class FrameCounter : public QObject {
 public:
  int frames = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++frames;
    return false;
  }
};

// Opens the window through its menu item, counts the frames of its picture (`picture()`, the
// widget once the window is open) and lets it settle.
template <typename Picture>
FrameCounter& countFrames(QAction& open, Picture picture, int settleMs) {
  open.trigger();
  auto* counter = new FrameCounter;
  picture()->installEventFilter(counter);
  QEventLoop settle;
  QTimer::singleShot(settleMs, &settle, &QEventLoop::quit);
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
  // The processor time of one frame shown, every thread of the process counted.
  state.counters["cpu_ms_per_frame"] = frames > 0 ? 1000 * cpu / frames : 0;
  state.SetLabel(threed::threeD().Renderer);
}

// Ten seconds in which nothing happens.
inline void measureIdle(benchmark::State& state, FrameCounter& counter) {
  measure(state, counter, [] {
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
  });
}

// Mira speaking `line` to its end.
inline void measureTalking(benchmark::State& state, FrameCounter& counter,
                           const std::string& line) {
  measure(state, counter, [&line] {
    g.Speaker = "Morvek";
    g.LastOutMessage = line;
    SpeakOutMessage();
  });
}

}  // namespace view_frames
