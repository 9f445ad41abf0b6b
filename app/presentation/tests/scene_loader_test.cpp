// The scene file's reading rules and the scene loader: the prologue, the trigger flags, the
// associated personality, the background and news picture and the face groups, built from
// small fixture pictures in a temporary data root and checked by size, place and pixel.
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "platform/ScriptedDialogs.h"
#include "presentation/SceneFaces.h"
#include "presentation/SceneLoader.h"
#include "presentation/tests/scene_test_support.h"

namespace {

// SceneValue is expected to return what stands between the first exact occurrence of the key and
// the next ";". Entry borders play no part, so "NI=x BG=inside;" gives "inside" for "BG=",
// although that text belongs to NI's value. A value without its ";" counts as absent, and a value
// of five million characters comes back as its first 1000.
TEST(SceneText, KeysAreFoundByTheirFirstExactOccurrence) {
  struct Case {
    std::string text, key;
    std::optional<std::string> value;
  } cases[] = {
      {"BG=a.jpg;XM=m01.bmp;", "XM=", "m01.bmp"},          // entries on one line
      {"BG=a.jpg;\r\nXM=m01.bmp;\r\n", "XM=", "m01.bmp"},  // one entry a line
      {"bg=a.jpg;", "BG=", std::nullopt},                  // lower case is another key
      {"BG=first;BG=second;", "BG=", "first"},             // the first one counts
      {"NI=x BG=inside;", "BG=", "inside"},                // inside another value
      {"BG= spaced ;", "BG=", " spaced "},                 // nothing is trimmed
      {"BG=unclosed", "BG=", std::nullopt},
      // A value no one could have meant is cut to a line's length.
      {"BG=" + std::string(5'000'000, 'x') + ";", "BG=", std::string(1000, 'x')},
  };
  for (const auto& c : cases) EXPECT_EQ(SceneValue(c.text, c.key), c.value) << c.text;
  // The "0" after "Idea1" breaks the match, so the tenth idea's entry cannot switch on the first
  // idea.
  EXPECT_FALSE(SceneHasKey("Idea10Trig=1;", "Idea1Trig=1"));
}

// A frame name is the text before the last "01", a two-digit number and the extension.
// "A01B01.bmp" therefore keeps its first "01" and becomes "A01B12.bmp", while "Av01_closed.jpg"
// loses "_closed". Names that climb with "..", start at a root or a drive, or hold a quote yield
// no set.
TEST(SceneText, FrameSetNamesCutAtTheLastZeroOne) {
  struct Case {
    std::string value;
    std::optional<std::string> frame12;
  } cases[] = {
      {"Set01\\Mouth01.jpg", "Set01\\Mouth12.jpg"},
      {"A01B01.bmp", "A01B12.bmp"},
      {"Av01_closed.jpg", "Av12.jpg"},
      {"01.bmp", "12.bmp"},
      {"x01.jpg.bmp", "x12.bmp"},     // both extensions: BMP wins
      {"Mouth01.BMP", std::nullopt},  // extensions are matched in small letters
      {"Mouth.bmp", std::nullopt},    // no "01"
      {"..\\..\\secret01.bmp", std::nullopt},
      {"\\etc\\x01.bmp", std::nullopt},
      {"/etc/x01.bmp", std::nullopt},
      {"C:\\x01.bmp", std::nullopt},
      {"a\"b01.bmp", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto set = ParseFrameSet(c.value);
    EXPECT_EQ(set ? std::optional(set->frame(12)) : std::nullopt, c.frame12) << c.value;
  }
  // Numbers below ten are padded to two digits, so frame 3 is looked for as "03".
  EXPECT_EQ(ParseFrameSet("Set01\\Mouth01.jpg")->frame(3), "Set01\\Mouth03.jpg");
}

// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 40000 lies above the 16-bit
// limit of 32767 and gives no value, as does text that is not a number.
TEST(SceneText, WholeNumbersRoundHalvesToEvenWithinSixteenBits) {
  EXPECT_EQ(SceneWhole("2.5"), 2);
  EXPECT_EQ(SceneWhole("3.5"), 4);
  EXPECT_EQ(SceneWhole("-12"), -12);
  EXPECT_EQ(SceneWhole("40000"), std::nullopt);
  EXPECT_EQ(SceneWhole("ten"), std::nullopt);
}

// load() writes the text as the scene file "Park", runs LoadScene on it and hands back the
// problems reported. The world stays the same object across several load() calls in one test, so a
// second load shows what the loader resets and what it leaves standing.
class SceneLoaderTest : public ::testing::Test {
 protected:
  // LoadScene takes the scene's name from here, so it has to match the name load() writes under.
  void SetUp() override { g.CurrentScene = std::string("Park"); }
  std::vector<std::string> load(const std::string& text) {
    fixture.writeScene("Park", text);
    return LoadScene(world);
  }
  // A 200 x 140 background: in MainPic's 100 pixels the scene scale is 0.5.
  void writeBackground() { fixture.writePicture("Park\\Room.jpg", {200, 140}, Qt::darkCyan); }

  SceneFixture fixture;
  RecordingSceneWorld world;
  ScriptedDialogs& dialogs = ScriptedDialogs::install();
};

// The globals, pictures and timers are first set to values a former scene could have left. The
// scene loaded then is empty, so each change seen afterwards comes from the loader's own resets
// and not from an entry.
TEST_F(SceneLoaderTest, PrologueSilencesResetsAndHides) {
  g.Sound1File = "rain.wav";
  g.MiscDelay = 7;
  g.TriggerState = "Closed";
  world.visible[ScenePicture::MorvekMouth] = world.visible[ScenePicture::TriggerPic] = true;
  world.timers[SceneTimer::Timer13] = world.timers[SceneTimer::SmileTimer1] = true;
  load("");
  EXPECT_EQ(world.soundStops, 1);
  EXPECT_EQ(g.Sound1File, "");
  EXPECT_EQ(g.MiscDelay, 0);
  EXPECT_EQ(g.TriggerState, "Open");
  EXPECT_FALSE(world.alternateSwitchChecked);
  EXPECT_FALSE(world.pictureVisible(ScenePicture::MorvekMouth));
  EXPECT_FALSE(world.pictureVisible(ScenePicture::TriggerPic));
  EXPECT_FALSE(world.timerEnabled(SceneTimer::Timer13));
  EXPECT_FALSE(world.timerEnabled(SceneTimer::SmileTimer1));
  // These are resting positions in the shared frame lists: 44 is the last of the smile's positions
  // 23 to 44, and 5 is the one just before the brows' 6 to 15.
  EXPECT_EQ(g.SmileFrame, 44);
  EXPECT_EQ(g.BrowFrame, 5);
  // This flag is text, "True" or "False", so a test for a non-empty string would not tell the two
  // apart.
  EXPECT_EQ(g.SceneHasUserMouth, "False");
}

// The flags are counted from zero, so Idea1Trig sets element 0 and Idea10Trig element 9. An "=1"
// entry turns a flag on, even behind an "=0" entry of the same key as with LoveTrig here, and an
// "=0" entry turns nothing off.
TEST_F(SceneLoaderTest, TriggerFlagsAreOnlyEverSet) {
  load("Idea1Trig=1;Idea10Trig=1;LoveTrig=0;");
  EXPECT_TRUE(g.IdeaTrigger[0]);
  EXPECT_TRUE(g.IdeaTrigger[9]);
  EXPECT_FALSE(g.IdeaTrigger[1]);
  EXPECT_FALSE(g.LoveTrigger);
  load("Idea1Trig=0;\r\nLoveTrig=0;LoveTrig=1;EgoTrig=1;");
  EXPECT_TRUE(g.IdeaTrigger[0]) << "a later scene with =0 leaves the flag";
  EXPECT_TRUE(g.LoveTrigger);
  EXPECT_TRUE(g.EgoTrigger);
  EXPECT_FALSE(g.LibidoTrigger);
}

// With no file for "Nowhere", the text of "Park" is applied once more. NewsX is set to 0 in
// between, so the 12 can only come from that second pass, and the cleared Sound1File shows that
// the resets ran too. Neither a problem nor a dialog tells of the missing file.
TEST_F(SceneLoaderTest, AMissingSceneFileAppliesThePreviousTextAgain) {
  load("NewsX=12;NewsY=34;");
  g.CurrentScene = std::string("Nowhere");
  g.Sound1File = "rain.wav";
  g.NewsX = 0;
  EXPECT_TRUE(LoadScene(world).empty());
  EXPECT_EQ(g.NewsX, 12);
  EXPECT_EQ(g.Sound1File, "");
  EXPECT_TRUE(dialogs.shown().empty());
}

// SceneHasPersonality says that the scene names a personality, not that one was loaded: it is true
// for the missing "Ghost", while CurrentPersonality stays "Mira". The next scene without the entry
// clears it.
TEST_F(SceneLoaderTest, AMissingAssociatedPersonalityKeepsTheCurrentOne) {
  g.CurrentPersonality = "Mira";
  load("Associated=Ghost;");
  EXPECT_TRUE(g.SceneHasPersonality);
  EXPECT_EQ(g.CurrentPersonality, "Mira");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "Personality file is missing!");
  load("BG=x;");
  EXPECT_FALSE(g.SceneHasPersonality);
}

TEST_F(SceneLoaderTest, BackgroundTakesMainPicturesWidthAndNewsItsPlace) {
  writeBackground();
  fixture.writePicture("Park\\Alt.bmp", {400, 100}, Qt::red);
  load("BG=Park\\Room;NewsX=5.5;NewsY=-3;");
  EXPECT_EQ(world.scenePicture.size(), QSize(100, 70));
  EXPECT_FALSE(world.alternateSwitchEnabled);
  // 5.5 rounds to the even 6, and a negative offset is kept. The place has to reach both the world
  // and the globals.
  EXPECT_EQ(world.news, std::make_pair(6, -3));
  EXPECT_EQ(std::make_pair(int(g.NewsX), int(g.NewsY)), std::make_pair(6, -3));

  // Emptied so that the size checked next must come from the second load.
  world.scenePicture = {};
  load("BG=Park\\Room.jpg;NI=Park\\Alt.bmp;");
  EXPECT_EQ(world.scenePicture.size(), QSize(100, 70)) << "with or without its .jpg";
  // The alternate picture is fitted to the same width of 100 by its own proportions: 400 x 100
  // becomes 100 x 25.
  EXPECT_EQ(world.alternatePicture.size(), QSize(100, 25));
  EXPECT_TRUE(world.alternateSwitchEnabled);
  EXPECT_TRUE(g.AltPictureAvailable);
  // The scene text has no trigger entry; these two flags are expected to come on with the
  // alternate picture.
  EXPECT_TRUE(g.LoveTrigger && g.LibidoTrigger);
}

// ImageList8 serves mouth and smile together: positions 1 to 22 hold the mouth, 23 to 44 the
// smile, and 45 to 52 the smile's frames 1 to 8 in plain order. The players address frames by
// position, so the order and the total of 52 have to hold.
TEST_F(SceneLoaderTest, MouthAndSmileFramesBecomeTheirCompositesAtSceneScale) {
  writeBackground();
  fixture.writeFrames("Faces\\Mouth", 7, {40, 20});
  fixture.writeFrames("Faces\\Smile", 14, {64, 64});
  const auto problems =
      load("BG=Park\\Room.jpg;XM=Faces\\Mouth01.bmp;XMx=60;XMy=40;XS=Faces\\Smile01.bmp;");
  EXPECT_TRUE(problems.empty()) << problems.front();
  // S = 0.5: offsets halved from MainPic's corner; the box one pixel under the scaled frame.
  EXPECT_EQ(world.places[ScenePicture::MorvekMouth], QRect(10 + 30, 20 + 20, 19, 9));
  EXPECT_TRUE(world.pictureVisible(ScenePicture::MorvekMouth));
  const FrameList& mouths = world.lists.ImageList8;
  ASSERT_EQ(mouths.Count(), 52);
  // The smile frames are 64 x 64 on disk but take the mouth's scaled size, 40 x 20 halved to 20 x
  // 10, because both are shown in the same picture.
  for (int position = 1; position <= 52; ++position)
    EXPECT_EQ(mouths.Item(position).size(), QSize(20, 10)) << position;
  EXPECT_EQ(mouths.KeyOf(1), "XMT");
  // Each position shows the frame its table names.
  for (int position = 1; position <= 22; ++position)
    EXPECT_EQ(middleColour(mouths.Item(position)),
              SceneFixture::frameColour(kMouthFrameOfPosition[position - 1]))
        << position;
  // The tables start at element 0, so position 23 reads the smile table's first element.
  for (int position = 23; position <= 44; ++position)
    EXPECT_EQ(middleColour(mouths.Item(position)),
              SceneFixture::frameColour(kSmileFrameOfPosition[position - 23]))
        << position;
  for (int position = 45; position <= 52; ++position)
    EXPECT_EQ(middleColour(mouths.Item(position)), SceneFixture::frameColour(position - 44));
  EXPECT_EQ(middleColour(world.shown[ScenePicture::MorvekMouth]), SceneFixture::frameColour(1));
  EXPECT_TRUE(g.SmileFramesLoaded);
  EXPECT_TRUE(world.timerEnabled(SceneTimer::SmileTimer2));
  EXPECT_EQ(g.SmileFrame, 44);

  // Loading again gives the same lists; a scene without a smile stops it.
  g.SmileActive = -1;
  // The list is refilled and not added to: 22 positions remain, where appending to the former 52
  // would give 74.
  load("BG=Park\\Room.jpg;XM=Faces\\Mouth01.bmp;XMx=60;XMy=40;");
  EXPECT_EQ(mouths.Count(), 22);
  EXPECT_FALSE(g.SmileFramesLoaded);
  EXPECT_EQ(g.SmileActive, 0);
  EXPECT_FALSE(world.timerEnabled(SceneTimer::SmileTimer2));
}

// Frames 02 to 04 are yellow with a masked part, through which the blue of frame 01 has to appear.
// Position 5 holds frame 04 at half size, and the exact colours on both sides show that the mask
// was not blended into its neighbours by the scaling.
TEST_F(SceneLoaderTest, MaskedPixelsLetFrameOneShowThrough) {
  writeBackground();
  fixture.writePicture("Eyes01.bmp", {20, 20}, Qt::blue);
  for (int n = 2; n <= 4; ++n)
    fixture.writePicture("Eyes0" + std::to_string(n) + ".bmp", {20, 20}, Qt::yellow, true);
  load("BG=Park\\Room;XB=Eyes01.bmp;XBx=0;XBy=0;");
  const QImage closed = world.lists.ImageList10.Item(5);
  ASSERT_EQ(closed.size(), QSize(10, 10));
  EXPECT_EQ(closed.pixelColor(1, 5), QColor(Qt::yellow));
  EXPECT_EQ(closed.pixelColor(8, 5), QColor(Qt::blue)) << "no grey fringe from the resize";
}

// Blink and brows share ImageList10, the blink in positions 1 to 5 and the brows in 6 to 15. The
// brows' own half size would be 40 x 15, but they take the blink's 30 x 12. The brow entry stands
// before the blink's in the text, which must not matter.
TEST_F(SceneLoaderTest, BlinkAndBrowFramesFillTheirFifteenPositions) {
  writeBackground();
  fixture.writeFrames("Eyes", 4, {60, 24});
  fixture.writeFrames("Brows", 9, {80, 30});
  load("BG=Park\\Room;XBr=Brows01.bmp;XB=Eyes01.bmp;XBx=120;XBy=64;");
  const FrameList& eyes = world.lists.ImageList10;
  ASSERT_EQ(eyes.Count(), 15);
  const int blink[] = {1, 1, 2, 3, 4};
  for (int position = 1; position <= 5; ++position)
    EXPECT_EQ(middleColour(eyes.Item(position)), SceneFixture::frameColour(blink[position - 1]));
  for (int position = 6; position <= 15; ++position) {
    EXPECT_EQ(eyes.Item(position).size(), QSize(30, 12)) << "brows take the blink's size";
    EXPECT_EQ(middleColour(eyes.Item(position)),
              SceneFixture::frameColour(kBrowFrameOfPosition[position - 6]));
  }
  EXPECT_EQ(world.places[ScenePicture::MorvekBlink].topLeft(), QPoint(10 + 60, 20 + 32));
  EXPECT_TRUE(g.SceneHasBrows);
  EXPECT_TRUE(world.timerEnabled(SceneTimer::BrowTimer2));
  EXPECT_FALSE(world.timerEnabled(SceneTimer::BrowTimer1));
}

TEST_F(SceneLoaderTest, AMissingFrameStopsItsSetAndIsReportedOnce) {
  writeBackground();
  fixture.writeFrames("Eyes", 2, {20, 20});
  // This frame lies behind the gap and is black, so a loader that skipped only the missing frame
  // 03 would show black at position 5.
  fixture.writePicture("Eyes04.bmp", {20, 20}, Qt::black);
  const auto problems = load("BG=Park\\Room;XB=Eyes01.bmp;");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Eyes03.bmp"), std::string::npos);
  // Positions 4 and 5 repeat frame 02; frame 04 is never read after the gap.
  EXPECT_EQ(middleColour(world.lists.ImageList10.Item(4)), SceneFixture::frameColour(2));
  EXPECT_EQ(middleColour(world.lists.ImageList10.Item(5)), SceneFixture::frameColour(2));
  EXPECT_TRUE(world.pictureVisible(ScenePicture::MorvekBlink));
}

TEST_F(SceneLoaderTest, RefusedOrUnusableValuesBuildNothing) {
  writeBackground();
  fixture.writeFrames("Faces\\Mouth", 7, {40, 20});
  struct Case {
    std::string scene;
  } cases[] = {
      {"BG=Park\\Room;XM=..\\Images\\Faces\\Mouth01.bmp;"},
      {"BG=Park\\Room;XM=Faces\\Mouth.bmp;"},
      {"XM=Faces\\Mouth01.bmp;"},                // no scene picture to scale by
      {"BG=Park\\Room;XS=Faces\\Mouth01.bmp;"},  // a smile without a mouth
  };
  for (const auto& c : cases) {
    // Emptied for each case, since a list can keep the frames of an earlier scene; the count of 0
    // then belongs to this scene alone.
    world.lists.ImageList8.Clear();
    const auto problems = load(c.scene);
    EXPECT_EQ(problems.size(), 1u) << c.scene;
    EXPECT_FALSE(world.pictureVisible(ScenePicture::MorvekMouth)) << c.scene;
    EXPECT_EQ(world.lists.ImageList8.Count(), 0) << c.scene;
  }
}

TEST_F(SceneLoaderTest, FileNamesResolveWithoutRegardToLetterCase) {
  writeBackground();
  // Written in other letters than the scene uses. All 22 positions filled means that each numbered
  // frame was found, also where the file system tells the cases apart.
  fixture.writeFrames("FACES\\mouth", 7, {40, 20});
  load("BG=park\\ROOM;XM=Faces\\Mouth01.bmp;");
  EXPECT_EQ(world.lists.ImageList8.Count(), 22);
  EXPECT_FALSE(world.scenePicture.isNull());
}

TEST_F(SceneLoaderTest, UserMouthAndBlinkAreIndependent) {
  writeBackground();
  fixture.writeFrames("Her", 7, {24, 16});
  fixture.writeFrames("a01b", 4, {24, 16});
  // The name holds "01" twice; the cut at the last one leaves "a01b", which the four frames were
  // written under.
  load("BG=Park\\Room;UB=a01b01.bmp;UBx=2;UBy=4;");
  EXPECT_EQ(g.SceneHasUserMouth, "False");
  EXPECT_TRUE(world.pictureVisible(ScenePicture::UserBlink));
  EXPECT_FALSE(world.pictureVisible(ScenePicture::UserMouth));
  ASSERT_EQ(world.lists.ImageList11.Count(), 5);
  EXPECT_EQ(middleColour(world.lists.ImageList11.Item(5)), SceneFixture::frameColour(4));

  load("BG=Park\\Room;UM=Her01.bmp;UMx=2;UMy=4;");
  EXPECT_EQ(g.SceneHasUserMouth, "True");
  EXPECT_FALSE(world.pictureVisible(ScenePicture::UserBlink));
  // A scene without a user blink hides its picture but does not empty its list, so a filled list
  // is no sign that the current scene has the picture.
  EXPECT_EQ(world.lists.ImageList11.Count(), 5) << "kept from the scene before";
  const FrameList& mouths = world.lists.ImageList9;
  ASSERT_EQ(mouths.Count(), 22);
  EXPECT_EQ(mouths.KeyOf(1), "UMT");
  EXPECT_EQ(middleColour(mouths.Item(22)), SceneFixture::frameColour(1));
  EXPECT_EQ(middleColour(mouths.Item(15)), SceneFixture::frameColour(6));
}

}  // namespace
