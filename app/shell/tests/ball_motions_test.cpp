// The magic balls' motions tick by tick over a recorded main window: the bounce off each edge
// with its sound, the spiral's length, quarters and edge stop, the swarm's angles, arrivals,
// pushes and followers, the scattering and the ON/OFF switch. Random numbers come from a
// script, so every position is known.
#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "shell/BallMotions.h"

namespace {

// Holds in plain fields what the motions read and write, so a test sets the picture, the balls and
// the clock directly and afterwards reads places, timers and sounds. Balls are numbered from 1 and
// the arrays indexed from 0, with no range check: n must lie between 1 and 5.
class RecordedWindow : public MagicBallWorld {
 public:
  BallBox area{10, 20, 200, 100};
  // Separate from `area` because the swarm uses both: InitSwarm aims the leader at half of this
  // size (200, 150) but places the followers inside the picture.
  std::pair<float, float> inner{400, 300};
  std::array<BallBox, 5> balls{};
  std::array<bool, 5> shown{};
  // A timer that was never switched has no entry, so an empty map proves that no timer was
  // touched, not even to turn one off.
  std::map<BallTimer, bool> timers;
  std::vector<std::pair<int, std::string>> played;
  std::vector<std::string> missing;
  std::vector<std::string> onDisk{"twang1"};
  int32_t clock = 1000;
  int pumps = 0;
  // With 0 the clock stands still. SwarmTick's wait would then never end if the count were at its
  // mark or up to 10 ms before it, so a test that makes it wait must set a step.
  int clockStepPerPump = 0;

  RecordedWindow() {
    for (BallBox& ball : balls) ball = {50, 50, 16, 16};
  }
  BallBox picture() const override { return area; }
  std::pair<float, float> windowSize() const override { return inner; }
  BallBox ball(int n) const override { return balls[n - 1]; }
  void setBallLeft(int n, float left) override { balls[n - 1].left = left; }
  void setBallTop(int n, float top) override { balls[n - 1].top = top; }
  void setBallVisible(int n, bool visible) override { shown[n - 1] = visible; }
  bool timerEnabled(BallTimer timer) const override {
    // Looks the timer up without inserting it; operator[] would add an entry and is not available
    // in a const method.
    auto it = timers.find(timer);
    return it != timers.end() && it->second;
  }
  void setTimerEnabled(BallTimer timer, bool enabled) override { timers[timer] = enabled; }
  bool soundExists(const std::string& name) const override {
    return std::find(onDisk.begin(), onDisk.end(), name) != onDisk.end();
  }
  void playBounce(int n, const std::string& name) override { played.emplace_back(n, name); }
  void reportMissingSound(const std::string& name) override { missing.push_back(name); }
  void pumpEvents() override {
    // Time passes here and not in tickCount, so the number of pumps tells exactly how long a wait
    // lasted.
    ++pumps;
    clock += clockStepPerPump;
  }
  int32_t tickCount() const override { return clock; }
  // Nothing to seed: InitSwarm calls this, but the numbers come from the BallRandom that the test
  // passes in.
  void randomize() override {}
};

// Draws from a script; running out fails the test, so every draw is accounted for.
struct Draws {
  std::deque<float> queue;
  int taken = 0;
  // The returned function keeps a pointer to this object, so the Draws must stay alive and in
  // place while a motion uses it. The tests therefore hold it in a named local variable.
  BallRandom source() {
    return [this] {
      ++taken;
      if (queue.empty()) {
        // ADD_FAILURE marks the test as failed but does not leave the function, so a number still
        // has to be returned for the motion to run on.
        ADD_FAILURE() << "more draws than scripted";
        return 0.5f;
      }
      const float value = queue.front();
      queue.pop_front();
      return value;
    };
  }
};

struct BallTest : ::testing::Test {
  SharedGlobals state;
  BallMotion motion;
  RecordedWindow window;
  void SetUp() override {
    motion.load();
    // One pixel per tick on each axis, so an unhindered ball ends 1 away from its start. The x
    // speed also sets a spiral's length and turn, which is why the spiral tests change this one
    // alone.
    state.BallSpeedX = 1;
    state.BallSpeedY = 1;
    state.BallCount = 1;
    state.BallSoundOn = true;
    state.BallSound1 = "twang1";
  }
};

}  // namespace

// ---- bounce ----

TEST_F(BallTest, BounceOffEachEdgeClampsTurnsAndSounds) {
  // Play area: left 10, top 20, right 210, bottom 120; the ball is 16 x 16; step 1.
  struct Case {
    const char* edge;
    float left, top;
    // Directions before the tick: `up` set means towards smaller y, `lef` towards smaller x;
    // cleared, they mean down and right.
    bool up, lef;
    // A hit leaves the ball two pixels inside the edge: 210 - 2 - 16 = 192 at the right, 10 + 2 =
    // 12 at the left. An axis without a hit just moves by the step, so a bottom hit still takes x
    // from 50 to 51.
    float endLeft, endTop;
    bool endUp, endLef;
    // One sound for each edge hit, so a corner gives two in the same tick.
    size_t sounds;
  } cases[] = {
      {"bottom", 50, 102, false, false, 51, 102, true, false, 1},  // 103 + 16 = bottom - 1
      {"right", 192, 50, false, false, 192, 51, false, true, 1},
      {"top", 50, 22, true, false, 51, 22, false, false, 1},  // 21 = top + 1: a hit
      {"left", 12, 50, false, true, 12, 51, false, false, 1},
      {"none", 50, 50, true, true, 49, 49, true, true, 0},
      {"bottom right corner", 193, 103, false, false, 192, 102, true, true, 2},
      {"far outside, above and left", -500, -400, true, true, 12, 22, false, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge);
    window.balls[0] = {c.left, c.top, 16, 16};
    // Both flags are set for each case because the tick before may have turned the ball.
    motion(1).up = c.up;
    motion(1).lef = c.lef;
    window.played.clear();
    BounceTick(state, motion, window);
    EXPECT_FLOAT_EQ(window.balls[0].left, c.endLeft);
    EXPECT_FLOAT_EQ(window.balls[0].top, c.endTop);
    EXPECT_EQ(motion(1).up, c.endUp);
    EXPECT_EQ(motion(1).lef, c.endLef);
    EXPECT_EQ(window.played.size(), c.sounds);
    for (const auto& [ball, name] : window.played) {
      EXPECT_EQ(ball, 1);
      EXPECT_EQ(name, "twang1");
    }
  }
}

TEST_F(BallTest, ExtraStepsMakeABallFasterOneWayThanTheOther) {
  // This extra is added on both axes while a ball goes up or left, the other one while it goes
  // down or right.
  state.XYInterloper = 1;
  state.YXInterloper = 5;
  window.balls[0] = {100, 60, 16, 16};
  motion(1).up = motion(1).lef = true;
  BounceTick(state, motion, window);
  EXPECT_FLOAT_EQ(window.balls[0].left, 98);  // 1 + 1 towards the left
  EXPECT_FLOAT_EQ(window.balls[0].top, 58);
  // Goes on from where the first tick left the ball: 98 + 6 = 104 and 58 + 6 = 64.
  motion(1).up = motion(1).lef = false;
  BounceTick(state, motion, window);
  EXPECT_FLOAT_EQ(window.balls[0].left, 104);  // 1 + 5 towards the right
  EXPECT_FLOAT_EQ(window.balls[0].top, 64);
}

TEST_F(BallTest, FractionalPlacesAreKept) {
  // Quarters are exact in a float, so a difference could only come from the motion rounding the
  // place. No direction is set: after load the ball goes right and down.
  window.balls[0] = {100.25f, 60.75f, 16, 16};
  BounceTick(state, motion, window);
  EXPECT_FLOAT_EQ(window.balls[0].left, 101.25f);
  EXPECT_FLOAT_EQ(window.balls[0].top, 61.75f);
}

TEST_F(BallTest, AreaNoTallerThanTheBallClampsAtTheBottomThenTheTop) {
  window.area = {10, 20, 200, 19};  // inner height = ball height + 3
  window.balls[0] = {50, 21, 16, 16};
  // The picture ends at 20 + 19 = 39. The ball moves to 22, its lower edge at 38 counts as a
  // bottom hit, and it is put at 39 - 2 - 16 = 21 going up. That is top + 1, so the top check hits
  // as well and puts it at 22 going down: two sounds in one tick.
  BounceTick(state, motion, window);
  EXPECT_FLOAT_EQ(window.balls[0].top, 22);  // top edge + 2
  EXPECT_FALSE(motion(1).up);                // moving down
  EXPECT_EQ(window.played.size(), 2u);
}

TEST_F(BallTest, OnlyCountedBallsOffTheirSpiralMove) {
  struct Case {
    // An empty count or one that is not a number still moves ball 1; text holding a number counts
    // like the number.
    Variant count;
    std::array<bool, 5> moves;
  } cases[] = {{Variant(), {true, false, false, false, false}},
               {Variant(1), {true, false, false, false, false}},
               {Variant(3), {true, true, true, false, false}},
               {Variant("5"), {true, true, true, true, true}},
               {Variant("many"), {true, false, false, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count.text());
    state.BallCount = c.count;
    for (BallBox& ball : window.balls) ball = {50, 50, 16, 16};
    BounceTick(state, motion, window);
    // The balls start at 50 and step 1 to the right, far from every edge, so 51 means moved and
    // the directions need no reset between cases.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(window.balls[n - 1].left == 51, c.moves[n - 1]) << n;
  }
  // With all five counted, InRing is the one thing that can hold ball 2 back.
  state.BallCount = 5;
  motion(2).InRing = true;
  window.balls[1] = {12, 50, 16, 16};  // would hit the left edge
  motion(2).lef = true;
  BounceTick(state, motion, window);
  EXPECT_FLOAT_EQ(window.balls[1].left, 12);
  // The place alone would prove nothing: a ball that did move would go to 11, hit the left edge
  // and be put back at 12. The unturned flag shows that the bounce passed it over.
  EXPECT_TRUE(motion(2).lef);
}

TEST_F(BallTest, BounceSoundsFollowTheSwitchAndTheNamesAndMissingFilesAreSaidOnce) {
  state.BallCount = 3;
  state.BallSound2 = "";                                        // silent ball
  state.BallSound3 = "gone";                                    // not on disk
  for (BallBox& ball : window.balls) ball = {192, 50, 16, 16};  // all hit the right edge
  for (int tick = 0; tick < 4; ++tick) {
    for (BallBox& ball : window.balls) ball.left = 192;
    // A hit turns the ball to the left, so without this the later ticks would move it away from
    // the edge and only the first would sound.
    for (BallFlight& flight : motion.balls) flight.lef = false;
    BounceTick(state, motion, window);
  }
  EXPECT_EQ(window.played, (std::vector<std::pair<int, std::string>>(4, {1, "twang1"})));
  // Ball 3 hits the edge in each of the four ticks, yet its missing sound is reported once.
  EXPECT_EQ(window.missing, std::vector<std::string>{"gone"});
  state.BallSoundOn = false;
  window.played.clear();
  window.balls[0].left = 192;
  motion(1).lef = false;
  BounceTick(state, motion, window);
  EXPECT_TRUE(window.played.empty());
  // The sound switch silences the hit but does not change the motion: the ball still turns.
  EXPECT_TRUE(motion(1).lef);
}

// Speeds and extra steps out of the window's ranges never stall a ball or stop a spiral's
// count from being defined.
TEST_F(BallTest, SpeedsOutsideTheirRangesAreKeptInside) {
  state.BallSpeedX = 0;
  state.BallSpeedY = -3;
  state.XYInterloper = -1;
  state.YXInterloper = 900;
  // Speeds are held to at least 1 and the extra steps to between 0 and 50, so -3 becomes 1 and 900
  // becomes 50.
  const BallSteps steps = ballSteps(state);
  EXPECT_EQ(steps.speedX, 1);
  EXPECT_EQ(steps.speedY, 1);
  EXPECT_EQ(steps.towardsTopLeft, 0);
  EXPECT_EQ(steps.towardsBottomRight, 50);
  window.balls[0] = {100, 60, 16, 16};
  motion(1).up = motion(1).lef = true;
  BounceTick(state, motion, window);
  // Speed 1 plus extra 0 towards the top left: 100 - 1 = 99.
  EXPECT_FLOAT_EQ(window.balls[0].left, 99);
  EXPECT_FLOAT_EQ(window.balls[0].top, 59);
}

// ---- spiral ----

namespace {

// Runs ball n's spiral from its start until its timer stops; returns the ticks it took.
int runSpiral(int n, SharedGlobals& state, BallMotion& motion, RecordedWindow& window) {
  // Must come before the ticks: it takes the ball's present place as the centre, sets the radius
  // back to 1 and puts the ball on the ring.
  Loadspiral(n, state, motion, window);
  motion(n).InRing = true;
  window.setTimerEnabled(spiralTimer(n), true);
  int ticks = 0;
  // The cap lets a spiral that never stops fail on its tick count instead of hanging the run; the
  // longest one expected here takes 101 ticks.
  while (window.timerEnabled(spiralTimer(n)) && ticks < 1000) {
    SpiralTick(n, state, motion, window);
    ++ticks;
  }
  return ticks;
}

}  // namespace

TEST_F(BallTest, SpiralLengthRadiusAndTurnFollowTheSpeed) {
  // Large enough that a radius of about 100 round the middle meets no edge, so the spirals end by
  // their length alone.
  window.area = {0, 0, 2000, 2000};
  window.balls[0] = {1000, 1000, 16, 16};
  // The first spiral after load counts from 1: one tick shorter.
  EXPECT_EQ(runSpiral(1, state, motion, window), 100);
  // The radius starts at 1 and grows by 1 each tick: 1 + 100.
  EXPECT_EQ(motion(1).ring.RingRadius, 101);
  // The angle starts at 30 degrees and turns by 10 times the speed each tick, here 100 x 10. It is
  // not wound back to below 360.
  EXPECT_DOUBLE_EQ(motion(1).ring.RingAngle, 30 + 1000);
  EXPECT_FALSE(motion(1).InRing);
  EXPECT_EQ(motion(1).ring.RingTicks, 0);
  // The next one starts where this one ended.
  EXPECT_EQ(runSpiral(1, state, motion, window), 101);
  EXPECT_EQ(motion(1).ring.RingRadius, 102);
  EXPECT_DOUBLE_EQ(motion(1).ring.RingAngle, 30 + 1000 + 1010);

  // A spiral ends on the tick whose count passes 100 / speed: at speed 3 that is the 34th (34 x 3
  // = 102, while 33 x 3 = 99), at speed 50 the third.
  for (const auto& [speed, ticks] : {std::pair{3, 34}, std::pair{50, 3}}) {
    state.BallSpeedX = int16_t(speed);
    const double angle = motion(2).ring.RingAngle;
    // Ball 2 has not run yet, so its counter still has the value from load; starting from 0 gives
    // the full length.
    motion(2).ring.RingTicks = 0;
    window.balls[1] = {1000, 1000, 16, 16};
    EXPECT_EQ(runSpiral(2, state, motion, window), ticks) << speed;
    EXPECT_DOUBLE_EQ(motion(2).ring.RingAngle, angle + 10.0 * speed * ticks);
  }
}

TEST_F(BallTest, SpiralTickThatPassesTheLimitStillMovesTheBall) {
  window.area = {0, 0, 2000, 2000};
  state.BallSpeedX = 50;
  window.balls[1] = {1000, 1000, 16, 16};
  Loadspiral(2, state, motion, window);
  motion(2).ring.RingTicks = 2;  // the next tick is the third: past 100 / 50
  window.setTimerEnabled(BallTimer::Spiral2, true);
  // Taken after Loadspiral, which itself moves the ball onto the ring.
  const BallBox before = window.balls[1];
  SpiralTick(2, state, motion, window);
  EXPECT_FALSE(window.timerEnabled(BallTimer::Spiral2));
  EXPECT_NE(window.balls[1].left, before.left);
  EXPECT_FLOAT_EQ(window.balls[1].left, float(motion(2).ring.RingX));
  EXPECT_FLOAT_EQ(window.balls[1].top, float(motion(2).ring.RingY));
}

TEST_F(BallTest, SpiralQuartersSetTheDirections) {
  window.area = {0, 0, 2000, 2000};
  struct Case {
    // The ball matters as well as the angle: at 315 degrees ball 1 is sent right and ball 5 left.
    int ball;
    double angle;  // degrees; y points down, so 45 is right and below
    bool lef, up;
  } cases[] = {
      {1, 225, false, true},  // left, above
      {1, 315, false, true},  // right, above
      {5, 315, true, true},   // ball 5 floats off to the left from there
      {3, 45, true, false},   // right, below
      {4, 135, true, true},   // left, below
  };
  for (const Case& c : cases) {
    // Ball and angle in one number: 5315 is ball 5 at 315 degrees.
    SCOPED_TRACE(c.ball * 1000 + c.angle);
    window.balls[c.ball - 1] = {500, 500, 16, 16};
    // Both flags start opposite to the expected ones, so a flag that Loadspiral failed to set
    // shows up.
    motion(c.ball).lef = !c.lef;
    motion(c.ball).up = !c.up;
    motion(c.ball).ring.RingAngle = c.angle;
    Loadspiral(c.ball, state, motion, window);
    EXPECT_EQ(motion(c.ball).lef, c.lef);
    EXPECT_EQ(motion(c.ball).up, c.up);
  }
  // Level with the centre (0 degrees: right of it, on its row): the flags stay.
  motion(2).ring.RingAngle = 0;
  motion(2).lef = true;
  motion(2).up = false;
  window.balls[1] = {500, 500, 16, 16};
  Loadspiral(2, state, motion, window);
  EXPECT_TRUE(motion(2).lef);
  EXPECT_FALSE(motion(2).up);
  // Radius 1 at 0 degrees lies one pixel to the right of the centre at 500.
  EXPECT_FLOAT_EQ(window.balls[1].left, 501);
}

TEST_F(BallTest, SpiralMeetingTheEdgeStopsWithoutMovingAndHandsBallOneToTheBounce) {
  for (int ball : {1, 2}) {
    SCOPED_TRACE(ball);
    // Ball 1's pass turns the bounce timer on; left in place it would spoil the check for ball 2.
    window.timers.clear();
    window.area = {0, 0, 2000, 2000};
    window.balls[ball - 1] = {500, 500, 16, 16};
    Loadspiral(ball, state, motion, window);
    motion(ball).InRing = true;
    window.setTimerEnabled(spiralTimer(ball), true);
    const BallBox before = window.balls[ball - 1];
    window.area = {0, 0, 400, 400};  // the picture shrank under the spiral
    SpiralTick(ball, state, motion, window);
    EXPECT_FLOAT_EQ(window.balls[ball - 1].left, before.left);
    EXPECT_FLOAT_EQ(window.balls[ball - 1].top, before.top);
    EXPECT_FALSE(motion(ball).InRing);
    EXPECT_EQ(motion(ball).ring.RingTicks, 0);
    EXPECT_FALSE(window.timerEnabled(spiralTimer(ball)));
    // Ball 1 alone restarts the bounce timer when its spiral ends at the edge.
    EXPECT_EQ(window.timerEnabled(BallTimer::Bounce), ball == 1);
  }
}

TEST_F(BallTest, StartingARunningSpiralAgainRecentresItAndKeepsAngleAndCount) {
  window.area = {0, 0, 2000, 2000};
  window.balls[0] = {500, 500, 16, 16};
  runSpiral(1, state, motion, window);  // leaves the counter at 0
  Loadspiral(1, state, motion, window);
  // Ticks run without the timer being on. At speed 1 five of them are far from the end, so the
  // counter stands at 5.
  for (int tick = 0; tick < 5; ++tick) SpiralTick(1, state, motion, window);
  const double angle = motion(1).ring.RingAngle;
  window.balls[0] = {700.4f, 800.6f, 16, 16};
  Loadspiral(1, state, motion, window);
  // The centre is the ball's place rounded to whole pixels: 700.4 gives 700 and 800.6 gives 801.
  EXPECT_EQ(motion(1).ring.RingCentreX, 700);
  EXPECT_EQ(motion(1).ring.RingCentreY, 801);
  EXPECT_EQ(motion(1).ring.RingRadius, 1);
  EXPECT_DOUBLE_EQ(motion(1).ring.RingAngle, angle);
  // The kept count shortens what is left of the spiral, though its radius starts again from 1.
  EXPECT_EQ(motion(1).ring.RingTicks, 5);
}

// ---- swarm ----

TEST(SwarmAngles, FindAngGivesScreenDirections) {
  struct Case {
    double x1, y1, x2, y2;
    int unit;
    // The direction of point 1 seen from point 2, turning anticlockwise on the screen. For (1,
    // -1), right and above, atan(-1) + 1.5708 = 0.7854. For (0, 1), straight below, 0 + 1.5708 +
    // 3.1416 = 4.7124, which in degrees is 270.0006 because the constants have four places.
    double angle;
  } cases[] = {{1, 0, 0, 0, 1, 0},       {0, 1, 0, 0, 1, 4.7124},   {-1, 0, 0, 0, 1, 3.1416},
               {1, -1, 0, 0, 1, 0.7854}, {0, 1, 0, 0, 0, 270.0006}, {0, -1, 0, 0, 1, 1.5708}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(FindAng(c.x1, c.y1, c.x2, c.y2, c.unit), c.angle)
        << c.x1 << "," << c.y1 << " u" << c.unit;
}

TEST(SwarmDecimal, StoresFourPlacesHalvesToEven) {
  // Thirty-seconds are exact in binary, so these are true halves and not values slightly off: 33 /
  // 32 = 1.03125 goes down to the even 10312, 35 / 32 = 1.09375 up to the even 10938.
  EXPECT_EQ(FixedDecimal(33.0 / 32).units(), 10312);  // 10312.5 ten-thousandths
  EXPECT_EQ(FixedDecimal(35.0 / 32).units(), 10938);  // 10937.5
  EXPECT_EQ(FixedDecimal(-33.0 / 32).units(), -10312);
  EXPECT_DOUBLE_EQ(FixedDecimal(3.14159).value(), 3.1416);
}

namespace {

// Followers 2 to 5 far from their targets on both axes: they move and draw nothing.
void keepFollowersBusy(SharedGlobals& state, int from = 2) {
  for (int i = from; i <= 5; ++i) {
    // Being near on a single axis counts as arrived, so both are moved away. A step is at most 2
    // pixels per axis, so a member stays busy for many steps.
    state.Men(i).TargetX = int16_t(state.Men(i).X + 200);
    state.Men(i).TargetY = int16_t(state.Men(i).Y + 200);
  }
}

// Members far apart from each other, each on its target.
void spreadOut(SharedGlobals& state) {
  // Neighbours stand 1000 pixels apart, well beyond the 50 at which they start to push, so a
  // member moves by the pull of its target alone.
  const double places[5][2] = {
      {1000, 1000}, {2000, 1000}, {3000, 1000}, {4000, 1000}, {5000, 1000}};
  for (int i = 1; i <= 5; ++i) {
    state.Men(i).X = places[i - 1][0];
    state.Men(i).Y = places[i - 1][1];
    // On its own target a member counts as arrived and draws a number, so tests that script no
    // draws for it must call keepFollowersBusy afterwards.
    state.Men(i).TargetX = int16_t(places[i - 1][0]);
    state.Men(i).TargetY = int16_t(places[i - 1][1]);
    state.Men(i).Charge = 7;
  }
}

}  // namespace

TEST_F(BallTest, ArrivalNeedsOneCoordinateStrictlyWithinFourPixels) {
  spreadOut(state);
  // Exactly 4 pixels away on x and far on y: not arrived, moves 2 pixels towards the target.
  state.Men(1).X = 1000;
  state.Men(1).Y = 1000;
  state.Men(1).TargetX = 1004;
  state.Men(1).TargetY = 1100;
  Draws none;  // only arrived members draw
  keepFollowersBusy(state);
  DoStuffMen(state, window, none.source());
  EXPECT_EQ(none.taken, 0);
  EXPECT_FALSE(state.Men(1).AtTarget);
  const double dx = state.Men(1).X - 1000, dy = state.Men(1).Y - 1000;
  // The tolerance covers the angle and the steps, which are rounded to four decimal places.
  EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 2, 1e-3);
  EXPECT_GT(dy, 1.9);

  // Within 4 pixels on x only: arrived, no pull; the leader stays while its draw is low.
  state.Men(1).X = 1000;
  state.Men(1).Y = 1000;
  // 1003 lies between 996 and 1004, and this one axis is enough although y is still 100 pixels
  // off.
  state.Men(1).TargetX = 1003;
  Draws low{{0.5f}};
  keepFollowersBusy(state);
  DoStuffMen(state, window, low.source());
  EXPECT_TRUE(state.Men(1).AtTarget);
  EXPECT_DOUBLE_EQ(state.Men(1).X, 1000);
  EXPECT_DOUBLE_EQ(state.Men(1).Y, 1000);
}

TEST_F(BallTest, LeaderReachesItsTargetThenWaitsUntilItsDrawCallsItOn) {
  spreadOut(state);
  state.Men(1).TargetX = 1020;
  state.Men(1).TargetY = 1020;
  std::vector<std::pair<double, double>> path;
  for (int step = 0; step < 15; ++step) {
    keepFollowersBusy(state);
    // A fresh script for each step, as an arrived leader draws once per step and 0.5 does not pass
    // its mark of 0.996.
    Draws draws{{0.5f}};  // used only once the leader has arrived
    DoStuffMen(state, window, draws.source());
    path.emplace_back(state.Men(1).X, state.Men(1).Y);
  }
  // Diagonal steps of length 2 (1.4142 on each axis) until within 4 pixels, then still.
  EXPECT_DOUBLE_EQ(path[0].first, 1001.4142);
  EXPECT_DOUBLE_EQ(path[0].second, 1001.4142);
  // Twelve steps bring the leader to 1000 + 12 x 1.4142 = 1016.9704, which is within 4 pixels of
  // 1020, so the thirteenth call, path[12], already finds it arrived and leaves it there.
  EXPECT_DOUBLE_EQ(path[13].first, path[12].first);
  EXPECT_DOUBLE_EQ(path[14].second, path[12].second);
  EXPECT_LT(std::abs(path[14].first - 1020), 4);
  // A high draw sends it to a random point of the picture: left + (width + 1) * r.
  Draws high{{0.999f, 0.5f, 0.25f}};
  keepFollowersBusy(state);
  DoStuffMen(state, window, high.source());
  // 10 + 201 x 0.5 = 110.5 goes to the even 110. nearbyint rounds halves to even by default, as
  // the swarm's own rounding does.
  EXPECT_EQ(state.Men(1).TargetX, int16_t(std::nearbyint(10 + 201 * 0.5f)));
  EXPECT_EQ(state.Men(1).TargetY, int16_t(std::nearbyint(20 + 101 * 0.25f)));
}

TEST_F(BallTest, FollowersTakeRandomPointsOrTheLeaderByTheSwitches) {
  struct Case {
    const char* name;
    // With `leader` alone the follower takes the leader's place. `tribe` adds a fourth draw, k =
    // floor(r x 2) + 1, or r x 3 with `loyalty`, and k = 1 keeps the random point: 0.3 x 3 = 0.9
    // gives 1, 0.9 x 3 = 2.7 gives 3.
    bool leader, tribe, loyalty;
    std::deque<float> draws;  // member 2's: go, x, y, then k when tribe is on
    bool followsLeader;
  } cases[] = {
      {"all off", false, false, false, {0.995f, 0.5f, 0.5f}, false},
      {"leader", true, false, false, {0.995f, 0.5f, 0.5f}, true},
      {"leader, tribe, k = 1", true, true, false, {0.995f, 0.5f, 0.5f, 0.2f}, false},
      {"leader, tribe, k = 2", true, true, false, {0.995f, 0.5f, 0.5f, 0.7f}, true},
      {"leader, tribe, loyalty, k = 1", true, true, true, {0.995f, 0.5f, 0.5f, 0.3f}, false},
      {"leader, tribe, loyalty, k = 3", true, true, true, {0.995f, 0.5f, 0.5f, 0.9f}, true},
      {"tribe only", false, true, false, {0.995f, 0.5f, 0.5f, 0.9f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spreadOut(state);
    state.Men(1).TargetX = 1000 + 300;  // the leader is not arrived: it draws nothing
    state.Men(1).TargetY = 1000 + 300;
    // From 3 on, so that member 2 is the one that has arrived and the script holds its draws
    // alone.
    keepFollowersBusy(state, 3);
    state.SwarmLeaderOn = c.leader;
    state.SwarmTribeOn = c.tribe;
    state.SwarmLoyaltyOn = c.loyalty;
    Draws draws{c.draws};
    DoStuffMen(state, window, draws.source());
    // Draws left over would mean a skipped step; too many already fail inside Draws.
    EXPECT_TRUE(draws.queue.empty());
    if (c.followsLeader) {
      // Members move in order, so the leader has made its step before member 2 looks at it: the
      // target is 1001, from 1001.4142, and not 1000.
      EXPECT_EQ(state.Men(2).TargetX, int16_t(std::nearbyint(state.Men(1).X.value())));
    } else {
      EXPECT_EQ(state.Men(2).TargetX, 110);  // 10 + 201 * 0.5, halves to even
      EXPECT_EQ(state.Men(2).TargetY, 70);   // 20 + 101 * 0.5
    }
  }
}

TEST_F(BallTest, MembersPushEachOtherOnlyWhenApartAndCloserThanFifty) {
  struct Case {
    double gap;
    // The push is 7 x 7 x 2 = 98 over the cube of the gap. At 10 that is 0.098; at 1 it is 98, cut
    // to the limit of 2. At 0 there is no push, which avoids a division by zero, and 50 is just
    // out of reach.
    double moved;  // how far member 1 is pushed along x
  } cases[] = {{0, 0}, {1, -2}, {50, 0}, {10, -98.0 / 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    spreadOut(state);
    state.Men(2).X = 1000 + c.gap;
    state.Men(2).Y = 1000;
    state.Men(1).AtTarget = true;
    // Called directly, since DoStuffMen would work out AtTarget anew and draw a number. With it
    // set, the target does not pull and the push is all that moves the member.
    MoveMan(state, 1);
    EXPECT_NEAR(state.Men(1).X - 1000, c.moved, 1e-4);
  }
}

TEST_F(BallTest, InitSwarmKeepsTheLeaderAndPutsFollowersOnTheirTargets) {
  state.Men(1).X = 123.5;
  state.Men(1).Y = 45.25;
  // Two draws for each follower, x then y. Member 4 gets 0.999: 0.999 x 200 + 10 = 209.8, cut down
  // to 209, and 0.999 x 100 + 20 = 119.9, cut down to 119.
  Draws draws{{0.5f, 0.5f, 0.0f, 0.0f, 0.999f, 0.999f, 0.25f, 0.75f}};
  InitSwarm(state, window, draws.source());
  EXPECT_EQ(window.pumps, 1);
  EXPECT_TRUE(window.timerEnabled(BallTimer::Swarm));
  EXPECT_DOUBLE_EQ(state.Men(1).X, 123.5);
  EXPECT_EQ(state.Men(1).TargetX, 200);  // the window's inner width / 2
  EXPECT_EQ(state.Men(1).TargetY, 150);
  const double expected[4][2] = {{110, 70}, {10, 20}, {209, 119}, {60, 95}};
  for (int i = 2; i <= 5; ++i) {
    EXPECT_DOUBLE_EQ(state.Men(i).X, expected[i - 2][0]) << i;
    EXPECT_DOUBLE_EQ(state.Men(i).Y, expected[i - 2][1]) << i;
    EXPECT_EQ(state.Men(i).TargetX, expected[i - 2][0]);
    EXPECT_EQ(state.Men(i).TargetY, expected[i - 2][1]);
    EXPECT_DOUBLE_EQ(state.Men(i).Charge, 7);
  }
}

TEST_F(BallTest, SwarmStepsComeMoreThanTenMillisecondsApartAndMoveTheBalls) {
  spreadOut(state);
  // From 1 on, so the leader is on its way too and three ticks pass without a draw.
  keepFollowersBusy(state, 1);
  Draws none;
  SwarmTick(state, motion, window, none.source());
  EXPECT_EQ(window.pumps, 0);  // the first tick does not wait
  EXPECT_EQ(motion.SwarmNextTick, 1010);
  EXPECT_FLOAT_EQ(window.balls[0].left, float(state.Men(1).X.value()));
  EXPECT_FLOAT_EQ(window.balls[4].top, float(state.Men(5).Y.value()));
  // Nine ms before the mark of 1010, inside the window in which SwarmTick waits.
  window.clock = 1001;
  window.clockStepPerPump = 1;
  SwarmTick(state, motion, window, none.source());
  // The wait ends when the count is past the mark, not on it: from 1001 to 1011 is ten pumps, and
  // the new mark is 1011 + 10.
  EXPECT_EQ(window.pumps, 10);  // served events until the count passed 1010
  EXPECT_EQ(motion.SwarmNextTick, 1021);
  // A mark far ahead (the count went back) is not waited for.
  window.pumps = 0;
  window.clock = -50000;
  SwarmTick(state, motion, window, none.source());
  EXPECT_EQ(window.pumps, 0);
}

// ---- scattering, Number of Balls, the switch ----

TEST_F(BallTest, ScatterBallsAndMen) {
  Draws draws{{0, 0, 0.5f, 0.5f, 0.99999f, 0.99999f, 0.25f, 0.75f, 0.1f, 0.2f}};
  ScatterBalls(window, draws.source());
  EXPECT_FLOAT_EQ(window.balls[0].left, 10);
  // Left + (width + 1) x r = 10 + 201 x 0.5. Unlike a swarm target, the place keeps its fraction.
  EXPECT_FLOAT_EQ(window.balls[1].left, 110.5f);
  EXPECT_FLOAT_EQ(window.balls[1].top, 70.5f);
  EXPECT_GT(window.balls[2].left, 210.99f);  // just under left + width + 1
  EXPECT_LT(window.balls[2].left, 211);
  EXPECT_FLOAT_EQ(window.balls[4].top, 20 + 101 * 0.2f);

  state.Men(4).X = 7;
  state.Men(5).Y = 9;
  // The order is three x values and then three y values, not pairs: member 1 gets 0.5 x 400 = 200
  // and, from the fourth draw, 0.5 x 300 = 150. The range is the window's inner size, not the
  // picture.
  Draws men{{0.5f, 0.25f, 0.999f, 0.5f, 0.1f, 0.9f}};
  ScatterMen(state, window, men.source());
  EXPECT_DOUBLE_EQ(state.Men(1).X, 200);
  EXPECT_DOUBLE_EQ(state.Men(2).X, 100);
  EXPECT_DOUBLE_EQ(state.Men(3).X, 399.6);
  EXPECT_DOUBLE_EQ(state.Men(1).Y, 150);
  EXPECT_DOUBLE_EQ(state.Men(3).Y, 270);
  EXPECT_DOUBLE_EQ(state.Men(4).X, 7);
  EXPECT_DOUBLE_EQ(state.Men(5).Y, 9);
}

TEST_F(BallTest, SwitchRefusesStartsEitherMotionAndStops) {
  // Collects each call that changes the switch's face, in order; a refused click must add none.
  std::vector<bool> faces;
  Draws none;
  const auto showOn = [&](bool on) { faces.push_back(on); };

  EXPECT_EQ(MagicBallSwitch(state, window, false, false, none.source(), showOn),
            SwitchOutcome::Refused);
  EXPECT_FALSE(state.MagicBallOn);
  EXPECT_TRUE(faces.empty());
  EXPECT_TRUE(window.timers.empty());

  state.BallCount = 3;
  // Two draws for each of the five balls: the hidden ones are scattered too, although the count is
  // 3.
  Draws scatter{std::deque<float>(10, 0.5f)};
  EXPECT_EQ(MagicBallSwitch(state, window, true, false, scatter.source(), showOn),
            SwitchOutcome::StartedBouncing);
  EXPECT_EQ(scatter.taken, 10);
  EXPECT_TRUE(state.MagicBallOn);
  EXPECT_EQ(window.shown, (std::array<bool, 5>{true, true, true, false, false}));
  EXPECT_TRUE(window.timerEnabled(BallTimer::Bounce));
  EXPECT_FALSE(window.timerEnabled(BallTimer::Swarm));
  for (const BallBox& ball : window.balls) EXPECT_FLOAT_EQ(ball.left, 110.5f);

  // Both boxes unticked meanwhile: a click still stops, without a message.
  window.setTimerEnabled(spiralTimer(2), true);
  EXPECT_EQ(MagicBallSwitch(state, window, false, false, none.source(), showOn),
            SwitchOutcome::Stopped);
  EXPECT_FALSE(state.MagicBallOn);
  EXPECT_EQ(window.shown, (std::array<bool, 5>{}));
  EXPECT_FALSE(window.timerEnabled(BallTimer::Bounce));
  EXPECT_TRUE(window.timerEnabled(spiralTimer(2)));  // a running spiral goes on

  state.BallCount = 5;
  // Six draws scatter the first three members, then eight place the four followers in InitSwarm.
  Draws swarm{std::deque<float>(6 + 8, 0.5f)};
  EXPECT_EQ(MagicBallSwitch(state, window, false, true, swarm.source(), showOn),
            SwitchOutcome::StartedSwarm);
  EXPECT_EQ(window.shown, (std::array<bool, 5>{true, true, false, false, false}));
  EXPECT_TRUE(window.timerEnabled(BallTimer::Swarm));
  EXPECT_FALSE(window.timerEnabled(BallTimer::Bounce));
  // 0.5 x 400 from the scattering; InitSwarm gives the leader a target but leaves its place alone.
  EXPECT_DOUBLE_EQ(state.Men(1).X, 200);  // the leader keeps its scattered place
  EXPECT_EQ(faces, (std::vector<bool>{true, false, true}));
}
