// The closing rules of the views' windows and what the speech and the blink do to the head.
#include "threed/views/HeadView.h"

#include <chrono>

#include "core/Globals.h"
#include "threed/views/RenderPass.h"
#include "threed/views/ThreeDState.h"

namespace threed {
namespace {

bool HeadWanted() {
  const ThreeDState& state = threeD();
  return state.HeadEngine() && state.HeadActor != 0 && g.Engine3DStarted;
}

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void SetMouth(const ThreeDState& state, MouthWeights weights) {
  state.HeadEngine()->SetMorphWeight(state.HeadActor, "Face1Ahh", weights.ahh);
  state.HeadEngine()->SetMorphWeight(state.HeadActor, "Face1Ooh", weights.ooh);
}

}  // namespace

bool HeadViewShown() {
  const ViewSurface* view = RegisteredView(kHeadView);
  return view && view->shown();
}

void HeadWindowClosing(bool dreamWindowShown) {
  if (!dreamWindowShown && !g.Closing3DView) g.Engine3DStarted = false;
}

void DreamWindowClosing() {
  if (!HeadViewShown() && !g.Closing3DView) g.Engine3DStarted = false;
}

void HeadMouth(float ahh, float ooh, int glideMs, int playedMs) {
  ThreeDState& state = threeD();
  if (!state.Head3DOn || !HeadWanted()) return;
  const double now = NowMs();
  const MouthWeights from = state.HeadMouthGlide.at(now);
  state.HeadMouthGlide.start(from, {ahh, ooh}, now - playedMs, glideMs);
  // A glide is stepped on the render pass's ticks alone, each at its own audio time: set here
  // too, its first step would be drawn by the picture box's next painting and the tick after
  // that would draw the head again. A shape reached at once is set now.
  if (!state.HeadMouthGlide.moving(now)) SetMouth(state, state.HeadMouthGlide.at(now));
  WakeRenderPass();
}

bool StepHeadMouth() {
  ThreeDState& state = threeD();
  const double now = NowMs();
  if (!state.Head3DOn || !HeadWanted() || !state.HeadMouthGlide.due(now)) return false;
  SetMouth(state, state.HeadMouthGlide.at(now));
  return true;
}

void HeadMouthAtRest() {
  ThreeDState& state = threeD();
  state.HeadMouthGlide.stop({});
  if (!state.HeadEngine() || state.HeadActor == 0) return;
  SetMouth(state, {});
}

void HeadBlink(int frame) {
  const ThreeDState& state = threeD();
  if (!state.Head3DLoaded || !HeadWanted()) return;
  static constexpr float kWeights[] = {0.0f, 0.33f, 0.66f, 1.0f};
  if (frame < 1 || frame > 4) return;
  state.HeadEngine()->SetMorphWeight(state.HeadActor, "Face1Blink", kWeights[frame - 1]);
}

}  // namespace threed
