// The land's placed models, environment materials and grass against the recording fakes of the
// 3D layer's roles they use: the calls each model line makes (mesh, actor with its frame range,
// alpha, water), the table's slots across two loads and at its limit, the four materials, the grass
// scan's bands and places, the tufts by count, and the grass build and count change as the layer
// and the level file see them.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "platform/Files.h"
#include "platform/Random.h"
#include "recording_materials_textures.h"
#include "recording_meshes_actors.h"
#include "recording_terrain.h"
#include "threed/land/LandGrass.h"
#include "threed/land/LandModels.h"

using namespace threed;

namespace {

// The models and the grass need the shapes, the materials and the ground alone: their fakes
// over one call log.
struct LevelFake : RecordingMeshesActors, RecordingMaterialsTextures, RecordingTerrain3D {};

// Level state and the program's random source are global, so each test starts from a reset level
// and the same seed; without that, slots filled by one test would shift the numbers the next one
// expects.
class LandModelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLandLevel();
    programRandom().setState(327680);
    levels = folder.path();
  }
  void TearDown() override { ResetLandLevel(); }
  std::string levelPath(const std::string& name) {
    return QString(levels + "/" + QString::fromStdString(name)).toStdString();
  }

  QTemporaryDir folder;
  QString levels;
  LevelFake fake;
  // The same object fills all three roles, so mesh, material and terrain calls land in one log in
  // the order they were made. It is built from `fake` and must stay declared after it.
  LevelRoles roles{fake, fake, fake};
};

// One line per case: a plain mesh, an actor with a frame range, a water mesh and an actor without
// frames. The ids 3, 7, 12 and 40 have gaps, so an id mistaken for a slot number shows up.
const std::string kModels =
    "//Meshes\r\n"
    "#tree1 @ [10,0,-20] , rot=[0,90,0] , scl=[1,1,1]  alpha=[false] invisible=[false] id=3\r\n"
    "#bird @ [1,2,3] , rot=[0,0,0] , scl=[2,2,2] actor=[true,frames=0-120,speed=0.5]  "
    "alpha=[true] invisible=[true] id=7\r\n"
    "#pond @ [0,5,0] , rot=[0,0,0] , scl=[1,1,1] water=[true,alpha=C:\\maps\\wave.bmp] "
    "alpha=[false] invisible=[false] id=12\r\n"
    "#tree1 @ [0,0,0] , rot=[0,0,0] , scl=[1,1,1] actor=[true]  alpha=[false] "
    "invisible=[false] id=40\r\n"
    "//Particles\r\n";

TEST_F(LandModelsTest, ModelLinesBecomeMeshesAndActorsInTheirSlots) {
  // Set by hand so that the material given to each model is recognisable in the log without
  // loading the environment materials first.
  landLevel().ModelMaterial = 99;
  EXPECT_TRUE(LoadModelLines(fake, fake, levels, ReadLevelText(kModels).models).empty());
  const LandLevelState& s = landLevel();
  // The numbers are the fake's handles, counted across meshes, actors and textures together: the
  // pond is 3, its alpha picture takes 4, so the last tree is 5 although it sits in slot 4. The
  // bird's invisible flag causes no call.
  const std::vector<std::string> expected = {
      "CreateMesh(\"tree1.x\")",
      "LoadMeshFile(1, \"" + levelPath("tree1.x") + "\", true, false)",
      "SetMeshPosition(1, (10 0 -20))",
      "SetMeshRotation(1, (0 90 0))",
      "SetMeshScale(1, (1 1 1))",
      "SetMeshMaterial(1, 99, -1)",
      "CreateActor(\"bird.x\")",
      "LoadActorFile(2, \"" + levelPath("bird.x") + "\", true, false)",
      "SetActorPosition(2, (1 2 3))",
      "SetActorRotation(2, (0 0 0))",
      "SetActorScale(2, (2 2 2))",
      "SetActorMaterial(2, 99, -1)",
      "SetActorAlpha(2, true)",
      "SetActorAlphaTest(2, true, 128, true)",
      "AddAnimationRange(2, 0, 0, 120, \"anim1\")",
      "SetAnimationLooping(2, true)",
      "SetAnimationByName(2, \"anim1\")",
      "SetAnimationSpeed(2, 15)",  // 0.5 of the file's 30 frames a second
      "CreateMesh(\"pond.x\")",
      "LoadMeshFile(3, \"" + levelPath("pond.x") + "\", true, false)",
      "SetMeshPosition(3, (0 5 0))",
      "SetMeshRotation(3, (0 0 0))",
      "SetMeshScale(3, (1 1 1))",
      "SetMeshMaterial(3, 99, -1)",
      "LoadTexture(\"wave.bmp\", \"watershaderalpha3\")",
      "CreateActor(\"tree1.x\")",
      "LoadActorFile(5, \"" + levelPath("tree1.x") + "\", true, false)",
      "SetActorPosition(5, (0 0 0))",
      "SetActorRotation(5, (0 0 0))",
      "SetActorScale(5, (1 1 1))",
      "SetActorMaterial(5, 99, -1)",
  };
  EXPECT_EQ(fake.calls, expected);
  // Slots count from 1 and follow the order of the lines, whatever kind of object each line makes.
  EXPECT_EQ(s.ModelList, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(s.ModelCount, 4);
  EXPECT_EQ(ModelListEntry(1), "tree1.x id=3");
  EXPECT_EQ(ModelListEntry(4), "tree1.x id=40");
  EXPECT_TRUE(s.Models[2].line.animated);
  EXPECT_FALSE(s.Models[4].line.animated) << "an actor without frames plays no range";
  EXPECT_TRUE(s.Models[2].line.invisible);
  EXPECT_TRUE(s.Models[3].line.water);
  EXPECT_EQ(s.Models[3].line.waterAlpha, "C:\\maps\\wave.bmp");
  // This is the texture's handle, not a slot. The line keeps the whole path from the level file,
  // while the texture was loaded by its bare file name.
  EXPECT_EQ(s.Models[3].waterAlphaTexture, 4);

  // A second land start goes on from the last slot.
  fake.calls.clear();
  // Clearing the log does not restart the handles. The first load used 1 to 5, so the second gives
  // 6 to the tree, 7 to the bird, 8 to the pond, 9 to its alpha picture and 10 to the last actor.
  EXPECT_TRUE(LoadModelLines(fake, fake, levels, ReadLevelText(kModels).models).empty());
  EXPECT_EQ(s.ModelList, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(ModelListEntry(7), "pond.x id=12");
  EXPECT_EQ(fake.calls.back(), "SetActorMaterial(10, 99, -1)");
}

TEST_F(LandModelsTest, TheTableStopsAtItsThousandthSlot) {
  LevelModel line;
  line.name = "rock1";
  EXPECT_TRUE(LoadModelLines(fake, fake, levels, std::vector<LevelModel>(999, line)).empty());
  // With 999 slots taken, the first of these three lines gets slot 1000 and the other two find no
  // room. Together they give one failure, not one each.
  const Failures failures = LoadModelLines(fake, fake, levels, std::vector<LevelModel>(3, line));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].number, 9);
  EXPECT_EQ(landLevel().ModelCount, 1000);
  EXPECT_EQ(landLevel().ModelList.size(), 1000u);
  // Adding a single model takes the same table: when it is full, the call reports one failure and
  // the list does not grow.
  EXPECT_EQ(LoadNewMeshWorldBuilder(fake, levels, "tree1.x").size(), 1u);
  EXPECT_EQ(landLevel().ModelList.size(), 1000u);
}

TEST_F(LandModelsTest, EnvironmentMaterialsGetTheirColoursInTheirRoles) {
  // The materials need no more of the layer than its materials.
  RecordingMaterialsTextures materials;
  LoadEnvironmentMaterials(materials);
  // The order of creation fixes the handles checked below. Opacity is set on the third and fourth
  // materials only.
  const std::vector<std::string> expected = {
      "CreateMaterial(\"SkyBoxMaterial1\")",
      "SetMaterialDiffuse(1, (1 1 1 0))",
      "SetMaterialEmissive(1, (1 1 1 1))",
      "SetMaterialAmbient(1, (0 0 0 1))",
      "SetMaterialSpecular(1, (1 1 1 1))",
      "SetMaterialPower(1, 1)",
      "CreateMaterial(\"Level1_1Material\")",
      "SetMaterialDiffuse(2, (0.2 0.2 0.2 0))",
      "SetMaterialEmissive(2, (1 1 1 1))",
      "SetMaterialAmbient(2, (0 0 0 1))",
      "SetMaterialSpecular(2, (0 0 0 1))",
      "SetMaterialPower(2, 3)",
      "CreateMaterial(\"Level1_2Material\")",
      "SetMaterialDiffuse(3, (0.4 0.4 0.4 0))",
      "SetMaterialEmissive(3, (0.6 0.6 0.6 1))",
      "SetMaterialAmbient(3, (0 0 0 1))",
      "SetMaterialSpecular(3, (0 0 0 1))",
      "SetMaterialOpacity(3, 1)",
      "SetMaterialPower(3, 0)",
      "CreateMaterial(\"Level1_3Material\")",
      "SetMaterialDiffuse(4, (1 1 1 0))",
      "SetMaterialEmissive(4, (1 1 1 1))",
      "SetMaterialAmbient(4, (0 0 0 1))",
      "SetMaterialSpecular(4, (0 0 0 1))",
      "SetMaterialOpacity(4, 1)",
      "SetMaterialPower(4, 1)",
  };
  EXPECT_EQ(materials.calls, expected);
  const LandLevelState& s = landLevel();
  EXPECT_EQ(s.SkyMaterial, 1);
  // The second material is the one `LoadModelLines` puts on the models, the role that 99 plays in
  // the model line test.
  EXPECT_EQ(s.ModelMaterial, 2);
  EXPECT_EQ(s.Level1Material2, 3);
  EXPECT_EQ(s.Level1Material3, 4);
}

// Every pixel has the same red, so the share of pixels that become spots measures that red's
// chance directly.
QImage Filled(int red) {
  QImage picture(kGrassGrid, kGrassGrid, QImage::Format_RGB32);
  picture.fill(qRgb(red, 200, 30));
  return picture;
}

TEST(GrassScanTest, EachBandOfRedHasItsChance) {
  RandomSource random;
  random.setState(327680);
  // Neighbouring values such as 4 and 5, 24 and 25, or 149 and 150 pin the exact edge between two
  // bands.
  const struct {
    int red;
    double chance;
  } bands[] = {{0, 0},         {4, 0},         {5, 1 / 11.0},  {24, 1 / 11.0}, {25, 1 / 10.0},
               {74, 1 / 9.0},  {75, 1 / 8.0},  {100, 1 / 7.0}, {149, 1 / 6.0}, {150, 1 / 5.0},
               {199, 1 / 4.0}, {200, 1 / 3.0}, {225, 1 / 2.0}, {255, 1 / 2.0}};
  for (const auto& band : bands) {
    const uint32_t before = random.state();
    const auto spots = ScanGrassPlacement(Filled(band.red), 0, 0, 1, random);
    // The closest two chances, 1/11 and 1/10, lie about 0.009 apart, so a red put in the wrong
    // band misses by more than the tolerance.
    EXPECT_NEAR(spots.size() / double(kGrassGrid * kGrassGrid), band.chance, 0.005)
        << "red " << band.red;
    if (band.chance == 0) {
      // A pixel without a chance must not advance the random source, or dark areas would change
      // the draws of the pixels after them.
      EXPECT_EQ(random.state(), before) << "no draw for red " << band.red;
    }
  }
}

TEST(GrassScanTest, APixelPutsItsSpotAtItsColumnAlongXAndItsRowAlongZ) {
  RandomSource random;
  random.setState(327680);
  QImage picture(kGrassGrid, kGrassGrid, QImage::Format_RGB32);
  picture.fill(Qt::black);
  for (int row = 0; row < kGrassGrid; ++row) picture.setPixel(700, row, qRgb(255, 0, 0));
  // Blue and green alone never count.
  picture.setPixel(3, 3, qRgb(0, 255, 255));
  const auto spots = ScanGrassPlacement(picture, -2048, -1024, 4, random);
  // Full red has a chance of one half, so about half the rows give a spot; the bound leaves wide
  // room for chance.
  ASSERT_GT(spots.size(), 400u);
  float lastZ = -1e9f;
  for (const GrassSpot& spot : spots) {
    EXPECT_EQ(spot.x, -2048 + 4 * 700);
    // Undoes z = -1024 + 4 * row: a z of -1012 gives row 3. A fraction would mean a spot off the
    // pixel grid.
    const float row = (spot.z + 1024) / 4;
    EXPECT_EQ(row, std::floor(row));
    // Strictly greater also rules out two spots from one pixel.
    EXPECT_GT(spot.z, lastZ) << "rows in scan order";
    lastZ = spot.z;
  }
}

TEST(GrassTuftsTest, TuftsByCount) {
  RandomSource random;
  random.setState(327680);
  // Each spot's x equals its index, so a blade's x tells which spot it came from.
  const std::vector<GrassSpot> five = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
  const struct {
    size_t spots;
    int32_t count;
    std::vector<int32_t> spotOfCopy;  // the spot (x) of copy 1, 2, ...
  } cases[] = {
      {5, 5000, {0, 0, 0, 1, 1, 1, 2, 2, 2}},  // the first third (and one) of five
      {1, 4, {0, 0, 0}},
      {1, 3, {0, 0}},  // the last copy is never placed
      {1, 1, {}},
      {1, 0, {}},
      {0, 5000, {}},
  };
  for (const auto& c : cases) {
    const std::vector<GrassSpot> spots(five.begin(), five.begin() + c.spots);
    const auto blades = PlaceGrassTufts(spots, c.count, random);
    ASSERT_EQ(blades.size(), c.spotOfCopy.size()) << c.spots << " spots, count " << c.count;
    for (size_t b = 0; b < blades.size(); ++b) {
      EXPECT_EQ(blades[b].copy, static_cast<int32_t>(b + 1));
      EXPECT_EQ(blades[b].x, c.spotOfCopy[b]);
      // The three blades of a tuft share a spot and stand at 0, 120 and 240 degrees; the fifth
      // blade, b = 4, is the second of its tuft and turns 120.
      EXPECT_EQ(blades[b].turn, 120.0f * (b % 3));
      EXPECT_GE(blades[b].stretch, 0.75f);
      EXPECT_LE(blades[b].stretch, 1.25f);
    }
  }
  // Many more spots than a third of the count: about 998 of every thousand copies are
  // placed, never the last one.
  const std::vector<GrassSpot> many(30000, GrassSpot{});
  // For 3000 copies, between 2701 and 2999 must be placed; for 300, between 271 and 299.
  for (const int32_t count : {3000, 300}) {
    const auto blades = PlaceGrassTufts(many, count, random);
    EXPECT_LE(blades.size(), static_cast<size_t>(count - 1));
    EXPECT_GT(blades.size(), static_cast<size_t>(count * 0.9));
  }
}

TEST(GrassTuftsTest, ColourValuesSplitIntoTheirLowThreeBytes) {
  const struct {
    int32_t colour, red, green, blue;
  } cases[] = {{0x123456, 0x56, 0x34, 0x12}, {-1, 255, 255, 255}, {0x7F000001, 1, 0, 0}};
  for (const auto& c : cases) {
    // No byte can be -1, so an output left unwritten fails the check.
    int32_t red = -1, green = -1, blue = -1;
    Long2RGB(c.colour, red, green, blue);
    EXPECT_EQ(red, c.red);
    EXPECT_EQ(green, c.green);
    EXPECT_EQ(blue, c.blue);
  }
}

TEST_F(LandModelsTest, GrassIsBuiltOverTheTerrainAndRebuiltWithANewCount) {
  // The ids differ from one another so that the log shows which one each call used.
  LandLevelState& s = landLevel();
  s.Land = 50;
  s.SkyMaterial = 60;
  s.GrassBladeTextureId = 70;
  s.GrassPlaceTextureId = 80;
  s.GrassCount = 30;
  s.LevelFileName = "Sanctuary.lvl";
  s.LevelText =
      "//Grass\r\n#grasstexture=Flower1.dds\r\n#grassplacetexture=g.jpg\r\n"
      "#grasscount=30\r\n\r\n//Meshes\r\n";
  // The land is 4096 units wide, which at four units to a pixel puts column 512 at x = 0.
  fake.landMinimum = {-2048, 0, -2048};
  fake.landMaximum = {2048, 300, 2048};
  // One red pixel in every row of column 512: far more spots than the count needs.
  QImage picture(kGrassGrid, kGrassGrid, QImage::Format_RGB32);
  picture.fill(Qt::black);
  for (int row = 0; row < kGrassGrid; ++row) picture.setPixel(512, row, qRgb(255, 0, 0));
  fake.pictures[80] = picture;

  EXPECT_TRUE(PlaceGrassTexture(roles, levels, 80).empty());
  // Only the fixed opening is compared whole; the placements after it depend on random draws.
  const std::vector<std::string> start(fake.calls.begin(), fake.calls.begin() + 9);
  EXPECT_EQ(start, (std::vector<std::string>{
                       "GetLandscapeBox(50)", "CreateMesh(\"GrassMesh1\")",
                       "LoadMeshFile(1, \"" + levelPath("grass1.x") + "\", true, true)",
                       "SetMeshTexture(1, 70, -1)", "SetMeshMaterial(1, 60, -1)",
                       "SetMeshAlpha(1, true)", "SetMeshAlphaTest(1, true, 128, true, -1)",
                       "SetMeshScale(1, (2 2 2))", "CreateMeshCopies(\"grass1\", 1, 30)"}));
  // About 998 of every thousand copies (here 30) are placed at random, never the last one.
  const auto placed = fake.callsStartingWith({"PlaceCopy("});
  ASSERT_GE(placed.size(), 15u);
  ASSERT_LE(placed.size(), 29u);
  EXPECT_EQ(s.GrassPlacedCount, static_cast<int32_t>(placed.size()));
  for (size_t b = 0; b < placed.size(); ++b) {
    // Copy b + 1 at x = -2048 + 4 * 512, on the terrain's height (the fake answers 0), turned
    // by its place in its tuft.
    const std::string copy = "PlaceCopy(2, " + std::to_string(b + 1) + ", (0 0 ";
    // The row, and so z, is random, so only the text before z and the turn at the end are
    // compared.
    EXPECT_EQ(placed[b].find(copy), 0u) << placed[b];
    const std::string turn = "(0 " + std::to_string(120 * (b % 3)) + " 0))";
    EXPECT_EQ(placed[b].substr(placed[b].size() - turn.size()), turn);
  }

  // A new count: the old grass goes, the new one is built, the key is written back.
  fake.calls.clear();
  s.GrassCount = 0;
  EXPECT_TRUE(UpdateGrassCount(roles, levels).empty());
  // The old mesh and its copies go before the new set is made. A count of 0 still makes a mesh,
  // handle 3, and an empty set of copies.
  EXPECT_EQ(fake.callsStartingWith({"Destroy", "CreateMeshCopies", "PlaceCopy"}),
            (std::vector<std::string>{"DestroyMesh(1)", "DestroyMeshCopies(2)",
                                      "CreateMeshCopies(\"grass1\", 3, 0)"}));
  EXPECT_EQ(s.GrassPlacedCount, 0) << "a count of 0 places no grass";
  // The test never writes this file itself: its text comes from `LevelText`, with the new count,
  // the blank line before the meshes heading gone and a line break added at the end.
  EXPECT_EQ(files::readRequired(levels + "/Sanctuary.lvl"),
            "//Grass\r\n#grasstexture=Flower1.dds\r\n#grassplacetexture=g.jpg\r\n"
            "#grasscount=0\r\n//Meshes\r\n\r\n");
}

}  // namespace
