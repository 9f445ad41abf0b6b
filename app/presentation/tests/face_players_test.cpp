// The blink, brow and smile players tick by tick, with given random draws, over a scene
// world that records the positions they show and the timers they switch.
#include <gtest/gtest.h>

#include <deque>

#include "core/Globals.h"
#include "presentation/FacePlayers.h"
#include "presentation/tests/scene_test_support.h"

namespace {

// Hands out the given draws in order.
UniformSource draws(std::deque<float> values) {
  auto queue = std::make_shared<std::deque<float>>(std::move(values));
  return [queue] {
    const float value = queue->empty() ? 0.99f : queue->front();
    if (!queue->empty()) queue->pop_front();
    return value;
  };
}

class FacePlayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    g.BlinkFrame = 1;
    g.BlinkState = "Open";
    g.UserBlinkState = "Open";
    world.visible[ScenePicture::MorvekBlink] = true;
    world.visible[ScenePicture::UserBlink] = true;
  }
  // Ticks while the timer stays on (at most `limit` ticks); the positions shown.
  std::vector<int> run(SceneTimer timer, ScenePicture picture, const std::function<void()>& tick,
                       int limit = 30) {
    world.positions[picture].clear();
    world.timers[timer] = true;
    for (int i = 0; i < limit && world.timerEnabled(timer); ++i) tick();
    EXPECT_FALSE(world.timerEnabled(timer)) << "the run ends by itself";
    return world.positions[picture];
  }
  std::vector<int> blink() {
    return run(SceneTimer::Timer2, ScenePicture::MorvekBlink, [&] { CharacterBlinkTick(world); });
  }

  RecordingSceneWorld world;
};

TEST_F(FacePlayersTest, CharacterBlinkShowsTheClosedFrameTwice) {
  EXPECT_EQ(blink(), (std::vector<int>{1, 2, 3, 4, 5, 5, 4, 3, 2, 1}));
  EXPECT_EQ(g.BlinkLevel, 0);
  g.BrowRaised = true;
  EXPECT_EQ(blink(), (std::vector<int>{11, 12, 13, 14, 15, 15, 14, 13, 12, 11}));
  // Hidden, the blink still runs its ten steps (the 3D head shows them) but shows nothing.
  world.visible[ScenePicture::MorvekBlink] = false;
  std::vector<int> steps;
  run(SceneTimer::Timer2, ScenePicture::MorvekBlink,
      [&] { steps.push_back(CharacterBlinkTick(world)); });
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 5, 4, 3, 2, 1}));
  EXPECT_TRUE(world.positions[ScenePicture::MorvekBlink].empty());
}

TEST_F(FacePlayersTest, UserBlinkStartsFromEmptyWithOneTick) {
  const auto userBlink = [&] {
    return run(SceneTimer::Timer4, ScenePicture::UserBlink, [&] { UserBlinkTick(world); });
  };
  EXPECT_EQ(userBlink(), (std::vector<int>{1}));
  EXPECT_EQ(userBlink(), (std::vector<int>{2, 3, 4, 5, 4, 3, 2, 1}));
  EXPECT_EQ(g.UserBlinkLevel, 0);
}

TEST_F(FacePlayersTest, BrowsRiseStopAtTheTopAndComeDownOnTheNextStart) {
  g.SceneHasBrows = true;
  g.BrowFrame = 5;
  const auto move = [&] {
    return run(SceneTimer::BrowTimer1, ScenePicture::MorvekBlink, [&] { BrowTick(world); });
  };
  EXPECT_EQ(move(), (std::vector<int>{6, 7, 8, 9, 10, 11}));
  EXPECT_TRUE(g.BrowRaised);
  EXPECT_EQ(move(), (std::vector<int>{10, 9, 8, 7, 6}));
  EXPECT_FALSE(g.BrowRaised);
  EXPECT_EQ(move(), (std::vector<int>{7, 8, 9, 10, 11}));
  // Without brows a tick does nothing at all.
  g.SceneHasBrows = false;
  world.timers[SceneTimer::BrowTimer1] = true;
  BrowTick(world);
  EXPECT_TRUE(world.timerEnabled(SceneTimer::BrowTimer1));
}

TEST_F(FacePlayersTest, BrowMovesStartAtRandomButNeverDuringABlink) {
  BrowStartTick(world, draws({0.15f}));
  EXPECT_FALSE(world.timerEnabled(SceneTimer::BrowTimer1)) << "k = 2";
  world.timers[SceneTimer::Timer2] = true;
  BrowStartTick(world, draws({0.05f}));
  EXPECT_FALSE(world.timerEnabled(SceneTimer::BrowTimer1)) << "a blink runs";
  world.timers[SceneTimer::Timer2] = false;
  BrowStartTick(world, draws({0.05f}));
  EXPECT_TRUE(world.timerEnabled(SceneTimer::BrowTimer1));
}

TEST_F(FacePlayersTest, SmileGrowsThenHoldsOrReturnsByTheDraw) {
  g.SmileFramesLoaded = true;
  g.SmileFrame = 44;
  const auto smile = [&](std::deque<float> values) {
    auto rnd = draws(std::move(values));
    return run(SceneTimer::SmileTimer1, ScenePicture::MorvekMouth, [&] { SmileTick(world, rnd); });
  };
  // A draw under 0.5 at 52 holds the smile.
  std::deque<float> hold(7, 0.9f);
  hold.push_back(0.2f);
  EXPECT_EQ(smile(hold), (std::vector<int>{45, 46, 47, 48, 49, 50, 51, 52}));
  EXPECT_EQ(g.SmileActive, -1);
  EXPECT_TRUE(g.SmileReturning);
  EXPECT_EQ(smile({}), (std::vector<int>{51, 50, 49, 48, 47, 46, 45}));
  EXPECT_EQ(g.SmileActive, 0);
  // A draw of 0.5 or more at 52 goes straight back.
  EXPECT_EQ(smile(std::deque<float>(20, 0.7f)),
            (std::vector<int>{46, 47, 48, 49, 50, 51, 52, 51, 50, 49, 48, 47, 46, 45}));
  // Without smile frames nothing happens.
  g.SmileFramesLoaded = false;
  world.timers[SceneTimer::SmileTimer1] = true;
  SmileTick(world, draws({}));
  EXPECT_EQ(g.SmileFrame, 45);
}

TEST_F(FacePlayersTest, SmilesStartOnlyInQuietTicks) {
  SmileStartTick(world, true, draws({0.0f}));
  EXPECT_FALSE(world.timerEnabled(SceneTimer::SmileTimer1));
  SmileStartTick(world, false, draws({0.03f}));
  EXPECT_FALSE(world.timerEnabled(SceneTimer::SmileTimer1)) << "k = 2";
  SmileStartTick(world, false, draws({0.02f}));
  EXPECT_TRUE(world.timerEnabled(SceneTimer::SmileTimer1));
}

}  // namespace
