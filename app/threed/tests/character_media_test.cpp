// The full-body characters' shipped media through the real 3D layer (software renderer), built
// as the land builds them: the clip files' joints at the numbers the neck turn uses, every body,
// garment and hair morph target accepted, and a body bound to its clip actor drawn in its pose.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/DefaultDataRoot.h"
#include "threed/irrlicht/IrrlichtEngine.h"

namespace {

using threed::Id;

// The shipped models are loaded straight through the engine's interface, so a failure points to
// the media or the layer, not to the code that assembles the characters. Each test gets its own
// engine with the media folder as its search path, loads models through the actor helper and, for
// shapes, adds target sets through the morphs helper. The pose test draws into this surface, which
// keeps the last presented frame for measuring.
class Surface : public threed::ViewSurface {
 public:
  QImage last;
  int pixelWidth() const override { return 200; }
  int pixelHeight() const override { return 300; }
  bool shown() const override { return true; }
  bool focused() const override { return false; }
  void showFrame(const QImage& frame) override { last = frame; }
};

class CharacterMediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    threed::EngineStart start = threed::CreateEngine3D(threed::Renderer::Software);
    ASSERT_NE(start.engine, nullptr) << start.failure;
    engine = std::move(start.engine);
    // The tests give bare file names, which are looked up in this folder.
    engine->SetSearchFolder(shippedDataFolder().toStdString() + "/3DMedia/Data");
  }

  Id actor(const char* name, const char* file) {
    const Id id = engine->CreateActor(name);
    EXPECT_TRUE(engine->LoadActorFile(id, file, false, true)) << file;
    return id;
  }

  // The morph set as the land makes it: the reference first, then the targets.
  void morphs(Id on, const std::vector<std::pair<std::string, std::string>>& targets) {
    engine->BeginMorphTargets(on);
    for (size_t i = 0; i < targets.size(); ++i) {
      const Id mesh = engine->CreateMesh(targets[i].first);
      // A mesh that fails to load ends this set only, since ASSERT returns from the helper; the
      // caller goes on to the next actor.
      ASSERT_TRUE(engine->LoadMeshFile(mesh, targets[i].second, false, false)) << targets[i].second;
      // The last argument marks the reference, true for the first entry only, so each list has to
      // begin with the base shape.
      EXPECT_TRUE(engine->AddMorphTarget(on, targets[i].first, mesh, i == 0)) << targets[i].second;
    }
    engine->EndMorphTargets(on);
  }

  std::unique_ptr<threed::Engine3D> engine;
};

TEST_F(CharacterMediaTest, TheClipFilesHoldTheNeckAndTheLookAtJointByNumber) {
  // Both characters' clip files have to agree, as the same joint numbers are used for either.
  for (const char* file : {"BeachAnims1.X", "TordoAnim1.X"}) {
    SCOPED_TRACE(file);
    const Id clips = actor("clips", file);
    EXPECT_EQ(engine->GetBoneId(clips, "Neck"), 37);
    EXPECT_EQ(engine->GetBoneId(clips, "HeadEnd"), 64);
    // At rest the neck is below the top of the head, both at a grown-up's height.
    const float neck = engine->GetBonePosition(clips, 37).y;
    const float top = engine->GetBonePosition(clips, 64).y;
    EXPECT_GT(neck, 135);
    // With the neck above 135, the top joint has to lie above 150 and, by the next check, below
    // 185.
    EXPECT_GT(top, neck + 15);
    EXPECT_LT(top, 185);
  }
}

TEST_F(CharacterMediaTest, EveryMorphTargetIsAccepted) {
  // The companion's reference is a file apart from her body model; the avatar, the garments and
  // the hair name their own model again as the reference.
  morphs(actor("CharA", "Morvek4.X"), {{"CharARef", "ChatGirl-Def1B.X"},
                                       {"CharAAhh", "ChatGirl-Ahh1B.X"},
                                       {"CharAOoh", "ChatGirl-Ooh1B.X"},
                                       {"CharABlink", "ChatGirl-Blink1B.X"},
                                       {"CharALumira", "CharALumira.X"},
                                       {"CharASmile", "ChatGirl-Smile1B.X"},
                                       {"CharARightBrow", "CharARightBrow.X"},
                                       {"CharAChest", "ChatGirl-Chest.X"},
                                       {"CharAHips", "CharA-Hips1.X"},
                                       {"CharAElfEars", "CharA-Elf1.X"},
                                       {"CharALookRight", "CharA-LookRight.X"},
                                       {"CharALookLeft", "CharA-LookLeft.X"}});
  morphs(actor("CharB", "Tordo1.X"), {{"CharBRef", "Tordo1.X"},
                                      {"CharBAhh", "Tordo1-Ahh.X"},
                                      {"CharBOoh", "Tordo1-Ooh.X"},
                                      {"CharBAnatomy", "Tordo-Anatomy.x"},
                                      {"CharBBlink", "Tordo1-Blink.X"},
                                      {"CharBSmile", "Tordo-Smile1.X"}});
  morphs(actor("CharABra1", "CharA-Bra1.X"),
         {{"CharABra1Ref", "CharA-Bra1.X"}, {"CharABra1Big", "CharA-BraBig1.X"}});
  morphs(actor("GirlJeans", "GirlJeans1.x"),
         {{"GirlJeansMorphRef", "GirlJeans1.x"}, {"GirlJeansMorph1", "GirlJeansBigButt1.X"}});
  morphs(actor("GirlPanties1", "CharA-Panties1.x"),
         {{"GirlPanties1MorphRef", "CharA-Panties1.x"},
          {"GirlPanties1Morph1", "CharA-PantiesBigButt1.X"}});
  morphs(actor("Skirt", "Skirt1.x"),
         {{"GirlskirtMorphRef", "Skirt1.x"}, {"GirlskirtMorph1", "Skirt1BiggButt.x"}});
  // The sweater alone among the garments has two targets, one for the chest and one for the hips.
  morphs(actor("Sweater", "GirlSweater1.x"), {{"GirlSweaterMorphRef", "GirlSweater1.x"},
                                              {"GirlSweaterMorph1", "girlSweaterBT1.X"},
                                              {"GirlSweaterHips", "girlSweaterHips1.X"}});
  morphs(actor("CharALongHair", "HA1.x"),
         {{"CharALongHairRef", "HA1.x"}, {"CharALongHairBigTits", "HA1BT.x"}});
}

TEST_F(CharacterMediaTest, ABodyBoundToItsClipsIsDrawnInTheirPose) {
  Surface surface;
  const Id view = engine->CreateViewport("body");
  engine->AttachView("body", &surface);
  engine->SetCameraFrustum(view, 30, 5000, 5);
  // Height 90 is about the middle of a figure under 185 tall, and 420 units back leaves room for
  // all of it in the upright picture.
  engine->SetCameraPosition(view, {0, 90, -420});
  engine->SetCameraLookAt(view, {0, 90, 0});
  engine->SetLighting(false);
  const Id clips = actor("VeskaAnimation1", "BeachAnims1.X");
  const Id body = actor("CharA", "Morvek4.X");
  // The body gets no clip of its own; its pose comes from the actor it is bound to.
  engine->BindToActor(body, clips);
  // The ranges adjoin: frame 1368 ends the sitting down and 1369 begins the seated idle, so their
  // first frames show her standing and seated.
  engine->AddAnimationRange(clips, 0, 1256, 1368, "SitDown1");
  engine->AddAnimationRange(clips, 0, 1369, 1534, "SitDown1-Idle");
  const auto draw = [&](const char* range) {
    engine->SetAnimationByName(clips, range);
    // Speed 0 holds the clip still, so the picture does not depend on how long the test takes.
    engine->SetAnimationSpeed(clips, 0);
    engine->SetCurrentViewport(view);
    engine->Clear(false);
    // The source is drawn before the body that takes its pose from it.
    engine->DrawActor(clips, true);
    engine->DrawActor(body, true);
    engine->Present();
    return surface.last;
  };
  // The rows of the picture the body covers.
  const auto rows = [](const QImage& frame) {
    // The corner pixel serves as the background, so the body must not reach it. In an empty frame
    // nothing differs and the result is (height, -1), which the check on standing.second catches.
    const QRgb background = frame.pixel(0, 0);
    int top = frame.height(), bottom = -1;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x)
        if (frame.pixel(x, y) != background) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    return std::make_pair(top, bottom);
  };
  const auto standing = rows(draw("SitDown1"));
  const auto sitting = rows(draw("SitDown1-Idle"));
  ASSERT_GE(standing.second, 0) << "the body is not drawn";
  // She has to cover more than half of the 300 rows, so a fragment of the body does not pass.
  EXPECT_GT(standing.second - standing.first, 150);
  // Seated, her head is lower while her feet stay on the ground.
  EXPECT_GT(sitting.first, standing.first + 20);
  // The feet may differ by up to 12 rows, less than the 20 by which the head has to drop.
  EXPECT_NEAR(sitting.second, standing.second, 12);
}

}  // namespace
