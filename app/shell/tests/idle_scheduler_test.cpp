// The idle scheduler's step with a scripted queue of random draws and a recording window.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "platform/ErrorReport.h"
#include "shell/IdleScheduler.h"

namespace {

class RecordingWorld : public IdleWorld {
 public:
  std::set<IdleTimer> running;
  std::vector<IdleTimer> enabled;
  std::vector<int> spirals;
  std::vector<int> played;
  std::vector<std::string> loops;
  std::map<int, bool> busyChannels;
  std::optional<int> interval;
  IdleRect picture{10, 10, 600, 430};
  std::pair<double, double> buttons[5] = {
      {300, 200}, {300, 200}, {300, 200}, {300, 200}, {300, 200}};
  bool blinkShown = false, userBlinkShown_ = false, miscShown = false;

  bool timerEnabled(IdleTimer timer) const override { return running.count(timer) > 0; }
  void enableTimer(IdleTimer timer) override {
    enabled.push_back(timer);
    running.insert(timer);
  }
  void setMainAnimationInterval(int ms) override { interval = ms; }
  IdleRect mainPicture() const override { return picture; }
  std::pair<double, double> buttonPlace(int n) const override { return buttons[n - 1]; }
  bool characterBlinkShown() const override { return blinkShown; }
  bool userBlinkShown() const override { return userBlinkShown_; }
  bool miscPictureShown() const override { return miscShown; }
  void loadSpiral(int n) override { spirals.push_back(n); }
  bool isSoundDone(int channel) override { return !busyChannels[channel]; }
  void loadAndPlaySound(int channel) override { played.push_back(channel); }
  void playWaveLooping(const std::string& file) override { loops.push_back(file); }
};

// Draws from a script; running out fails the test, so every draw is accounted for.
struct Draws {
  std::deque<float> queue;
  int taken = 0;
  std::function<float()> source() {
    return [this] {
      ++taken;
      if (queue.empty()) {
        ADD_FAILURE() << "more draws than scripted";
        return 0.5f;
      }
      float value = queue.front();
      queue.pop_front();
      return value;
    };
  }
};

}  // namespace

TEST(IdleScheduler, CirclesStartOnlyForButtonsInsideThePictureAndWithinTheBallCount) {
  SharedGlobals state;
  BallMotion spinning;
  state.MagicBallOn = true;
  state.BallSpiralOn = true;
  state.BallCount = 2;
  RecordingWorld world;
  world.buttons[1] = {155, 200};  // within 150 pixels of the left edge: no draw
  Draws draws{{0.05f}};           // button 1 draws 1
  IdleSchedulerTick(state, spinning, world, draws.source());
  EXPECT_EQ(draws.taken, 1);
  EXPECT_EQ(world.spirals, std::vector<int>{1});
  EXPECT_TRUE(spinning(1).InRing);
  EXPECT_FALSE(spinning(2).InRing);
  EXPECT_EQ(world.enabled, std::vector<IdleTimer>{IdleTimer::Circle1});

  // Running circle: a number is drawn but the button is not restarted; button 2 now inside.
  world.buttons[1] = {300, 200};
  world.enabled.clear();
  Draws again{{0.01f, 0.5f}};
  IdleSchedulerTick(state, spinning, world, again.source());
  EXPECT_EQ(again.taken, 2);
  EXPECT_TRUE(world.enabled.empty());

  // The swarm stops every circle, and no number is drawn.
  world.running.clear();
  world.running.insert(IdleTimer::Swarm);
  Draws none{};
  IdleSchedulerTick(state, spinning, world, none.source());
  EXPECT_EQ(none.taken, 0);
}

TEST(IdleScheduler, AmbientSoundsFollowTheirDivisorsAndTheLoopStartsOnce) {
  SharedGlobals state;
  BallMotion spinning;
  state.SoundOn = true;
  state.Sound1File = "Birds.wav";
  state.Sound2File = "Wind.wav";
  state.Sound3File = "Rain.wav";
  state.Sound2R = 1;
  state.Sound3R = "0";  // never plays: r is always 0
  RecordingWorld world;
  // Sound1R never set: r = 0 plays sound 1; sound 2 draws Int(0.4*3) = 1; sound 3 draws 0.
  Draws draws{{0.9f, 0.4f, 0.9f}};
  IdleSchedulerTick(state, spinning, world, draws.source());
  EXPECT_EQ(world.played, (std::vector<int>{0, 1}));

  // The sensor option skips sound 2 and its draw; a busy channel is not restarted.
  state.SensorOption = true;
  world.played.clear();
  world.busyChannels[0] = true;
  Draws fewer{{0.1f, 0.9f}};
  IdleSchedulerTick(state, spinning, world, fewer.source());
  EXPECT_TRUE(world.played.empty());
  EXPECT_EQ(fewer.taken, 2);

  // A looping sound 1 starts once until the flag is cleared by a scene load.
  state.Sound1Flags[0] = true;
  state.Sound2File.clear();
  state.Sound3File.clear();
  Draws loopDraws{};
  IdleSchedulerTick(state, spinning, world, loopDraws.source());
  IdleSchedulerTick(state, spinning, world, loopDraws.source());
  EXPECT_EQ(world.loops, std::vector<std::string>{"Birds.wav"});
  EXPECT_TRUE(state.Sound1Looping);

  // A repeat delay hands sound 1 to the repeat timer once its channel is silent.
  state.Sound1LoopDelay = "4";
  world.busyChannels[0] = false;
  IdleSchedulerTick(state, spinning, world, loopDraws.source());
  EXPECT_EQ(world.enabled, std::vector<IdleTimer>{IdleTimer::SoundRepeat});
}

TEST(IdleScheduler, BlinksSequencesAndAnimationSpeed) {
  SharedGlobals state;
  BallMotion spinning;
  state.MainAnimRS = 1;
  state.MainAnimRSSMin = 50;
  state.MainAnimRSSMax = 150;
  state.MiscDelay = 0;
  state.MiscRandom = 0;  // starts the misc sequence at once
  state.ExtraRandom = 1;
  state.MainAnimLastFrame = 12;
  state.MainAnimR = 1;
  RecordingWorld world;
  world.blinkShown = true;
  world.miscShown = true;
  world.userBlinkShown_ = true;
  Draws draws{{0.4f,      // speed change: Int(0.4*3) = 1
               0.5f,      // interval: Int(101*0.5) + 50 = 100
               0.976f,    // blink: 976 > 975
               0.4f,      // extra-sequence request
               0.4f,      // main animation starts
               0.966f}};  // user blink: 966 > 965
  IdleSchedulerTick(state, spinning, world, draws.source());
  EXPECT_EQ(world.interval, 100);
  EXPECT_TRUE(state.ExtraArmed);
  EXPECT_EQ(world.enabled,
            (std::vector<IdleTimer>{IdleTimer::Blink, IdleTimer::MiscSequence,
                                    IdleTimer::MainAnimation, IdleTimer::UserBlink}));

  // A running brow move holds the blink back but the number is still drawn; with the
  // picture hidden nothing is drawn for it.
  world.enabled.clear();
  world.running = {IdleTimer::Brow, IdleTimer::MainAnimation, IdleTimer::UserBlink};
  world.miscShown = false;
  state.MainAnimRS = 0;
  Draws more{{0.99f, 0.99f}};
  IdleSchedulerTick(state, spinning, world, more.source());
  EXPECT_TRUE(world.enabled.empty());
  EXPECT_EQ(more.taken, 2);
}

TEST(IdleScheduler, ASceneValueThatIsNoNumberIsARunTimeError) {
  SharedGlobals state;
  BallMotion spinning;
  state.SoundOn = true;
  state.Sound2File = "Wind.wav";
  state.Sound2R = "often";
  RecordingWorld world;
  Draws draws{{0.5f}};
  try {
    IdleSchedulerTick(state, spinning, world, draws.source());
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 13);
  }
}
