// What the talking head costs: the whole program started on the default data root, "Heads 3D"
// opened from the main menu (the head window, the Avatar Room and the chat window), then
// measured while nothing happens (ten seconds) and while Mira speaks a long line (lip-sync on
// real espeak-ng speech, her blinks running). Counters: "fps", the frames the head window's
// picture showed a second, and "core_percent", the share of one core the process used. The
// renderer is the one the program picks: the software renderer offscreen, OpenGL on a display
// (`xvfb-run -a head_window_bench`). With HEAD_WINDOW_FRAMES naming a folder, every frame the
// picture shows while she speaks is written there afterwards as frame-<ms>.png (milliseconds
// on one clock, so the names give the frames' order and spacing), to be looked at one by one;
// the figures of such a run do not count.
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <utility>
#include <vector>

#include "core/Globals.h"
#include "platform/windows/Forms.h"
#include "shell/windows/MainMenus.h"
#include "threed/head/windows/Main3d.h"
#include "view_frames.h"
#include "whole_program_main.h"

namespace {

using view_frames::FrameCounter;

FrameCounter& open() {
  static FrameCounter* counter = nullptr;
  if (counter) return *counter;
  StartWholeProgramOnce();
  g.OpeningLineDone = true;
  counter = &view_frames::countFrames(
      *forms::get<MainMenus>().Launch3D, [] { return &forms::get<Main3d>().Picture1; }, 2000);
  return *counter;
}

void HeadIdle(benchmark::State& state) { view_frames::measureIdle(state, open()); }

// Keeps each frame the head's picture shows, with its time.
class FrameKeeper : public QObject {
 public:
  QElapsedTimer clock;
  std::vector<std::pair<qint64, QImage>> frames;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      frames.emplace_back(clock.elapsed(), forms::get<Main3d>().Picture1.frame());
    return false;
  }
};

void HeadTalking(benchmark::State& state) {
  const QString folder = qEnvironmentVariable("HEAD_WINDOW_FRAMES");
  FrameKeeper keeper;
  if (!folder.isEmpty()) {
    keeper.clock.start();
    forms::get<Main3d>().Picture1.installEventFilter(&keeper);
  }
  view_frames::measureTalking(
      state, open(),
      "I have been thinking about the evening light in my window, how it turns from gold to "
      "a soft violet, and how the lamp in the corner hums along while we talk about "
      "everything and nothing at all, which is my favourite kind of talk.");
  if (folder.isEmpty()) return;
  forms::get<Main3d>().Picture1.removeEventFilter(&keeper);
  QDir().mkpath(folder);
  for (const auto& [at, frame] : keeper.frames)
    frame.save(QDir(folder).filePath(QStringLiteral("frame-%1.png").arg(at, 6, 10, QChar('0'))));
}

}  // namespace

BENCHMARK(HeadIdle)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HeadTalking)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return RunWholeProgramBenchmarks(argc, argv); }
