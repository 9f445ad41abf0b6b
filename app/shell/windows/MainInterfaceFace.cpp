// The main window's share of the 2D scene: its scene world (the scene picture, the overlay
// pictures, the image lists and the face timers that the scene loader and the players move),
// the players' timer handlers, and the mouths that follow the speech events.
#include <QPainter>

#include "core/Globals.h"
#include "core/Views.h"
#include "platform/Random.h"
#include "presentation/FacePlayers.h"
#include "presentation/MainSpeech.h"
#include "presentation/SceneSounds.h"
#include "presentation/SequencePlayers.h"
#include "presentation/SoundChannels.h"
#include "presentation/windows/SceneManager.h"
#include "shell/windows/MainInterface.h"
#include "threed/views/HeadView.h"

// Maps the scene code's picture and timer ids to the main window's widgets and timers. connectFace
// builds this world, installs it as the current one and connects the timers, whose handlers pass
// it to the players' steps. Speech comes in another way: mouthChanged leads to followSpeech, which
// shows a mouth only when its chosen position differs from the last one shown. The visibility of
// the mouths is also copied into the speech's Mouths state, so the two must change together. The
// handlers use faceWorld_ without a test, so connectFace has to run before them.
class MainInterface::FaceWorld : public SceneWorld {
 public:
  explicit FaceWorld(MainInterface& window) : w_(window) {}

  SceneImageLists& imageLists() override { return w_.ImageLists; }
  QRect mainPicture() const override { return w_.MainPic.geometry(); }
  void setScenePicture(const QImage& picture) override {
    // MainMap keeps the image itself beside the pixmap on show; setPicture for MainPic replaces
    // only the pixmap.
    w_.MainMap = picture;
    w_.MainPic.setPicture(QPixmap::fromImage(picture));
  }
  // Only stores the image; nothing on the window changes here.
  void setAlternatePicture(const QImage& picture) override { w_.NudyMap = picture; }
  void enableAlternatePictureSwitch(bool on) override {
    forms::get<SceneManager>().holdTriggerSwitch().setEnabled(on);
  }
  void uncheckAlternatePictureSwitch() override {
    forms::get<SceneManager>().holdTriggerSwitch().setValue(0);
  }
  void placeNewsPicture(std::optional<int> left, std::optional<int> top) override {
    // A missing coordinate keeps its present value: with the picture at 10, 25, a left of 40 and
    // no top move it to 40, 25.
    w_.NewsImage.move(left.value_or(w_.NewsImage.x()), top.value_or(w_.NewsImage.y()));
  }

  FramePicture* frameBox(ScenePicture picture) const {
    switch (picture) {
      case ScenePicture::MorvekMouth: return &w_.MorvekMouth;
      case ScenePicture::UserMouth: return &w_.UserMouth;
      case ScenePicture::MorvekBlink: return &w_.MorvekBlink;
      case ScenePicture::UserBlink: return &w_.UserBlink;
      case ScenePicture::MiscPic: return &w_.MiscPic;
      case ScenePicture::TriggerPic: return &w_.TriggerPic;
      // MainPic and other ids without a frame box give null, so callers must test the result
      // before using it.
      default: return nullptr;
    }
  }
  void setPicture(ScenePicture picture, const QImage& frame) override {
    if (picture == ScenePicture::MainPic) w_.MainPic.setPicture(QPixmap::fromImage(frame));
    // For MainPic the box is null, so a picture is set by one of these two lines, not both.
    if (auto* box = frameBox(picture)) box->setFrame(frame);
  }
  void placePicture(ScenePicture picture, const QRect& place) override {
    if (auto* box = frameBox(picture)) box->setGeometry(place);
  }
  void setPictureVisible(ScenePicture picture, bool shown) override {
    auto* box = frameBox(picture);
    if (!box) return;
    box->setVisible(shown);
    // Speech reads its own flags rather than the widgets, so a mouth shown or hidden without this
    // copy would leave the two in disagreement.
    if (picture == ScenePicture::MorvekMouth) ProgramSpeech().Mouths.MorvekMouthVisible = shown;
    if (picture == ScenePicture::UserMouth) ProgramSpeech().Mouths.UserMouthVisible = shown;
  }
  bool pictureVisible(ScenePicture picture) const override {
    const auto* box = frameBox(picture);
    // isVisibleTo asks whether the picture would show if the window did, so a hidden main window
    // does not make its faces count as hidden. An id without a box counts as not visible.
    return box && box->isVisibleTo(&w_);
  }
  // The mouths remember the position shown, so a speech event that shows the same position
  // again after the smile moved the mouth still shows it.
  void showPosition(ScenePicture picture, int position) override {
    SceneWorld::showPosition(picture, position);
    // Recorded after the base call: if that throws, the old number stays and the next speech event
    // tries the position again.
    if (picture == ScenePicture::MorvekMouth) shownCharacterMouth = position;
    if (picture == ScenePicture::UserMouth) shownUserMouth = position;
  }

  Timer& timer(SceneTimer id) const {
    switch (id) {
      case SceneTimer::Timer2: return w_.Timer2;
      case SceneTimer::Timer4: return w_.Timer4;
      case SceneTimer::BrowTimer1: return w_.BrowTimer1;
      case SceneTimer::BrowTimer2: return w_.BrowTimer2;
      case SceneTimer::SmileTimer1: return w_.SmileTimer1;
      case SceneTimer::SmileTimer2: return w_.SmileTimer2;
      case SceneTimer::Timer5: return w_.Timer5;
      case SceneTimer::Timer6: return w_.Timer6;
      case SceneTimer::Timer13: return w_.Timer13;
      case SceneTimer::Timer7: return w_.Timer7;
      case SceneTimer::Timer10: return w_.Timer10;
      case SceneTimer::Timer15: return w_.Timer15;
    }
    // Reached only by a value outside the listed ids. Having no default in the switch lets a
    // compiler warn when a new id lacks its case.
    return w_.Timer2;
  }
  void setTimerEnabled(SceneTimer id, bool on) override { timer(id).setEnabled(on); }
  bool timerEnabled(SceneTimer id) const override { return timer(id).Enabled(); }
  void setTimerInterval(SceneTimer id, int ms) override { timer(id).setInterval(ms); }
  int timerInterval(SceneTimer id) const override { return timer(id).Interval(); }
  void stopSounds() override {
    StopSound(-1);
    ProgramSounds().StopWave();
  }
  void chooseSkin(const std::string& name) override { views::scene().chooseSkin(name); }
  void setSkinHue(int hue) override { forms::get<SceneManager>().hueSlider().setValue(hue); }

  // Shows the mouth frames the speech events chose, where they changed.
  void followSpeech() {
    const MouthState& mouths = ProgramSpeech().Mouths;
    // With 3 shown and 3 chosen nothing happens; when speech chooses 5, showPosition runs and 5
    // becomes the remembered number.
    if (mouths.MorvekMouth != shownCharacterMouth)
      showPosition(ScenePicture::MorvekMouth, mouths.MorvekMouth);
    if (mouths.UserMouth != shownUserMouth) showPosition(ScenePicture::UserMouth, mouths.UserMouth);
  }

  // Both start at 0, so a first speech event that chooses 0 counts as no change and draws nothing.
  int shownCharacterMouth = 0;
  int shownUserMouth = 0;

 private:
  MainInterface& w_;
};

void MainInterface::FaceWorldDeleter::operator()(FaceWorld* world) const {
  // The installed world is a plain pointer, so it is withdrawn before the delete, or current()
  // would refer to a dead object. If another world has been installed since, that one stays.
  if (&sceneworld::current() == world) sceneworld::install(nullptr);
  delete world;
}

SceneWorld& MainInterface::sceneWorld() { return *faceWorld_; }

void MainInterface::connectFace() {
  faceWorld_.reset(new FaceWorld(*this));
  // Installing passes no ownership; faceWorld_ keeps it, and its deleter undoes this call.
  sceneworld::install(faceWorld_.get());
  for (FramePicture* picture : {&MorvekMouth, &UserMouth}) picture->hide();
  // The mouths were hidden directly and not through setPictureVisible, so the speech's flags are
  // set by hand to match.
  ProgramSpeech().Mouths.MorvekMouthVisible = false;
  ProgramSpeech().Mouths.UserMouthVisible = false;
  // The faces lie just over the scene picture, under the controls made after it.
  for (QWidget* picture :
       {&TriggerPic, &MiscPic, &MorvekBlink, &UserBlink, &MorvekMouth, &UserMouth})
    picture->stackUnder(&Image1);
  // Giving this as the context object ends the connection with the window, so no later speech
  // event runs the lambda on a destroyed one.
  connect(&ProgramSpeech(), &MainSpeech::mouthChanged, this, [this] {
    // A speech event whose picture cannot be shown leaves the mouth as it was.
    faceWorld_->followSpeech();
  });
  Timer2.onTimer([this] { Timer2_Timer(); });
  Timer4.onTimer([this] { Timer4_Timer(); });
  BrowTimer1.onTimer([this] { BrowTimer1_Timer(); });
  BrowTimer2.onTimer([this] { BrowTimer2_Timer(); });
  SmileTimer1.onTimer([this] { SmileTimer1_Timer(); });
  SmileTimer2.onTimer([this] { SmileTimer2_Timer(); });
  Timer5.onTimer([this] { Timer5_Timer(); });
  Timer6.onTimer([this] { Timer6_Timer(); });
  Timer7.onTimer([this] { Timer7_Timer(); });
  Timer10.onTimer([this] { Timer10_Timer(); });
  Timer13.onTimer([this] { Timer13_Timer(); });
  Timer15.onTimer([this] { Timer15_Timer(); });
}

// The 2D blink step runs first and its result goes to the head view, so one timer serves both
// faces.
void MainInterface::Timer2_Timer() { threed::HeadBlink(CharacterBlinkTick(*faceWorld_)); }
void MainInterface::Timer4_Timer() { UserBlinkTick(*faceWorld_); }
void MainInterface::BrowTimer1_Timer() { BrowTick(*faceWorld_); }
void MainInterface::BrowTimer2_Timer() {
  BrowStartTick(*faceWorld_, [] { return Rnd(); });
}
void MainInterface::SmileTimer1_Timer() {
  SmileTick(*faceWorld_, [] { return Rnd(); });
}
void MainInterface::SmileTimer2_Timer() {
  // Asked afresh at each tick; any one of the three sources is enough to count as speaking.
  const bool speaking = ProgramSpeech().DirectSS1().isSpeaking() ||
                        ProgramSpeech().Voice().isSpeaking() || g.SpeechActive;
  SmileStartTick(*faceWorld_, speaking, [] { return Rnd(); });
}
void MainInterface::Timer5_Timer() { MiscSequenceTick(*faceWorld_); }
void MainInterface::Timer6_Timer() { MiscPauseTick(*faceWorld_); }
void MainInterface::Timer7_Timer() { MainAnimationTick(*faceWorld_); }
void MainInterface::Timer10_Timer() { MainAnimationPauseTick(*faceWorld_); }
void MainInterface::Timer13_Timer() { TriggerPictureTick(*faceWorld_); }
void MainInterface::Timer15_Timer() { AmbientRepeatTick(*faceWorld_); }
