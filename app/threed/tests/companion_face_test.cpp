// The companion's face on the real 3D layer: a small body of our own (a square with her face's
// morph targets) and the shipped clip file for her neck, a fixed frame time and a seeded random
// source. The neck's bands, the smile and the eyebrow by frame time, the quiet seconds that
// raise the eyebrow, the blink's steps and the main timer's draws.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/settings/DefaultDataRoot.h"
#include "model_files.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/land/CompanionFace.h"
#include "threed/land/LandState.h"

namespace {

using threed::Id;

// The order is part of the contract: SetUp adds the morph targets in this order and weight() uses
// a name's position here as the engine's morph index, so a name inserted or moved here changes
// both together.
const std::vector<std::string> kMorphs = {"CharALookRight", "CharALookLeft", "CharASmile",
                                          "CharARightBrow", "CharABlink",    "CharAAhh",
                                          "CharAOoh"};

// Each test drives the face functions with its own frame times or ticks, then reads the morph
// weights back from the engine. What the functions remember between calls lives in the globals g
// and threed::land(), which outlast a test, so SetUp starts both afresh.
class CompanionFaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    // Set after g is replaced, which would wipe it. The blink and the lips write no weight while
    // this is false.
    g.Character3DOn = true;
    threed::ResetLandState();
    threed::EngineStart start = threed::CreateEngine3D(threed::Renderer::Software);
    ASSERT_NE(start.engine, nullptr) << start.failure;
    engine = std::move(start.engine);
    engine->SetSearchFolder(shippedDataFolder().toStdString() + "/3DMedia/Data");
    const QString file = folder.filePath("square.x");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(SquareModel()));
    // Closed before the engine opens the file by name, so that the buffered model text is on disk.
    out.close();
    body = engine->CreateActor("CharA");
    ASSERT_TRUE(engine->LoadActorFile(body, file.toStdString(), false, false));
    engine->BeginMorphTargets(body);
    const Id reference = engine->CreateMesh("reference");
    engine->LoadMeshFile(reference, file.toStdString(), false, false);
    // The reference mesh takes no morph index: the targets added after it count from 0, which
    // weight() relies on. All these meshes come from the same square, so only the weights tell the
    // morphs apart, never the shape.
    ASSERT_TRUE(engine->AddMorphTarget(body, "reference", reference, true));
    for (const std::string& morph : kMorphs) {
      const Id mesh = engine->CreateMesh(morph);
      engine->LoadMeshFile(mesh, file.toStdString(), false, false);
      ASSERT_TRUE(engine->AddMorphTarget(body, morph, mesh, false));
    }
    engine->EndMorphTargets(body);
    threed::land().CharABody = body;
  }
  void TearDown() override { threed::ResetLandState(); }

  // Gives -1 for a name that is not in kMorphs, a value none of the expected weights has, so a
  // misspelt name fails the check instead of passing as 0.
  float weight(const std::string& morph) const {
    for (size_t i = 0; i < kMorphs.size(); ++i)
      if (kMorphs[i] == morph) return engine->GetMorphWeight(body, static_cast<int>(i));
    return -1;
  }
  void setWeight(const std::string& morph, float value) {
    engine->SetMorphWeight(body, morph, value);
  }

  // Declared before the engine and so destroyed after it: the folder with the model file outlives
  // the engine that loaded it.
  QTemporaryDir folder;
  std::unique_ptr<threed::Engine3D> engine;
  Id body = 0;
};

TEST(NeckRule, TheLookMorphAndTheNeckTurnFollowTheCamerasBearing) {
  struct Case {
    float d;
    const char* morph;  // none: nullptr
    float weight, turn;
  };
  // Below 40 and above 320 the turn is d - 5: 39.9 gives 34.9 and 320.5 gives 315.5. From 40 to
  // 320 it is 56 - 0.3125 d: 120 gives 56 - 37.5 = 18.5 and 320 gives 56 - 100 = -44. The edges
  // 40, 60, 180, 300 and 320 themselves name no morph, so they are listed beside a bearing from
  // within each band.
  const Case cases[] = {
      {0, nullptr, 0, -5},        {39.9f, nullptr, 0, 34.9f},
      {40, nullptr, 0, 43.5f},    {50, "CharALookRight", 0.5f, 40.375f},
      {60, nullptr, 0, 37.25f},   {120, "CharALookRight", 0.4998f, 18.5f},
      {180, nullptr, 0, -0.25f},  {240, "CharALookLeft", 0.4998f, -19},
      {300, nullptr, 0, -37.75f}, {310, "CharALookLeft", 0.5f, -40.875f},
      {320, nullptr, 0, -44},     {320.5f, nullptr, 0, 315.5f},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.d);
    const threed::NeckPose pose = threed::NeckRule(test.d, -15);
    ASSERT_EQ(pose.look.has_value(), test.morph != nullptr);
    if (test.morph) {
      EXPECT_EQ(pose.look->first, test.morph);
      // The tolerance is tight enough to tell 0.4998 from 0.5, so the wide bands and the narrow
      // ones cannot swap their slopes unnoticed.
      EXPECT_NEAR(pose.look->second, test.weight, 1e-4);
    }
    EXPECT_NEAR(pose.turn, test.turn, 1e-4);
    EXPECT_EQ(pose.tilt, -5);
  }
  // At most one turn is added or taken away, so -400 ends at -40, still outside the circle, and
  // exactly 360 is left as it is.
  for (const auto& [angle, expected] :
       std::vector<std::pair<float, float>>{{-10, 350}, {370, 10}, {360, 360}, {-400, -40}})
    EXPECT_EQ(threed::IntoFullTurn(angle), expected);
}

TEST_F(CompanionFaceTest, TheNeckLooksAtTheCameraAndTheMorphKeepsItsWeightOutsideTheBands) {
  threed::LandState& land = threed::land();
  land.CharAActor = engine->CreateActor("VeskaAnimation1");
  ASSERT_TRUE(engine->LoadActorFile(land.CharAActor, "BeachAnims1.X", false, true));
  land.CharAState = threed::kStandingIdling;
  const Id view = engine->CreateViewport("land");
  const threed::Vector3 neck = engine->GetBonePosition(land.CharAActor, threed::kNeckBone);
  // The camera at a bearing d from her facing (her turn 0 minus 180), level with her head.
  const auto cameraAt = [&](double d) {
    // A bearing d puts the camera at 180 + d degrees around the neck, with sine along x and cosine
    // along z: d = 50 gives 230 degrees, about 766 and 643 units away on the negative side of each
    // axis.
    const double look = (180 + d) * 3.14159265358979 / 180;
    engine->SetCameraPosition(view,
                              {neck.x + static_cast<float>(1000 * std::sin(look)), neck.y + 10,
                               neck.z + static_cast<float>(1000 * std::cos(look))});
    threed::SetRotateNeck(*engine, *engine, view);
  };
  cameraAt(50);
  EXPECT_NEAR(weight("CharALookRight"), 0.5f, 1e-3);
  cameraAt(310);
  EXPECT_NEAR(weight("CharALookLeft"), 0.5f, 1e-3);
  // Straight in front: no morph written, the last weights stay.
  cameraAt(10);
  // Looking left at 310 did not clear the right morph either: each call writes at most the morph
  // of its own band.
  EXPECT_NEAR(weight("CharALookRight"), 0.5f, 1e-3);
  EXPECT_NEAR(weight("CharALookLeft"), 0.5f, 1e-3);
}

TEST_F(CompanionFaceTest, TheSmileRisesAndFallsByFrameTimeAndKeepsItsLastWeight) {
  threed::LandState& land = threed::land();
  land.CharASmileOn = true;
  // 33 frames of 30 make 990, one step short of the top, and the weight is the level divided by
  // 1000.
  for (int frame = 0; frame < 33; ++frame) threed::SetCharASmile(*engine, 15);  // 2e = 30
  EXPECT_FLOAT_EQ(land.CharASmileLevel, 990);
  EXPECT_FLOAT_EQ(weight("CharASmile"), 0.99f);
  EXPECT_FALSE(land.CharASmileFull);
  // The 34th step would make 1020. The level is held at 1000 and the smile marked full, but this
  // last step writes no weight, so the morph stays at 0.99.
  threed::SetCharASmile(*engine, 15);
  EXPECT_FLOAT_EQ(land.CharASmileLevel, 1000);
  EXPECT_TRUE(land.CharASmileFull);
  EXPECT_FLOAT_EQ(weight("CharASmile"), 0.99f);
  land.CharASmileReturn = true;
  for (int frame = 0; frame < 33; ++frame) threed::SetCharASmile(*engine, 15);
  EXPECT_FLOAT_EQ(weight("CharASmile"), 0.01f);
  // From 10 the step of 30 would go below zero: the level is held at 0 and all three flags are
  // cleared, so a new smile can start. Again no weight is written, which leaves 0.01.
  threed::SetCharASmile(*engine, 15);
  EXPECT_FLOAT_EQ(land.CharASmileLevel, 0);
  EXPECT_FALSE(land.CharASmileOn || land.CharASmileFull || land.CharASmileReturn);
  EXPECT_FLOAT_EQ(weight("CharASmile"), 0.01f);
}

TEST_F(CompanionFaceTest, TheEyebrowRisesAfterFifteenQuietSecondsAndFallsFourLater) {
  threed::LandState& land = threed::land();
  g.CharAIdle = true;
  for (int second = 1; second <= 14; ++second) threed::CharAActivityTick();
  EXPECT_FALSE(land.CharABrowOn);
  // A reply ten seconds in starts the count again (what the wrap-up does).
  g.CharAIdleTicks = 0;
  // After 28 ticks in all the brow is still down, and the 15th tick since the reset raises it: the
  // count runs from the reset, not from the first tick.
  g.CharAActivityTicks = 0;
  for (int second = 1; second <= 14; ++second) threed::CharAActivityTick();
  EXPECT_FALSE(land.CharABrowOn);
  threed::CharAActivityTick();
  EXPECT_TRUE(land.CharABrowOn);
  // Frames too short to move the rounded level leave it where it is.
  for (int frame = 0; frame < 100; ++frame) threed::SetCharARightBrow(*engine, 0.2f);
  EXPECT_EQ(land.CharABrowLevel, 0);
  // More frames than the rise needs: once the level is at 1000, further calls must neither push it
  // higher nor write another weight.
  for (int frame = 0; frame < 40; ++frame) threed::SetCharARightBrow(*engine, 15);
  EXPECT_EQ(land.CharABrowLevel, 1000);
  EXPECT_TRUE(g.CharABrowRaised);
  EXPECT_FLOAT_EQ(weight("CharARightBrow"), 0.99f);
  for (int second = 16; second <= 18; ++second) threed::CharAActivityTick();
  EXPECT_FALSE(g.CharABusy);
  threed::CharAActivityTick();  // the 19th second
  EXPECT_TRUE(g.CharABusy);
  // The busy flag set by the 19th second turns the same call from raising to lowering. Reaching 0
  // clears the flags and the seconds, ready for the next quiet spell.
  for (int frame = 0; frame < 40; ++frame) threed::SetCharARightBrow(*engine, 15);
  EXPECT_EQ(land.CharABrowLevel, 0);
  EXPECT_FLOAT_EQ(weight("CharARightBrow"), 0.01f);
  EXPECT_FALSE(g.CharAIdle || land.CharABrowOn || g.CharABrowRaised || g.CharABusy);
  EXPECT_EQ(g.CharAActivityTicks, 0);

  // Hours without frames: the seconds stop at their maximum instead of failing.
  g.CharAIdle = true;
  g.CharAIdleTicks = 15;
  // One below the maximum: the first of the three ticks reaches it and the other two must stay
  // there, since adding to a signed maximum overflows.
  g.CharAActivityTicks = std::numeric_limits<int32_t>::max() - 1;
  for (int second = 0; second < 3; ++second) threed::CharAActivityTick();
  EXPECT_EQ(g.CharAActivityTicks, std::numeric_limits<int32_t>::max());
}

TEST_F(CompanionFaceTest, ABlinkClosesAndOpensInEightTicksAndThenStops) {
  // The caller owns both values and passes them to every tick, so they carry the blink from one
  // call to the next.
  int16_t step = 0, closing = 1;  // as the window loads
  // The first run only prepares the blink.
  setWeight("CharABlink", 0.5f);
  EXPECT_FALSE(threed::CharABlinkTick(engine.get(), step, closing));
  EXPECT_EQ(step, 1);
  EXPECT_FLOAT_EQ(weight("CharABlink"), 0.5f);
  std::vector<float> written;
  bool running = true;
  while (running) {
    running = threed::CharABlinkTick(engine.get(), step, closing);
    written.push_back(weight("CharABlink"));
    // Ends the test if the blink never reports its end, instead of looping forever.
    ASSERT_LT(written.size(), 20u);
  }
  // The eighth tick writes the final 0 and returns false in the same call, which is why the loop
  // records the weight after each call. The step is back at 1, so the next blink needs no
  // preparing run.
  EXPECT_EQ(written, (std::vector<float>{0, 0.33f, 0.66f, 1, 1, 0.66f, 0.33f, 0}));
  EXPECT_EQ(step, 1);
  // Without the characters nothing is written, but the blink still runs its course.
  g.Character3DOn = false;
  setWeight("CharABlink", 0.5f);
  int ticks = 0;
  while (threed::CharABlinkTick(engine.get(), step, closing)) ++ticks;
  // Seven ticks return true and the eighth false, which the loop does not count: the same eight
  // ticks as before.
  EXPECT_EQ(ticks, 7);
  EXPECT_FLOAT_EQ(weight("CharABlink"), 0.5f);
}

TEST_F(CompanionFaceTest, HerLipsFollowTheVoiceWhileTheCharactersExist) {
  threed::CompanionMouth(*engine, 0.7f, 0.2f);
  EXPECT_FLOAT_EQ(weight("CharAAhh"), 0.7f);
  EXPECT_FLOAT_EQ(weight("CharAOoh"), 0.2f);
  g.Character3DOn = false;
  threed::CompanionMouth(*engine, 0, 0);
  EXPECT_FLOAT_EQ(weight("CharAAhh"), 0.7f);
}

TEST(MainTimer, BlinksAndSmilesStartAtRandomAndAreNeverCutShort) {
  threed::ResetLandState();
  RandomSource random;
  random.setState(4242);
  threed::LandState& land = threed::land();
  int blinks = 0;
  for (int tick = 0; tick < 10000; ++tick) {
    EXPECT_FALSE(threed::MainTimerTick(random, true));  // never while a blink runs
    if (threed::MainTimerTick(random, false)) ++blinks;
    // A smile started but not full is never released.
    EXPECT_FALSE(land.CharASmileReturn);
  }
  EXPECT_TRUE(land.CharASmileOn);
  // 10000 ticks at 34 in 1000 make 340 on average with a spread of about 18, so 80 leaves wide
  // room, and the fixed seed makes each run draw alike.
  EXPECT_NEAR(blinks, 340, 80);  // 34 in 1000
  // Set by hand because no frames are drawn here to raise the smile. Only now may a draw release
  // it, and the loop gives it up to 2000 ticks.
  land.CharASmileFull = true;
  for (int tick = 0; tick < 2000 && !land.CharASmileReturn; ++tick)
    threed::MainTimerTick(random, false);
  EXPECT_TRUE(land.CharASmileReturn);
  threed::ResetLandState();
}

}  // namespace
