// The scene's picture sequences, voice, ambient sounds and skin: the loader groups built from
// small fixture pictures in a temporary data root, and the players stepped tick by tick over
// lists whose positions have colours of their own.
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "platform/ScriptedDialogs.h"
#include "platform/tests/speech_test_support.h"
#include "presentation/SceneLoader.h"
#include "presentation/SceneSequences.h"
#include "presentation/SceneSounds.h"
#include "presentation/SequencePlayers.h"
#include "presentation/SoundChannels.h"
#include "presentation/tests/scene_test_support.h"

namespace {

// Each test writes small frames, loads a scene text that names them and reads the outcome from the
// recording world. Loading a second text in the same test separates the settings that are reset
// from those that carry over into the next scene.
class SceneSequenceLoadTest : public ::testing::Test {
 protected:
  void SetUp() override { g.CurrentScene = std::string("Park"); }
  std::vector<std::string> load(const std::string& text) {
    fixture.writeScene("Park", text);
    return LoadScene(world);
  }
  // A background `width` pixels wide: in MainPic's 100 pixels the scale is 100 / width.
  std::string background(int width) {
    // The height keeps the proportion 10 to 7, so a width of 200 gives 140 and shows as 100 x 70.
    // Width 200 halves the frames and their offsets; width 100 leaves them at their natural size.
    fixture.writePicture("Park\\Room.jpg", {width, width * 7 / 10}, Qt::darkCyan);
    return "BG=Park\\Room;";
  }
  // The frame (1 to n) each position of a list holds, told by its colour.
  static std::vector<QColor> colours(const FrameList& list) {
    std::vector<QColor> result;
    // Positions count from 1, while the resulting vector starts at 0.
    for (int p = 1; p <= list.Count(); ++p) result.push_back(middleColour(list.Item(p)));
    return result;
  }
  static QColor frame(int n) { return SceneFixture::frameColour(n); }

  SceneFixture fixture;
  RecordingSceneWorld world;
  ScriptedDialogs& dialogs = ScriptedDialogs::install();
};

// Colours compared loosely: the frames pass through JPEG and scaling.
void expectColours(const std::vector<QColor>& actual, const std::vector<QColor>& expected) {
  // The loop indexes both vectors by the first one's size, so unequal lengths have to end the
  // helper here. The assertion leaves only this function; the calling test goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].red(), expected[i].red(), 12) << "position " << i + 1;
    EXPECT_NEAR(actual[i].green(), expected[i].green(), 12) << "position " << i + 1;
  }
}

// A sequence list holds frame 01 twice, so frame n stands at position n + 1: three frames fill
// four positions. With the scale 0.5 the offsets 40 and 20 become 20 and 10, counted from
// MainPic's corner at 10, 20.
TEST_F(SceneSequenceLoadTest, TriggerFramesAreLoadedScaledAndPlacedAtHalfSize) {
  fixture.writeFrames("Door", 3, {200, 100}, ".jpg");
  load(background(200) + "TP=Door01.jpg;TPx=40;TPy=20;TS=120;TF=3;");
  const FrameList& list = world.lists.ImageList1;
  expectColours(colours(list), {frame(1), frame(1), frame(2), frame(3)});
  EXPECT_EQ(list.KeyOf(1), "TRG");
  EXPECT_EQ(list.KeyOf(2), "");
  EXPECT_EQ(list.Item(4).size(), QSize(100, 50));
  const QRect place = world.places[ScenePicture::TriggerPic];
  EXPECT_EQ(place.topLeft(), QPoint(10 + 20, 20 + 10));
  // The picture's box is one pixel smaller each way than the 100 x 50 frame shown in it.
  EXPECT_EQ(place.size(), QSize(99, 49));
  EXPECT_EQ(world.shown[ScenePicture::TriggerPic].size(), QSize(100, 50));
  EXPECT_TRUE(world.pictureVisible(ScenePicture::TriggerPic));
  // A trigger picture is enough to enable the switch; this scene has no NI= entry.
  EXPECT_TRUE(world.alternateSwitchEnabled);
  EXPECT_TRUE(g.TriggerPicPresent && g.AltPictureAvailable);
  EXPECT_EQ(g.TriggerFrames, 3);
  EXPECT_EQ(world.timerInterval(SceneTimer::Timer13), 120);
  EXPECT_FALSE(world.timerEnabled(SceneTimer::Timer13)) << "loading does not play it";

  load(background(200));
  // -1 marks a scene without a trigger picture. It differs from TF=0, which still loads frame 01.
  EXPECT_EQ(g.TriggerFrames, -1);
  EXPECT_FALSE(g.TriggerPicPresent);
  EXPECT_FALSE(world.pictureVisible(ScenePicture::TriggerPic));
  EXPECT_FALSE(world.alternateSwitchEnabled);
}

// TF=4 asks for four frames, but only two exist. The list still gets its five positions, with
// frame 02 standing in for both 03 and 04, so a player counting to TF finds each position filled.
// The gap is reported once, not once per missing frame.
TEST_F(SceneSequenceLoadTest, FramesAtNaturalSizeKeepTheirSizeAndGapsRepeatTheFrameBefore) {
  fixture.writeFrames("A01B", 2, {30, 16});  // A01B01.bmp, A01B02.bmp; frame 03 is missing
  const auto problems = load(background(100) + "TP=A01B01.bmp;TF=4;");
  expectColours(colours(world.lists.ImageList1),
                {frame(1), frame(1), frame(2), frame(2), frame(2)});
  EXPECT_EQ(world.lists.ImageList1.Item(3).size(), QSize(30, 16));
  EXPECT_EQ(problems.size(), 1u) << "one report for the gap";

  load(background(100) + "TP=A01B01.bmp;TF=0;");
  // TF=0 leaves position 1 alone, with no second copy of frame 01.
  EXPECT_EQ(world.lists.ImageList1.Count(), 1);
  // A frame set that cannot be read is no trigger picture at all.
  load(background(100) + "TP=Gone01.bmp;TF=2;");
  EXPECT_EQ(g.TriggerFrames, -1);
  EXPECT_FALSE(world.pictureVisible(ScenePicture::TriggerPic));
}

TEST_F(SceneSequenceLoadTest, MiscSequenceStartsAndItsSettingsResetOrStay) {
  fixture.writeFrames("Fire", 4, {40, 20}, ".jpg");
  load(background(200) +
       "MP=Fire01.jpg;MPx=2;MPy=4;MF=4;MS=100;MR=3;MD=2;MDA=1;MPL=Loop;MPLT=End;");
  expectColours(colours(world.lists.ImageList12),
                {frame(1), frame(1), frame(2), frame(3), frame(4)});
  // Half of 40 x 20. The offsets 2 and 4 likewise become 1 and 2, which puts the picture at 11,
  // 22.
  EXPECT_EQ(world.lists.ImageList12.Item(5).size(), QSize(20, 10));
  EXPECT_EQ(world.places[ScenePicture::MiscPic].topLeft(), QPoint(11, 22));
  EXPECT_TRUE(world.pictureVisible(ScenePicture::MiscPic));
  // The sequence's own timer and the one that counts its pauses both run after loading.
  EXPECT_TRUE(world.timerEnabled(SceneTimer::Timer5) && world.timerEnabled(SceneTimer::Timer6));
  EXPECT_EQ(world.timerInterval(SceneTimer::Timer5), 100);
  EXPECT_EQ(std::make_tuple(g.MiscRandom, g.MiscDelay, g.MiscDelayAt), std::make_tuple(3, 2, 1));
  EXPECT_EQ(g.MiscLoopMode, "Loop");
  EXPECT_EQ(g.MiscDelayPoint, "End") << "kept in a scene without an extra animation";

  // Only the picture is named this time. Random restart, delay, loop mode and delay point fall
  // back to their defaults, with -1 for no pause frame, while the frame count and the timer's
  // interval keep the values of the scene before.
  load(background(200) + "MP=Fire01.jpg;");
  EXPECT_EQ(std::make_tuple(g.MiscRandom, g.MiscDelay, g.MiscDelayAt), std::make_tuple(0, 0, -1));
  EXPECT_EQ(g.MiscLoopMode, "");
  EXPECT_EQ(g.MiscDelayPoint, "");
  EXPECT_EQ(g.MiscFrames, 4);
  EXPECT_EQ(world.timerInterval(SceneTimer::Timer5), 100);

  // The delay entry has no effect without an MP= entry, so MiscDelay stays at its reset value of
  // 0.
  load(background(200) + "MD=5;");
  EXPECT_FALSE(world.pictureVisible(ScenePicture::MiscPic));
  EXPECT_FALSE(world.timerEnabled(SceneTimer::Timer5) || world.timerEnabled(SceneTimer::Timer6));
  EXPECT_EQ(g.MiscDelay, 0);
}

// The extra frames are shown in the misc picture, so the 60 x 60 pictures are fitted to its 20 x
// 10 and not merely halved. Twelve frames make 13 positions, which puts frame 10 at position 11.
TEST_F(SceneSequenceLoadTest, ExtraFramesTakeTheMiscFramesSize) {
  fixture.writeFrames("Fire", 2, {40, 20});
  fixture.writeFrames("Wink", 12, {60, 60});
  load(background(200) + "MP=Fire01.bmp;MF=2;EMA=Wink01.bmp;EMAF=12;EMAR=4;EMAFl=End;");
  const FrameList& list = world.lists.ImageList13;
  ASSERT_EQ(list.Count(), 13);
  EXPECT_EQ(list.KeyOf(1), "MSC");
  EXPECT_EQ(list.Item(13).size(), QSize(20, 10));
  EXPECT_NEAR(middleColour(list.Item(11)).red(), frame(10).red(), 2) << "frame 10, not 010";
  EXPECT_EQ(g.ExtraPoint, "End");
  EXPECT_EQ(g.ExtraRandom.number(), 4);

  g.ExtraArmed = true;
  // Without an EMA= entry the list is emptied and ExtraPoint becomes "Null". EMAR= is not read at
  // all in that case, so the rate of 4 stays whatever the entry says.
  load(background(200) + "MP=Fire01.bmp;EMAR=often;");
  EXPECT_EQ(g.ExtraPoint, "Null");
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(g.ExtraRandom.number(), 4) << "no extra animation: its rate stays";
}

TEST_F(SceneSequenceLoadTest, MainAnimationFillsItsListStartsAndHidesTheMouths) {
  fixture.writeFrames("Wave", 12, {200, 140});
  world.visible[ScenePicture::MorvekMouth] = true;
  load(background(200) +
       "MainAnimName=Wave01.bmp;MainAnimF=12;MainAnimS=80;MainAnimR=2;VThrustSpeed=15;");
  EXPECT_EQ(world.lists.ImageList14.Count(), 13);
  EXPECT_EQ(world.lists.ImageList14.Item(13).size(), QSize(100, 70));
  EXPECT_TRUE(world.timerEnabled(SceneTimer::Timer7));
  EXPECT_EQ(world.timerInterval(SceneTimer::Timer7), 80);
  // An animation whose scene leaves these entries out gets the words "Null", "Null" and "Yes". A
  // scene with no animation gives MainAnimTalk an empty text instead, as the second load shows.
  EXPECT_EQ(g.MainAnimTalk, "Null");
  EXPECT_EQ(g.MainAnimLoop, "Null");
  EXPECT_EQ(g.MainAnimMPause, "Yes");
  // The entry counts in tenths: 15 becomes 1.5.
  EXPECT_DOUBLE_EQ(g.ThrustSpeed, 1.5);
  EXPECT_EQ(g.MainAnimLastFrame, 12);

  // Switched on by hand, so that the load has to stop the pause timer as well as the animation's
  // own. A pause timer left running could start the animation again.
  world.timers[SceneTimer::Timer10] = true;
  load(background(200));
  EXPECT_FALSE(world.timerEnabled(SceneTimer::Timer7) || world.timerEnabled(SceneTimer::Timer10));
  EXPECT_EQ(g.MainAnimTalk, "");
  EXPECT_EQ(g.MainAnimLastFrame, 12) << "the previous scene's values stay";
  EXPECT_EQ(g.MainAnimR.number(), 2);

  fixture.writeFrames("Faces\\Mouth", 7, {40, 20});
  // With MainAnimMPause=No the mouth stays visible beside a running main animation.
  load(background(200) + "XM=Faces\\Mouth01.bmp;MainAnimName=Wave01.bmp;MainAnimMPause=No;");
  EXPECT_TRUE(world.pictureVisible(ScenePicture::MorvekMouth));
  EXPECT_EQ(world.timerInterval(SceneTimer::Timer7), 80) << "no MainAnimS=: the interval stays";
}

TEST_F(SceneSequenceLoadTest, VoiceAmbientSoundsAndSkin) {
  g.XSapiVers = 5;
  g.XSapi5Voice = 0;
  // A voice number means something only together with its version, so Voice= alone is ignored.
  load("Voice=3;");
  EXPECT_EQ(g.XSapi5Voice, 0) << "no VoiceVers=: the voice stays";
  load("VoiceVers=5;Voice=2;");
  EXPECT_EQ(g.XSapi5Voice, 2);
  // The two versions keep their choices apart: a version 4 scene sets XSapi4Voice and leaves
  // XSapi5Voice at the 2 chosen before.
  load("VoiceVers=4;Voice=2;");
  EXPECT_TRUE(g.XSapiVers.equals(4));
  EXPECT_EQ(g.XSapi4Voice.text(), "2");
  EXPECT_EQ(g.XSapi5Voice, 2);

  // The loop and pause switches are recognised in whatever letter case they are written, key and
  // value alike. The file entries are not: "sound1=" in the next scene names no sound. Element 0
  // of the flags is the loop, element 1 the pause for talk.
  load(
      "Sound1=rain.wav;sound1loop=true;SOUND1PAUSEFORTALK=TRUE;Sound1LoopDelay=3;Sound1R=50;"
      "Sound2=owl.wav;");
  EXPECT_EQ(g.Sound1File, "rain.wav");
  EXPECT_TRUE(g.Sound1Flags[0] && g.Sound1Flags[1]);
  EXPECT_TRUE(g.Sound1LoopDelay.equals(3));
  EXPECT_EQ(g.Sound2File, "owl.wav");
  EXPECT_TRUE(g.Sound2R.isEmpty()) << "never set: it counts as 0 and never plays";
  // Sound3R=x is not a number and leaves that rarity empty. Sound1's flags are cleared with the
  // new scene, but its rarity of 50 is not.
  load("sound1=wind.wav;Sound3=bell.wav;Sound3R=x;");
  EXPECT_EQ(g.Sound1File, "") << "the key's letter case counts";
  EXPECT_FALSE(g.Sound1Flags[0]);
  EXPECT_TRUE(g.Sound1R.equals(50)) << "a rarity stays from the scene before";
  EXPECT_TRUE(g.Sound3R.isEmpty());

  // 101 is not taken as a hue, while 100 and -20 are taken unchanged further down.
  load("SkinHue=101;");
  EXPECT_FALSE(world.skinHue.has_value());
  EXPECT_FALSE(g.SceneSkinAssociated);
  // A skin that is not there, or no name, is no association; the hue still counts.
  for (const char* skin : {"Ocean", ""}) {
    load(std::string("SkinAssoc=") + skin + ";SkinHue=30;");
    EXPECT_FALSE(g.SceneSkinAssociated) << skin;
    EXPECT_EQ(world.skin, "") << skin;
    EXPECT_EQ(world.skinHue, 30) << skin;
  }
  // An empty file will do, because the association asks only whether a skin of that name exists in
  // the Skins folder.
  QDir(fixture.root.path()).mkpath("Skins");
  QFile ocean(fixture.root.path() + "/Skins/Ocean.skn");
  ASSERT_TRUE(ocean.open(QIODevice::WriteOnly));
  ocean.close();
  for (const int hue : {100, -20}) {
    load("SkinAssoc=Ocean;SkinHue=" + std::to_string(hue) + ";");
    EXPECT_EQ(world.skinHue, hue);
  }
  EXPECT_EQ(world.skin, "Ocean");
  EXPECT_TRUE(g.SceneSkinAssociated);
}

// Lists whose position p has a colour of its own, so what a player shows tells the position.
class SequencePlayerTest : public ::testing::Test {
 protected:
  // The tests with case tables call this again for each case, so that no counter or direction
  // carries over from the case before. It resets the globals only; each test sets the world's
  // timers itself.
  void SetUp() override { g = SharedGlobals{}; }
  static QImage colour(int position) {
    QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
    // The red channel carries the position: position 4 is painted with red 36, and shownPosition
    // gets 36 / 9 = 4 back. Red ends at 255, so this works up to position 28.
    picture.fill(QColor(position * 9, 7, 7));
    return picture;
  }
  static void fill(FrameList& list, int frames, const std::string& key) {
    list.Clear();
    // One position more than there are frames, as the loader builds its lists, with the key on the
    // first alone.
    for (int p = 1; p <= frames + 1; ++p) list.Add(p, colour(p), p == 1 ? key : "");
  }
  int shownPosition(ScenePicture picture) {
    return world.shown[picture].pixelColor(0, 0).red() / 9;
  }
  // Ticks `player` `count` times while `timer` runs, collecting the positions shown.
  std::vector<int> play(void (*player)(SceneWorld&), SceneTimer timer, ScenePicture picture,
                        int count) {
    std::vector<int> shown;
    for (int i = 0; i < count && world.timerEnabled(timer); ++i) {
      // Forgetting the last picture first means that a tick which shows nothing adds nothing, and
      // an old position is not counted again.
      world.shown.erase(picture);
      player(world);
      if (world.shown.count(picture)) shown.push_back(shownPosition(picture));
    }
    return shown;
  }

  RecordingSceneWorld world;
};

// TriggerState names the move that comes next: "Open" runs up to position 4, then the state turns
// to "Closed" and the next run comes down from there through 3, 2 and 1. Nine ticks are allowed,
// more than either run needs, so it is the player that stops the timer and not the count.
TEST_F(SequencePlayerTest, TriggerPictureOpensOnceThenClosesOnce) {
  fill(world.lists.ImageList1, 3, "TRG");
  g.TriggerFrames = 3;
  g.TriggerState = "Open";
  world.timers[SceneTimer::Timer13] = true;
  EXPECT_EQ(play(TriggerPictureTick, SceneTimer::Timer13, ScenePicture::TriggerPic, 9),
            (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(g.TriggerState, "Closed");
  world.timers[SceneTimer::Timer13] = true;
  EXPECT_EQ(play(TriggerPictureTick, SceneTimer::Timer13, ScenePicture::TriggerPic, 9),
            (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(g.TriggerState, "Open");

  // Told to open while it stands open: nothing moves and the timer keeps running.
  g.TriggerFrame = 4;
  world.timers[SceneTimer::Timer13] = true;
  // The state says open and the frame is already at its last position, so a tick finds nothing to
  // do. It must not switch the timer off either.
  EXPECT_TRUE(play(TriggerPictureTick, SceneTimer::Timer13, ScenePicture::TriggerPic, 3).empty());
  EXPECT_TRUE(world.timerEnabled(SceneTimer::Timer13));
}

// The lists name positions, so frame 2 is position 3 and a DelayAt of 2 pauses after the 3. "Loop"
// goes from 4 back to 2, passing over the doubled frame 01. "Pong" turns at 4 and at 1. With the
// empty mode and a pause at the end, the way back starts at F - 1, which is 2 for three frames, so
// 3 is left out.
TEST_F(SequencePlayerTest, MiscSequenceLoopsBouncesPausesAndStops) {
  struct Case {
    const char* mode;
    int16_t random, delay, delayAt;
    const char* delayPoint;
    std::vector<int> shown;  // while Timer5 runs, Timer6 ticking the pauses
  } cases[] = {
      {"Loop", 0, 0, -1, "", {2, 3, 4, 2, 3, 4, 2}},
      {"Loop", 5, 0, -1, "", {2}},             // a random restart ends the run at 2
      {"Loop", 0, 0, 2, "", {2, 3, 4, 2, 3}},  // pauses one tick after frame 2
      {"Pong", 0, 0, -1, "", {2, 3, 4, 3, 2, 1, 2}},
      {"", 0, 2, -1, "End", {2, 3, 4, 2, 1, 2, 3}},  // pauses at the end, back from F - 1
      {"Pong", 0, 0, -1, "Start", {2, 3, 4, 3, 2, 1, 2}},
      {"loop", 0, 0, -1, "", {}},  // the mode is compared with its letter case
  };
  for (const auto& c : cases) {
    SetUp();
    fill(world.lists.ImageList12, 3, "MSC");
    g.MiscFrames = 3;
    g.MiscFrame = 1;
    g.MiscDirection = "Open";
    g.MiscLoopMode = c.mode;
    g.MiscRandom = c.random;
    g.MiscDelay = c.delay;
    g.MiscDelayAt = c.delayAt;
    g.MiscDelayPoint = c.delayPoint;
    g.ExtraPoint = "Null";
    world.timers = {{SceneTimer::Timer5, true}};
    std::vector<int> shown;
    // The run ends when as many positions have been shown as the case lists, or after 40 ticks.
    // The two timers take turns: while Timer5 is off, Timer6 ticks until the pause is over and
    // Timer5 runs again.
    for (int tick = 0; tick < 40 && shown.size() < c.shown.size(); ++tick) {
      if (world.timerEnabled(SceneTimer::Timer5)) {
        world.shown.erase(ScenePicture::MiscPic);
        MiscSequenceTick(world);
        if (world.shown.count(ScenePicture::MiscPic))
          shown.push_back(shownPosition(ScenePicture::MiscPic));
      } else if (world.timerEnabled(SceneTimer::Timer6)) {
        MiscPauseTick(world);
      } else {
        break;
      }
    }
    EXPECT_EQ(shown, c.shown) << c.mode << " " << c.random << " " << c.delayPoint;
    // back() on an empty vector is undefined, hence the check.
    if (!c.shown.empty()) {
      EXPECT_EQ(g.MiscAnimShownFrame, c.shown.back());
    }
  }
}

TEST_F(SequencePlayerTest, MiscPauseLastsItsSecondsOrOneTick) {
  for (const int16_t delay : {0, 3}) {
    g.MiscDelay = delay;
    // The second delay would otherwise start from the ticks counted for the first.
    g.MiscDelayTicks = 0;
    world.timers = {{SceneTimer::Timer6, true}};
    int ticks = 0;
    while (world.timerEnabled(SceneTimer::Timer6) && ticks < 10) {
      MiscPauseTick(world);
      ++ticks;
    }
    // A delay of 0 still costs one tick, because the pause ends inside a tick; a delay of 3 takes
    // three.
    EXPECT_EQ(ticks, std::max<int>(delay, 1));
    EXPECT_TRUE(world.timerEnabled(SceneTimer::Timer5));
  }
}

// Both lists use the same colours, yet the order tells them apart: from position 4 the sequence
// itself would show 2 in "Loop" or 3 in "Pong", so a run of 1, 2, 3 is the extra animation. It
// clears ExtraArmed and returns ExtraFrame to 0, so it plays once for each time it is armed.
TEST_F(SequencePlayerTest, ExtraAnimationPlaysAtItsPointAndEndsTheRun) {
  fill(world.lists.ImageList12, 3, "MSC");
  fill(world.lists.ImageList13, 2, "MSC");
  for (const char* mode : {"Loop", "Pong"}) {
    g.MiscLoopMode = mode;
    g.MiscFrames = 3;
    g.ExtraFrames = 2;
    g.MiscFrame = 4;  // the sequence stands at its end
    g.MiscDirection = "Open";
    g.ExtraPoint = "End";
    g.ExtraArmed = true;
    world.timers = {{SceneTimer::Timer5, true}};
    EXPECT_EQ(play(MiscSequenceTick, SceneTimer::Timer5, ScenePicture::MiscPic, 3),
              (std::vector<int>{1, 2, 3}))
        << mode;
    EXPECT_FALSE(g.ExtraArmed);
    EXPECT_EQ(g.ExtraFrame, 0);
    EXPECT_EQ(world.timerEnabled(SceneTimer::Timer5), std::string(mode) == "Pong")
        << "a bounce goes on after it";
  }
  // At the start the sequence's frame 01 comes back afterwards.
  g.MiscLoopMode = "Pong";
  g.MiscFrame = 2;
  g.ExtraPoint = "Start";
  g.ExtraArmed = true;
  world.timers = {{SceneTimer::Timer5, true}};
  // Five ticks are enough for the three extra positions and the return of frame 01. That return
  // changes the picture but not MiscAnimShownFrame, which stays at 3.
  play(MiscSequenceTick, SceneTimer::Timer5, ScenePicture::MiscPic, 5);
  EXPECT_EQ(shownPosition(ScenePicture::MiscPic), 1);
  EXPECT_EQ(g.MiscAnimShownFrame, 3) << "the last extra position shown";
}

// With a last frame of 2 the list has three positions. "Loop" goes through all three, while "Pong"
// turns at 2 and shows each end twice: 1, 2, 2, 1, 1. With a random rate the bounce stops once it
// is back at 1, so 8 allowed ticks give only four pictures. "Null" shows nothing.
TEST_F(SequencePlayerTest, MainAnimationLoopsAndBounces) {
  struct Case {
    const char* mode;
    double random;
    int ticks;
    std::vector<int> shown;
  } cases[] = {
      {"Loop", 0, 7, {1, 2, 3, 1, 2, 3, 1}},
      {"Pong", 0, 8, {1, 2, 2, 1, 1, 2, 2, 1}},
      {"Pong", 4, 8, {1, 2, 2, 1}},  // a random start stops at frame 1
      {"Null", 0, 3, {}},
  };
  for (const auto& c : cases) {
    SetUp();
    fill(world.lists.ImageList14, 2, "MSC");
    g.MainAnimLastFrame = 2;
    g.MainAnimFrame = 0;
    g.MainAnimDirection = "Open";
    g.MainAnimLoop = c.mode;
    g.MainAnimR = c.random;
    world.timers = {{SceneTimer::Timer7, true}};
    EXPECT_EQ(play(MainAnimationTick, SceneTimer::Timer7, ScenePicture::MainPic, c.ticks), c.shown)
        << c.mode << c.random;
  }
}

TEST_F(SequencePlayerTest, MainAnimationPausesAtItsPointAndItsPauseWaitsForItToStop) {
  fill(world.lists.ImageList14, 3, "MSC");
  g.MainAnimLastFrame = 3;
  g.MainAnimLoop = "Loop";
  g.MainAnimDelay = 2;
  g.MainAnimDelayPoint = "End";
  g.MainAnimFrame = 3;
  // Not zero, so that a pause tick counting too early would show as 2.
  g.MainAnimDelayTicks = 1;
  world.timers = {{SceneTimer::Timer7, true}, {SceneTimer::Timer10, true}};
  MainAnimationPauseTick(world);
  EXPECT_EQ(g.MainAnimDelayTicks, 1) << "nothing while the animation runs";
  // The tick moves from frame 3 to position 4, the end, where the pause begins. MainAnimDelay is
  // 2, so the first pause tick leaves the animation standing and the second starts it and switches
  // the pause timer off.
  MainAnimationTick(world);
  EXPECT_EQ(shownPosition(ScenePicture::MainPic), 4);
  EXPECT_FALSE(world.timerEnabled(SceneTimer::Timer7));
  MainAnimationPauseTick(world);
  EXPECT_FALSE(world.timerEnabled(SceneTimer::Timer7));
  MainAnimationPauseTick(world);
  EXPECT_TRUE(world.timerEnabled(SceneTimer::Timer7));
  EXPECT_FALSE(world.timerEnabled(SceneTimer::Timer10));
}

TEST_F(SequencePlayerTest, APositionTheListDoesNotHoldIsAnError) {
  // One frame gives two positions. The animation stands at 2 and MainAnimLastFrame lets it go on,
  // so the next tick asks for position 3 and has to raise the error instead of showing an empty
  // picture.
  fill(world.lists.ImageList14, 1, "MSC");
  g.MainAnimLastFrame = 5;  // more frames than the list holds
  g.MainAnimLoop = "Loop";
  g.MainAnimFrame = 2;
  try {
    MainAnimationTick(world);
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 35600);
  }
}

// One pass counts as the frames plus two ticks, here 5 at 100 ms, and a second is added: 1500.
// "Pong" takes two passes, 1000 ms, plus 2 seconds of pause at each end and the added second,
// which makes 6000. Forty frames at 2000 ms would come to about 169000 by the same sum, so
// kLongestTalkWaitMs cuts it.
TEST_F(SequencePlayerTest, SpeechWaitsNoLongerThanTheAnimationNeeds) {
  struct Case {
    const char* mode;
    int interval, frames;
    int16_t delay;
    int waitMs;
  } cases[] = {
      {"Null", 100, 3, 0, 0},     // no play mode: it never moves
      {"Loop", 0, 3, 0, 0},       // no frame time: it never moves
      {"Loop", 100, 3, 0, 1500},  // one pass of 5 ticks and a second's grace
      {"Pong", 100, 3, 2, 6000},  // both ways with a pause at either end
      {"Pong", 2000, 40, 0, kLongestTalkWaitMs},
  };
  for (const auto& c : cases) {
    g.MainAnimLoop = c.mode;
    g.MainAnimLastFrame = c.frames;
    g.MainAnimDelay = c.delay;
    world.intervals[SceneTimer::Timer7] = c.interval;
    EXPECT_EQ(MainAnimationTalkWaitMs(world), c.waitMs) << c.mode << " " << c.interval;
  }
  // Random speeds count at their slowest.
  g.MainAnimLoop = "Loop";
  g.MainAnimLastFrame = 3;
  g.MainAnimDelay = 0;
  // An interval of 0 alone would mean no wait, as in the second case. With random speeds on, the
  // slowest speed of 200 ms is used in its place.
  world.intervals[SceneTimer::Timer7] = 0;
  g.MainAnimRS = 1;
  g.MainAnimRSSMax = 200;
  EXPECT_EQ(MainAnimationTalkWaitMs(world), 5 * 200 + 1000);
}

TEST_F(SequencePlayerTest, HoldingForTalkStopsTheAnimationAndShowsTheMouths) {
  testsupport::ensureApplication();
  for (const bool userMouth : {false, true}) {
    g.SceneHasUserMouth = userMouth ? "True" : "False";
    g.MainAnimLoop = "Null";  // an animation that cannot reach the frame
    g.MainAnimFrame = 2;
    world.visible = {};
    world.timers = {{SceneTimer::Timer7, true}, {SceneTimer::Timer10, true}};
    // The "Null" mode never moves from frame 2 to the frame 1 asked for. The call must
    // nevertheless return, with both timers stopped so that a pause cannot start the animation
    // again during speech.
    HoldMainAnimationForTalk(world, 1);
    EXPECT_FALSE(world.timerEnabled(SceneTimer::Timer7) || world.timerEnabled(SceneTimer::Timer10));
    EXPECT_TRUE(world.pictureVisible(ScenePicture::MorvekMouth));
    EXPECT_EQ(world.pictureVisible(ScenePicture::UserMouth), userMouth);
  }
}

class AmbientSoundTest : public SequencePlayerTest {
 protected:
  void SetUp() override {
    // This has to come first: it replaces all the globals and would wipe the data root and the
    // sound name set below.
    SequencePlayerTest::SetUp();
    testsupport::ensureApplication();
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Sounds");
    testsupport::writeToneWave(g.DataRoot + "Sounds/rain.wav", 3000);
    g.Sound1File = "rain.wav";
  }
  // The three-second wave outlasts the test, so it is stopped here, before the fixture's temporary
  // folder is deleted along with its members.
  void TearDown() override { StopSound(-1); }
  QTemporaryDir root;
};

// With a delay of 3, three ticks only count and the fourth plays the sound. That tick also sets
// the count back to 0 and stops its own timer, so the sound is not started again while it plays.
TEST_F(AmbientSoundTest, RepeatPlaysSoundOneAfterItsDelayOnChannelZero) {
  g.Sound1LoopDelay = 3;
  g.Sound1LoopTicks = 0;
  world.timers = {{SceneTimer::Timer15, true}};
  for (int tick = 1; tick <= 3; ++tick) {
    AmbientRepeatTick(world);
    EXPECT_EQ(g.Sound1LoopTicks, tick);
  }
  EXPECT_EQ(world.ambientReplays, 0);
  AmbientRepeatTick(world);
  EXPECT_EQ(world.ambientReplays, 1);
  EXPECT_EQ(g.Sound1LoopTicks, 0);
  EXPECT_FALSE(world.timerEnabled(SceneTimer::Timer15));
  EXPECT_TRUE(ProgramSounds().SoundPlaying[0]);
  EXPECT_FALSE(IsSoundDone(0)) << "the three-second sound is playing";
}

TEST_F(AmbientSoundTest, ASoundPausedForTalkComesBackOnlyWhileSoundIsOn) {
  g.Sound1Flags = {true, true};
  for (const bool soundOn : {false, true}) {
    g.SoundOn = soundOn;
    g.Sound1LoopTicks = 2;
    world.timers = {{SceneTimer::Timer15, true}};
    PauseAmbientForTalk(world);
    EXPECT_FALSE(world.timerEnabled(SceneTimer::Timer15));
    EXPECT_EQ(g.Sound1LoopTicks, 0);
    // Set again after the pause cleared it, to show that resuming clears the count by itself, even
    // with sound off when the timer stays stopped.
    g.Sound1LoopTicks = 1;
    ResumeAmbientAfterTalk(world);
    EXPECT_EQ(g.Sound1LoopTicks, 0);
    EXPECT_EQ(world.timerEnabled(SceneTimer::Timer15), soundOn);
  }
  // One stop for each pause, whether sound was on or off; resuming adds none.
  EXPECT_EQ(world.ambientLoopStops, 2);
  // A sound that does not pause for talk is left alone.
  g.Sound1Flags = {true, false};
  PauseAmbientForTalk(world);
  EXPECT_EQ(world.ambientLoopStops, 2);
}

}  // namespace
