// The characters' clips in the land.
#include "threed/land/CompanionStates.h"

#include <QByteArray>
#include <string>

#include "core/Globals.h"
#include "threed/land/LandState.h"

namespace threed {
namespace {

constexpr const char* kIdle1 = "TalkAnim1-Idle1";
constexpr const char* kIdle2 = "TalkAnim1-Idle2";
constexpr const char* kTalking[] = {"TalkAnim1-1", "TalkAnim1-2", "TalkAnim1-3"};

bool SameName(const std::string& a, const char* b) {
  return QByteArray::fromStdString(a).compare(b, Qt::CaseInsensitive) == 0;
}

std::string CurrentClip(const MeshesActors& engine, Id actor) {
  return engine.GetAnimationRangeName(actor, engine.GetCurrentAnimationRange(actor));
}

}  // namespace

// Records the frame it sees, so it must run just once a frame for each actor: a second call would
// compare the frame with itself and lose the wrap. With a clip ending at 300, frame 289 is near
// the end; so is frame 3 after frame 280 of the same clip.
bool CompanionStates::NearEnd(MeshesActors& engine, Id actor, Seen& seen) const {
  const int range = engine.GetCurrentAnimationRange(actor);
  const float frame = engine.GetActorFrame(actor);
  const bool wrapped = seen.range == range && frame < seen.frame;
  seen = {range, frame};
  return range >= 0 && (frame > engine.GetAnimationRangeEnd(actor, range) - 12 || wrapped);
}

void CompanionStates::Switch(MeshesActors& engine, Id actor, Seen& seen, const char* clip,
                             float blend) {
  engine.BlendToRange(actor, engine.GetAnimationRangeNumber(actor, clip), blend);
  // Range -1 matches no real clip, so the low first frame of the new clip is not mistaken for a
  // wrap.
  seen = Seen{};
}

void CompanionStates::IdleSwap(MeshesActors& engine, Id actor, Seen& seen, bool nearEnd) {
  const std::string clip = CurrentClip(engine, actor);
  if (!nearEnd || !QByteArray::fromStdString(clip).toLower().contains("talkanim1-idle")) return;
  // Drawn until it names the other idle clip.
  while (true) {
    // Gives 1 or 2. The current clip can match only one of the two names, so some draw ends the
    // loop.
    const int r = static_cast<int>(random_.next() * 2) + 1;
    const char* pick = r == 1 ? kIdle1 : kIdle2;
    if (SameName(clip, pick)) continue;
    Switch(engine, actor, seen, pick, kIdleSwapBlend);
    engine.SetAnimationSpeed(actor, kIdleClipSpeed);
    return;
  }
}

// Only the first talkingClips names of kTalking are looked for, 3 for the companion and 1 for the
// avatar. Setting the state to idling lets TalkAnimate() start the next talking clip.
void CompanionStates::BackToIdle(MeshesActors& engine, Id actor, Seen& seen, bool nearEnd,
                                 int talkingClips, std::string& state) {
  for (int i = 0; i < talkingClips; ++i)
    if (nearEnd && SameName(CurrentClip(engine, actor), kTalking[i])) {
      engine.SetAnimationSpeed(actor, kIdleClipSpeed);
      Switch(engine, actor, seen, kIdle1, kBackToIdleBlend);
      state = kStandingIdling;
    }
}

void CompanionStates::CheckAnimations(MeshesActors& engine) {
  LandState& state = land();
  // Both answers are taken once, before any clip is switched, and shared by the idle swap and the
  // return from talking, because NearEnd() changes what it remembers.
  const bool nearA = state.CharAActor && NearEnd(engine, state.CharAActor, seenA_);
  const bool nearB = state.CharBActor && NearEnd(engine, state.CharBActor, seenB_);
  if (state.CharAActor) IdleSwap(engine, state.CharAActor, seenA_, nearA);
  if (state.CharBActor) IdleSwap(engine, state.CharBActor, seenB_, nearB);
  if (state.CharAActor) BackToIdle(engine, state.CharAActor, seenA_, nearA, 3, state.CharAState);
  if (state.CharBActor) BackToIdle(engine, state.CharBActor, seenB_, nearB, 1, state.CharBState);
}

void CompanionStates::TalkAnimate(MeshesActors& engine) {
  LandState& state = land();
  // The request is cleared whether or not a clip starts, so one that comes while she is not
  // idling, or has no actor, is dropped and does not wait for later.
  if (g.TalkAnimPending) {
    if (state.CharAState == kStandingIdling && state.CharAActor) {
      // Gives 1 to 3, so n - 1 is an index into kTalking.
      const int n = static_cast<int>(random_.next() * 3) + 1;
      Switch(engine, state.CharAActor, seenA_, kTalking[n - 1], kTalkBlend);
      engine.SetAnimationSpeed(state.CharAActor, kTalkClipSpeed);
    }
    g.TalkAnimPending = false;
  }
  // The avatar has a single talking clip, so no number is drawn for him. His request is dropped in
  // the same way when he cannot start.
  if (g.UserTalkAnimPending) {
    if (state.CharBState == kStandingIdling && state.CharBActor) {
      Switch(engine, state.CharBActor, seenB_, kTalking[0], kTalkBlend);
      engine.SetAnimationSpeed(state.CharBActor, kTalkClipSpeed);
    }
    g.UserTalkAnimPending = false;
  }
}

}  // namespace threed
