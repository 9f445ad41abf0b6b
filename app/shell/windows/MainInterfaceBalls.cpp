// The main window's five magic balls: their places kept in single precision (the buttons
// themselves sit on whole pixels, moved once per handler), the toy's view of the window, and
// the ticks of the bounce, swarm and spiral timers. The toy's timers tick together on one clock,
// once per frame of the display: a tick moves a ball as far as ever, only the ticks come no faster
// than a screen can show them, and the balls that several timers moved are drawn once.
#include <QGuiApplication>
#include <QScreen>
#include <chrono>
#include <cmath>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "platform/DataPaths.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "presentation/SoundChannels.h"
#include "shell/BallMotions.h"
#include "shell/windows/MainInterface.h"

namespace {

// The display's frame time in milliseconds (60 frames a second when the screen does not say).
int frameMilliseconds() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
  return static_cast<int>(std::lround(1000.0 / rate));
}

}  // namespace

class MainInterface::BallPlaces : public MagicBallWorld {
 public:
  explicit BallPlaces(MainInterface& window) : w_(window), clock_(frameMilliseconds()) {
    // The toy's timers tick together once per frame; the balls they moved show after.
    QObject::connect(&clock_, &FrameClock::passed, [this] { showPlaces(); });
  }
  FrameClock& clock() { return clock_; }

  BallBox picture() const override {
    const QRect place = w_.MainPic.geometry();
    return {float(place.left()), float(place.top()), float(place.width()), float(place.height())};
  }
  std::pair<float, float> windowSize() const override {
    return {float(w_.width()), float(w_.height())};
  }
  BallBox ball(int n) const override {
    const EasyButton& button = *w_.ballButtons()[n - 1];
    return {left(n), top(n), float(button.width()), float(button.height())};
  }
  void setBallLeft(int n, float left) override {
    places_[n - 1].top = top(n);
    places_[n - 1].left = left;
    moved(n);
  }
  void setBallTop(int n, float top) override {
    places_[n - 1].left = left(n);
    places_[n - 1].top = top;
    moved(n);
  }
  void setBallVisible(int n, bool visible) override {
    showPlaces();
    w_.ballButtons()[n - 1]->setVisible(visible);
  }
  // Moves the buttons to their kept places, each at most once however often a tick set it.
  void showPlaces() {
    const auto whole = [](float value) {
      return int(std::clamp(std::lround(value), -1000000L, 1000000L));
    };
    for (int n = 1; n <= 5; ++n) {
      if (!pending_[n - 1]) continue;
      pending_[n - 1] = false;
      w_.ballButtons()[n - 1]->move(whole(places_[n - 1].left), whole(places_[n - 1].top));
    }
    scheduled_ = false;
  }
  bool timerEnabled(BallTimer id) const override { return timer(id).Enabled(); }
  void setTimerEnabled(BallTimer id, bool enabled) override { timer(id).setEnabled(enabled); }
  bool soundExists(const std::string& name) const override {
    return paths::isSafeName(name) &&
           files::fileExists(DataPath("Sounds\\MagicBall\\" + name + ".wav"));
  }
  void playBounce(int n, const std::string& name) override {
    using Loader = void (*)(const std::string&);
    constexpr Loader loaders[] = {LoadSoundD, LoadSoundE, LoadSoundF, LoadSoundG, LoadSoundH};
    loaders[n - 1](name);
    PlaySound(n + 2);
  }
  void reportMissingSound(const std::string& name) override {
    std::fprintf(
        stderr,
        "Magic Ball: the sound \"%s\" is not in Sounds\\MagicBall; the ball bounces silently\n",
        name.c_str());
  }
  void pumpEvents() override { DoEvents(); }
  int32_t tickCount() const override {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return static_cast<int32_t>(static_cast<uint32_t>(ms));
  }
  void randomize() override { Randomize(); }

  Timer& timer(BallTimer id) const {
    switch (id) {
      case BallTimer::Swarm: return w_.Timer16;
      case BallTimer::Bounce: return w_.Timer18;
      case BallTimer::Spiral1: return w_.Timer17;
      case BallTimer::Spiral2: return w_.Timer19;
      case BallTimer::Spiral3: return w_.Timer20;
      case BallTimer::Spiral4: return w_.Timer21;
      case BallTimer::Spiral5: return w_.Timer22;
    }
    return w_.Timer18;
  }

 private:
  // The kept place, unless something else moved the button since it was last shown.
  float left(int n) const {
    const float kept = places_[n - 1].left;
    const int shown = w_.ballButtons()[n - 1]->x();
    return pending_[n - 1] || std::lround(kept) == shown ? kept : float(shown);
  }
  float top(int n) const {
    const float kept = places_[n - 1].top;
    const int shown = w_.ballButtons()[n - 1]->y();
    return pending_[n - 1] || std::lround(kept) == shown ? kept : float(shown);
  }
  // A new place shows when the handler that set it is done: the clock's timers show theirs
  // once every timer of the frame has ticked; others, at the next pass of the event loop.
  void moved(int n) {
    pending_[n - 1] = true;
    if (scheduled_ || clock_.ticking()) return;
    scheduled_ = true;
    QMetaObject::invokeMethod(
        &w_, [this] { showPlaces(); }, Qt::QueuedConnection);
  }

  MainInterface& w_;
  FrameClock clock_;
  std::array<BallBox, 5> places_{};
  std::array<bool, 5> pending_{};
  bool scheduled_ = false;
};

void MainInterface::BallPlacesDeleter::operator()(BallPlaces* places) const { delete places; }

MagicBallWorld& MainInterface::ballWorld() { return *ballPlaces_; }

void MainInterface::connectBalls() {
  ballPlaces_.reset(new BallPlaces(*this));
  for (Timer* timer : {&Timer16, &Timer17, &Timer18, &Timer19, &Timer20, &Timer21, &Timer22})
    timer->setFrameClock(&ballPlaces_->clock());
  Timer16.onTimer([this] { Timer16_Timer(); });
  Timer18.onTimer([this] { Timer18_Timer(); });
  Timer17.onTimer([this] { Timer17_Timer(); });
  Timer19.onTimer([this] { Timer19_Timer(); });
  Timer20.onTimer([this] { Timer20_Timer(); });
  Timer21.onTimer([this] { Timer21_Timer(); });
  Timer22.onTimer([this] { Timer22_Timer(); });
}

void MainInterface::Timer16_Timer() {
  SwarmTick(g, Balls, *ballPlaces_, [] { return Rnd(); });
}
void MainInterface::Timer18_Timer() { BounceTick(g, Balls, *ballPlaces_); }
void MainInterface::Loadspiral(int ball) { ::Loadspiral(ball, g, Balls, *ballPlaces_); }
void MainInterface::spiralTick(int ball) { SpiralTick(ball, g, Balls, *ballPlaces_); }
