// The view start by its mode word against the recording fake, the closing rules of the windows
// that show the views, and what the lip-sync and the blink do to the head.
#include <QDir>
#include <QFile>
#include <QTest>

#include "threed/ViewStart.h"
#include "threed/head/HeadModel.h"
#include "threed/head/HeadViews.h"
#include "threed/views/HeadView.h"
#include "threed/views/RenderPass.h"
#include "threed_fixture.h"

namespace {

using threed::threeD;
using Calls = std::vector<std::string>;

// The head's windows as a recording: what the start told them.
class RecordingViews : public threed::HeadViews {
 public:
  // Running totals. A test compares them before and after a start, or clears them by assigning a
  // fresh object.
  int loaded = 0, widened = 0;
  void headLoaded() override { ++loaded; }
  void widenNewsWindow() override { ++widened; }
  // Slider and hair notices are not recorded; the tests read those results from the layer itself.
  void showFaceSlider(int, int) override {}
  void markHairModel(int) override {}
};

// Gives the head build the files it reads and puts `views` in the place of the program's head
// windows for the length of a test.
class ViewStartTest : public ThreeDFixture {
 protected:
  void SetUp() override {
    // Must come first: it replaces `g` as a whole, which would wipe out the picture path set
    // below.
    ThreeDFixture::SetUp();
    QDir(root.path()).mkpath("3DMedia/TSets");
    QDir(root.path()).mkpath("3DMedia/Data/Profiles");
    // The texture set that the profile below names; the two names have to agree.
    write("3DMedia/TSets/Ildara.tst", "SkinTexture=IS.jpg\r\nModelFile=B1.tva\r\n");
    write("3DMedia/Data/Profiles/LastRun.3p1",
          "TextureSet=Ildara\r\nHairColor=brown\r\nHairModel=natural\r\nHappy=40\r\n\r\n");
    g.DreamLandImagePath = "Pictures\\Night.jpg";
    programViews = threed::headViews();
    threed::setHeadViews(&views);
  }
  // The program's views go back before the layer is reset and before `views` is destroyed with the
  // fixture, so the layer is not left with a pointer to it.
  void TearDown() override {
    threed::setHeadViews(programViews);
    ThreeDFixture::TearDown();
  }
  // The file is flushed and closed when `out` goes out of scope, so its text is complete by the
  // time a start reads it.
  void write(const char* file, const char* text) {
    QFile out(root.filePath(file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
  }
  // Marks the pass as wanted and empties the record, so the counts afterwards belong to this start
  // alone. Before the first start there may be no fake yet.
  void start(const char* mode) {
    g.Scene3DMode = mode;
    g.Engine3DStarted = true;
    if (fake) fake->calls.clear();
    threed::Load3DScene();
  }
  size_t count(const char* prefix) const { return fake->callsStartingWith({prefix}).size(); }

  RecordingViews views;
  threed::HeadViews* programViews = nullptr;
};

TEST_F(ViewStartTest, ModeWordsDecideTheHeadBuildTheNewsWidthAndThePass) {
  // What one start is expected to do, given the starts before it in the same case.
  struct Step {
    const char* mode;
    bool setsUp, buildsHead, widensNews, entersPass;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // State carries over from step to step but not between cases. After the dream entry the engine
  // exists without a head, so "mainmenu" builds the head but sets up nothing. The dream word
  // counts in any mix of capitals.
  const Case cases[] = {
      {"Heads 3D twice",
       {{"mainmenu", true, true, false, true}, {"mainmenu", false, false, false, true}}},
      {"the dream entry first",
       {{"Morvekland", true, false, false, false}, {"mainmenu", false, true, false, true}}},
      {"the news switch first", {{"news", true, true, true, true}}},
      {"any other word, and a mode in capitals",
       {{"Sanctuary", true, true, false, true}, {"MORVEKLAND", false, false, false, false}}},
  };
  int engines = 0;
  // Replaces the fixture's maker with one that also counts, so a start that makes a second engine
  // shows up.
  threed::setEngineMaker([&] {
    ++engines;
    threed::EngineStart made;
    auto engine = std::make_unique<threed::RecordingEngine>();
    fake = engine.get();
    made.engine = std::move(engine);
    return made;
  });
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    threed::ResetThreeD();
    // Forgets the previous case's engine, so start() does not touch it and the check after the
    // start proves that a new one was made.
    fake = nullptr;
    g.Engine3DReady = g.Scene3DLoaded = false;
    // Assigning in place clears the totals and keeps the address that setHeadViews was given.
    views = RecordingViews{};
    int loaded = 0;
    for (const Step& step : test.steps) {
      SCOPED_TRACE(step.mode);
      const int widened = views.widened, made = engines;
      start(step.mode);
      EXPECT_EQ(engines - made, step.setsUp ? 1 : 0);
      ASSERT_NE(fake, nullptr);
      EXPECT_EQ(count("CreateViewport"), step.setsUp ? 5u : 0u);
      EXPECT_EQ(count("CreateActor(\"Face1Base\")"), step.buildsHead ? 1u : 0u);
      // A running total for the case, the bool adding 0 or 1: it goes 0, 1 when the dream entry
      // comes first and 1, 1 when "mainmenu" is started twice.
      loaded += step.buildsHead;
      EXPECT_EQ(views.loaded, loaded);
      EXPECT_TRUE(threeD().Head3DLoaded == (loaded > 0));
      // The head stays on once it is built, even after a later dream start that enters no pass.
      EXPECT_EQ(threeD().Head3DOn, loaded > 0);
      EXPECT_EQ(views.widened - widened, step.widensNews ? 1 : 0);
      EXPECT_EQ(threed::RenderPassRunning(), step.entersPass);
      EXPECT_TRUE(g.Scene3DLoaded);
      // The dream's background is loaded whatever the mode word is.
      EXPECT_NE(threeD().DreamBackgroundTexture, 0);
      // Slider 5 is the one the profile calls Happy, written as 40 in SetUp.
      if (step.buildsHead) {
        // The face profile "LastRun" is applied: its slider and its hair colour.
        EXPECT_EQ(threed::FaceSlider(5), 40);
        EXPECT_EQ(threeD().CurrentHairColor, "brown");
        EXPECT_EQ(threeD().CurrentFaceProfile, "LastRun");
      }
      // The pass's clock stops at its next tick.
      g.Engine3DStarted = false;
      // The wait runs the event loop so that the clock can tick. The pass must be over before the
      // next step, or a dream start after "Sanctuary" would seem to have entered one.
      QTRY_VERIFY_WITH_TIMEOUT(!threed::RenderPassRunning(), 50 * threed::kRenderFrameMs);
    }
  }
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shown().front().text;
}

// The dream background is loaded once per picture, however often a view starts.
TEST_F(ViewStartTest, DreamBackgroundLoadedOncePerPicture) {
  start("morvekland");
  EXPECT_EQ(fake->callsStartingWith({"LoadTexture"}),
            Calls{"LoadTexture(\"Pictures\\Night.jpg\", \"\")"});
  const threed::Id first = threeD().DreamBackgroundTexture;
  start("morvekland");
  start("mainmenu");
  // The prefix includes the folder because "mainmenu" also builds the head, which may load
  // textures of its own. The record covers the last start; the unchanged id below speaks for both.
  EXPECT_EQ(fake->callsStartingWith({"LoadTexture(\"Pictures"}), Calls{});
  EXPECT_EQ(threeD().DreamBackgroundTexture, first);
  g.DreamLandImagePath = "Pictures\\Dawn.jpg";
  start("mainmenu");
  // The old picture is deleted by its own id before the new one is loaded, so the two are not held
  // together.
  EXPECT_EQ(fake->callsStartingWith({"LoadTexture(\"Pictures", "DeleteTexture"}),
            (Calls{"DeleteTexture(" + std::to_string(first) + ")",
                   "LoadTexture(\"Pictures\\Dawn.jpg\", \"\")"}));
  g.Engine3DStarted = false;
}

TEST_F(ViewStartTest, ClosingAWindowStopsThePassOnlyWhenNoOtherViewNeedsIt) {
  FakeSurface headBox;
  threed::RegisterView(threed::kHeadView, &headBox);
  struct Case {
    bool otherShown, closing3DView, stops;
  };
  // The pass stops in one case of the four: no other view is shown and the 3D view is not itself
  // being closed.
  const Case cases[] = {
      {false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << test.otherShown << test.closing3DView);
    g.Closing3DView = test.closing3DView;
    g.Engine3DStarted = true;
    threed::HeadWindowClosing(test.otherShown);
    EXPECT_EQ(g.Engine3DStarted, !test.stops) << "head window";
    // The dream window takes no argument. It learns of the other view through the registered head
    // surface, so the same case is set up there.
    headBox.isShown = test.otherShown;
    // Raised again because the head window's closing may have lowered it, which would hide what
    // the dream window does.
    g.Engine3DStarted = true;
    threed::DreamWindowClosing();
    EXPECT_EQ(g.Engine3DStarted, !test.stops) << "dream window";
  }
  threed::UnregisterView(threed::kHeadView, &headBox);
  // The last case left headBox shown, so the answer is false because the surface is no longer
  // registered.
  EXPECT_FALSE(threed::HeadViewShown());
}

// The mouth follows the lip-sync and the eyes the blink only while the head is on and the
// pass is wanted; the mouth closes after speech whenever a head exists.
TEST_F(ViewStartTest, LipSyncAndBlinkReachTheHeadWhileItIsOn) {
  start("mainmenu");
  const std::string head = std::to_string(threeD().HeadActor);
  // The strings stop before the weight, so they match a call for that morph with any value.
  const std::string ahh = "SetMorphWeight(" + head + ", \"Face1Ahh\"",
                    ooh = "SetMorphWeight(" + head + ", \"Face1Ooh\"",
                    blink = "SetMorphWeight(" + head + ", \"Face1Blink\"";
  const auto weights = [&] {
    return fake->callsStartingWith({ahh.c_str(), ooh.c_str(), blink.c_str()});
  };
  // The head is still on here; only the wish for the pass is withdrawn. Mouth and blink then do
  // nothing, while the return to rest still sets both mouth morphs to 0.
  g.Engine3DStarted = false;
  fake->calls.clear();
  threed::HeadMouth(1, 0);
  threed::HeadBlink(4);
  EXPECT_EQ(weights(), Calls{}) << "the pass is not wanted";
  threed::HeadMouthAtRest();
  EXPECT_EQ(weights(), (Calls{"SetMorphWeight(" + head + ", \"Face1Ahh\", 0)",
                              "SetMorphWeight(" + head + ", \"Face1Ooh\", 0)"}));

  g.Engine3DStarted = true;
  fake->calls.clear();
  threed::HeadMouth(0.75f, 0);
  threed::HeadMouth(0, 0.5f);
  // Frames 1 to 4 close the eyes with weights 0, 0.33, 0.66 and 1. Frame 5 sets nothing, so the
  // eyes stay shut through both fives and the ten frames give eight calls.
  for (const int frame : {1, 2, 3, 4, 5, 5, 4, 3, 2, 1}) threed::HeadBlink(frame);
  const std::string set = "SetMorphWeight(" + head + ", ";
  // Each HeadMouth call sets both morphs, Ahh first, including the one at 0; otherwise the shape
  // before it would remain on the face.
  EXPECT_EQ(weights(), (Calls{set + "\"Face1Ahh\", 0.75)", set + "\"Face1Ooh\", 0)",
                              set + "\"Face1Ahh\", 0)", set + "\"Face1Ooh\", 0.5)",
                              set + "\"Face1Blink\", 0)", set + "\"Face1Blink\", 0.33)",
                              set + "\"Face1Blink\", 0.66)", set + "\"Face1Blink\", 1)",
                              set + "\"Face1Blink\", 1)", set + "\"Face1Blink\", 0.66)",
                              set + "\"Face1Blink\", 0.33)", set + "\"Face1Blink\", 0)"}));
  g.Engine3DStarted = false;
}

}  // namespace
