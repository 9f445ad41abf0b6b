// What the 3D land window costs: the whole program started on the default data root, "Xaro 3D"
// opened from the main menu (the land of "Sanctuary" at 966 x 731), then measured while nothing
// happens (ten seconds) and while Mira speaks a long line. Counters: "fps", the frames the land's
// picture showed a second, and "core_percent", the share of one core the process used. The
// renderer is the one the program picks: the software renderer offscreen, OpenGL on a display
// (`scripts/run-x build/bin/land_window_bench`).
#include "core/Globals.h"
#include "platform/windows/Forms.h"
#include "shell/windows/MainMenus.h"
#include "threed/land/windows/Morvek3D.h"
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
      *forms::get<MainMenus>().mnuMorvek3D, [] { return &forms::get<Morvek3D>().Picture; }, 3000);
  return *counter;
}

void LandIdle(benchmark::State& state) { view_frames::measureIdle(state, open()); }

void LandTalking(benchmark::State& state) {
  view_frames::measureTalking(
      state, open(),
      "I have been thinking about the evening light over the hills, how it turns from gold to "
      "a soft violet, and how the grass hums along while we talk about everything and "
      "nothing at all, which is my favourite kind of talk.");
}

}  // namespace

BENCHMARK(LandIdle)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(LandTalking)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return RunWholeProgramBenchmarks(argc, argv); }
