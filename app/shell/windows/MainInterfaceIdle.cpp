// The main window's idle scheduler tick: the scheduler's step over the window's timers and
// pictures, the program's random source and sound channels.
#include "core/Globals.h"
#include "platform/Random.h"
#include "presentation/SoundChannels.h"
#include "shell/IdleScheduler.h"
#include "shell/windows/MainInterface.h"

namespace {

// Gives the idle scheduler its access to the main window: timer ids become the window's timers,
// and questions about pictures, sounds and spirals are passed on. Timer1 builds this object anew
// for each tick, so anything that must last between ticks has to live outside it, as g and Balls
// do. Many of the timers it enables have their handlers in the scene and ball code, which then
// carries on the work. Timer24 stands apart and just advances a counter.
class MainWindowIdleWorld : public IdleWorld {
 public:
  explicit MainWindowIdleWorld(MainInterface& window) : w_(window) {}

  Timer& timer(IdleTimer id) const {
    switch (id) {
      case IdleTimer::Blink: return w_.Timer2;
      case IdleTimer::UserBlink: return w_.Timer4;
      case IdleTimer::MiscSequence: return w_.Timer5;
      case IdleTimer::MiscPause: return w_.Timer6;
      case IdleTimer::MainAnimation: return w_.Timer7;
      case IdleTimer::MainAnimSwitch: return w_.Timer10;
      case IdleTimer::SoundRepeat: return w_.Timer15;
      case IdleTimer::Swarm: return w_.Timer16;
      case IdleTimer::Brow: return w_.BrowTimer1;
      // The circle ids skip Timer18, which runs the bounce: Circle1 is Timer17, but Circle2 is
      // Timer19.
      case IdleTimer::Circle1: return w_.Timer17;
      case IdleTimer::Circle2: return w_.Timer19;
      case IdleTimer::Circle3: return w_.Timer20;
      case IdleTimer::Circle4: return w_.Timer21;
      case IdleTimer::Circle5: return w_.Timer22;
    }
    return w_.Timer2;
  }
  bool timerEnabled(IdleTimer id) const override { return timer(id).Enabled(); }
  void enableTimer(IdleTimer id) override { timer(id).setEnabled(true); }
  void setMainAnimationInterval(int ms) override { w_.Timer7.setInterval(ms); }
  IdleRect mainPicture() const override {
    const QRect place = w_.MainPic.geometry();
    return IdleRect{double(place.left()), double(place.top()), double(place.width()),
                    double(place.height())};
  }
  std::pair<double, double> buttonPlace(int n) const override {
    // Balls count from 1 to 5. The place comes from the ball world, not the button, so a move not
    // yet drawn is already included; connectBalls must have run.
    const BallBox ball = w_.ballWorld().ball(n);
    return {ball.left, ball.top};
  }
  // Measured against the window, so the answer does not depend on whether the window itself is on
  // screen.
  bool characterBlinkShown() const override { return w_.MorvekBlink.isVisibleTo(&w_); }
  bool userBlinkShown() const override { return w_.UserBlink.isVisibleTo(&w_); }
  bool miscPictureShown() const override { return w_.MiscPic.isVisibleTo(&w_); }
  void loadSpiral(int n) override { w_.Loadspiral(n); }
  bool isSoundDone(int channel) override { return IsSoundDone(channel); }
  void loadAndPlaySound(int channel) override {
    // Channels 0 to 2 each have a loader, which must run before PlaySound; for another number
    // nothing is loaded first.
    if (channel == 0) LoadSoundA();
    if (channel == 1) LoadSoundB();
    if (channel == 2) LoadSoundC();
    PlaySound(channel);
  }
  void playWaveLooping(const std::string& soundFile) override {
    ProgramSounds().PlayWaveLooping(soundFile);
  }

 private:
  MainInterface& w_;
};

}  // namespace

void MainInterface::Timer1_Timer() {
  MainWindowIdleWorld world(*this);
  IdleSchedulerTick(g, Balls, world, [] { return Rnd(); });
}

// Counts ticks; at the top of the 16-bit range the count starts again from 0.
void MainInterface::Timer24_Timer() {
  // The limit is tested before adding: 32766 becomes 32767, and the next tick gives 0 instead of a
  // negative count.
  g.SensorTicks = g.SensorTicks == INT16_MAX ? 0 : static_cast<int16_t>(g.SensorTicks + 1);
}
