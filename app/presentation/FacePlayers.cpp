// The blink, brow and smile players.
#include "presentation/FacePlayers.h"

#include <cmath>

#include "core/Globals.h"

namespace {

// Turns a draw in [0, 1) into a whole number from 0 to times - 1: 0.37 with 10 gives 3.
int drawWhole(const UniformSource& rnd, double times) {
  return static_cast<int>(std::floor(static_cast<double>(rnd()) * times));
}

}  // namespace

// Opening shows the frame before stepping it, closing steps first, so a run from 1 shows 1 2 3 4 5
// 5 4 3 2 1 and then stops Timer2.
int CharacterBlinkTick(SceneWorld& world) {
  int frame = static_cast<int>(g.BlinkFrame.toLong());
  if (frame == 6) g.BlinkState = "Close";
  if (frame == 1) g.BlinkState = "Open";
  const auto show = [&] {
    if (!world.pictureVisible(ScenePicture::MorvekBlink)) return;
    // With the brow raised, the same steps are taken from positions 11 to 15.
    world.showPosition(ScenePicture::MorvekBlink, g.BrowRaised ? frame + 10 : frame);
    g.BlinkLevel = frame - 1;
  };
  const bool steps = g.BlinkState == "Open" || g.BlinkState == "Close";
  if (g.BlinkState == "Close") --frame;
  if (steps) show();
  const int shown = steps ? frame : 0;
  if (g.BlinkState == "Open") ++frame;
  g.BlinkFrame = frame;
  if (frame == 1) world.setTimerEnabled(SceneTimer::Timer2, false);
  return shown;
}

// Steps before showing, so a run from 1 shows 2 3 4 5 4 3 2 1. A hidden picture is not drawn, but
// the count still runs on and stops the timer.
void UserBlinkTick(SceneWorld& world) {
  int frame = static_cast<int>(g.UserBlinkFrame.toLong());
  if (frame == 5) g.UserBlinkState = "Close";
  if (frame == 1) g.UserBlinkState = "Open";
  if (g.UserBlinkState == "Open")
    ++frame;
  else if (g.UserBlinkState == "Close")
    --frame;
  if (world.pictureVisible(ScenePicture::UserBlink)) {
    world.showPosition(ScenePicture::UserBlink, frame);
    g.UserBlinkLevel = frame - 1;
  }
  g.UserBlinkFrame = frame;
  if (frame == 1) world.setTimerEnabled(SceneTimer::Timer4, false);
}

void BrowTick(SceneWorld& world) {
  if (!g.SceneHasBrows) return;
  if (g.BrowFrame == 11 && !g.BrowLowering) g.BrowRaised = true;
  g.BrowFrame = static_cast<int16_t>(g.BrowFrame + (g.BrowLowering ? -1 : 1));
  world.showPosition(ScenePicture::MorvekBlink, g.BrowFrame);
  // One run only raises or only lowers: from 6 it stops at 11 with the brow held up, and the next
  // run goes back to 6.
  if (g.BrowFrame == 11 && !g.BrowLowering) {
    g.BrowLowering = true;
    g.BrowRaised = true;
    world.setTimerEnabled(SceneTimer::BrowTimer1, false);
  } else if (g.BrowFrame == 6 && g.BrowLowering) {
    g.BrowLowering = false;
    g.BrowRaised = false;
    world.setTimerEnabled(SceneTimer::BrowTimer1, false);
  }
}

void BrowStartTick(SceneWorld& world, const UniformSource& rnd) {
  const int n = drawWhole(rnd, 10) + 1;
  // A one in ten chance, refused while Timer2 runs because blink and brow draw on the same
  // picture.
  if (n == 1 && !world.timerEnabled(SceneTimer::Timer2))
    world.setTimerEnabled(SceneTimer::BrowTimer1, true);
}

void SmileTick(SceneWorld& world, const UniformSource& rnd) {
  if (!g.SmileFramesLoaded) return;
  if (g.SmileFrame == 45 && !g.SmileReturning) g.SmileActive = -1;
  g.SmileFrame = static_cast<int16_t>(g.SmileFrame + (g.SmileReturning ? -1 : 1));
  world.showPosition(ScenePicture::MorvekMouth, g.SmileFrame);
  // Drawn on every tick but used only at frame 52, where 1 (a draw below 0.5) holds the smile
  // until the timer is started again and 2 lets it return at once.
  const int k = static_cast<int>(std::floor(2 * static_cast<double>(rnd()) + 1));
  if (g.SmileFrame == 52 && !g.SmileReturning) {
    g.SmileReturning = true;
    g.SmileActive = -1;
    if (k == 1) world.setTimerEnabled(SceneTimer::SmileTimer1, false);
  } else if (g.SmileFrame == 45 && g.SmileReturning) {
    g.SmileReturning = false;
    g.SmileActive = 0;
    world.setTimerEnabled(SceneTimer::SmileTimer1, false);
  }
}

void SmileStartTick(SceneWorld& world, bool speaking, const UniformSource& rnd) {
  // Returns before drawing, so ticks during speech use up no random number.
  if (speaking) return;
  if (drawWhole(rnd, 40) + 1 == 1) world.setTimerEnabled(SceneTimer::SmileTimer1, true);
}
