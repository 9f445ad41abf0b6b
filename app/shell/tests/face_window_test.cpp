// The 2D face in the real program offscreen: the default scene loaded at start-up, Mira's
// mouth following the visemes of her real voice (espeak-ng into SDL's dummy driver) in audio
// time through both lip-sync paths, the mouth at rest when speech ends or is stopped, and the
// speech steps that hold the scene's sequence, pause its ambient sound and restart the blink.
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <set>

#include "core/tests/startup_fixture.h"
#include "platform/tests/keep_screenshot.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/ReplyOutput.h"

namespace {

// The position of `list` that `picture` shows, or 0.
int positionShown(const FramePicture& picture, const FrameList& list) {
  for (int position = 1; position <= list.Count(); ++position)
    if (picture.frame().cacheKey() == list.Item(position).cacheKey()) return position;
  return 0;
}

class FaceWindowTest : public StartupFixture {
 protected:
  MainInterface& startMira() {
    startThroughIntro(start());
    EXPECT_TRUE(QTest::qWaitFor([] { return g.OpeningLineDone; }, 30000));
    return forms::get<MainInterface>();
  }
  // Records the character's mouth positions shown, with the time each first changed.
  void recordMouth(MainInterface& main) {
    QObject::connect(&main.Speech, &MainSpeech::mouthChanged, &main, [this, &main] {
      const int position = positionShown(main.MorvekMouth, main.ImageLists.ImageList8);
      if (shown.empty() || shown.back() != position) {
        shown.push_back(position);
        times.push_back(clock.elapsed());
      }
    });
    clock.start();
  }
  // Speaks `line` as the character's reply.
  void say(const std::string& line) {
    g.Speaker = "Morvek";
    g.LastOutMessage = line;
    SpeakOutMessage();
  }

  std::vector<int> shown;
  std::vector<qint64> times;
  QElapsedTimer clock;
};

TEST_F(FaceWindowTest, TheDefaultSceneShowsMirasFaceAndTheUsersAvatar) {
  MainInterface& main = startMira();
  EXPECT_EQ(main.ImageLists.ImageList8.Count(), 52);
  EXPECT_EQ(main.ImageLists.ImageList9.Count(), 22);
  EXPECT_EQ(main.ImageLists.ImageList10.Count(), 15);
  EXPECT_EQ(main.ImageLists.ImageList11.Count(), 5);
  for (QWidget* picture : std::initializer_list<QWidget*>{&main.MorvekMouth, &main.UserMouth,
                                                          &main.MorvekBlink, &main.UserBlink})
    EXPECT_TRUE(picture->isVisibleTo(&main));
  EXPECT_EQ(g.SceneHasUserMouth, "True");
  EXPECT_TRUE(g.SceneHasBrows && g.SmileFramesLoaded);
  EXPECT_TRUE(main.SmileTimer2.Enabled() && main.BrowTimer2.Enabled());
  // The faces lie inside the scene picture and over it.
  for (QWidget* picture : std::initializer_list<QWidget*>{&main.MorvekMouth, &main.UserMouth,
                                                          &main.MorvekBlink, &main.UserBlink}) {
    EXPECT_TRUE(main.MainPic.geometry().contains(picture->geometry()));
    // Siblings are painted in the order of the parent's children: later ones lie above.
    const auto& order = main.children();
    EXPECT_GT(order.indexOf(picture), order.indexOf(&main.MainPic));
  }
  // The idle scheduler blinks the real pictures: the eyes close within a few seconds.
  const FrameList& eyes = main.ImageLists.ImageList10;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        const int position = positionShown(main.MorvekBlink, eyes);
        return position == 5 || position == 15;
      },
      20000));
  keepScreenshot(main, "face_at_rest");
}

TEST_F(FaceWindowTest, TheMouthFollowsTheVisemesInAudioTimeAndRestsAfterwards) {
  MainInterface& main = startMira();
  recordMouth(main);
  g.SmileActive = 0;
  main.SmileTimer2.setEnabled(false);
  for (int at : {500, 700, 900, 1100, 1300})
    QTimer::singleShot(at, &main, [&main, at] {
      keepScreenshot(main, ("face_talking_" + std::to_string(at)).c_str());
    });
  say("Hello there, I am so glad you came to talk with me about the weather today.");
  const std::set<int> distinct(shown.begin(), shown.end());
  EXPECT_GE(distinct.size(), 5u) << "the mouth took few shapes";
  for (int position : distinct) EXPECT_TRUE(position >= 1 && position <= 22) << position;
  ASSERT_GE(times.size(), 2u);
  EXPECT_GT(times.back() - times.front(), 1500) << "the visemes came faster than the audio";
  EXPECT_EQ(positionShown(main.MorvekMouth, main.ImageLists.ImageList8), 1);
  EXPECT_TRUE(main.Timer2.Enabled()) << "a blink follows the line";
}

TEST_F(FaceWindowTest, TheSapi4PathShowsItsSixShapes) {
  MainInterface& main = startMira();
  recordMouth(main);
  g.XSapiVers = 4;
  g.SmileActive = 0;
  main.SmileTimer2.setEnabled(false);
  say("Wide open mouths and pursed lips, one after the other.");
  const std::set<int> allowed{1, 22, 20, 6, 12, 10, 15};
  const std::set<int> distinct(shown.begin(), shown.end());
  EXPECT_GE(distinct.size(), 3u);
  for (int position : distinct) EXPECT_TRUE(allowed.count(position)) << position;
  EXPECT_EQ(positionShown(main.MorvekMouth, main.ImageLists.ImageList8), 1);
}

TEST_F(FaceWindowTest, StoppedSpeechLeavesTheMouthAtRest) {
  MainInterface& main = startMira();
  recordMouth(main);
  g.SmileActive = 0;
  main.SmileTimer2.setEnabled(false);
  QTimer::singleShot(700, &main, [&main] { main.Speech.Voice().purge(); });
  say("This is a long line that will be cut off long before it is over, so the mouth must rest.");
  EXPECT_LT(clock.elapsed(), 4000);
  EXPECT_GT(shown.size(), 1u);
  EXPECT_EQ(positionShown(main.MorvekMouth, main.ImageLists.ImageList8), 1);
}

TEST_F(FaceWindowTest, SpeechHoldsTheSequenceAndPausesTheAmbientSound) {
  MainInterface& main = startMira();
  g.MainAnimTalk = "Start";
  g.MainAnimMPause = "Yes";
  g.MainAnimFrame = 1;
  main.Timer10.setEnabled(true);
  g.Sound1Flags = {true, true};
  main.Timer15.setEnabled(true);
  g.Sound1LoopTicks = 9;
  bool soundTimerDuringSpeech = true, mouthShownDuringSpeech = false;
  QObject::connect(&main.Speech, &MainSpeech::mouthChanged, &main, [&] {
    soundTimerDuringSpeech = soundTimerDuringSpeech && main.Timer15.Enabled();
    mouthShownDuringSpeech = main.MorvekMouth.isVisibleTo(&main);
  });
  say("Hold still while I speak.");
  EXPECT_FALSE(soundTimerDuringSpeech) << "the ambient sound's repeat went on";
  EXPECT_TRUE(mouthShownDuringSpeech);
  // Released: the mouths hide behind the sequence, which runs again; the sound comes back.
  EXPECT_FALSE(main.MorvekMouth.isVisibleTo(&main));
  EXPECT_FALSE(main.UserMouth.isVisibleTo(&main));
  EXPECT_TRUE(main.Timer7.Enabled());
  EXPECT_FALSE(main.Timer10.Enabled());
  EXPECT_TRUE(main.Timer15.Enabled());
  EXPECT_EQ(g.Sound1LoopTicks, 0);
}

}  // namespace
