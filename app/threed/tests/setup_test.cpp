// The 3D set-up against the recording fake: its tables of viewports, cameras, lights and
// materials, the dream font's size, an engine that does not start, and the dream view's start.
#include <gtest/gtest.h>

#include <tuple>

#include "threed/ViewStart.h"
#include "threed/views/HeadView.h"
#include "threed/views/RenderPass.h"
#include "threed_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// `fake` stays null until a test has the engine made, by Init3DEngine or by Load3DScene, since the
// fixture's SetUp hands over the maker and does not run it.
class SetupTest : public ThreeDFixture {};

// The lists are compared whole, so an added, missing or reordered call among the named prefixes
// fails the test, not just a wrong argument.
TEST_F(SetupTest, BuildsTheViewportsLightsAndMaterials) {
  threed::Init3DEngine();
  // Stops the test here if the maker was not run, as the lines below read through `fake`.
  ASSERT_NE(fake, nullptr);
  EXPECT_TRUE(g.Engine3DReady);
  EXPECT_TRUE(g.Engine3DStarted);
  const threed::ThreeDState& state = threed::threeD();
  EXPECT_EQ(state.Failure, "");
  EXPECT_EQ(fake->callsStartingWith({"SetDebugFile", "SetSearchFolder"}),
            (Calls{"SetDebugFile(\"" + g.DataRoot + "debugfile.txt\")",
                   "SetSearchFolder(\"" + g.DataRoot + "3DMedia\\Data\")"}));

  // The order matters as well as the names: a viewport's number comes from its place in this list.
  EXPECT_EQ(fake->callsStartingWith({"CreateViewport"}),
            (Calls{"CreateViewport(\"morvekland3D\")", "CreateViewport(\"News3D\")",
                   "CreateViewport(\"morvek3D\")", "CreateViewport(\"Full3D\")",
                   "CreateViewport(\"morvek3DB\")"}));
  // Ties each number to its field: "morvek3D" is created third, so ViewportHead must be 3. The
  // numbers in the resize and frustum calls below rest on the same order.
  EXPECT_EQ(std::vector<int>({state.ViewportDream, state.ViewportNews, state.ViewportHead,
                              state.ViewportFull, state.ViewportBody}),
            std::vector<int>({1, 2, 3, 4, 5}));
  EXPECT_EQ(fake->callsStartingWith({"SetAutoResize"}),
            (Calls{"SetAutoResize(1, true)", "SetAutoResize(2, true)", "SetAutoResize(3, true)",
                   "SetAutoResize(4, true)", "SetAutoResize(5, true)"}));
  // The full-screen view keeps the engine's own camera.
  EXPECT_EQ(fake->callsStartingWith({"SetCameraFrustum"}),
            (Calls{"SetCameraFrustum(1, 12, 30000, 1)", "SetCameraFrustum(2, 12, 30000, 1)",
                   "SetCameraFrustum(3, 12, 30000, 1)", "SetCameraFrustum(5, 12, 30000, 1)"}));

  // Each light is created, placed and switched on or off before the next one is created, and the
  // flags follow once all three exist. Only the first light starts lit. The ids are read from the
  // state, so the test does not depend on which numbers the fake hands out.
  EXPECT_EQ(
      fake->callsStartingWith({"SetAmbientColour", "SetLighting", "CreatePointLight",
                               "SetLightPosition", "EnableLight", "SetLightFlags"}),
      (Calls{"SetAmbientColour((1 1 1 1))", "SetLighting(true)",
             "CreatePointLight((0 0 0), (1 1 1 1), 100000, \"light\", 1)",
             "SetLightPosition(" + std::to_string(state.LightIds[0]) + ", (0 300 -300))",
             "EnableLight(" + std::to_string(state.LightIds[0]) + ", true)",
             "CreatePointLight((0 0 0), (1 1 1 1), 100000, \"light2\", 1)",
             "SetLightPosition(" + std::to_string(state.LightIds[1]) + ", (-300 0 -100))",
             "EnableLight(" + std::to_string(state.LightIds[1]) + ", false)",
             "CreatePointLight((0 0 0), (1 1 1 1), 100000, \"light3\", 1)",
             "SetLightPosition(" + std::to_string(state.LightIds[2]) + ", (300 0 -100))",
             "EnableLight(" + std::to_string(state.LightIds[2]) + ", false)",
             "SetLightFlags(" + std::to_string(state.LightIds[0]) + ", true, false, false)",
             "SetLightFlags(" + std::to_string(state.LightIds[1]) + ", true, false, false)",
             "SetLightFlags(" + std::to_string(state.LightIds[2]) + ", true, false, false)"}));

  const std::string hair = std::to_string(state.HairMaterialId);
  const std::string mat2 = std::to_string(state.Mat2MaterialId);
  const std::string skin = std::to_string(state.SkinMaterialId);
  // The prefixes are wide on purpose of the match: "SetMaterial" takes in ambient, diffuse,
  // specular, power and emissive, and "CreateMaterial" also takes CreateMaterialFromColour, which
  // is why "red" stands in the list although none of its properties are set.
  EXPECT_EQ(
      fake->callsStartingWith({"CreateMaterial", "SetMaterial"}),
      (Calls{"CreateMaterial(\"hair1\")", "SetMaterialAmbient(" + hair + ", (0.1 0.1 0.1 1))",
             "SetMaterialDiffuse(" + hair + ", (1 1 1 1))",
             "SetMaterialSpecular(" + hair + ", (0.12 0.12 0.12 1))",
             "SetMaterialPower(" + hair + ", 20)", "SetMaterialEmissive(" + hair + ", (0 0 0 1))",
             "CreateMaterialFromColour((1 0 0 1), \"red\")", "CreateMaterial(\"mat2\")",
             "SetMaterialAmbient(" + mat2 + ", (0.1 0.1 0.1 1))",
             "SetMaterialDiffuse(" + mat2 + ", (1 1 1 1))",
             "SetMaterialSpecular(" + mat2 + ", (0.5 0.5 0.5 1))",
             "SetMaterialPower(" + mat2 + ", 20)", "SetMaterialEmissive(" + mat2 + ", (0 0 0 1))",
             "CreateMaterial(\"skin1\")", "SetMaterialAmbient(" + skin + ", (0.55 0.55 0.55 1))",
             "SetMaterialDiffuse(" + skin + ", (0.6 0.6 0.6 1))",
             "SetMaterialSpecular(" + skin + ", (0.04 0.04 0.04 1))",
             "SetMaterialPower(" + skin + ", 20)",
             "SetMaterialEmissive(" + skin + ", (0 0 0 1))"}));
  // The expected calls above are built from these same ids, so they would still match if both
  // fields held one number. This comparison rules that out.
  EXPECT_NE(state.HairMaterialId, state.Mat2MaterialId);
}

// With an engine of its own for the head (the program's under OpenGL): both engines are set up
// alike, the head and news views are attached to the head's and the others to the one, before
// the set-up or after it, and the head is drawn and moved with the head's engine alone.
TEST_F(SetupTest, HeadWithAnEngineOfItsOwnIsSetUpAndDrawnThere) {
  threed::RecordingEngine* head = nullptr;
  // The maker keeps a reference to the local `head` and fills it when Init3DEngine runs it.
  threed::setHeadEngineMaker(RecordingMaker(head));
  FakeSurface headView, newsView, dreamView;
  // The head view is registered while no engine exists yet, the other two after the set-up, so
  // both orders are covered.
  threed::RegisterView(threed::kHeadView, &headView);
  threed::Init3DEngine();
  // The fixture's TearDown puts back the one engine's maker but not this one. Left in place, it
  // would carry a reference to a local of this test into the next.
  threed::setHeadEngineMaker(nullptr);
  threed::RegisterView(threed::kNewsView, &newsView);
  threed::RegisterView(threed::kDreamView, &dreamView);
  ASSERT_NE(head, nullptr);
  threed::ThreeDState& state = threed::threeD();
  EXPECT_EQ(state.HeadEngine(), head);
  // SetDebugFile is left out of the shared prefixes because the two engines differ there, as
  // checked on its own below.
  const auto setUp = {"CreateViewport", "SetAutoResize",    "SetCameraFrustum", "SetAmbientColour",
                      "SetLighting",    "CreatePointLight", "SetLightPosition", "EnableLight",
                      "SetLightFlags",  "CreateMaterial",   "SetMaterial"};
  // Two empty lists would also be equal, so the head's engine must have recorded something before
  // the comparison means anything.
  EXPECT_FALSE(head->callsStartingWith(setUp).empty());
  EXPECT_EQ(head->callsStartingWith(setUp), fake->callsStartingWith(setUp));
  EXPECT_TRUE(head->callsStartingWith({"SetDebugFile"}).empty()) << "the one engine's log";
  // Each surface is looked up on both engines: it must be found on its own and give null on the
  // other, so a view attached to both would fail.
  for (const auto& [name, surface, onHead] : {std::tuple{threed::kHeadView, &headView, true},
                                              std::tuple{threed::kNewsView, &newsView, true},
                                              std::tuple{threed::kDreamView, &dreamView, false}}) {
    EXPECT_EQ(head->View(name), onHead ? surface : nullptr) << name;
    EXPECT_EQ(fake->View(name), onHead ? nullptr : surface) << name;
  }

  // Stands in for a built head: with the ids and the loaded flag set by hand, no model files are
  // needed. The actor's number, 100, is what the calls below must carry.
  state.HeadActor = 100;
  state.HeadMesh = 101;
  state.Head3DLoaded = true;
  // Drops the set-up's calls from both engines, so what follows comes from the pass and the blink
  // alone.
  head->calls.clear();
  fake->calls.clear();
  threed::RenderPass();
  threed::HeadBlink(4);
  // One pass draws the actor twice on this engine, and blink frame 4 closes the eyes fully, with
  // weight 1.
  EXPECT_EQ(head->callsStartingWith({"DrawActor", "SetMorphWeight"}),
            (Calls{"DrawActor(100, true)", "DrawActor(100, true)",
                   "SetMorphWeight(100, \"Face1Blink\", 1)"}));
  EXPECT_TRUE(fake->callsStartingWith({"DrawActor", "SetMorphWeight", "Present"}).empty());
  // The surfaces are locals registered by pointer, so they are taken out before they go out of
  // scope; TearDown runs later than that.
  for (const auto& [name, surface] :
       {std::pair{threed::kHeadView, &headView}, std::pair{threed::kNewsView, &newsView},
        std::pair{threed::kDreamView, &dreamView}})
    threed::UnregisterView(name, surface);
}

TEST_F(SetupTest, DreamFontTakesTheSettingsRoundedHalfToEven) {
  struct Case {
    float size;
    bool bold, underline, italic;
    const char* created;
  };
  // The two halves tell the rounding rules apart: 36.5 goes down to 36 and 37.5 up to 38. Rounding
  // halves up would give 37 for the first, and cutting off the fraction would give 37 for the
  // second.
  const Case cases[] = {
      {36.5f, false, false, false,
       "CreateFont(\"dreamoutmessage\", \"Serif\", 36, false, false, false)"},
      {37.5f, true, false, false,
       "CreateFont(\"dreamoutmessage\", \"Serif\", 38, true, false, false)"},
      {12.4f, false, true, true,
       "CreateFont(\"dreamoutmessage\", \"Serif\", 12, false, true, true)"},
  };
  for (const Case& c : cases) {
    g.BotFontDreamName = "Serif";
    g.BotFontDreamSize = c.size;
    g.BotFontDreamBold = c.bold;
    g.BotFontDreamUnderline = c.underline;
    g.BotFontDreamItalic = c.italic;
    // Each round gets a new fake with an empty record, which is why one CreateFont is expected
    // each time and not a growing list.
    threed::Init3DEngine();
    EXPECT_EQ(fake->callsStartingWith({"CreateFont"}), Calls{c.created}) << c.size;
    // The font was created under a name in small letters and is asked for here in mixed case.
    EXPECT_GE(fake->FontIndex("DreamOutMessage"), 1) << "found by name, any case";
  }
}

TEST_F(SetupTest, EngineThatDoesNotStartIsReportedOnceAndTheRunGoesOn) {
  // Takes the place of the fixture's maker and returns a start without an engine, so `fake` stays
  // null for the whole test.
  threed::setEngineMaker([] {
    threed::EngineStart start;
    start.failure = "there is no X display for OpenGL; Irrlicht's software renderer did not start";
    return start;
  });
  threed::Init3DEngine();
  // The flag says that the set-up has been tried, not that there is an engine. Code that needs one
  // must look at the state's Engine, which is null here.
  EXPECT_TRUE(g.Engine3DReady) << "not tried again";
  EXPECT_EQ(threed::threeD().Engine, nullptr);
  // The message has two parts: the set-up's own words and, within the same text, the reason the
  // maker gave. The dialog must contain the whole of it.
  const std::string& failure = threed::threeD().Failure;
  EXPECT_NE(failure.find("could not be created"), std::string::npos) << failure;
  EXPECT_NE(failure.find("software renderer did not start"), std::string::npos) << failure;
  // An assertion that ends the test, because the next line reads the first dialog.
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_NE(dialogs->shown()[0].text.find(failure), std::string::npos);

  // The dream view's start and its drawing go on quietly without an engine.
  g.Scene3DMode = "morvekland";
  // All four calls run with a null engine. The scene still counts as loaded, and the dialog count
  // below stays at one, so none of them reports the failure again.
  threed::Load3DScene();
  threed::EnsureDreamView();
  threed::DrawDreamView(true);
  threed::RenderPass();
  EXPECT_TRUE(g.Scene3DLoaded);
  EXPECT_EQ(dialogs->shown().size(), 1u);
}

TEST_F(SetupTest, DreamStartLoadsItsBackgroundAndEntersNoPass) {
  g.Scene3DMode = "morvekland";
  g.DreamLandImagePath = "Pictures\\Night.JPG";
  // Init3DEngine is not called first: the start sets up the engine itself when that has not been
  // done.
  threed::Load3DScene();
  ASSERT_NE(fake, nullptr);
  EXPECT_TRUE(g.Engine3DReady);
  EXPECT_TRUE(g.Scene3DLoaded);
  EXPECT_FALSE(threed::RenderPassRunning());
  // The path reaches the engine as it was set, backslash and capitals included. With deleting and
  // creating in the prefixes too, the single load must be the only texture call of these three
  // kinds.
  EXPECT_EQ(fake->callsStartingWith({"LoadTexture", "DeleteTexture", "CreateTexture"}),
            Calls{"LoadTexture(\"Pictures\\Night.JPG\", \"\")"});
  EXPECT_GT(threed::threeD().DreamBackgroundTexture, 0);

  // A second start makes no second engine and no second copy of the background.
  fake->calls.clear();
  // The engine and the texture are kept from the first start, so not one of these calls may appear
  // again.
  threed::Load3DScene();
  EXPECT_EQ(fake->callsStartingWith({"CreateViewport", "LoadTexture", "DeleteTexture"}), Calls{});
}

}  // namespace
