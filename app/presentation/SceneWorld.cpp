// The installed scene world and the world without a window.
#include "presentation/SceneWorld.h"

#include <array>
#include <map>

#include "presentation/SoundChannels.h"

FrameList* ListOf(SceneImageLists& lists, ScenePicture picture) {
  switch (picture) {
    case ScenePicture::MorvekMouth: return &lists.ImageList8;
    case ScenePicture::UserMouth: return &lists.ImageList9;
    case ScenePicture::MorvekBlink: return &lists.ImageList10;
    case ScenePicture::UserBlink: return &lists.ImageList11;
    // The misc, trigger and main pictures end here, so showPosition does nothing for them.
    default: return nullptr;
  }
}

void SceneWorld::showPosition(ScenePicture picture, int position) {
  const FrameList* list = ListOf(imageLists(), picture);
  if (!list) return;
  const QImage frame = list->Item(position);
  if (!frame.isNull()) setPicture(picture, frame);
}

void SceneWorld::replayAmbientSound() {
  LoadSoundA();
  PlaySound(0);
}

void SceneWorld::stopAmbientLoop() { ProgramSounds().StopWave(); }

namespace {

// Keeps the lists and the timers' switches; shows nothing.
class WorldWithoutWindow : public SceneWorld {
 public:
  SceneImageLists& imageLists() override { return lists_; }
  // An empty rectangle has width 0, so AtSceneWidth computes a height of 0 and raises it to 1.
  QRect mainPicture() const override { return {}; }
  void setScenePicture(const QImage&) override {}
  void setAlternatePicture(const QImage&) override {}
  void enableAlternatePictureSwitch(bool) override {}
  void uncheckAlternatePictureSwitch() override {}
  void placeNewsPicture(std::optional<int>, std::optional<int>) override {}
  void setPicture(ScenePicture, const QImage&) override {}
  void placePicture(ScenePicture, const QRect&) override {}
  void setPictureVisible(ScenePicture, bool) override {}
  bool pictureVisible(ScenePicture) const override { return false; }
  // Only the switch is recorded; no timer runs, so nothing ticks in this world.
  void setTimerEnabled(SceneTimer timer, bool on) override { timers_[timer] = on; }
  void setTimerInterval(SceneTimer timer, int ms) override { intervals_[timer] = ms; }
  int timerInterval(SceneTimer timer) const override {
    const auto it = intervals_.find(timer);
    // A timer whose interval was never set reads as 0.
    return it == intervals_.end() ? 0 : it->second;
  }
  bool timerEnabled(SceneTimer timer) const override {
    const auto it = timers_.find(timer);
    return it != timers_.end() && it->second;
  }
  // replayAmbientSound and stopAmbientLoop are not overridden here, so they still reach the
  // program's sound functions.
  void stopSounds() override {}
  void chooseSkin(const std::string&) override {}
  void setSkinHue(int) override {}

 private:
  SceneImageLists lists_;
  std::map<SceneTimer, bool> timers_;
  std::map<SceneTimer, int> intervals_;
};

// One object serves the whole program, so its lists and timer switches carry over from one load to
// the next.
WorldWithoutWindow withoutWindow;
SceneWorld* installed = nullptr;

}  // namespace

namespace sceneworld {

SceneWorld& current() { return installed ? *installed : withoutWindow; }
void install(SceneWorld* world) { installed = world; }

}  // namespace sceneworld
