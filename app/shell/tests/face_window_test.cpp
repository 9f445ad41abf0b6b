// The 2D face in the real program offscreen: the default scene loaded at start-up, Mira's
// mouth following the visemes of her real voice (espeak-ng into SDL's dummy driver) in audio
// time through both lip-sync paths, the mouth at rest when speech ends or is stopped, and the
// speech steps that hold the scene's sequence, pause its ambient sound and restart the blink.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <set>

#include "core/tests/startup_fixture.h"
#include "platform/tests/keep_screenshot.h"
#include "presentation/MainSpeech.h"
#include "presentation/ReplyOutput.h"
#include "presentation/SceneLoader.h"
#include "shell/windows/MainInterface.h"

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
    QObject::connect(&ProgramSpeech(), &MainSpeech::mouthChanged, &main, [this, &main] {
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
  // The idle scheduler blinks the real pictures: the eyes close within a few seconds. The
  // closed eyes show for two blink ticks only, so each tick is looked at as it happens (a
  // slow pass of the event loop could run both between two looks), and the first blink,
  // drawn at random, is given a long while on a loaded machine.
  const FrameList& eyes = main.ImageLists.ImageList10;
  bool closed = false;
  QObject watch;  // the looks end with the test
  QObject::connect(&main.Timer2, &Timer::ticked, &watch, [&] {
    const int position = positionShown(main.MorvekBlink, eyes);
    closed = closed || position == 5 || position == 15;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 90000));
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
  QTimer::singleShot(700, &main, [] { ProgramSpeech().Voice().purge(); });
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
  QObject listening;  // the voice outlives this test: the connection ends with its scope
  QObject::connect(&ProgramSpeech(), &MainSpeech::mouthChanged, &listening, [&] {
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
  // With the ambient sounds switched off the sound stays away after the line.
  g.SoundOn = false;
  main.Timer15.setEnabled(false);
  say("And quiet now.");
  EXPECT_FALSE(main.Timer15.Enabled());
}

// Writes frames 01 to `count` of "Images\Play\<name>", each a colour of its own.
void writeFrames(const std::string& name, int count, QSize size) {
  QDir().mkpath(QString::fromStdString(g.DataRoot + "Images/Play"));
  for (int n = 1; n <= count; ++n) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(40 * n, 200 - 40 * n, 90));
    picture.save(QString::fromStdString(g.DataRoot + "Images/Play/" + name + (n < 10 ? "0" : "") +
                                        std::to_string(n) + ".bmp"));
  }
}

QColor middleOf(const QImage& picture) {
  return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

// The frame whose colour `picture` shows in its middle, or 0.
int frameShown(const QImage& picture) {
  if (picture.isNull()) return 0;
  const QColor colour = middleOf(picture);
  for (int n = 1; n <= 3; ++n)
    if (std::abs(colour.red() - 40 * n) < 6 && std::abs(colour.green() - (200 - 40 * n)) < 6 &&
        std::abs(colour.blue() - 90) < 6)
      return n;
  return 0;
}

TEST_F(FaceWindowTest, TheScenesSequencesPlayInTheMainWindow) {
  MainInterface& main = startMira();
  writeFrames("Door", 3, {90, 120});
  writeFrames("Fire", 3, {60, 40});
  writeFrames("Wave", 2, {700, 500});
  QFile scene(QString::fromStdString(g.DataRoot + "Scenes/Play.scn"));
  ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
  scene.write(
      "BG=Mira\\MiraBG.jpg;\r\nTP=Play\\Door01.bmp;TPx=60;TPy=80;TS=30;TF=3;\r\n"
      "MP=Play\\Fire01.bmp;MPx=420;MPy=60;MF=3;MS=40;MPL=Loop;\r\n"
      "MainAnimName=Play\\Wave01.bmp;MainAnimF=2;MainAnimS=60;MainAnimLoop=Loop;"
      "MainAnimTalk=Start;\r\n");
  scene.close();
  g.CurrentScene = std::string("Play");
  LoadScene();
  EXPECT_TRUE(main.TriggerPic.isVisibleTo(&main));
  EXPECT_TRUE(main.MiscPic.isVisibleTo(&main));
  EXPECT_TRUE(main.MainPic.geometry().contains(main.TriggerPic.geometry()));
  EXPECT_TRUE(main.Timer5.Enabled() && main.Timer7.Enabled());
  EXPECT_FALSE(main.MorvekMouth.isVisibleTo(&main)) << "hidden behind the main animation";

  // The trigger picture opens to its last frame and its timer stops.
  g.TriggerState = "Open";
  main.Timer13.setEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !main.Timer13.Enabled(); }, 5000));
  EXPECT_EQ(g.TriggerFrame, 4);
  EXPECT_EQ(frameShown(main.TriggerPic.frame()), 3);
  // The misc sequence and the main animation move through their frames.
  std::set<int> miscShown, mainShown;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        miscShown.insert(frameShown(main.MiscPic.frame()));
        mainShown.insert(frameShown(main.MainPic.Picture().toImage()));
        return miscShown.count(1) && miscShown.count(2) && miscShown.count(3) &&
               mainShown.count(1) && mainShown.count(2);
      },
      5000));
  keepScreenshot(main, "scene_sequences");
  // The character's line waits for the main animation's first frame and holds it there.
  say("Now I speak.");
  EXPECT_TRUE(main.Timer7.Enabled()) << "running again after the line";
  EXPECT_FALSE(main.MorvekMouth.isVisibleTo(&main));
}

}  // namespace
