// Dressing the characters through the 3D layer: the items' colours as textures of one colour on
// their groups (by pixel, in a texture and in a drawn frame), the body shapes as morph weights
// that the appearance file then writes, the skirt's hue as a picture turned in memory, and the
// actors the land draws for the garments worn. The real engine (software renderer) draws; the
// recording fake shows which actor and group each call reaches.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/Globals.h"
#include "core/settings/DefaultDataRoot.h"
#include "platform/Files.h"
#include "platform/PictureControl.h"
#include "threed/characters/CharacterDressing.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed_fixture.h"

namespace {

using threed::ClothingItem;
using threed::Id;

// Most of the tests drive the dressing functions against a real software engine. SetUp publishes
// one look object, built over the engine and the fixture's parts, in the global dressing state; a
// test then loads the actors it needs into the parts and calls the free functions, which reach the
// engine through that look. Results are read back as texture ids, morph weights, saved text or
// pixels of the frame this surface keeps. The last two tests draw nothing: one compares recorded
// engine calls, the other works on plain ids and flags.
class Surface : public threed::ViewSurface {
 public:
  QImage last;
  int pixelWidth() const override { return 160; }
  int pixelHeight() const override { return 160; }
  bool shown() const override { return true; }
  bool focused() const override { return false; }
  void showFrame(const QImage& frame) override { last = frame; }
};

// How many pixels of `frame` are clearly of the colour `hue` (0 red, 1 green, 2 blue).
int PixelsOf(const QImage& frame, int hue) {
  int count = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const QRgb p = frame.pixel(x, y);
      const int c[3] = {qRed(p), qGreen(p), qBlue(p)};
      // The channel must pass 100 and beat both others by more than 60, the remainder wrapping the
      // index round to them. For red, (200, 130, 120) counts since 200 > 190, but (200, 150, 120)
      // does not since 200 < 210. White and grey count for no hue.
      if (c[hue] > 100 && c[hue] > c[(hue + 1) % 3] + 60 && c[hue] > c[(hue + 2) % 3] + 60) ++count;
    }
  return count;
}

class DressingThroughTheLayer : public ThreeDFixture {
 protected:
  void SetUp() override {
    ThreeDFixture::SetUp();
    threed::EngineStart start = threed::CreateEngine3D(threed::Renderer::Software);
    // A fatal failure here skips the test body, but TearDown still runs, so it has to cope with an
    // empty look and engine.
    ASSERT_NE(start.engine, nullptr) << start.failure;
    engine = std::move(start.engine);
    engine->SetSearchFolder(shippedDataFolder().toStdString() + "/3DMedia/Data");
    // The look works on the fixture's own parts, not a copy: actors a test stores there later are
    // found, and the texture ids it makes can be read back from there.
    look = std::make_unique<threed::EngineCharacterLook>(*engine, *engine, parts,
                                                         threed::CharacterRoutines{});
    threed::dressing().characters = look.get();
  }
  void TearDown() override {
    // The global state holds a bare pointer to the look, so it is cleared first; the look goes
    // next because it uses the engine, which goes last.
    threed::dressing() = threed::DressingState{};
    look.reset();
    engine.reset();
    ThreeDFixture::TearDown();
  }

  Id actor(const char* name, const char* file) {
    const Id id = engine->CreateActor(name);
    // EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns an id.
    EXPECT_TRUE(engine->LoadActorFile(id, file, false, true)) << file;
    return id;
  }

  QImage draw(Id shown) {
    const Id view = engine->CreateViewport("dressing");
    engine->AttachView("dressing", &surface);
    engine->SetCameraFrustum(view, 30, 5000, 5);
    // The camera stands level with its target at height 125 and 90 units away, so the garment
    // fills enough of the small frame to be counted.
    engine->SetCameraPosition(view, {0, 125, -90});
    engine->SetCameraLookAt(view, {0, 125, 0});
    // Without lighting the pixels show the texture's own colour, which the counting of clear reds
    // and blues relies on.
    engine->SetLighting(false);
    engine->SetCurrentViewport(view);
    engine->Clear(false);
    engine->DrawActor(shown, true);
    // Present hands the finished frame to the surface, so the picture may be read only after it.
    engine->Present();
    return surface.last;
  }

  std::unique_ptr<threed::Engine3D> engine;
  threed::CharacterParts parts;
  std::unique_ptr<threed::EngineCharacterLook> look;
  // The engine is given this surface's address; TearDown destroys the engine before the fixture's
  // members go.
  Surface surface;
};

TEST_F(DressingThroughTheLayer, AColourBecomesTheItemsTextureAndShowsInTheFrame) {
  parts.bra = actor("CharABra1", "CharA-Bra1.X");
  // Colour numbers keep red in the lowest byte, so 0x0000FF is red, saved as the decimal text
  // "255"; 0xFF0000 below is blue, 255 * 65536 = 16711680.
  threed::ChangeItemColour(ClothingItem::Bra, 0x0000FF);  // pure red
  EXPECT_EQ(threed::dressing().look.CharABraColor, "255");
  const Id red = parts.itemTextures[0];
  ASSERT_GT(red, 0);
  EXPECT_EQ(engine->FindTexture("bra"), red);
  const QImage picture = engine->TexturePicture(red);
  ASSERT_EQ(picture.size(), QSize(32, 32));
  // Two opposite corners of the 32 by 32 picture stand for an even fill.
  EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(picture.pixel(31, 31), qRgb(255, 0, 0));
  const QImage redFrame = draw(parts.bra);
  EXPECT_GT(PixelsOf(redFrame, 0), 50);

  // The second change goes by the item's word, not its enum value, and has to end in the same slot
  // and texture name.
  threed::dressing().ColorItem = "bra";
  threed::CheckAndChangeColor(0xFF0000);  // pure blue
  EXPECT_EQ(threed::dressing().look.CharABraColor, "16711680");
  EXPECT_TRUE(engine->TexturePicture(red).isNull());  // the old texture is gone
  EXPECT_EQ(engine->FindTexture("bra"), parts.itemTextures[0]);
  const QImage blueFrame = draw(parts.bra);
  // No red pixel at all shows that the garment itself has let go of the old texture, not just that
  // a new one exists.
  EXPECT_EQ(PixelsOf(blueFrame, 0), 0);
  EXPECT_GT(PixelsOf(blueFrame, 2), 50);
}

TEST_F(DressingThroughTheLayer, AWordThatNamesNoItemColoursNothing) {
  // The match is exact: a capital letter, an empty word and an unknown item each leave the six
  // texture slots at zero and the saved colour empty.
  for (const char* word : {"Bra", "", "shoes"}) {
    threed::dressing().ColorItem = word;
    threed::CheckAndChangeColor(0x0000FF);
  }
  EXPECT_EQ(parts.itemTextures, (std::array<Id, 6>{}));
  EXPECT_TRUE(threed::dressing().look.CharABraColor.empty());
}

TEST_F(DressingThroughTheLayer, TheBodyShapesAreTheWeightsTheFileWrites) {
  parts.body = actor("CharA", "Morvek4.X");
  // The order fixes the weight numbers. The reference at place 0 is not counted by the engine's
  // weights, so the chest at place 7 is weight 6.
  const std::pair<const char*, const char*> targets[] = {
      {"CharARef", "ChatGirl-Def1B.X"},       {"CharAAhh", "ChatGirl-Ahh1B.X"},
      {"CharAOoh", "ChatGirl-Ooh1B.X"},       {"CharABlink", "ChatGirl-Blink1B.X"},
      {"CharALumira", "CharALumira.X"},       {"CharASmile", "ChatGirl-Smile1B.X"},
      {"CharARightBrow", "CharARightBrow.X"}, {"CharAChest", "ChatGirl-Chest.X"},
      {"CharAHips", "CharA-Hips1.X"},         {"CharAElfEars", "CharA-Elf1.X"}};
  engine->BeginMorphTargets(parts.body);
  for (size_t i = 0; i < std::size(targets); ++i) {
    const Id mesh = engine->CreateMesh(targets[i].first);
    ASSERT_TRUE(engine->LoadMeshFile(mesh, targets[i].second, false, false));
    ASSERT_TRUE(engine->AddMorphTarget(parts.body, targets[i].first, mesh, i == 0));
  }
  engine->EndMorphTargets(parts.body);
  look->SetShape(threed::BodyShape::Chest, 0.4f);
  // As a float 0.29 lies just below its decimal value, so its percentage is cut to 28 in the file,
  // not rounded to 29; 0.4 lies just above and gives 40.
  look->SetShape(threed::BodyShape::Hips, 0.29f);
  look->SetShape(threed::BodyShape::ElfEars, 1.0f);
  EXPECT_FLOAT_EQ(look->ShapeWeight(threed::BodyShape::Chest), 0.4f);
  EXPECT_FLOAT_EQ(look->ShapeWeight(threed::BodyShape::Hips), 0.29f);
  EXPECT_FLOAT_EQ(look->ShapeWeight(threed::BodyShape::ElfEars), 1.0f);
  EXPECT_FLOAT_EQ(look->ShapeWeight(threed::BodyShape::Face), 0.0f);
  EXPECT_FLOAT_EQ(engine->GetMorphWeight(parts.body, 6), 0.4f);  // the seventh target

  // The save goes under the test's own root, while the engine goes on reading models from the
  // shipped folder.
  QDir().mkpath(root.path() + "/3DMedia/Data");
  threed::dressing().lookHeld = true;  // as the land's start leaves it
  threed::SaveCharacterSettings();
  const std::string saved =
      files::readWhole(root.path() + "/3DMedia/Data/Character3D.dat").value_or("");
  // One unbroken string checks the order of the keys and their CR LF endings along with the
  // numbers.
  EXPECT_NE(saved.find("GirlLumiraMorph=0\r\nGirlChestMorph=40\r\nGirlHipMorph=28\r\n"
                       "GirlElfEarsMorph=100\r\n"),
            std::string::npos)
      << saved;
}

TEST_F(DressingThroughTheLayer, TheSkirtsHueIsTurnedInMemory) {
  QDir().mkpath(root.path() + "/3DMedia/Data");
  const QString skirt = root.path() + "/3DMedia/Data/skirt1.jpg";
  // A copy in the test's own root lets the listing at the end show whether the hue change left any
  // other file there.
  ASSERT_TRUE(QFile::copy(shippedDataFolder() + "/3DMedia/Data/skirt1.jpg", skirt));
  parts.skirt = actor("Skirt", "Skirt1.x");
  parts.skirtTexture = engine->LoadTexture("skirt1.jpg", "");
  const Id first = parts.skirtTexture;

  threed::ApplySkirtHue(50);
  EXPECT_EQ(threed::dressing().look.CharASkirtHue, 50);
  EXPECT_TRUE(engine->TexturePicture(first).isNull());
  const QImage turned = engine->TexturePicture(parts.skirtTexture);
  PictureControl original;
  original.LoadFile(skirt);
  const QImage expected = picture::shiftHue(original.Picture(), 50);
  ASSERT_EQ(turned.size(), expected.size());
  // The mask drops the alpha byte, so the two pictures are compared by colour alone.
  for (QPoint p : {QPoint(0, 0), QPoint(turned.width() / 2, turned.height() / 3),
                   QPoint(turned.width() - 1, turned.height() - 1)})
    EXPECT_EQ(turned.pixel(p) & 0xFFFFFF, expected.pixel(p) & 0xFFFFFF) << p.x() << "," << p.y();
  // Equality with shiftHue would also hold if neither changed anything; this point proves that the
  // hue really moved.
  EXPECT_NE(turned.pixel(turned.width() / 2, turned.height() / 3) & 0xFFFFFF,
            original.Picture().pixel(turned.width() / 2, turned.height() / 3) & 0xFFFFFF);
  // Nothing was written beside the media.
  EXPECT_EQ(QDir(root.path() + "/3DMedia/Data").entryList(QDir::Files), QStringList{"skirt1.jpg"});
}

// Which actor, group and texture name each item reaches, and the materials the opacities set.
TEST_F(ThreeDFixture, EachItemAndOpacityReachesItsActorGroupAndMaterial) {
  threed::RecordingEngine recorder;
  threed::CharacterParts parts;
  // Every id is different, so a number in a recorded call tells which actor or material was
  // reached.
  parts.body = 1, parts.bra = 2, parts.panties = 3, parts.necklace = 4;
  parts.braMaterial = 11, parts.pantiesMaterial = 12, parts.skirtMaterial = 13;
  parts.avatarGroup3Material = 14;
  threed::EngineCharacterLook look(recorder, recorder, parts, {});
  // Each item creates one texture, so the six get 100 to 105 in the order of the list.
  recorder.nextId = 100;
  const std::pair<ClothingItem, std::string> items[] = {
      {ClothingItem::Bra, "\"bra\") SetActorTexture(2, 100, 0)"},
      {ClothingItem::Panties, "\"pants\") SetActorTexture(3, 101, 1)"},
      {ClothingItem::Toes, "\"tnails\") SetActorTexture(1, 102, 2)"},
      {ClothingItem::Fingers, "\"fnails\") SetActorTexture(1, 103, 1)"},
      {ClothingItem::String, "\"string\") SetActorTexture(4, 104, 0)"},
      {ClothingItem::Beads, "\"beads\") SetActorTexture(4, 105, 1)"}};
  for (const auto& [item, expected] : items) {
    recorder.calls.clear();
    look.SetItemColour(item, threed::ColourBitmap(0));
    ASSERT_EQ(recorder.calls.size(), 2u);
    // The first call is cut down to its quoted texture name and joined to the second. The bra
    // gives "bra") followed by SetActorTexture(2, 100, 0): actor 2, texture 100, group 0.
    EXPECT_EQ(recorder.calls[0].substr(recorder.calls[0].find('"')) + " " + recorder.calls[1],
              expected);
  }
  recorder.calls.clear();
  // Opacities pass through unscaled, both ends of the range included.
  look.SetOpacity(threed::Opacity::Bra, 0.5f);
  look.SetOpacity(threed::Opacity::Panties, 0);
  look.SetOpacity(threed::Opacity::Skirt, 1);
  look.SetOpacity(threed::Opacity::AvatarGroup3, 0);
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"SetMaterialOpacity(11, 0.5)", "SetMaterialOpacity(12, 0)",
                                      "SetMaterialOpacity(13, 1)", "SetMaterialOpacity(14, 0)"}));
}

TEST(WornActors, TheWornGarmentsAndEachCharactersHairStyle) {
  threed::CharacterParts parts;
  // A garment's place in the list is that of its worn flag, so flag 4 stands for actor 14.
  for (size_t i = 0; i < 9; ++i) parts.girlGarments[i] = {static_cast<Id>(10 + i)};
  parts.girlGarments[1] = {11, 111};  // two sneakers
  for (size_t i = 0; i < 5; ++i) parts.boyGarments[i] = {static_cast<Id>(30 + i)};
  parts.girlHair = {51, 52, 53};
  parts.boyHair = {61, 62, 63};
  threed::CharacterAppearance look;
  // Flags 1, 4, 6 and 8 give 11 with 111, 14, 16 and 18; flag 3 is set too, yet 13 stays out. Hair
  // styles count from 1, so variant 2 takes 52 and style 3 takes 63.
  look.CharAWear = {false, true, false, true, true, false, true, false, true};
  look.CharBWear = {true, false, false, false, true};
  look.CharAVariant = 2;
  look.BoyHairStyle = 3;
  // The T-shirt's flag draws nothing: the companion has no T-shirt.
  EXPECT_EQ(threed::WornActors(parts, look),
            (std::vector<Id>{11, 111, 14, 16, 18, 30, 34, 52, 63}));
}

}  // namespace
