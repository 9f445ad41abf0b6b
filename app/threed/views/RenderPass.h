// The render pass: every visible 3D view drawn by one pass on a frame clock. While
// Engine3DStarted is set the clock ticks at most once a frame (kRenderFrameMs); each tick draws,
// in this order, the head view, the news view, the dream view and the land, each only while its
// picture box is shown and only when something in it changed. A pass never processes window
// messages and never runs inside another one; RenderLoop, what every caller that "enters the
// render loop" calls, only starts the clock when it is not running and returns at once. The
// clock stops at the first tick that finds Engine3DStarted cleared. While every view stands as
// drawn and nothing runs by itself (no mouth gliding, no clip playing, neither the land nor the
// dream view shown) the clock sleeps; each change to what a view shows wakes it (WakeRenderPass:
// every change the layer counts, and a picture box shown, resized, uncovered or under the
// mouse).
#pragma once

#include <functional>
#include <string>

#include "threed/irrlicht/Engine3D.h"

namespace threed {

// Fifty passes a second at most.
inline constexpr int kRenderFrameMs = 20;

// The dream window's side of the dream view: the sentence to draw, where the wrapped text is
// kept, and the hidden sentence box that a sentence too wide to wrap empties.
class DreamViewSource {
 public:
  virtual ~DreamViewSource() = default;
  virtual std::string dreamText() = 0;
  virtual void keepWrappedText(const std::string& wrapped) = 0;
  virtual void emptySentenceBox() = 0;
};
void setDreamViewSource(DreamViewSource* source);

// The land's frame (RenderLoopMorvek3D), drawn while the land's view is shown.
void setLandFrame(std::function<void()> frame);

void RenderLoop();
// The clock ticks again if it sleeps; nothing when it was stopped or never started.
void WakeRenderPass();
// Started and not stopped (ticking or asleep).
bool RenderPassRunning();
// Started, and asleep until something changes a view.
bool RenderPassAsleep();
// One pass now (what each tick runs).
void RenderPass();
// The dream view drawn now when it is shown and changed (`force`: changed or not).
void DrawDreamView(bool force);

// Forgets what each view showed, so each is drawn again (a new engine).
void ForgetDrawnViews();

// The head turned by the mouse: only while the first button is down, pitch by the vertical
// movement within -45..45, yaw by the horizontal one, past 180 to the opposite limit; the look
// weights follow the yaw below 30 degrees either side.
void HeadTurn(ScreenTextInput& input, MeshesActors& shapes, Id headActor, Id headMesh);

// The block of wrapped dream text fitted to a view of `width` x `height` pixels: in the dream
// font when it fits, else in a smaller size of it, else the lines that fit. Its font index.
struct FittedText {
  std::string text;
  Id font = -1;
  float width = 0, height = 0;
};
FittedText FitDreamText(ScreenTextInput& engine, const std::string& text, int width, int height,
                        const std::function<void()>& emptySentenceBox);

}  // namespace threed
