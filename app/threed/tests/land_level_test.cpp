// The land's level loading and terrain through the real 3D layer (Irrlicht's software
// renderer): a small level whose 2 by 2 height map tells every corner apart, its heights at
// load and after each terrain update (scale, size and offset as the land builds them, the
// nearest edge's height off the terrain), the keys written back; the shipped level loaded with
// its models and grass and drawn from the land's default camera; and models recorded back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/Files.h"
#include "platform/Random.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/land/LandGrass.h"
#include "threed/land/LandLevel.h"
#include "threed/land/LandModels.h"

using namespace threed;

namespace {

QString ShippedLevels() {
  return QString::fromLocal8Bit(std::getenv("MORVEK_SOURCE_DIR")) + "/data/3DMedia/Data/Levels";
}

// A grey picture of `greys`, row by row.
QImage Greys(int width, int height, std::initializer_list<int> greys) {
  QImage map(width, height, QImage::Format_RGB32);
  auto grey = greys.begin();
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column, ++grey)
      map.setPixel(column, row, qRgb(*grey, *grey, *grey));
  return map;
}

class LandLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLandLevel();
    EngineStart start = CreateEngine3D(Renderer::Software);
    ASSERT_NE(start.engine, nullptr) << start.failure;
    engine = std::move(start.engine);
    levels = folder.path();
  }
  void TearDown() override { ResetLandLevel(); }

  struct Point {
    float x, z, height;
  };
  void expectHeights(const std::vector<Point>& points) {
    for (const Point& p : points)
      EXPECT_NEAR(engine->HeightAt(landLevel().Land, p.x, p.z), p.height, 0.01f)
          << "at " << p.x << ", " << p.z;
  }
  std::string levelFile() { return files::readRequired(folder.filePath("Sanctuary.lvl")); }

  QTemporaryDir folder;
  QString levels;
  std::unique_ptr<Engine3D> engine;
};

TEST_F(LandLevelTest, TerrainStandsAsTheMapShowsItAtLoadAndAfterEachUpdate) {
  // Column 0 along -X, row 0 along -Z: greys 0 and 100 on the near row, 200 and 50 beyond.
  ASSERT_TRUE(Greys(2, 2, {0, 100, 200, 50}).save(folder.filePath("hills.bmp")));
  ASSERT_TRUE(Greys(2, 2, {10, 10, 10, 10}).save(folder.filePath("flat.bmp")));
  QImage colours(4, 4, QImage::Format_RGB32);
  colours.fill(Qt::green);
  ASSERT_TRUE(colours.save(folder.filePath("colours.jpg")));
  ASSERT_TRUE(QFile::copy(ShippedLevels() + "/skysphere1.X", folder.filePath("skysphere1.X")));
  const std::string level =
      "//SkyTexture\r\n#skytexture=colours.jpg\r\n//Landscape\r\n#heightmap=hills.bmp\r\n"
      "#colormap=colours.jpg\r\n#landscapesize=16\r\n#landscapescale=2.5\r\n"
      "#landscapeheight=3\r\n//Grass\r\n//Meshes\r\n//Particles\r\n\r\n";
  ASSERT_FALSE(files::writeWhole(folder.filePath("Sanctuary.lvl"), level));

  EXPECT_TRUE(LoadLevelFromFile(*engine, levels).empty());
  const LandLevelState& s = landLevel();
  EXPECT_EQ(s.LevelText, level);
  EXPECT_EQ(s.LandSize, 16);
  EXPECT_EQ(s.LandScale, 2) << "2.5 is read as a whole number, halves to even";
  EXPECT_NE(s.SkyTextureId, 0);
  EXPECT_NE(s.ColorMapTextureIds[1], 0);
  EXPECT_TRUE(QFile::exists(folder.filePath("landscapeheighttemp.bmp")));
  EXPECT_TRUE(QFile::exists(folder.filePath("landscapecolortemp.bmp")));
  EXPECT_TRUE(LoadLandscape(*engine, levels).empty());

  // Load: scale (1, 3, 1) at (-2048, 0, -2048): the land is 4096 square about the origin, the
  // pixel centres at +-1024.
  expectHeights({{-1024, -1024, 0},
                 {1024, -1024, 300},
                 {-1024, 1024, 600},
                 {1024, 1024, 150},
                 {0, -1024, 150},
                 {-9000, 9000, 600},
                 {9000, -1024, 300},
                 {-1024, -2000, 0}});

  // Scale 3, height 5: scale (1.5, 5, 1.5), still centred on the origin where the models stand,
  // at (-3072, 0, -3072); both keys recorded.
  EXPECT_TRUE(UpdateLandScale(*engine, levels, 3, 5).empty());
  expectHeights({{-1536, -1536, 0}, {1536, -1536, 500}, {-1536, 1536, 1000}, {1536, 1536, 250}});
  Vector3 low, high;
  engine->GetLandscapeBox(landLevel().Land, low, high);
  EXPECT_NEAR(low.x, -3072, 1);
  EXPECT_NEAR(high.x, 3072, 1);
  EXPECT_NEAR(low.z + high.z, 0, 1);
  EXPECT_EQ(levelFile(),
            "//SkyTexture\r\n#skytexture=colours.jpg\r\n//Landscape\r\n#heightmap=hills.bmp\r\n"
            "#colormap=colours.jpg\r\n#landscapesize=16\r\n#landscapescale=3\r\n"
            "#landscapeheight=5\r\n//Grass\r\n//Meshes\r\n//Particles\r\n\r\n");

  // 32 chunks with the loaded scale 2: scale (2, 3, 2) at (-8192, 0, -8192).
  EXPECT_TRUE(UpdateLandSize(*engine, levels, 32).empty());
  expectHeights({{-4096, -4096, 0}, {4096, -4096, 300}, {-4096, 4096, 600}});
  EXPECT_NE(levelFile().find("\r\n#landscapesize=32\r\n"), std::string::npos);

  // A picked height map is built now, but the next size change builds the level's own again.
  EXPECT_TRUE(UpdateLandHeightMap(*engine, levels, folder.filePath("flat.bmp")).empty());
  expectHeights({{-1024, -1024, 30}, {-1024, 1024, 30}});
  EXPECT_TRUE(UpdateLandSize(*engine, levels, 16).empty());
  expectHeights({{-2048, -2048, 0}, {2048, 2048, 150}});
}

// A view's picture box that keeps the last frame.
struct CaptureSurface : ViewSurface {
  QImage last;
  int width = 483, height = 365;
  int pixelWidth() const override { return width; }
  int pixelHeight() const override { return height; }
  bool shown() const override { return true; }
  bool focused() const override { return false; }
  void showFrame(const QImage& frame) override { last = frame; }
};

TEST_F(LandLevelTest, ColourMapLiesAsItsPictureShowsIt) {
  // Quadrants: the picture's top rows (near -Z) red and blue, its bottom rows green and white.
  QImage colours(64, 64, QImage::Format_RGB32);
  for (int row = 0; row < 64; ++row)
    for (int column = 0; column < 64; ++column)
      colours.setPixel(column, row,
                       row < 32 ? (column < 32 ? qRgb(255, 0, 0) : qRgb(0, 0, 255))
                                : (column < 32 ? qRgb(0, 255, 0) : qRgb(255, 255, 255)));
  ASSERT_TRUE(colours.save(folder.filePath("quadrants.bmp")));
  ASSERT_TRUE(Greys(2, 2, {0, 0, 0, 0}).save(folder.filePath("flat.bmp")));
  const Id land = engine->CreateLandscape("land1");
  ASSERT_TRUE(engine->GenerateTerrain(land, folder.filePath("flat.bmp").toStdString(), 4, 4));
  engine->SetTerrainTexture(
      land, engine->LoadTexture(folder.filePath("quadrants.bmp").toStdString(), "map"));
  engine->SetLandscapePosition(land, {-512, 0, -512});

  CaptureSurface surface;
  const Id view = engine->CreateViewport("above");
  engine->SetAutoResize(view, true);
  engine->AttachView("above", &surface);
  engine->SetLighting(false);
  engine->SetCameraFrustum(view, 60, 100000, 10);
  // From above the -Z edge, looking at the middle: +X to the right, +Z up the picture.
  engine->SetCameraPosition(view, {0, 1200, -700});
  engine->SetCameraLookAt(view, {0, 0, 0});
  engine->SetCurrentViewport(view);
  engine->Clear(false);
  engine->DrawLandscape(land);
  engine->Present();
  const QImage& shot = surface.last;
  ASSERT_FALSE(shot.isNull());
  const auto near = [&](int x, int y, QColor expected) {
    const QColor c = shot.pixelColor(x, y);
    EXPECT_LT(std::abs(c.red() - expected.red()) + std::abs(c.green() - expected.green()) +
                  std::abs(c.blue() - expected.blue()),
              90)
        << x << "," << y << " is " << c.name().toStdString();
  };
  near(200, 250, Qt::red);
  near(283, 250, Qt::blue);
  near(200, 120, Qt::green);
  near(283, 120, Qt::white);
}

// The shipped level copied into the test's Levels folder; its text.
std::string CopyShippedLevel(const QString& levels) {
  for (const QString& name : QDir(ShippedLevels()).entryList(QDir::Files))
    EXPECT_TRUE(QFile::copy(ShippedLevels() + "/" + name, levels + "/" + name));
  return files::readRequired(levels + "/Sanctuary.lvl");
}

TEST_F(LandLevelTest, ShippedLevelLoadsAndDrawsFromTheLandsDefaultCamera) {
  const std::string shipped = CopyShippedLevel(levels);
  engine->SetSearchFolder(levels.toStdString());
  programRandom().setState(327680);
  EXPECT_TRUE(LoadLandGround(*engine, levels).empty());
  const LandLevelState& s = landLevel();
  EXPECT_TRUE(s.GrassOn);
  EXPECT_EQ(s.GrassCount, 30000);
  EXPECT_NE(s.GrassBladeTextureId, 0);
  EXPECT_EQ(QImage(folder.filePath("grassplacetemp.jpg")).size(), QSize(1024, 1024));
  EXPECT_EQ(s.ModelList.size(), 28u);
  EXPECT_EQ(ModelListEntry(3), "bench.x id=413012");
  EXPECT_TRUE(s.Models[28].line.actor) << "the gull";
  EXPECT_EQ(engine->GetMeshPosition(s.Models[3].object), (Vector3{225, 120, 300}));
  EXPECT_EQ(engine->GetMeshRotation(s.Models[3].object), (Vector3{0, 90, 0}));
  // The placement picture offers far more spots than a third of the count: nearly all copies
  // are placed, never the last.
  EXPECT_GT(s.GrassPlacedCount, 29000);
  EXPECT_LT(s.GrassPlacedCount, 30000);
  // The companion's lawn at the origin stands at 120, as the media were made.
  EXPECT_NEAR(engine->HeightAt(s.Land, 0, 0), 120, 3);
  EXPECT_EQ(levelFile(), shipped) << "loading writes no level";

  // The land window's view, at its design size.
  CaptureSurface surface;
  surface.width = 966;
  surface.height = 731;
  const Id view = engine->CreateViewport("morvek3DB");
  engine->SetAutoResize(view, true);
  engine->AttachView("morvek3DB", &surface);
  engine->SetCameraFrustum(view, 30, 30000, 10);
  engine->SetAmbientColour({1, 1, 1, 1});
  // The orbit camera at start: 500 from the companion's look height, 19 degrees above, from -Z.
  const float look = engine->HeightAt(s.Land, 0, 0) + 100;
  engine->SetCameraPosition(view, {0, look + 162.784f, -472.759f});
  engine->SetCameraLookAt(view, {0, look, 0});
  engine->SetCurrentViewport(view);
  engine->Clear(false);
  DrawLandGround(*engine, *engine);
  engine->Present();
  ASSERT_FALSE(surface.last.isNull());
  surface.last.save(QDir::temp().filePath("land_default_camera.png"));
  // The sea beyond (bluish), the lawn in front (greener than it is blue), the path between.
  const QColor sea = surface.last.pixelColor(480, 20);
  const QColor lawn = surface.last.pixelColor(150, 650);
  const QColor path = surface.last.pixelColor(483, 700);
  EXPECT_GT(sea.blue(), sea.red());
  EXPECT_GT(lawn.green(), lawn.blue());
  EXPECT_GT(path.red(), path.blue());
}

TEST_F(LandLevelTest, GrassChangesRebuildTheGrassAndWriteTheirKeys) {
  std::string expected = CopyShippedLevel(levels);
  engine->SetSearchFolder(levels.toStdString());
  programRandom().setState(327680);
  ASSERT_TRUE(LoadLandGround(*engine, levels).empty());
  LandLevelState& s = landLevel();
  const auto replaceLine = [&expected](const std::string& key, const std::string& value) {
    const size_t at = expected.find(key);
    expected.replace(at, expected.find("\r\n", at) - at, key + value);
  };

  // A black placement picture: no spot, no blade.
  QImage black(64, 32, QImage::Format_RGB32);
  black.fill(Qt::black);
  const QString blackPath = folder.filePath("black.jpg");
  ASSERT_TRUE(black.save(blackPath));
  EXPECT_TRUE(UpdateGrassPlaceTexture(*engine, levels, blackPath).empty());
  EXPECT_EQ(s.GrassPlacedCount, 0);
  EXPECT_EQ(QImage(folder.filePath("grassplacetemp.jpg")).size(), QSize(1024, 1024));
  replaceLine("#grassplacetexture=", blackPath.toStdString());
  EXPECT_EQ(levelFile(), expected);

  // The level's own picture again, with fewer blades.
  s.GrassCount = 300;
  const QString lawn = folder.filePath("Sanctuary_grass.jpg");
  EXPECT_TRUE(UpdateGrassPlaceTexture(*engine, levels, lawn).empty());
  EXPECT_GT(s.GrassPlacedCount, 250);
  EXPECT_LE(s.GrassPlacedCount, 299);
  replaceLine("#grassplacetexture=", lawn.toStdString());
  EXPECT_EQ(levelFile(), expected) << "the count is written only by its own change";

  // A new blade picture replaces the old one under its name and shows on the blades at once.
  const Id before = s.GrassBladeTextureId;
  const QString blade = folder.filePath("leaves.jpg");
  EXPECT_TRUE(UpdateGrassBladeTexture(*engine, levels, blade).empty());
  EXPECT_NE(s.GrassBladeTextureId, before);
  EXPECT_EQ(engine->FindTexture("grass"), s.GrassBladeTextureId);
  replaceLine("#grasstexture=", blade.toStdString());
  EXPECT_EQ(levelFile(), expected);
  CaptureSurface surface;
  const Id view = engine->CreateViewport("land");
  engine->AttachView("land", &surface);
  engine->SetCurrentViewport(view);
  engine->Clear(false);
  DrawLandGround(*engine, *engine);
  engine->Present();
  EXPECT_FALSE(surface.last.isNull());
}

TEST_F(LandLevelTest, RecordingAModelRewritesItsOwnLineOnly) {
  std::string shipped = CopyShippedLevel(levels);
  // A water model beside the shipped ones.
  const std::string pond =
      "#sea @ [0,10,0] , rot=[0,0,0] , scl=[0.5,1,0.5] water=[true,alpha=water.jpg] "
      "alpha=[false] invisible=[false] id=12\r\n";
  shipped.replace(shipped.find("//Particles"), 0, pond);
  ASSERT_FALSE(files::writeWhole(folder.filePath("Sanctuary.lvl"), shipped));
  engine->SetSearchFolder(levels.toStdString());
  programRandom().setState(327680);
  LoadEnvironmentMaterials(*engine);
  ASSERT_TRUE(LoadLevelFromFile(*engine, levels).empty());
  LandLevelState& s = landLevel();
  ASSERT_EQ(s.ModelList.size(), 29u);
  const auto lineOf = [&](const std::string& text, const std::string& id) {
    const size_t end = text.find(" id=" + id + "\r\n");
    const size_t start = text.rfind('#', end);
    return text.substr(start, end - start);
  };

  // Nothing selected: nothing written.
  EXPECT_TRUE(RecordCurrentLevelSettings(*engine, levels).empty());
  EXPECT_EQ(levelFile(), shipped);

  // The bench moved and turned: its line, in its place, with its id; twice gives the same.
  s.SelectedModel = 3;
  engine->SetMeshPosition(s.Models[3].object, {230.5f, 121, -12.25f});
  engine->SetMeshRotation(s.Models[3].object, {0, 45, 0});
  for (int time = 0; time < 2; ++time) {
    EXPECT_TRUE(RecordCurrentLevelSettings(*engine, levels).empty());
    std::string expected = shipped;
    const std::string old = lineOf(shipped, "413012");
    expected.replace(expected.find(old), old.size(),
                     "#bench @ [230.5,121,-12.25] , rot=[0,45,0] , scl=[1,1,1]  alpha=[false] "
                     "invisible=[false]");
    EXPECT_EQ(levelFile(), expected);
  }

  // The gull keeps its actor field with its frames, the sea its water field.
  s.SelectedModel = 28;
  EXPECT_TRUE(RecordCurrentLevelSettings(*engine, levels).empty());
  EXPECT_EQ(lineOf(levelFile(), "868382"), lineOf(shipped, "868382"));
  s.SelectedModel = 29;
  EXPECT_TRUE(RecordCurrentLevelSettings(*engine, levels).empty());
  EXPECT_EQ(lineOf(levelFile(), "12"), lineOf(shipped, "12"));
  EXPECT_NE(lineOf(levelFile(), "12").find("water=[true,alpha=water.jpg] alpha=[false]"),
            std::string::npos);

  // A new mesh from the builder: at the origin, selected, its line appended with a new id.
  const std::string before = levelFile();
  EXPECT_TRUE(LoadNewMeshWorldBuilder(*engine, levels, "tree1.x").empty());
  EXPECT_EQ(s.ModelList.size(), 30u);
  EXPECT_EQ(s.SelectedModel, 30);
  EXPECT_EQ(s.ModelCount, 30);
  const int32_t id = s.Models[30].line.id;
  EXPECT_GE(id, 1);
  EXPECT_LE(id, 999999);
  EXPECT_EQ(ModelListEntry(30), "tree1.x id=" + std::to_string(id));
  EXPECT_EQ(levelFile(), before.substr(0, before.size() - 2) +
                             "#tree1 @ [0,0,0] , rot=[0,0,0] , scl=[1,1,1]  alpha=[false] "
                             "invisible=[false] id=" +
                             std::to_string(id) + "\r\n\r\n");
}

}  // namespace

// A level naming a terrain of a million chunks a side and a grass count that is no number, and
// a model file that is broken: one message for the level's values, naming each line, one for
// the model, and the land is built at the largest size it can draw.
TEST_F(LandLevelTest, ABadSizeAndABrokenModelAreSaidAndTheLandStillStands) {
  std::string level = CopyShippedLevel(levels);
  const std::string size = "#landscapesize=16";
  level.replace(level.find(size), size.size(), "#landscapesize=1000000");
  const std::string grass = "#grasscount=30000";
  level.replace(level.find(grass), grass.size(), "#grasscount=lots");
  ASSERT_FALSE(files::writeWhole(folder.filePath("Sanctuary.lvl"), level));
  ASSERT_FALSE(files::writeWhole(folder.filePath("rock1.x"),
                                 "xof 0303txt 0032\nMesh m { 3; 0;0;0;, 1;0;0;, 0;1;0;;\n"
                                 "1; 3;0,1,7;; }\n"));
  engine->SetSearchFolder(levels.toStdString());
  std::vector<std::string> said;
  for (const files::Failure& failure : LoadLandGround(*engine, levels))
    said.push_back(std::to_string(failure.number) + " " + failure.description);
  const auto lineOf = [&](const char* key) {
    return std::to_string(
        std::count(level.begin(), level.begin() + static_cast<long>(level.find(key)), '\n') + 1);
  };
  ASSERT_EQ(said.size(), 2u) << said.back();
  EXPECT_EQ(said[0], "6 Overflow: line " + lineOf("#landscapesize") +
                         " of Sanctuary.lvl, \"#landscapesize=1000000\": Landscape Size takes a "
                         "whole number from 1 to 32 (what the land can draw).\nType mismatch: "
                         "line " +
                         lineOf("#grasscount") +
                         " of Sanctuary.lvl, \"#grasscount=lots\" is no whole number; the land "
                         "takes 5000.");
  const std::string model = "321 Invalid file format: " +
                            QDir::toNativeSeparators(folder.filePath("rock1.x")).toStdString() +
                            ": line 3: a vertex index out of range (7 of 3)";
  EXPECT_NE(std::find(said.begin(), said.end(), model), said.end()) << said.back();
  EXPECT_EQ(landLevel().LandSize, 32);
  EXPECT_NE(landLevel().Land, 0);
  EXPECT_NEAR(engine->HeightAt(landLevel().Land, 0, 0), 120, 3);
}
