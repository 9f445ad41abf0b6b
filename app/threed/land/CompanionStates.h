// The characters' clips in the land: both characters swap between their two idle clips
// whenever one is about to end; a reply of the companion starts one of her three talking
// clips, a line spoken with the user's voice the avatar's one, and near the end of a talking
// clip each goes back to idle. They act on whatever animation actors the land holds
// (CharAActor, CharBActor; none: nothing happens).
//
// Our choices: the clip speeds are frames per second of our engine, idle half as fast as
// talking, and the transitions are seconds, the return to idle the longest. "Near its end" is
// the last 12 frames of the clip, or a clip seen to have wrapped round since the last frame
// (a slow frame that skipped its last 12 frames would otherwise leave a character talking for
// ever). The random draws come from the program's random source, seeded once at start. The
// avatar goes back to idle after talking by the companion's rule.
#pragma once

#include "platform/Random.h"
#include "threed/irrlicht/Engine3D.h"

namespace threed {

inline constexpr float kIdleClipSpeed = 30, kTalkClipSpeed = 60;
inline constexpr float kIdleSwapBlend = 0.2f, kTalkBlend = 0.1f, kBackToIdleBlend = 0.6f;

class CompanionStates {
 public:
  explicit CompanionStates(RandomSource& random) : random_(random) {}

  // Idle swaps of both characters and the return from talking, once a frame.
  void CheckAnimations(MeshesActors& engine);
  // The talking clips the chat turn asked for (TalkAnimPending, UserTalkAnimPending).
  void TalkAnimate(MeshesActors& engine);

 private:
  struct Seen {
    int range = -1;
    float frame = 0;
  };
  bool NearEnd(MeshesActors& engine, Id actor, Seen& seen) const;
  void IdleSwap(MeshesActors& engine, Id actor, Seen& seen, bool nearEnd);
  void BackToIdle(MeshesActors& engine, Id actor, Seen& seen, bool nearEnd, int talkingClips,
                  std::string& state);
  void Switch(MeshesActors& engine, Id actor, Seen& seen, const char* clip, float blend);

  RandomSource& random_;
  Seen seenA_, seenB_;
};

}  // namespace threed
