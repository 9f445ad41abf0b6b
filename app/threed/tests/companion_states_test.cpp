// The characters' clips on the real 3D layer with the shipped clip files ("BeachAnims1.X" for
// the companion, "TordoAnim1.X" for the avatar), the clips held still (speed 0) at the frame
// each case needs, and a seeded random source: the idle swap near a clip's end, the talking
// clips a reply asks for and the return to idle.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/settings/DefaultDataRoot.h"
#include "recording_engine.h"
#include "recording_meshes_actors.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/land/CompanionStates.h"
#include "threed/land/LandState.h"

namespace {

using threed::Id;

struct Clip {
  const char* name;
  int first, last;
};

class CompanionStatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    threed::ResetLandState();
    threed::EngineStart start = threed::CreateEngine3D(threed::Renderer::Software);
    ASSERT_NE(start.engine, nullptr) << start.failure;
    engine = std::move(start.engine);
    engine->SetSearchFolder(shippedDataFolder().toStdString() + "/3DMedia/Data");
    random.setState(12345);
  }
  void TearDown() override { threed::ResetLandState(); }

  // A character's clip actor with `clips`, standing still in the first of them.
  Id character(const char* file, const std::vector<Clip>& clips) {
    const Id actor = engine->CreateActor(file);
    EXPECT_TRUE(engine->LoadActorFile(actor, file, false, true));
    for (const Clip& clip : clips)
      engine->AddAnimationRange(actor, 0, clip.first, clip.last, clip.name);
    engine->SetAnimationByName(actor, clips.front().name);
    engine->SetAnimationSpeed(actor, 0);
    return actor;
  }
  Id companion(const std::vector<Clip>& clips) {
    threed::land().CharAActor = character("BeachAnims1.X", clips);
    threed::land().CharAState = threed::kStandingIdling;
    return threed::land().CharAActor;
  }
  std::string clip(Id actor) const {
    return engine->GetAnimationRangeName(actor, engine->GetCurrentAnimationRange(actor));
  }

  std::unique_ptr<threed::Engine3D> engine;
  RandomSource random;
};

TEST_F(CompanionStatesTest, AnIdleClipNearItsEndSwapsToTheOtherOne) {
  struct Case {
    const char* name;
    Clip playing;
    const char* after;
  };
  const Case cases[] = {
      {"idle 1 at its last frame - 12: not near",
       {"TalkAnim1-Idle1", 1008, 1020},
       "TalkAnim1-Idle1"},
      {"idle 1 one frame later", {"TalkAnim1-Idle1", 1009, 1020}, "TalkAnim1-Idle2"},
      {"idle 2 near its end", {"TalkAnim1-Idle2", 1015, 1020}, "TalkAnim1-Idle1"},
      {"idle 2 at its start", {"TalkAnim1-Idle2", 700, 1020}, "TalkAnim1-Idle2"},
      {"another clip near its end", {"SitDown1", 1360, 1368}, "SitDown1"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Id actor =
        companion({test.playing, {"TalkAnim1-Idle1", 700, 1020}, {"TalkAnim1-Idle2", 700, 1020}});
    threed::CompanionStates states(random);
    // Whatever the draws, idle 2 is never followed by idle 2.
    for (int frame = 0; frame < 5; ++frame) {
      states.CheckAnimations(*engine);
      if (frame == 0) EXPECT_EQ(clip(actor), test.after);
    }
  }
}

TEST_F(CompanionStatesTest, AReplyStartsOneOfHerThreeTalkingClipsAndSheReturnsToIdle) {
  const std::vector<Clip> clips = {{"TalkAnim1-Idle1", 700, 1020},
                                   {"TalkAnim1-Idle2", 700, 1020},
                                   {"TalkAnim1-1", 0, 150},
                                   {"TalkAnim1-2", 150, 225},
                                   {"TalkAnim1-3", 250, 400}};
  const Id actor = companion(clips);
  std::set<std::string> drawn;
  threed::CompanionStates states(random);
  for (int reply = 0; reply < 30; ++reply) {
    threed::land().CharAState = threed::kStandingIdling;
    g.TalkAnimPending = true;
    states.TalkAnimate(*engine);
    EXPECT_FALSE(g.TalkAnimPending);
    drawn.insert(clip(actor));
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"TalkAnim1-1", "TalkAnim1-2", "TalkAnim1-3"}));

  // Not standing and idling: no clip, but the request is served.
  engine->SetAnimationByName(actor, "TalkAnim1-Idle1");
  threed::land().CharAState = "Sitting";
  g.TalkAnimPending = true;
  states.TalkAnimate(*engine);
  EXPECT_FALSE(g.TalkAnimPending);
  EXPECT_EQ(clip(actor), "TalkAnim1-Idle1");

  // Near the end of a talking clip she goes back to idle 1 and stands idling again.
  for (const Clip& talking : {Clip{"TalkAnim1-1", 139, 150}, Clip{"TalkAnim1-3", 389, 400}}) {
    SCOPED_TRACE(talking.name);
    const Id again = companion({talking, {"TalkAnim1-Idle1", 700, 1020}});
    threed::land().CharAState = "Talking";
    threed::CompanionStates fresh(random);
    fresh.CheckAnimations(*engine);
    EXPECT_EQ(clip(again), "TalkAnim1-Idle1");
    EXPECT_EQ(threed::land().CharAState, threed::kStandingIdling);
  }
}

TEST_F(CompanionStatesTest, TheAvatarTalksWithItsOneClipAndReturnsLikeHer) {
  threed::LandState& land = threed::land();
  land.CharBActor = character(
      "TordoAnim1.X",
      {{"TalkAnim1-Idle1", 355, 705}, {"TalkAnim1-Idle2", 355, 705}, {"TalkAnim1-1", 825, 1200}});
  land.CharBState = threed::kStandingIdling;
  threed::CompanionStates states(random);
  for (int line = 0; line < 5; ++line) {
    engine->SetAnimationByName(land.CharBActor, "TalkAnim1-Idle1");
    g.UserTalkAnimPending = true;
    states.TalkAnimate(*engine);
    EXPECT_FALSE(g.UserTalkAnimPending);
    EXPECT_EQ(clip(land.CharBActor), "TalkAnim1-1");
  }
  land.CharBActor =
      character("TordoAnim1.X", {{"TalkAnim1-1", 1190, 1200}, {"TalkAnim1-Idle1", 355, 705}});
  states.CheckAnimations(*engine);
  EXPECT_EQ(clip(land.CharBActor), "TalkAnim1-Idle1");
}

// A clip whose frame goes back while it plays has wrapped round: a slow frame skipped its last
// twelve frames, and she still goes back to idle. (The frames are scripted here: the real
// layer moves them only while drawing in real time.)
class ScriptedClips : public threed::RecordingMeshesActors {
 public:
  float frame = 0;
  int range = 2;  // "TalkAnim1-1"
  std::vector<std::string> names = {"TalkAnim1-Idle1", "TalkAnim1-Idle2", "TalkAnim1-1"};
  float GetActorFrame(Id) const override { return frame; }
  int GetCurrentAnimationRange(Id) const override { return range; }
  int GetAnimationRangeEnd(Id, int) const override { return 150; }
  std::string GetAnimationRangeName(Id, int r) const override { return names.at(r); }
  int GetAnimationRangeNumber(Id, const std::string& name) const override {
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return static_cast<int>(i);
    return -1;
  }
  void BlendToRange(Id, int to, float) override { range = to; }
};

TEST_F(CompanionStatesTest, ATalkingClipThatWrappedRoundCountsAsEnded) {
  ScriptedClips clips;
  threed::land().CharAActor = 1;
  threed::land().CharAState = "Talking";
  threed::CompanionStates states(random);
  for (const float frame : {20.0f, 100.0f, 130.0f}) {
    clips.frame = frame;
    states.CheckAnimations(clips);
    EXPECT_EQ(clips.range, 2);
  }
  clips.frame = 8;  // past 150 and round again since the last frame
  states.CheckAnimations(clips);
  EXPECT_EQ(clips.range, 0);
  EXPECT_EQ(threed::land().CharAState, threed::kStandingIdling);
}

}  // namespace
