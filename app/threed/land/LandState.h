// The 3D land's shared state for the whole run: the land's camera and input values, the chat
// text drawn over the view, the companion's face and the characters' actors. The land's frame,
// its window's timers and the chat turn read and write it; the land's start-up sets it up.
// The companion's talking and eyebrow flags that the chat turn sets live with the turn's state
// (Globals: TalkAnimPending, UserTalkAnimPending, CharAIdle, CharABrowRaised, CharABusy,
// CharAIdleTicks, CharAActivityTicks, OutMessage3D, TypedText3D).
#pragma once

#include <cstdint>
#include <string>

#include "threed/irrlicht/Engine3D.h"

namespace threed {

inline constexpr const char* kStandingIdling = "Standing+Idling";

struct LandState {
  bool LandLoading = false;  // the land's start-up runs
  bool LandBuilt = false;    // the land's start-up has run (once per run)

  // The characters' actors (0 until the characters exist): the animation actors that carry
  // the clips, the companion's body with its face morphs and the look-at helper.
  Id CharAActor = 0, CharBActor = 0, CharABody = 0, CharBBody = 0, CharALookAtDummy = 0;
  std::string CharAState, CharBState;

  // The chat text over the view.
  std::string LandInMessage;       // the user's line as drawn, with its caret mark
  int16_t LandInMessageFade = 50;  // display count of the sent line
  int16_t LandOutMessageTop = 25;  // top of the reply, and part of its opacity
  float LandOutMessageHeight = 0;  // height of the wrapped reply, measured every frame

  // Camera and mouse.
  bool BuilderMode = false;
  std::string SelectedObjectKind = "CharA";  // "CharA" or "Model"
  bool LandMouseButton1 = false, LandMouseButton2 = false;
  int32_t CompanionLookHeight = 100;  // 0..200 above the companion, where the camera aims

  // The companion's face.
  bool CharASmileOn = false, CharASmileFull = false, CharASmileReturn = false;
  float CharASmileLevel = 0;  // 0..1000
  bool CharABrowOn = false;
  int16_t CharABrowLevel = 0;  // 0..1000
};
LandState& land();
// Back to the state of a new run (tests).
void ResetLandState();

}  // namespace threed
