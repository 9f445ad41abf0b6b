// The shipped 3D land media and full-screen files, checked for what the program relies on:
// every name the level gives lies in the Levels folder, the level is exactly what the
// program's writer writes, the pictures pass the builder's image check, the grass falls where
// the placement picture puts it, the models load in Irrlicht right side out, and the gull plays
// its frame range.
#include <gtest/gtest.h>
#include <irrlicht.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "dds.h"
#include "land_layout.h"
#include "land_scene.h"
#include "land_terrain.h"
#include "level_file.h"

namespace landmedia {
namespace {

QString SourceDir() { return QString::fromLocal8Bit(qgetenv("MORVEK_SOURCE_DIR")); }
QString LevelsFolder() { return SourceDir() + "/data/3DMedia/Data/Levels"; }

// The file of `name` in `folder`, found without regard to letter case; empty when none.
QString FindFile(const QString& folder, const QString& name) {
  for (const QString& entry : QDir(folder).entryList(QDir::Files))
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder + "/" + entry;
  return {};
}

// `relative` (parts split by "\\" or "/") under `root`, each part found without regard to
// letter case, as the program resolves names from shipped data; empty when a part is missing.
QString FindPath(const QString& root, QString relative) {
  QString path = root;
  for (const QString& part : relative.replace('\\', '/').split('/')) {
    QString found;
    for (const QString& entry : QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
      if (entry.compare(part, Qt::CaseInsensitive) == 0) found = path + "/" + entry;
    if (found.isEmpty()) return {};
    path = found;
  }
  return path;
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Level ShippedLevel() {
  const auto level = ReadLevel(ReadFile(LevelsFolder() + "/Sanctuary.lvl").toStdString());
  return level ? *level : Level{};
}

struct Device {
  Device() {
    irr::SIrrlichtCreationParameters parameters;
    parameters.DriverType = irr::video::EDT_NULL;
    parameters.LoggingLevel = irr::ELL_ERROR;
    device = irr::createDeviceEx(parameters);
  }
  ~Device() { device->drop(); }
  irr::scene::IAnimatedMesh* Load(const QString& name) {
    return device->getSceneManager()->getMesh(
        FindFile(LevelsFolder(), name).toLocal8Bit().constData());
  }
  irr::IrrlichtDevice* device;
};

class LandMedia : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "land_media_test";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) application = new QGuiApplication(argc, argv);
  }
  static QGuiApplication* application;
};
QGuiApplication* LandMedia::application = nullptr;

TEST_F(LandMedia, EveryNameTheLevelAndItsModelsGiveLiesInTheLevelsFolder) {
  const Level level = ShippedLevel();
  ASSERT_FALSE(level.models.empty());
  QStringList names = {"skysphere1.X", "grass1.x"};
  for (const std::string& name : {level.skyTexture, level.heightMap, level.colorMap,
                                  level.grassTexture, level.grassPlaceTexture})
    names << QString::fromStdString(name);
  for (const LevelModel& model : level.models) names << QString::fromStdString(model.name) + ".x";
  // The models name their textures; the 3D layer finds them beside the model.
  const QRegularExpression texture(R"re(TextureFilename\s*\{\s*"([^"]+)")re");
  for (const QString& model : QDir(LevelsFolder()).entryList({"*.x", "*.X"}, QDir::Files)) {
    auto matches = texture.globalMatch(QString::fromLatin1(ReadFile(LevelsFolder() + "/" + model)));
    while (matches.hasNext()) names << matches.next().captured(1);
  }
  for (const QString& name : names)
    EXPECT_FALSE(FindFile(LevelsFolder(), name).isEmpty()) << name.toStdString();
}

TEST_F(LandMedia, TheLevelFileIsExactlyWhatTheWriterWrites) {
  const QByteArray bytes = ReadFile(LevelsFolder() + "/Sanctuary.lvl");
  const auto level = ReadLevel(bytes.toStdString());
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ(WriteLevel(*level), bytes.toStdString());
  // Every line ends with CR LF, and nothing else holds a line feed.
  EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
  EXPECT_TRUE(bytes.endsWith("//Particles\r\n\r\n"));
  EXPECT_EQ(level->landSize, kLandSize);
  EXPECT_EQ(level->landScale, kLandScale);
  EXPECT_EQ(level->landHeight, kLandHeight);
}

// The committed level and height map are what the scripts make now (the lossless ones; the
// JPEG pictures depend on the encoder's version, and the models on Blender's).
TEST_F(LandMedia, TheCommittedLevelAndHeightMapAreWhatTheScriptsMake) {
  const QImage made = HeightMap();
  const QImage shipped =
      QImage(LevelsFolder() + "/" + kHeightPicture).convertToFormat(QImage::Format_Grayscale8);
  ASSERT_EQ(shipped.size(), made.size());
  EXPECT_TRUE(shipped == made);
  EXPECT_EQ(ReadFile(LevelsFolder() + "/" + kLevelFile).toStdString(),
            WriteLevel(SanctuaryLevel(made)));
}

// The tool's strict reader takes back every field the program's writer puts in a line.
TEST(LevelReader, ReadsBackEveryFieldOfAModelLine) {
  LevelModel dog;
  dog.name = "dog";
  dog.position = {10, 0, -25.5f};
  dog.rotation = {0, 90, 0};
  dog.id = 48213;
  dog.actor = dog.animated = true;
  dog.firstFrame = 10;
  dog.lastFrame = 40;
  dog.speed = 1.5f;
  dog.water = true;
  dog.waterAlpha = "wave.bmp";
  dog.alpha = dog.invisible = true;
  const std::string line = threed::ModelLineText(dog);
  const auto back = ReadLevel(
      "//SkyTexture\r\n#skytexture=s.jpg\r\n//Landscape\r\n"
      "#heightmap=h.bmp\r\n#colormap=c.jpg\r\n#landscapesize=16\r\n"
      "#landscapescale=2\r\n#landscapeheight=3\r\n//Grass\r\n//Meshes\r\n" +
      line + "//Particles\r\n\r\n");
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->models.size(), 1u);
  EXPECT_EQ(threed::ModelLineText(back->models[0]), line);
  EXPECT_FALSE(back->grass);
  // A line the program's reader would skip makes the tool refuse the file.
  EXPECT_FALSE(
      ReadLevel("//SkyTexture\r\n#skytexture=s.jpg\r\n//Landscape\r\n"
                "#heightmap=h.bmp\r\n#colormap=c.jpg\r\n#landscapesize=16\r\n"
                "#landscapescale=2\r\n#landscapeheight=3\r\n//Grass\r\n//Meshes\r\n"
                "#tree @ [1,2] , rot=[0,0,0] , scl=[1,1,1]  alpha=[false] "
                "invisible=[false] id=4\r\n//Particles\r\n\r\n"));
}

TEST_F(LandMedia, ThePicturesPassTheBuildersImageCheck) {
  const Level level = ShippedLevel();
  const auto powerOfTwo = [](int side) {
    for (int size = 4; size <= 65536; size *= 2)
      if (side == size) return true;
    return false;
  };
  QStringList pictures = QDir(LevelsFolder()).entryList({"*.jpg", "*.bmp"}, QDir::Files);
  ASSERT_TRUE(pictures.contains(QString::fromStdString(level.grassPlaceTexture)));
  for (const QString& name : pictures) {
    const QImage image(LevelsFolder() + "/" + name);
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    EXPECT_TRUE(powerOfTwo(image.width()) && powerOfTwo(image.height())) << name.toStdString();
    // The check looks for the type in lower case only.
    EXPECT_TRUE(name.contains(".jpg") || name.contains(".bmp")) << name.toStdString();
  }
  const auto card =
      DecodeDds(ReadFile(LevelsFolder() + "/" + QString::fromStdString(level.grassTexture)));
  ASSERT_TRUE(card.has_value());
  EXPECT_TRUE(powerOfTwo(card->width()) && powerOfTwo(card->height()));
  int clear = 0, solid = 0;
  for (int y = 0; y < card->height(); ++y)
    for (int x = 0; x < card->width(); ++x) (qAlpha(card->pixel(x, y)) < 128 ? clear : solid)++;
  EXPECT_GT(clear, card->width() * card->height() / 5);  // the blades are cut out
  EXPECT_GT(solid, card->width() * card->height() / 10);
}

TEST_F(LandMedia, GrassGrowsOnTheLawnsAndNotOnPathsSandOrWater) {
  const Level level = ShippedLevel();
  const QImage placement(LevelsFolder() + "/" + QString::fromStdString(level.grassPlaceTexture));
  const QImage heightMap = QImage(LevelsFolder() + "/" + QString::fromStdString(level.heightMap))
                               .convertToFormat(QImage::Format_Grayscale8);
  ASSERT_FALSE(placement.isNull());
  struct Case {
    const char* where;
    double x, z;
    int low, high;  // red range
  };
  const Case cases[] = {{"lawn beside the companion", -150, -60, 225, 255},
                        {"lawn before the fountain", -300, 120, 200, 255},
                        {"the stepping-stone path", 0, 400, 0, 4},
                        {"the fountain's patio", -190, 330, 0, 4},
                        {"the bench's patio", 205, 300, 0, 4},
                        {"the beach", 0, 1150, 0, 4},
                        {"the sea", 0, 1900, 0, 4},
                        {"the hills", -1300, -600, 5, 99}};
  for (const Case& c : cases) {
    const int red = GrassBrightness(placement, c.x, c.z);
    EXPECT_TRUE(red >= c.low && red <= c.high) << c.where << ": " << red;
  }
  // The placement offers more spots than a third of the count, so the thinning pass spreads
  // nearly the whole count over them.
  Device device;
  irr::scene::IAnimatedMesh* blade = device.Load("grass1.x");
  ASSERT_NE(blade, nullptr);
  int placed = 0;
  irr::scene::SMesh* grass =
      GrassMesh(placement, heightMap, *blade->getMesh(0), level.grassCount, 7, nullptr, &placed);
  EXPECT_GT(placed, level.grassCount * 95 / 100);
  EXPECT_LE(placed, level.grassCount - 1);
  // Blades stand on the ground, nowhere near the water.
  EXPECT_GT(grass->getBoundingBox().MinEdge.Y, kSeaLevel + 20);
  grass->drop();
}

// How far a mesh's faces agree with its normals: the share of triangles whose corner normals
// point to the side from which Irrlicht sees the triangle's front (clockwise corners).
double FrontFacingShare(const irr::scene::IMesh& mesh) {
  int agree = 0, total = 0;
  for (irr::u32 b = 0; b < mesh.getMeshBufferCount(); ++b) {
    const irr::scene::IMeshBuffer* buffer = mesh.getMeshBuffer(b);
    const auto* vertices = static_cast<const irr::video::S3DVertex*>(buffer->getVertices());
    const irr::u16* indices = buffer->getIndices();
    for (irr::u32 i = 0; i + 2 < buffer->getIndexCount(); i += 3) {
      const auto& a = vertices[indices[i]];
      const auto& b2 = vertices[indices[i + 1]];
      const auto& c = vertices[indices[i + 2]];
      const irr::core::vector3df face = (b2.Pos - a.Pos).crossProduct(c.Pos - a.Pos);
      if (face.getLength() < 1e-6f) continue;
      ++total;
      if (face.dotProduct(a.Normal + b2.Normal + c.Normal) > 0) ++agree;
    }
  }
  return total ? double(agree) / total : 0;
}

// How much more of the picture the worst triangle of a buffer squeezes onto its surface than
// the buffer's typical triangle: a texture seam done wrong shows as a triangle that carries the
// whole picture.
double WorstStretch(const irr::scene::IMeshBuffer& buffer) {
  const auto* vertices = static_cast<const irr::video::S3DVertex*>(buffer.getVertices());
  const irr::u16* indices = buffer.getIndices();
  std::vector<double> densities;
  for (irr::u32 i = 0; i + 2 < buffer.getIndexCount(); i += 3) {
    const auto& a = vertices[indices[i]];
    const auto& b = vertices[indices[i + 1]];
    const auto& c = vertices[indices[i + 2]];
    const double area = (b.Pos - a.Pos).crossProduct(c.Pos - a.Pos).getLength();
    const irr::core::vector2df ab = b.TCoords - a.TCoords, ac = c.TCoords - a.TCoords;
    const double pictureArea = std::fabs(ab.X * ac.Y - ab.Y * ac.X);
    if (area > 1e-3 && pictureArea > 0) densities.push_back(pictureArea / area);
  }
  if (densities.empty()) return 0;
  std::sort(densities.begin(), densities.end());
  return densities.back() / densities[densities.size() / 2];
}

TEST_F(LandMedia, TheModelsLoadRightSideOutAtTheirSizes) {
  Device device;
  struct Case {
    const char* file;
    float minHeight, maxHeight;  // of the bounding box, world units
    float lowest;                // how far it may reach below its foot (rocks are bedded in)
  };
  const Case cases[] = {{"tree1.x", 380, 560, 0},    {"tree2.x", 480, 640, 0},
                        {"shrub1.x", 40, 90, 12},    {"rock1.x", 20, 90, 30},
                        {"rock2.x", 30, 110, 30},    {"bench.x", 75, 110, 0},
                        {"fountain.x", 100, 130, 0}, {"pathstones.x", 4, 12, 6},
                        {"gull.x", 30, 50, 0},       {"sea.x", 0, 1, 0}};
  for (const Case& c : cases) {
    irr::scene::IAnimatedMesh* mesh = device.Load(c.file);
    ASSERT_NE(mesh, nullptr) << c.file;
    const irr::core::aabbox3df box = mesh->getMesh(0)->getBoundingBox();
    const float height = box.MaxEdge.Y - box.MinEdge.Y;
    EXPECT_TRUE(height >= c.minHeight && height <= c.maxHeight) << c.file << ": " << height;
    EXPECT_GE(box.MinEdge.Y, -c.lowest) << c.file << " stands on its foot";
    EXPECT_GT(FrontFacingShare(*mesh->getMesh(0)), 0.97) << c.file;
    for (irr::u32 b = 0; b < mesh->getMesh(0)->getMeshBufferCount(); ++b)
      EXPECT_LT(WorstStretch(*mesh->getMesh(0)->getMeshBuffer(b)), 40) << c.file << " buffer " << b;
  }
  // The grass blade is one card seen from both sides, its normals up as the ground's are, cut
  // to its picture's blades: every pixel the alpha test keeps lies on its front, which covers
  // far less than the whole card.
  irr::scene::IAnimatedMesh* blade = device.Load("grass1.x");
  ASSERT_NE(blade, nullptr);
  const irr::core::aabbox3df card = blade->getMesh(0)->getBoundingBox();
  EXPECT_LE(card.MaxEdge.Y - card.MinEdge.Y, 7.01);
  EXPECT_GT(card.MaxEdge.Y - card.MinEdge.Y, 5);
  EXPECT_LE(card.MaxEdge.X - card.MinEdge.X, 14.01);
  EXPECT_NEAR(card.MinEdge.Y, 0, 0.01);
  const auto picture = DecodeDds(ReadFile(LevelsFolder() + "/Flower1.dds"));
  ASSERT_TRUE(picture.has_value());
  irr::core::vector3df sides;
  const irr::scene::IMeshBuffer* cardBuffer = blade->getMesh(0)->getMeshBuffer(0);
  const auto* cardVertex = static_cast<const irr::video::S3DVertex*>(cardBuffer->getVertices());
  std::vector<std::array<irr::core::vector2df, 3>> front;
  for (irr::u32 i = 0; i + 2 < cardBuffer->getIndexCount(); i += 3) {
    const irr::u16* corner = cardBuffer->getIndices() + i;
    irr::core::vector3df face =
        (cardVertex[corner[1]].Pos - cardVertex[corner[0]].Pos)
            .crossProduct(cardVertex[corner[2]].Pos - cardVertex[corner[0]].Pos);
    sides += face.normalize();
    if (face.Z < 0)
      front.push_back({cardVertex[corner[0]].TCoords, cardVertex[corner[1]].TCoords,
                       cardVertex[corner[2]].TCoords});
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(cardVertex[corner[k]].Normal.Y, 1, 0.01);
  }
  EXPECT_NEAR(sides.getLength(), 0, 0.01) << "as many faces each way";
  const auto across = [](irr::core::vector2df a, irr::core::vector2df b, irr::core::vector2df c) {
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
  };
  double covered = 0;
  for (const auto& t : front) covered += std::fabs(across(t[0], t[1], t[2])) / 2;
  EXPECT_LT(covered, 0.6) << "of the card";
  int kept = 0, outside = 0;
  for (int y = 0; y < picture->height(); ++y)
    for (int x = 0; x < picture->width(); ++x) {
      if (qAlpha(picture->pixel(x, y)) < 128) continue;
      ++kept;
      const irr::core::vector2df at((x + 0.5f) / static_cast<float>(picture->width()),
                                    (y + 0.5f) / static_cast<float>(picture->height()));
      const bool in = std::any_of(front.begin(), front.end(), [&](const auto& t) {
        const double a = across(t[0], t[1], at), b = across(t[1], t[2], at),
                     c = across(t[2], t[0], at);
        return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
      });
      outside += !in;
    }
  EXPECT_GT(kept, picture->width() * picture->height() / 5);
  EXPECT_EQ(outside, 0) << "of " << kept << " kept pixels off the card's front";
  // The bench faces -Z: its seat's front edge lies on the -Z side of its back.
  const irr::core::aabbox3df bench = device.Load("bench.x")->getMesh(0)->getBoundingBox();
  EXPECT_GT(bench.MaxEdge.X - bench.MinEdge.X, 2 * (bench.MaxEdge.Z - bench.MinEdge.Z));
  // The sky sphere is seen from inside: its faces and normals turn to its centre.
  irr::scene::IAnimatedMesh* sky = device.Load("skysphere1.X");
  ASSERT_NE(sky, nullptr);
  EXPECT_GT(FrontFacingShare(*sky->getMesh(0)), 0.97);
  const irr::scene::IMeshBuffer* skyBuffer = sky->getMesh(0)->getMeshBuffer(0);
  const auto* skyVertex = static_cast<const irr::video::S3DVertex*>(skyBuffer->getVertices());
  EXPECT_LT(skyVertex[0].Pos.dotProduct(skyVertex[0].Normal), 0);
  EXPECT_NEAR(skyVertex[0].Pos.getLength(), 100, 1);
}

TEST_F(LandMedia, TheGullPlaysItsFrameRangeLookingAroundPeckingAndFlapping) {
  Device device;
  const Level level = ShippedLevel();
  const LevelModel* gull = nullptr;
  for (const LevelModel& model : level.models)
    if (model.name == "gull") gull = &model;
  ASSERT_NE(gull, nullptr);
  EXPECT_TRUE(gull->actor && gull->animated);
  EXPECT_EQ(gull->firstFrame, kGullFirstFrame);
  EXPECT_EQ(gull->lastFrame, kGullLastFrame);
  auto* mesh = static_cast<irr::scene::ISkinnedMesh*>(device.Load("gull.x"));
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->getMeshType(), irr::scene::EAMT_SKINNED);
  EXPECT_GE(int(mesh->getFrameCount()), gull->lastFrame);
  for (const char* joint : {"Head", "WingL", "WingR"})
    EXPECT_GE(mesh->getJointNumber(joint), 0) << joint;
  // Where a point 20 behind a joint (towards the tail, or a folded wing's tip) or 20 before it
  // (the beak) is at a frame.
  irr::scene::IAnimatedMeshSceneNode* node =
      device.device->getSceneManager()->addAnimatedMeshSceneNode(mesh);
  node->setJointMode(irr::scene::EJUOR_READ);
  const auto at = [node](int frame, const char* joint, float along) {
    node->setCurrentFrame(float(frame));
    node->animateJoints();
    irr::scene::IBoneSceneNode* bone = node->getJointNode(joint);
    bone->updateAbsolutePosition();
    irr::core::vector3df point(0, 0, along);
    bone->getAbsoluteTransformation().transformVect(point);
    return point;
  };
  const irr::core::vector3df beak = at(0, "Head", -20), tip = at(0, "WingL", 20);
  EXPECT_GT(std::fabs(at(26, "Head", -20).X - beak.X), 8) << "the head turns aside";
  EXPECT_GT(std::fabs(at(46, "Head", -20).X - beak.X), 8) << "and to the other side";
  EXPECT_LT(at(68, "Head", -20).Y, beak.Y - 8) << "the beak pecks down";
  EXPECT_GT(at(96, "WingL", 20).Y, tip.Y + 10) << "the left wing rises";
  EXPECT_GT(at(96, "WingL", 20).X, tip.X + 5) << "outwards";
  EXPECT_GT(at(96, "WingR", 20).Y, tip.Y + 10) << "the right wing rises";
  EXPECT_LT(at(96, "WingR", 20).X, -tip.X - 5) << "outwards on its side";
  const irr::core::vector3df end = at(gull->lastFrame, "Head", -20);
  EXPECT_NEAR(end.Y, beak.Y, 0.01f) << "the loop ends where it began";
  EXPECT_NEAR(end.X, beak.X, 0.01f);
}

TEST_F(LandMedia, PlacedModelsStandOnTheGroundTheCompanionOnLevelLawn) {
  const Level level = ShippedLevel();
  const QImage heightMap = QImage(LevelsFolder() + "/" + QString::fromStdString(level.heightMap))
                               .convertToFormat(QImage::Format_Grayscale8);
  ASSERT_FALSE(heightMap.isNull());
  for (const LevelModel& model : level.models) {
    if (model.name == "sea" || model.name == "gull") continue;
    const double ground = HeightOnMap(heightMap, model.position.x, model.position.z);
    EXPECT_LE(model.position.y, ground + 5) << model.name;
    EXPECT_GE(model.position.y, ground - 20) << model.name;
    EXPECT_GT(ground, kSeaLevel - 30) << model.name << " is not under the sea";
  }
  // Where the companion and the avatar stand the ground is level and above the sea.
  const double here = HeightOnMap(heightMap, 0, 0);
  EXPECT_GT(here, kSeaLevel + 40);
  for (const auto& [x, z] : {std::pair{50.0, 0.0}, {0.0, 60.0}, {-60.0, 0.0}, {0.0, -60.0}})
    EXPECT_NEAR(HeightOnMap(heightMap, x, z), here, 4);
}

// The full-screen mode's files in the built default data root: the settings, the alpha mask
// and every frame file the default scene's layers name.
TEST_F(LandMedia, FullScreenModeFindsItsSettingsMaskAndSceneFrames) {
  const QByteArray settings = ReadFile(SourceDir() + "/data/Data/FullScreenSettings.dat");
  ASSERT_FALSE(settings.isEmpty());
  EXPECT_TRUE(settings.endsWith("\r\n"));
  EXPECT_EQ(settings.count('\n'), settings.count("\r\n"));
  for (const char* who : {"Bot", "User"}) {
    for (const char* key : {"FontFullName=", "FontFullSize=", "FontFullColorR=", "FontFullColorG=",
                            "FontFullColorB="}) {
      const QByteArray name = QByteArray(who) + key;
      const int at = settings.indexOf(name);
      ASSERT_GE(at, 0) << name.constData();
      const QByteArray value =
          settings.mid(at + name.size(), settings.indexOf("\r\n", at) - at - name.size());
      if (!name.endsWith("Name=")) {
        bool number = false;
        const float v = value.toFloat(&number);
        EXPECT_TRUE(number && v >= 0) << name.constData();
        if (name.contains("Color")) {
          EXPECT_LE(v, 1) << name.constData();
        }
      }
    }
  }
  const QString root = QString::fromLocal8Bit(qgetenv("MORVEK_BINARY_DIR")) + "/bin/data";
  const QImage mask(root + "/Images/FullAlpha1.jpg");
  ASSERT_FALSE(mask.isNull());
  EXPECT_GT(qGray(mask.pixel(mask.width() / 2, mask.height() / 2)), 250);
  EXPECT_LT(qGray(mask.pixel(0, 0)), 20);
  // Each layer of Mira.scn: the files 01 to 07 (mouths) or 01 to 04 (blinks).
  const QByteArray scene = ReadFile(root + "/Scenes/Mira.scn");
  const auto value = [&scene](const char* key) {
    const int at = scene.indexOf(key);
    if (at < 0) return QString();
    const int start = at + int(strlen(key));
    return QString::fromLatin1(scene.mid(start, scene.indexOf(';', start) - start));
  };
  QString background = value("BG=");
  ASSERT_FALSE(background.isEmpty());
  background.remove(".jpg");
  const auto exists = [&root](const QString& relative) {
    return !FindPath(root, relative).isEmpty();
  };
  EXPECT_TRUE(exists("Images/" + background + ".jpg"));
  for (const auto& [key, frames] :
       std::map<QString, int>{{"XM=", 7}, {"XB=", 4}, {"UM=", 7}, {"UB=", 4}}) {
    const QString first = value(key.toLatin1().constData());
    if (first.isEmpty()) continue;
    const QString prefix = first.left(first.lastIndexOf("01"));
    const QString extension = first.contains(".bmp") ? ".bmp" : ".jpg";
    for (int frame = 1; frame <= frames; ++frame)
      EXPECT_TRUE(exists("Images/" + prefix + "0" + QString::number(frame) + extension))
          << QString(prefix + "0" + QString::number(frame)).toStdString();
  }
}

}  // namespace
}  // namespace landmedia
