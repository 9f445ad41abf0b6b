// The companion's living face in the land: her neck turns towards the camera (with a look
// morph beside it), she smiles and raises her right eyebrow for a while after a quiet spell,
// blinks at random and moves her lips with her voice. Everything acts on the morphs of her
// body (CharABody) and the neck joint of her animation actor (CharAActor); without them
// nothing is written.
//
// Our choices: the smile and the eyebrow advance by twice the frame's time in milliseconds, so
// a full smile rises in half a second at any frame rate. The look direction is found from the
// neck to the camera without a helper actor. The seconds counted while the eyebrow stays up
// stop at the counter's maximum instead of overflowing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Random.h"
#include "threed/irrlicht/Engine3D.h"

namespace threed {

// The neck joint of the companion's clips.
inline constexpr int kNeckBone = 37;

// What the neck rule gives for a bearing d (0..360, the camera's direction relative to her
// body) and a tilt p: at most one look morph with its weight, and the neck's turn and tilt
// while she stands idling.
struct NeckPose {
  std::optional<std::pair<std::string, float>> look;
  float turn = 0;
  float tilt = 0;
};
NeckPose NeckRule(float d, int32_t p);
// One correction into 0..360: +360 when below 0, then -360 when above 360.
float IntoFullTurn(float angle);

// Once a frame each, in this order. `frameMs` is the time the last frame took.
void SetRotateNeck(MeshesActors& engine, const SceneViews& views, Id viewport);
void SetCharASmile(MeshesActors& engine, float frameMs);
void SetCharARightBrow(MeshesActors& engine, float frameMs);

// The land window's 1-second activity timer: counts the quiet seconds after a reply and
// raises the eyebrow with the 15th, sending it down 4 seconds later.
void CharAActivityTick();
// The 20 ms blink timer: one step of the blink; false when the timer is to stop.
bool CharABlinkTick(MeshesActors* engine, int16_t& blinkStep, int16_t& blinkClosing);
// The 100 ms main timer: whether a blink starts (never while one runs), and a smile started
// or, once full, released, by two draws from 0 to 999.
bool MainTimerTick(RandomSource& random, bool blinkRunning);

// The companion's mouth with her voice: "CharAAhh" and "CharAOoh" while the characters exist.
void CompanionMouth(MeshesActors& engine, float ahh, float ooh);

}  // namespace threed
