// The builder's pictures through the real 3D layer (software renderer): the picture check's
// three tests in order (the Levels folder namesake, the type in any letter case, the power-of-two
// sizes, names that would leave the folder), and the colour-map, sky and first-grass changes as
// the scene, the scratch files and the level text see them.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "model_files.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/land/ImageCheck.h"
#include "threed/land/LandGrass.h"
#include "threed/land/LandLevel.h"
#include "threed/land/LandModels.h"

using namespace threed;

namespace {

void Picture(const QString& path, int width, int height, QColor colour = Qt::green) {
  ASSERT_TRUE(SolidPicture(path, width, height, colour));
}

class LandPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLandLevel();
    programRandom().setState(327680);
    ASSERT_TRUE(QDir().mkpath(levelsDir.path() + "/Levels"));
    levels = levelsDir.path() + "/Levels";
  }
  void TearDown() override { ResetLandLevel(); }
  QString inLevels(const QString& name) { return levels + "/" + name; }
  QString elsewhere(const QString& name) { return other.filePath(name); }
  std::string levelFile() { return files::readRequired(inLevels("Sanctuary.lvl")); }

  QTemporaryDir levelsDir, other;
  QString levels;
};

TEST_F(LandPicturesTest, PictureCheckTestsFolderTypeAndSizeInThatOrder) {
  struct Case {
    const char* name;
    int width, height;
    bool inLevels;        // else only elsewhere, without a namesake
    const char* refusal;  // nullptr: accepted
  };
  const Case cases[] = {
      {"tall.bmp", 128, 256, true, nullptr},
      {"tiny.bmp", 4, 4, true, nullptr},
      {"wide.bmp", 65536, 4, true, nullptr},
      {"two.bmp", 2, 2, true, kNotPowerOfTwoMessage},
      {"hundred.bmp", 100, 100, true, kNotPowerOfTwoMessage},
      {"uneven.jpg", 512, 300, true, kNotPowerOfTwoMessage},
      {"PIC.JPG", 64, 64, true, nullptr},
      {"Mixed.Bmp", 64, 64, true, nullptr},
      {"shot.png", 64, 64, true, kNotPictureTypeMessage},
      {"away.jpg", 64, 64, false, kNotInLevelsMessage},
      {"away.png", 100, 100, false, kNotInLevelsMessage},
  };
  for (const Case& c : cases) {
    const QString path = c.inLevels ? inLevels(c.name) : elsewhere(c.name);
    Picture(path, c.width, c.height);
    const auto refusal = ImageIsValid(levels, path);
    EXPECT_EQ(refusal.value_or("accepted"), c.refusal ? c.refusal : "accepted") << c.name;
  }
  // A DDS picture is measured too.
  WriteFile(inLevels("blade.DDS"), DdsFile(8, 4, std::vector<QColor>(32, Qt::red), 32));
  EXPECT_FALSE(ImageIsValid(levels, inLevels("blade.DDS")));
  WriteFile(inLevels("odd.dds"), DdsFile(3, 2, std::vector<QColor>(6, Qt::red), 32));
  EXPECT_EQ(ImageIsValid(levels, inLevels("odd.dds")).value_or(""), kNotPowerOfTwoMessage);
  // Picked elsewhere with a namesake in the Levels folder: the picked file is measured.
  Picture(inLevels("twin.jpg"), 64, 64);
  Picture(elsewhere("twin.jpg"), 100, 64);
  EXPECT_EQ(ImageIsValid(levels, elsewhere("twin.jpg")).value_or(""), kNotPowerOfTwoMessage);
  Picture(elsewhere("twin.jpg"), 32, 64);
  EXPECT_FALSE(ImageIsValid(levels, elsewhere("twin.jpg")));
  // A name that leaves the folder, or a file that is no picture, is refused.
  Picture(levelsDir.filePath("above.jpg"), 64, 64);
  EXPECT_EQ(ImageIsValid(levels, levels + "/x\\..\\above.jpg").value_or(""), kNotInLevelsMessage);
  EXPECT_EQ(ImageIsValid(levels, levels).value_or(""), kNotInLevelsMessage);
  ASSERT_FALSE(files::writeWhole(inLevels("fake.jpg"), "not a picture"));
  EXPECT_EQ(ImageIsValid(levels, inLevels("fake.jpg")).value_or(""), kNotPowerOfTwoMessage);
}

TEST_F(LandPicturesTest, ColourMapAndSkyChangeTheSceneAndRecordTheFileName) {
  const std::string level =
      "//SkyTexture\r\n#skytexture=sky.jpg\r\n//Landscape\r\n#heightmap=height.bmp\r\n"
      "#colormap=old.jpg\r\n#landscapesize=8\r\n#landscapescale=1\r\n#landscapeheight=1\r\n"
      "\r\n\r\n\r\n//Grass\r\n//Meshes\r\n//Particles\r\n";
  ASSERT_FALSE(files::writeWhole(inLevels("Sanctuary.lvl"), level));
  Picture(inLevels("sky.jpg"), 16, 16, Qt::blue);
  Picture(inLevels("height.bmp"), 4, 4, Qt::black);
  Picture(inLevels("old.jpg"), 16, 16, Qt::red);
  ASSERT_TRUE(QFile::copy(ShippedLevels() + "/skysphere1.X", inLevels("skysphere1.X")));
  EngineStart start = CreateEngine3D(Renderer::Software);
  ASSERT_NE(start.engine, nullptr) << start.failure;
  Engine3D& engine = *start.engine;
  EXPECT_TRUE(LoadLandGround(engine, levels).empty());
  const LandLevelState& s = landLevel();

  // The colour map picked elsewhere: shown from the picked file, recorded by name.
  Picture(inLevels("new.jpg"), 16, 16, Qt::yellow);
  Picture(elsewhere("new.jpg"), 16, 16, Qt::white);
  const Id oldColours = s.ColorMapTextureIds[1];
  EXPECT_TRUE(UpdateLandColorMap(engine, levels, elsewhere("new.jpg")).empty());
  EXPECT_NE(s.ColorMapTextureIds[1], oldColours);
  EXPECT_EQ(engine.FindTexture("landscapecolor1"), s.ColorMapTextureIds[1]);
  EXPECT_EQ(engine.TexturePicture(s.ColorMapTextureIds[1]).pixelColor(8, 8), QColor(Qt::white));
  EXPECT_EQ(QImage(inLevels("landscapecolortemp.bmp")).pixelColor(8, 8), QColor(Qt::white));
  EXPECT_EQ(s.ColorMapFile, elsewhere("new.jpg").toStdString());
  // Three line breaks in a row become two.
  const std::string recolored =
      "//SkyTexture\r\n#skytexture=sky.jpg\r\n//Landscape\r\n#heightmap=height.bmp\r\n"
      "#colormap=new.jpg\r\n#landscapesize=8\r\n#landscapescale=1\r\n#landscapeheight=1\r\n"
      "\r\n//Grass\r\n//Meshes\r\n//Particles\r\n";
  EXPECT_EQ(levelFile(), recolored + "\r\n");

  // The same again: the texture is reloaded, the text stays but for the blank lines, which
  // collapse again (two line breaks become one).
  EXPECT_TRUE(UpdateLandColorMap(engine, levels, elsewhere("new.jpg")).empty());
  std::string again = recolored;
  const std::string blank = "\r\n\r\n//Grass";
  again.replace(again.find(blank), blank.size(), "\r\n//Grass");
  EXPECT_EQ(levelFile(), again + "\r\n");

  // The sky: loaded from the picked file itself and put on the sky sphere.
  Picture(elsewhere("dusk.bmp"), 16, 16, Qt::magenta);
  Picture(inLevels("dusk.bmp"), 16, 16, Qt::cyan);
  EXPECT_TRUE(UpdateSkyTexture(engine, levels, elsewhere("dusk.bmp")).empty());
  EXPECT_EQ(engine.FindTexture("skytexture"), s.SkyTextureId);
  EXPECT_EQ(engine.TexturePicture(s.SkyTextureId).pixelColor(8, 8), QColor(Qt::magenta));
  std::string resky = again;
  resky.replace(resky.find("sky.jpg"), 7, "dusk.bmp");
  EXPECT_EQ(levelFile(), resky + "\r\n");
}

TEST_F(LandPicturesTest, TheFirstGrassIsBuiltAndWrittenUnderTheGrassHeadingOnce) {
  const std::string level =
      "//SkyTexture\r\n//Landscape\r\n#landscapesize=8\r\n//Grass\r\n//Meshes\r\n//Particles\r\n";
  ASSERT_FALSE(files::writeWhole(inLevels("Sanctuary.lvl"), level));
  ASSERT_TRUE(QFile::copy(ShippedLevels() + "/grass1.x", inLevels("grass1.x")));
  ASSERT_TRUE(QFile::copy(ShippedLevels() + "/Flower1.dds", inLevels("Flower1.dds")));
  Picture(inLevels("height.bmp"), 4, 4, Qt::black);
  EngineStart start = CreateEngine3D(Renderer::Software);
  ASSERT_NE(start.engine, nullptr) << start.failure;
  Engine3D& engine = *start.engine;
  LoadLevelFromFile(engine, levels);
  LoadLandscape(engine, levels);
  LandLevelState& s = landLevel();

  Picture(elsewhere("place.jpg"), 64, 64, Qt::red);
  Failures failures;
  EXPECT_TRUE(StartGrassSection(engine, levels, elsewhere("place.jpg"), failures));
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(s.GrassCount, 5000);
  EXPECT_EQ(s.GrassBladeFile, "Flower1.dds");
  EXPECT_NE(s.GrassBladeTextureId, 0);
  EXPECT_EQ(QImage(inLevels("grassplacetemp.jpg")).size(), QSize(1024, 1024));
  EXPECT_NE(s.GrassCopies, 0);
  EXPECT_GT(s.GrassPlacedCount, 0);
  EXPECT_LT(s.GrassPlacedCount, 5000);
  const std::string grown =
      "//SkyTexture\r\n//Landscape\r\n#landscapesize=8\r\n//Grass\r\n"
      "#grasstexture=Flower1.dds\r\n#grassplacetexture=" +
      elsewhere("place.jpg").toStdString() + "\r\n#grasscount=5000\r\n//Meshes\r\n//Particles\r\n";
  EXPECT_EQ(levelFile(), grown + "\r\n");
  // A level that names a blade picture already is left alone.
  EXPECT_FALSE(StartGrassSection(engine, levels, elsewhere("place.jpg"), failures));
  EXPECT_EQ(levelFile(), grown + "\r\n");
}

}  // namespace
