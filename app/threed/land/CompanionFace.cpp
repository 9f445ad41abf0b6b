// The companion's face in the land.
#include "threed/land/CompanionFace.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Globals.h"
#include "threed/land/LandState.h"

namespace threed {
namespace {

constexpr double kPi = 3.14159265358979;

// The body is looked up at each call, so before it is loaded, while the id is 0, the weight is
// simply not written.
void Weight(MeshesActors& engine, const char* morph, float weight) {
  const Id body = land().CharABody;
  if (body) engine.SetMorphWeight(body, morph, weight);
}

}  // namespace

float IntoFullTurn(float angle) {
  if (angle < 0) angle += 360;
  if (angle > 360) angle -= 360;
  return angle;
}

NeckPose NeckRule(float d, int32_t p) {
  NeckPose pose;
  // The right look grows from 0 at 40 to 1 at 60, then fades to about 0 at 180; the left look
  // mirrors it from 180 to 320. A bearing of 50 gives 0.5, and so, very nearly, does 120. The
  // comparisons are strict, so the exact limits give no look.
  if (d > 40 && d < 60) pose.look = {{"CharALookRight", (d - 40) * 0.05f}};
  if (d > 60 && d < 180) pose.look = {{"CharALookRight", (180 - d) * 0.00833f}};
  if (d > 180 && d < 300) pose.look = {{"CharALookLeft", (d - 180) * 0.00833f}};
  if (d > 300 && d < 320) pose.look = {{"CharALookLeft", (320 - d) * 0.05f}};
  // Near the front the neck follows the bearing less 5: 30 gives 25. Elsewhere it swings back
  // across the body: 90 gives about 27.9 and 300 gives -37.75.
  pose.turn = d < 40 || d > 320 ? d - 5 : 56 - d / 3.2f;
  pose.tilt = static_cast<float>(p + 10);
  return pose;
}

void SetRotateNeck(MeshesActors& engine, const SceneViews& views, Id viewport) {
  const LandState& state = land();
  if (!state.CharAActor) return;
  Vector3 head = engine.GetBonePosition(state.CharAActor, kNeckBone);
  // The bearing is taken from a point 10 units above the neck joint.
  head.y += 10;
  const Vector3 camera = views.GetCameraPosition(viewport);
  const double dx = camera.x - head.x, dy = camera.y - head.y, dz = camera.z - head.z;
  const double reach = std::sqrt(dx * dx + dy * dy + dz * dz);
  // The direction to the camera as a rotation (x tilt, positive downwards; y turn).
  const double tiltX = reach > 0 ? -std::asin(dy / reach) * 180 / kPi : 0;
  const double turnY = std::atan2(dx, dz) * 180 / kPi;
  // A camera 30 degrees above that point has tiltX -30, so p is 15, and NeckRule() adds 10 to make
  // a tilt of 25.
  const auto p = static_cast<int32_t>(std::nearbyint(-tiltX - 15));
  // The half turn makes an actor rotated to 180 count as body 0, so that a camera on her +z side
  // has bearing 0.
  const float body = IntoFullTurn(engine.GetActorRotation(state.CharAActor).y - 180);
  const float look = IntoFullTurn(static_cast<float>(turnY));
  // Two angles within 0 to 360 differ by at most one turn, so a single correction is enough: look
  // 10 and body 350 give -340, then 20.
  const float d = IntoFullTurn(look - body);
  const NeckPose pose = NeckRule(d, p);
  // The look morph is written in any state, but the neck joint is turned only while she stands
  // idling.
  if (pose.look) Weight(engine, pose.look->first.c_str(), pose.look->second);
  if (state.CharAState == kStandingIdling)
    engine.SetBoneTurn(state.CharAActor, kNeckBone, Vector3{pose.tilt, pose.turn, 0});
}

void SetCharASmile(MeshesActors& engine, float frameMs) {
  LandState& state = land();
  // The level runs from 0 to 1000 and is divided by 1000 for the morph, so a frame of 16 ms adds
  // 32, or 0.032 of weight. Reaching the top sets CharASmileFull, which MainTimerTick() needs
  // before it may release the smile.
  if (state.CharASmileOn && !state.CharASmileReturn) {
    state.CharASmileLevel += 2 * frameMs;
    if (state.CharASmileLevel > 1000) {
      state.CharASmileLevel = 1000;
      state.CharASmileFull = true;
    } else {
      Weight(engine, "CharASmile", state.CharASmileLevel / 1000);
    }
  }
  if (state.CharASmileReturn) {
    state.CharASmileLevel -= 2 * frameMs;
    if (state.CharASmileLevel < 0) {
      state.CharASmileLevel = 0;
      // All three flags fall together, which lets MainTimerTick() start a new smile.
      state.CharASmileOn = state.CharASmileFull = state.CharASmileReturn = false;
    } else {
      Weight(engine, "CharASmile", state.CharASmileLevel / 1000);
    }
  }
}

void SetCharARightBrow(MeshesActors& engine, float frameMs) {
  LandState& state = land();
  // Rounds to a whole level and clamps before the cast, because a double outside the range of
  // int16_t has no defined conversion. A very long frame therefore stops at 32767 and is then cut
  // to 1000.
  const auto step = [&](double level) {
    return static_cast<int16_t>(std::clamp(std::nearbyint(level), -32768.0, 32767.0));
  };
  if (state.CharABrowOn && !g.CharABusy) {
    state.CharABrowLevel = step(state.CharABrowLevel + 2.0 * frameMs);
    if (state.CharABrowLevel > 1000) {
      state.CharABrowLevel = 1000;
      g.CharABrowRaised = true;
    } else {
      Weight(engine, "CharARightBrow", state.CharABrowLevel / 1000.0f);
    }
  }
  // CharABusy turns the rise into a fall. At 0 the flags and the activity count are cleared, and
  // with CharAIdle false CharAActivityTick() stops counting.
  if (g.CharABusy) {
    state.CharABrowLevel = step(state.CharABrowLevel - 2.0 * frameMs);
    if (state.CharABrowLevel <= 0) {
      state.CharABrowLevel = 0;
      g.CharAActivityTicks = 0;
      g.CharAIdle = false;
      state.CharABrowOn = false;
      g.CharABrowRaised = false;
      g.CharABusy = false;
    } else {
      Weight(engine, "CharARightBrow", state.CharABrowLevel / 1000.0f);
    }
  }
}

void CharAActivityTick() {
  if (!g.Character3DOn || !g.CharAIdle) return;
  if (g.CharAIdleTicks < 15) ++g.CharAIdleTicks;
  // The idle count stays at 15 once there, so every later tick passes this test. The 15th tick
  // makes the activity count 1 and the 19th makes it 5, which starts the eyebrow's fall.
  if (g.CharAIdleTicks != 15) return;
  land().CharABrowOn = true;
  if (g.CharAActivityTicks < std::numeric_limits<int32_t>::max()) ++g.CharAActivityTicks;
  if (g.CharAActivityTicks == 5) g.CharABusy = true;
}

// From step 1 the calls write 0, 0.33, 0.66, 1 while closing, then 1, 0.66, 0.33, 0 while opening,
// and the eighth returns false. The steps advance even without an engine, so the blink still comes
// to its end.
bool CharABlinkTick(MeshesActors* engine, int16_t& blinkStep, int16_t& blinkClosing) {
  static constexpr float kWeights[] = {0.0f, 0.33f, 0.66f, 1.0f};
  const auto write = [engine](int16_t at) {
    if (engine && g.Character3DOn && at >= 1 && at <= 4)
      Weight(*engine, "CharABlink", kWeights[at - 1]);
  };
  if (blinkStep == 5) blinkClosing = 0;
  if (blinkStep == 1) blinkClosing = 1;
  if (blinkClosing == 1) {
    write(blinkStep);
    ++blinkStep;
  }
  if (blinkClosing == 0) {
    --blinkStep;
    write(blinkStep);
  }
  return blinkStep != 1;
}

bool MainTimerTick(RandomSource& random, bool blinkRunning) {
  LandState& state = land();
  // Both numbers are drawn on every call, also while a blink runs, so each call takes two from the
  // source. Above 965 leaves 34 values in 1000 for a blink, above 985 leaves 14 for a smile.
  const int r1 = static_cast<int>(random.next() * 1000);
  const bool blink = !blinkRunning && r1 > 965;
  const int r2 = static_cast<int>(random.next() * 1000);
  if (state.CharASmileFull && r2 > 985) state.CharASmileReturn = true;
  if (!state.CharASmileOn && r2 > 985) state.CharASmileOn = true;
  return blink;
}

void CompanionMouth(MeshesActors& engine, float ahh, float ooh) {
  if (!g.Character3DOn) return;
  Weight(engine, "CharAAhh", ahh);
  Weight(engine, "CharAOoh", ooh);
}

}  // namespace threed
