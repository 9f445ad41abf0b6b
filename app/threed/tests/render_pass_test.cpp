// The render pass against the recording fake: the order of the views and of each view's steps,
// views drawn only while shown and changed, the head turn's rules, the dream text fitted to
// its view, and the pass on its frame clock (started, not nested, ended by the run flag).
#include <gtest/gtest.h>

#include <QTest>

#include "threed/views/RenderPass.h"
#include "threed_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// Runs the render pass against fake surfaces, a fake dream text and the recording engine, then
// compares the logged calls with the expected ones. The fixture registers four views and clears
// the log, a test changes some state and calls the pass, and drawing() picks out the lines that
// matter. Most tests call the pass directly; the last one lets the event loop run it. State
// carries over between passes within a test, and that is how the redraw rules are checked.
class FakeDream : public threed::DreamViewSource {
 public:
  std::string text = "hello";
  std::string wrapped;
  int emptied = 0;
  std::string dreamText() override { return text; }
  void keepWrappedText(const std::string& w) override { wrapped = w; }
  void emptySentenceBox() override { ++emptied; }
};

// The surfaces and the dream source are members whose addresses are handed to the views code, so
// they must be withdrawn in TearDown before the fixture is destroyed.
class RenderPassTest : public ThreeDFixture {
 protected:
  void SetUp() override {
    ThreeDFixture::SetUp();
    threed::Init3DEngine();
    threed::RegisterView(threed::kHeadView, &head);
    threed::RegisterView(threed::kNewsView, &news);
    threed::RegisterView(threed::kDreamView, &dream);
    threed::RegisterView(threed::kLandView, &land);
    // The land view starts hidden, so the tests that don't concern it get no land frame.
    land.isShown = false;
    threed::setDreamViewSource(&source);
    threed::ThreeDState& state = threed::threeD();
    // Fixed ids chosen by the test. The fake accepts ids it never created, and these make the
    // expected lines readable.
    state.HeadActor = 100;
    state.HeadMesh = 101;
    state.BackgroundTextureId = 7;
    state.DreamBackgroundTexture = 8;
    // Makes the dream text's colour appear as (1 0 0 1) in the log.
    g.BotFontDreamColorR = 1;
    // Comes last, so that calls made while the engine and views were set up don't count in a
    // test's expectations.
    fake->calls.clear();
  }
  void TearDown() override {
    // The pass ends by seeing this flag on a later frame, not at once. The next line keeps the
    // event loop running until then, so that no frame uses the surfaces or the source after they
    // are withdrawn.
    g.Engine3DStarted = false;
    QTRY_VERIFY_WITH_TIMEOUT(!threed::RenderPassRunning(), 20 * threed::kRenderFrameMs + 2000);
    threed::setDreamViewSource(nullptr);
    // The callback may hold references to a test's local variables, which are gone by now.
    threed::setLandFrame(nullptr);
    // Goes through each pairing of surface and name, sixteen calls in all, so it need not know
    // which surface was registered where.
    for (auto* surface : {&head, &news, &dream, &land}) {
      threed::UnregisterView(threed::kHeadView, surface);
      threed::UnregisterView(threed::kNewsView, surface);
      threed::UnregisterView(threed::kDreamView, surface);
      threed::UnregisterView(threed::kLandView, surface);
    }
    ThreeDFixture::TearDown();
  }
  Calls drawing() const {
    // The bracket in "DrawText(" matters: "DrawText" alone is also the start of "DrawTexture", and
    // callsStartingWith adds a call once for each prefix it matches, so texture lines would be
    // listed twice.
    return fake->callsStartingWith({"SetCurrentViewport", "Clear", "DrawTexture", "DrawActor",
                                    "DrawMesh", "BeginTextBatch", "DrawText(", "EndTextBatch",
                                    "Present"});
  }
  // The steps expected of a head view: background 7 over the whole view, actor 100, then mesh 101.
  // The head and news views differ only in viewport number and size.
  static Calls headSteps(int viewport, int width, int height) {
    const std::string size = std::to_string(width) + ", " + std::to_string(height);
    return {"SetCurrentViewport(" + std::to_string(viewport) + ")",
            "Clear(false)",
            "DrawTexture(7, 1, 1, " + size + kAsItIs,
            "DrawActor(100, true)",
            "DrawMesh(101)",
            "Present()"};
  }
  // The end of a DrawTexture line: the four corner colours, then texture coordinates from 0, 0 to
  // 1, 1.
  static constexpr const char* kAsItIs =
      ", (-1 -2 -2 -2), (-1 -2 -2 -2), (-1 -2 -2 -2), (-1 -2 -2 -2), 0, 0, 1, 1)";

  FakeSurface head, news, dream, land;
  FakeDream source;
};

TEST_F(RenderPassTest, DrawsEachShownViewInOrderAndOnlyWhenItChanged) {
  // Without this flag the head and news views would be skipped.
  threed::threeD().Head3DLoaded = true;
  news.width = 320;
  news.height = 200;
  threed::RenderPass();
  Calls expected = headSteps(3, 640, 480);
  const Calls newsSteps = headSteps(2, 320, 200);
  expected.insert(expected.end(), newsSteps.begin(), newsSteps.end());
  // Looked up and not written as a number, since the font's id depends on what was created before
  // it. The text's place below is (640 - 50) / 2 = 295 across and (480 - 20) / 2 = 230 down.
  const std::string font = std::to_string(fake->FontIndex("dreamoutmessage"));
  // "hello" measures 50 x 20: centred in 640 x 480.
  const Calls dreamSteps{"SetCurrentViewport(1)",
                         "Clear(false)",
                         std::string("DrawTexture(8, 1, 1, 640, 480") + kAsItIs,
                         "BeginTextBatch(false)",
                         "DrawText(\"hello\", 295, 230, (1 0 0 1), " + font + ")",
                         "EndTextBatch()",
                         "Present()"};
  expected.insert(expected.end(), dreamSteps.begin(), dreamSteps.end());
  EXPECT_EQ(drawing(), expected);
  EXPECT_EQ(source.wrapped, "hello");

  // Nothing changed: nothing drawn.
  fake->calls.clear();
  threed::RenderPass();
  EXPECT_EQ(drawing(), Calls{});

  // A change in the 3D scene draws the head views; a new sentence the dream view only.
  fake->sceneChanged = true;
  threed::RenderPass();
  // The fake does not clear this itself; left set, it would draw the head views again in the next
  // pass and spoil the check on the new sentence.
  fake->sceneChanged = false;
  EXPECT_EQ(fake->callsStartingWith({"SetCurrentViewport"}),
            (Calls{"SetCurrentViewport(3)", "SetCurrentViewport(2)"}));
  fake->calls.clear();
  source.text = "a new dream";
  threed::RenderPass();
  EXPECT_EQ(fake->callsStartingWith({"SetCurrentViewport"}), Calls{"SetCurrentViewport(1)"});

  // A resized box is drawn at its new size.
  fake->calls.clear();
  head.width = 500;
  threed::RenderPass();
  EXPECT_EQ(drawing(), headSteps(3, 500, 480));
}

TEST_F(RenderPassTest, HeadViewsWaitForTheHeadAndHiddenViewsAreNotDrawn) {
  int landFrames = 0;
  threed::setLandFrame([&] { ++landFrames; });
  threed::RenderPass();
  EXPECT_EQ(fake->callsStartingWith({"SetCurrentViewport"}), Calls{"SetCurrentViewport(1)"})
      << "the dream view is drawn before the head is built";
  EXPECT_EQ(landFrames, 0);

  fake->calls.clear();
  threed::threeD().Head3DLoaded = true;
  news.isShown = false;
  dream.isShown = false;
  land.isShown = true;
  // Gives the dream view a reason to be redrawn, so its absence below is due to its being hidden.
  source.text = "changed";
  threed::RenderPass();
  EXPECT_EQ(fake->callsStartingWith({"SetCurrentViewport"}), Calls{"SetCurrentViewport(3)"});
  EXPECT_EQ(landFrames, 1);
  EXPECT_EQ(fake->callsStartingWith({"GetMouseState"}), Calls{}) << "no focus, no mouse query";
}

TEST_F(RenderPassTest, EmptyDreamShowsOnlyItsBackground) {
  source.text = "";
  threed::RenderPass();
  EXPECT_EQ(fake->callsStartingWith({"DrawText("}).size(), 1u);
  // An empty text measures 0 x 0, so its centred place is the middle of the view, 640 / 2 and 480
  // / 2. Only the start of the line is compared, leaving out colour and font.
  EXPECT_EQ(fake->callsStartingWith({"DrawText("})[0].rfind("DrawText(\"\", 320, 240", 0), 0u);
}

TEST_F(RenderPassTest, HeadTurnFollowsTheMouseWithinItsLimits) {
  struct Case {
    threed::Vector3 start;
    int dx, dy;
    bool button;
    threed::Vector3 turned;
    Calls weights;
  };
  // Sideways movement adds to the yaw: 10 + 10 = 20. Past 180 it jumps to the other end: 170 + 15
  // = 185 becomes -180, not -175. The look weight is the yaw's size over 45, so 20 gives 0.444444
  // and -9 gives 0.2, with LookLeft for positive yaw and LookRight for negative.
  const Case cases[] = {
      {{0, 0, 5}, 10, 4, false, {0, 0, 5}, {}},  // no button: nothing moves
      {{40, 0, 5}, 0, 10, true, {45, 0, 5}, {}},
      {{-40, 0, 5}, 0, -10, true, {-45, 0, 5}, {}},
      {{0, 170, 0}, 15, 0, true, {0, -180, 0}, {}},
      {{0, -170, 0}, -15, 0, true, {0, 180, 0}, {}},
      {{0, 10, 0}, 10, 0, true, {0, 20, 0}, {"SetMorphWeight(100, \"Face1LookLeft\", 0.444444)"}},
      {{0, 20, 0}, 20, 0, true, {0, 40, 0}, {}},  // 30 or more: the weight stays
      {{0, 40, 0}, -15, 0, true, {0, 25, 0}, {"SetMorphWeight(100, \"Face1LookLeft\", 0.555556)"}},
      {{0, 0, 0}, -9, 0, true, {0, -9, 0}, {"SetMorphWeight(100, \"Face1LookRight\", 0.2)"}},
      {{0, 9, 0}, -9, 0, true, {0, 0, 0}, {}},  // yaw 0: neither weight
  };
  for (const Case& c : cases) {
    // Written straight into the map, so the starting rotation leaves no line in the log.
    fake->rotations[100] = c.start;
    fake->calls.clear();
    // GetMouseState clears only the movement, so a fresh state is needed to release the button
    // held in the case before.
    fake->mouse = threed::MouseState{};
    fake->mouse.dx = c.dx;
    fake->mouse.dy = c.dy;
    fake->mouse.buttons[0] = c.button;
    // The same fake is passed twice because it plays two separate roles of the engine.
    threed::HeadTurn(*fake, *fake, 100, 101);
    const std::string why = threed::RecordingEngine::Show(c.start) + " by " + std::to_string(c.dx) +
                            "," + std::to_string(c.dy);
    EXPECT_EQ(fake->rotations[100], c.turned) << why;
    EXPECT_EQ(fake->callsStartingWith({"SetMorphWeight"}), c.weights) << why;
    if (c.button) {
      EXPECT_EQ(fake->callsStartingWith({"SetMeshRotation"}),
                Calls{"SetMeshRotation(101, " + threed::RecordingEngine::Show(c.turned) + ")"})
          << "the hair turns with the head: " << why;
    }
  }
}

TEST_F(RenderPassTest, FocusedHeadViewTurnsTheHeadBeforeDrawing) {
  threed::threeD().Head3DLoaded = true;
  head.isFocused = true;
  fake->mouse.dx = 10;
  fake->mouse.buttons[0] = true;
  threed::RenderPass();
  const Calls order = fake->callsStartingWith({"GetMouseState", "SetActorRotation", "DrawActor"});
  // Stops the test before the indexing below could run past the end of a short list.
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[0], "GetMouseState()");
  EXPECT_EQ(order[1], "SetActorRotation(100, (0 10 0))");
  EXPECT_EQ(order[2], "DrawActor(100, true)");
}

TEST_F(RenderPassTest, LongDreamIsFittedToItsView) {
  // 10 pixels a character whatever the size: only whole lines that fit can help.
  dream.width = 400;
  // At 20 pixels a line, three lines take 60 and a fourth would make 80, so the text of 62
  // characters can't be shown whole.
  dream.height = 70;
  source.text = "one two three four five six seven eight nine ten eleven twelve";
  threed::RenderPass();
  const Calls drawn = fake->callsStartingWith({"DrawText("});
  ASSERT_EQ(drawn.size(), 1u);
  // The fake's measuring ignores the font id, so the 1 has no effect.
  const QSizeF block = fake->MeasureText(source.wrapped, 1);
  EXPECT_LE(block.height(), 70);
  EXPECT_GE(block.height(), 40) << "as many lines as fit";
  EXPECT_EQ(source.wrapped.rfind("one ", 0), 0u) << "the first lines are kept";
  for (size_t from = 0, end; from < source.wrapped.size(); from = end + 2) {
    // The last line has no break after it: find answers npos, and min turns that into the text's
    // size, which also ends the loop.
    end = std::min(source.wrapped.find("\r\n", from), source.wrapped.size());
    EXPECT_LE(end - from, 20u) << "each line fits 400 - 200 pixels";
  }
}

TEST_F(RenderPassTest, RenderLoopStartsThePassAndReturnsAtOnce) {
  // Set before RenderLoop, because the pass keeps running only while this flag is set.
  g.Engine3DStarted = true;
  threed::RenderLoop();
  EXPECT_TRUE(threed::RenderPassRunning());
  // Callers that "enter the render loop" again neither nest nor wait.
  threed::RenderLoop();
  threed::RenderLoop();
  EXPECT_EQ(drawing(), Calls{}) << "no pass runs inside the call";
  // Waiting here runs the event loop, which is what lets the first frame happen.
  QTRY_VERIFY_WITH_TIMEOUT(!fake->callsStartingWith({"Present"}).empty(),
                           20 * threed::kRenderFrameMs + 2000);
  // An unchanged view is not presented again, so a new text is needed to prove that frames keep
  // coming.
  source.text = "next";
  const size_t presented = fake->callsStartingWith({"Present"}).size();
  QTRY_VERIFY_WITH_TIMEOUT(fake->callsStartingWith({"Present"}).size() > presented,
                           20 * threed::kRenderFrameMs + 2000);
  g.Engine3DStarted = false;
  QTRY_VERIFY_WITH_TIMEOUT(!threed::RenderPassRunning(), 20 * threed::kRenderFrameMs + 2000);
}

}  // namespace
