// The real 3D layer over Irrlicht: Irrlicht's software renderer with no X server, and the
// OpenGL renderer where there is a display (the threed_opengl_tests run under Xvfb). A square
// of our own with two groups, one textured from a DDS picture, drawn with a morph target at
// weight 0.5, compared with golden pictures; pictures over the view, combined alpha, text, the
// files' names without regard to case, and the terrain's heights.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegion>
#include <QTemporaryDir>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>

#include "model_files.h"
#include "platform/tests/picture_difference.h"
#include "threed/irrlicht/IrrlichtEngine.h"

namespace {

using threed::Colour4;
using threed::Id;

class CaptureSurface : public threed::ViewSurface {
 public:
  int width = 160, height = 120;
  QImage last;
  int pixelWidth() const override { return width; }
  int pixelHeight() const override { return height; }
  bool shown() const override { return true; }
  bool focused() const override { return false; }
  void showFrame(const QImage& frame) override {
    last = frame;
    ++wholeFrames;
  }
  void showFramePart(const QImage& frame, const QRect& changed) override {
    last = frame;
    parts.push_back(changed);
  }
  int wholeFrames = 0;
  std::vector<QRect> parts;  // the rectangles of the frames shown in part
};

constexpr Colour4 kAsItIs{-1, -2, -2, -2};

struct Scene {
  std::unique_ptr<threed::Engine3D> engine;
  CaptureSurface surface;
  Id view = 0;
};

class EngineRenderTest : public ::testing::TestWithParam<threed::Renderer> {
 protected:
  void SetUp() override {
    if (GetParam() == threed::Renderer::OpenGL && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for OpenGL";
    threed::EngineStart start = threed::CreateEngine3D(GetParam());
    ASSERT_NE(start.engine, nullptr) << start.failure;
    scene.engine = std::move(start.engine);
    threed::Engine3D& engine = *scene.engine;
    engine.SetSearchFolder(folder.path().toStdString());
    scene.view = engine.CreateViewport("test");
    engine.SetAutoResize(scene.view, true);
    engine.SetCameraFrustum(scene.view, 12, 30000, 1);
    engine.SetCameraPosition(scene.view, {0, 0, -20});
    engine.SetCameraLookAt(scene.view, {0, 0, 0});
    engine.SetLighting(false);
    engine.AttachView("TEST", &scene.surface);
    QDir(folder.path()).mkpath("Models");
    QDir(folder.path()).mkpath("Pictures");
  }
  threed::Engine3D& engine() { return *scene.engine; }
  std::string path(const char* relative) { return folder.filePath(relative).toStdString(); }
  Id texture(const char* name, const QByteArray& dds) {
    WriteFile(folder.filePath(QString("Pictures/") + name), dds);
    return engine().LoadTexture(std::string("pictures\\") + name, name);
  }
  Id plainTexture(QColor colour) { return texture("plain.dds", DdsFile(1, 1, {colour}, 24)); }
  // Draws the frame: `before` (pictures), then `shapes`.
  QImage draw(const std::function<void()>& steps) {
    engine().SetCurrentViewport(scene.view);
    engine().Clear(false);
    steps();
    engine().Present();
    return scene.surface.last;
  }
  // The golden picture of `name` (written when MORVEK_WRITE_GOLDEN is set).
  void compareWithGolden(const QImage& frame, const char* name, int tolerance) {
    const QString golden = QString(MORVEK_GOLDEN_DIR) + "/" + name + ".png";
    if (!qEnvironmentVariableIsEmpty("MORVEK_WRITE_GOLDEN") &&
        GetParam() == threed::Renderer::Software) {
      QDir().mkpath(MORVEK_GOLDEN_DIR);
      ASSERT_TRUE(frame.save(golden));
    }
    const QImage expected = QImage(golden).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << "no golden picture " << golden.toStdString();
    ASSERT_EQ(expected.size(), frame.size());
    // Renderers differ at edges: count the pixels that differ by more than the tolerance.
    EXPECT_LE(PixelsDifferingBy(frame, expected, tolerance), frame.width() * frame.height() / 50)
        << name;
  }
  // A green square mesh of two units, for copies; 0 when it could not be loaded.
  Id greenSquare() {
    WriteFile(folder.filePath("Models/square.x"), QByteArray::fromStdString(SquareModel()));
    const Id blade = engine().CreateMesh("blade");
    if (!engine().LoadMeshFile(blade, "models/square.x", false, false)) return 0;
    engine().SetMeshTexture(blade, plainTexture(QColor(40, 200, 60)), -1);
    return blade;
  }
  // Copies of the green square in a wall behind the middle of the view, filling it (0 when the
  // square could not be loaded).
  Id greenWall() {
    const Id blade = greenSquare();
    if (blade == 0) return 0;
    const Id field = engine().CreateMeshCopies("field", blade, 30);
    for (int i = 0; i < 30; ++i)
      engine().PlaceCopy(field, i,
                         {static_cast<float>(i % 6) * 2 - 5, static_cast<float>(i / 6) * 2 - 4, 10},
                         {1, 1, 1}, {0, 0, 0});
    return field;
  }
  // The topmost row with a pixel brighter than the black clear colour in column `x`.
  static int topOfShape(const QImage& frame, int x) {
    for (int y = 0; y < frame.height(); ++y)
      if (qGray(frame.pixel(x, y)) > 40) return y;
    return -1;
  }

  QTemporaryDir folder;
  Scene scene;
};

TEST_P(EngineRenderTest, GroupsTexturesAndMorphTargets) {
  WriteFile(folder.filePath("Models/square.tvm"), QByteArray::fromStdString(SquareModel()));
  WriteFile(folder.filePath("Models/SquareTall.TVM"),
            QByteArray::fromStdString(SquareModel({1, 2.5f, 0})));
  WriteFile(folder.filePath("Models/odd.x"),
            QByteArray::fromStdString(SquareModel({1, 1, 0}, true)));
  const Id red = texture("red.dds", DdsFile(1, 1, {QColor(220, 30, 30)}, 32));
  const Id green = texture("green.dds", DdsFile(1, 1, {QColor(30, 200, 60)}, 24));
  const Id square = engine().CreateActor("square");
  // Names in any case, with "\" or "/".
  ASSERT_TRUE(engine().LoadActorFile(square, "MODELS\\Square.tvm", false, false));
  const Id tall = engine().CreateMesh("tall");
  ASSERT_TRUE(engine().LoadMeshFile(tall, "models/squaretall.tvm", false, false));
  const Id odd = engine().CreateMesh("odd");
  ASSERT_TRUE(engine().LoadMeshFile(odd, path("Models/odd.x"), false, false));
  engine().SetActorTexture(square, red, 0);
  engine().SetActorTexture(square, green, 1);

  const auto frame = [&] { return draw([&] { engine().DrawActor(square, true); }); };
  const QImage still = frame();
  const QPoint upperLeft(80 - 15, 60 - 15), lowerRight(80 + 15, 60 + 15);
  // Group 0 is the file's first material (the upper-left faces), group 1 the second.
  EXPECT_GT(qRed(still.pixel(upperLeft)), 150);
  EXPECT_LT(qGreen(still.pixel(upperLeft)), 80);
  EXPECT_GT(qGreen(still.pixel(lowerRight)), 150);
  EXPECT_LT(qRed(still.pixel(lowerRight)), 80);
  EXPECT_LT(qGray(still.pixel(5, 5)), 10) << "the clear colour around it";
  compareWithGolden(still, "square", 24);

  // A material of opacity 0 hides the groups that wear it until it is seen again.
  const Id fading = engine().CreateMaterial("fading");
  engine().SetActorMaterial(square, fading, 0);
  engine().SetMaterialOpacity(fading, 0);
  const QImage hidden = frame();
  EXPECT_LT(qGray(hidden.pixel(upperLeft)), 10) << "group 0 hidden";
  EXPECT_GT(qGreen(hidden.pixel(lowerRight)), 150) << "group 1 as it was";
  engine().SetMaterialOpacity(fading, 1);
  EXPECT_GT(qRed(frame().pixel(upperLeft)), 150) << "group 0 back with its picture";

  engine().BeginMorphTargets(square);
  EXPECT_FALSE(engine().AddMorphTarget(square, "odd", odd, false)) << "another vertex count";
  ASSERT_TRUE(engine().AddMorphTarget(square, "tall", tall, false));
  engine().EndMorphTargets(square);
  engine().SetMorphWeight(square, "TALL", 0.5f);
  EXPECT_FLOAT_EQ(engine().GetMorphWeight(square, 0), 0.5f);
  const QImage half = frame();
  engine().SetMorphWeightByIndex(square, 0, 1.0f);
  const QImage full = frame();
  // The top-right corner rises halfway at 0.5, and the top edge slopes up from the left.
  const int right = 80 + 20, left = 80 - 20;
  EXPECT_EQ(topOfShape(still, left), topOfShape(still, right));
  EXPECT_LT(topOfShape(half, right), topOfShape(still, right) - 3);
  EXPECT_LT(topOfShape(full, right), topOfShape(half, right) - 3);
  EXPECT_GT(topOfShape(half, left), topOfShape(half, right) + 3);
  compareWithGolden(half, "square_morph_half", 24);
}

TEST_P(EngineRenderTest, AModelsTexturesComeThroughOurPictureReaderAndABrokenModelIsRefused) {
  // Each material names its picture by a path whose last part is in the model's folder.
  std::string model = SquareModel();
  for (const char* material : {"Material first", "Material second"}) {
    const size_t at = model.find("}", model.find(material));
    model.insert(at, std::string(" TextureFilename { \"..\\elsewhere\\") +
                         (material[9] == 'f' ? "red.png" : "green.bmp") + "\"; } ");
  }
  WriteFile(folder.filePath("Models/textured.x"), QByteArray::fromStdString(model));
  ASSERT_TRUE(SolidPicture(folder.filePath("Models/red.png"), 2, 2, QColor(220, 30, 30)));
  ASSERT_TRUE(SolidPicture(folder.filePath("Models/green.bmp"), 2, 2, QColor(30, 200, 60)));
  const Id square = engine().CreateMesh("textured");
  ASSERT_TRUE(engine().LoadMeshFile(square, "models/textured.x", false, false));
  const QImage frame = draw([&] { engine().DrawMesh(square); });
  EXPECT_GT(qRed(frame.pixel(80 - 15, 60 - 15)), 150) << "the first material's picture";
  EXPECT_GT(qGreen(frame.pixel(80 + 15, 60 + 15)), 150) << "the second material's picture";

  // A face index past the vertices never reaches Irrlicht's loader; the shape keeps what it
  // had.
  std::string broken = SquareModel();
  broken.replace(broken.find("3;0,2,3;"), 8, "3;0,2,9;");
  WriteFile(folder.filePath("Models/broken.x"), QByteArray::fromStdString(broken));
  EXPECT_FALSE(engine().LoadMeshFile(square, "models/broken.x", false, false));
  EXPECT_GT(qRed(draw([&] { engine().DrawMesh(square); }).pixel(80 - 15, 60 - 15)), 150);
}

TEST_P(EngineRenderTest, AMaterialBetweenNoAndFullOpacityBlendsItsGroupsOverWhatLiesBehind) {
  WriteFile(folder.filePath("Models/square.x"), QByteArray::fromStdString(SquareModel()));
  const QColor red(220, 30, 30), blue(20, 40, 200);
  // The veil: red, or red on one half and cut away (alpha 0) on the other.
  const Id plain = texture("red.dds", DdsFile(1, 1, {red}, 32));
  std::vector<QColor> halves(8, red);
  std::fill(halves.begin(), halves.begin() + 4, QColor(0, 0, 0, 0));
  const Id cut = texture("cut.dds", DdsFile(8, 1, halves, 32));
  const Id veil = engine().CreateActor("veil"), back = engine().CreateActor("back");
  ASSERT_TRUE(engine().LoadActorFile(veil, "models/square.x", false, false));
  ASSERT_TRUE(engine().LoadActorFile(back, "models/square.x", false, false));
  engine().SetActorTexture(back, texture("blue.dds", DdsFile(1, 1, {blue}, 24)), -1);
  engine().SetActorPosition(back, {0, 0, 5});
  engine().SetActorScale(back, {4, 4, 4});
  const Id material = engine().CreateMaterial("veil");
  engine().SetActorMaterial(veil, material, -1);
  // The veil asked for first: blended, it is drawn after the solid background all the same.
  const auto frame = [&] {
    return draw([&] {
      engine().DrawActor(veil, true);
      engine().DrawActor(back, true);
    });
  };
  const auto expectMix = [](QRgb pixel, QColor front, QColor behind, float opacity) {
    const auto channel = [&](int f, int b) { return std::lround(f * opacity + b * (1 - opacity)); };
    EXPECT_NEAR(qRed(pixel), channel(front.red(), behind.red()), 12);
    EXPECT_NEAR(qGreen(pixel), channel(front.green(), behind.green()), 12);
    EXPECT_NEAR(qBlue(pixel), channel(front.blue(), behind.blue()), 12);
  };
  const QPoint centre(80, 60);
  engine().SetActorTexture(veil, plain, -1);
  // Each opacity shows at the next frame, and 1 draws the veil as it always was.
  for (float opacity : {0.0f, 0.25f, 0.5f, 1.0f, 0.25f}) {
    SCOPED_TRACE(opacity);
    engine().SetMaterialOpacity(material, opacity);
    expectMix(frame().pixel(centre), red, blue, opacity);
  }

  // Under the alpha test the picture's own alpha still cuts: the cut half shows the background
  // alone, the other half the mix.
  engine().SetActorTexture(veil, cut, -1);
  engine().SetActorAlphaTest(veil, true, 128, true);
  engine().SetMaterialOpacity(material, 1);
  const QImage whole = frame();
  const QPoint left(80 - 9, 60), right(80 + 9, 60);
  const bool leftCut = qBlue(whole.pixel(left)) > qRed(whole.pixel(left));
  const QPoint cutAway = leftCut ? left : right, kept = leftCut ? right : left;
  expectMix(whole.pixel(cutAway), red, blue, 0);
  expectMix(whole.pixel(kept), red, blue, 1);
  engine().SetMaterialOpacity(material, 0.5f);
  const QImage half = frame();
  expectMix(half.pixel(cutAway), red, blue, 0);
  expectMix(half.pixel(kept), red, blue, 0.5f);
}

// A cube from -1 to 1 on every axis, each face wound both ways.
std::string CubeModel() {
  std::string x = "xof 0303txt 0032\n\nMesh cube {\n 8;\n";
  for (int corner = 0; corner < 8; ++corner)
    x += std::string(" ") + (corner & 1 ? "1" : "-1") + ";" + (corner & 2 ? "1" : "-1") + ";" +
         (corner & 4 ? "1" : "-1") + ";" + (corner < 7 ? ",\n" : ";\n");
  const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                           {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  x += " 24;\n";
  for (int f = 0; f < 6; ++f) {
    const int* q = faces[f];
    for (const auto& t : {std::array<int, 3>{q[0], q[1], q[2]},
                          {q[0], q[2], q[3]},
                          {q[2], q[1], q[0]},
                          {q[3], q[2], q[0]}})
      x += " 3;" + std::to_string(t[0]) + "," + std::to_string(t[1]) + "," + std::to_string(t[2]) +
           ";" + (f == 5 && t[0] == q[3] ? ";\n" : ",\n");
  }
  return x + "}\n";
}

TEST_P(EngineRenderTest, AShapeRoundTheCameraStaysBehindTheOthersSolidOrSeeThrough) {
  WriteFile(folder.filePath("Models/square.x"), QByteArray::fromStdString(SquareModel()));
  WriteFile(folder.filePath("Models/cube.x"), QByteArray::fromStdString(CubeModel()));
  const Id square = engine().CreateMesh("square"), room = engine().CreateMesh("room");
  ASSERT_TRUE(engine().LoadMeshFile(square, "models/square.x", false, false));
  ASSERT_TRUE(engine().LoadMeshFile(room, "models/cube.x", false, false));
  engine().SetMeshTexture(square, texture("red.dds", DdsFile(1, 1, {QColor(220, 0, 0)}, 24)), -1);
  engine().SetMeshTexture(room, texture("blue.dds", DdsFile(1, 1, {QColor(0, 0, 220)}, 24)), -1);
  engine().SetMeshScale(room, {100, 100, 100});  // the camera stands inside it
  const Id material = engine().CreateMaterial("room");
  engine().SetMeshMaterial(room, material, -1);
  const auto frame = [&] {
    return draw([&] {
      engine().DrawMesh(room);
      engine().DrawMesh(square);
    });
  };
  for (float opacity : {1.0f, 0.5f}) {
    SCOPED_TRACE(opacity);
    engine().SetMaterialOpacity(material, opacity);
    const QImage shown = frame();
    EXPECT_GT(qRed(shown.pixel(80, 60)), 150) << "the square in front of the room";
    EXPECT_LT(qBlue(shown.pixel(80, 60)), 60);
    EXPECT_GT(qBlue(shown.pixel(5, 5)), 30) << "the room round it";
  }
}

TEST_P(EngineRenderTest, AnimationRangesAndPosesTakenFromAnotherActor) {
  WriteFile(folder.filePath("Models/square.x"), QByteArray::fromStdString(SquareModel()));
  const Id source = engine().CreateActor("source");
  const Id follower = engine().CreateActor("follower");
  ASSERT_TRUE(engine().LoadActorFile(source, "models/square.x", false, false));
  ASSERT_TRUE(engine().LoadActorFile(follower, "models/square.x", false, false));
  EXPECT_EQ(engine().GetActorName(follower), "follower");
  engine().AddAnimationRange(source, 0, 0, 10, "Idle");
  engine().AddAnimationRange(source, 0, 11, 20, "Walk");
  EXPECT_EQ(engine().GetAnimationRangeNumber(source, "WALK"), 1);
  EXPECT_EQ(engine().GetAnimationRangeNumber(source, "run"), -1);
  engine().SetAnimationByName(source, "Walk");
  EXPECT_EQ(engine().GetCurrentAnimationRange(source), 1);
  engine().BlendToRange(source, 0, 0.3f);
  EXPECT_EQ(engine().GetCurrentAnimationRange(source), 0);

  // The follower takes the source's place and turn; its own place is an offset from there.
  engine().SetActorPosition(follower, {0, 0, 0});
  engine().SetActorPosition(source, {0, 0, 0});
  engine().SetActorRotation(source, {0, 0, 45});
  engine().BindToActor(follower, source);
  const Id white = plainTexture(QColor(255, 255, 255));
  engine().SetActorTexture(follower, white, -1);
  const QImage shown = draw([&] { engine().DrawActor(follower, true); });
  EXPECT_GT(qGray(shown.pixel(80, 60)), 200) << "drawn where the source stands";
  EXPECT_LT(qGray(shown.pixel(80 - 27, 60 - 27)), 40) << "turned by 45 degrees: no corner there";
  EXPECT_EQ(engine().GetActorRotation(follower), (threed::Vector3{0, 0, 45}));
}

TEST_P(EngineRenderTest, SkinnedActorsMoveTheirBonesLendTheirPoseAndMorph) {
  WriteFile(folder.filePath("Models/skinned.x"), QByteArray::fromStdString(SkinnedSquareModel(2)));
  const Id source = engine().CreateActor("source");
  const Id follower = engine().CreateActor("follower");
  ASSERT_TRUE(engine().LoadActorFile(source, "models/skinned.x", false, false));
  ASSERT_TRUE(engine().LoadActorFile(follower, "models/skinned.x", false, false));
  const int bone = engine().GetBoneId(source, "Bone");
  ASSERT_GE(bone, 0);
  EXPECT_EQ(engine().GetBoneId(source, "Tail"), -1);
  engine().AddAnimationRange(source, 0, 0, 0, "Rest");
  engine().AddAnimationRange(source, 0, 10, 10, "Reach");
  engine().SetAnimationByName(source, "Rest");
  EXPECT_NEAR(engine().GetBonePosition(source, bone).x, 0, 0.01);
  engine().SetAnimationByName(source, "Reach");
  const QImage unused = draw([&] { engine().DrawActor(source, true); });
  // Near the clip's last key (the loader counts its frames a little differently).
  EXPECT_GT(engine().GetBonePosition(source, bone).x, 1.5);
  EXPECT_LT(engine().GetBonePosition(source, bone).x, 2.01);

  // The follower, at rest on its own, is drawn in the source's pose: moved to the right.
  engine().SetAnimationByName(follower, "Rest");
  engine().BindToActor(follower, source);
  const Id white = plainTexture(QColor(255, 255, 255));
  engine().SetActorTexture(follower, white, -1);
  const QImage shown = draw([&] { engine().DrawActor(follower, true); });
  // 2.1 units show in half the height: about 28 pixels a unit.
  EXPECT_LT(qGray(shown.pixel(80, 60)), 40) << "no longer in the middle";
  EXPECT_GT(qGray(shown.pixel(80 + 50, 60)), 200) << "where the bone went";
  // Its own place is an offset where its skeleton binds it: a unit lower, posed as before.
  engine().SetActorPosition(follower, {0, -1, 0});
  const QImage lowered = draw([&] { engine().DrawActor(follower, true); });
  EXPECT_LT(qGray(lowered.pixel(80 + 50, 60 - 15)), 40) << "no longer up there";
  EXPECT_GT(qGray(lowered.pixel(80 + 50, 60 + 40)), 200) << "a unit lower";
  engine().SetActorPosition(follower, {0, 0, 0});

  // A skinned actor's morph target is blended under its skinning: the top-right corner rises
  // wherever the bone has taken the square.
  WriteFile(folder.filePath("Models/skinned_tall.x"),
            QByteArray::fromStdString(SkinnedSquareModel(2, {1, 2.5f, 0})));
  const Id tall = engine().CreateMesh("tall");
  ASSERT_TRUE(engine().LoadMeshFile(tall, "models/skinned_tall.x", false, false));
  engine().BeginMorphTargets(source);
  ASSERT_TRUE(engine().AddMorphTarget(source, "tall", tall, false));
  engine().EndMorphTargets(source);
  engine().SetActorTexture(source, white, -1);
  engine().SetAnimationByName(source, "Rest");
  const QImage still = draw([&] { engine().DrawActor(source, true); });
  engine().SetMorphWeight(source, "tall", 1);
  const QImage raised = draw([&] { engine().DrawActor(source, true); });
  EXPECT_LT(topOfShape(raised, 80 + 25), topOfShape(still, 80 + 25) - 10);
  EXPECT_NEAR(topOfShape(raised, 80 - 25), topOfShape(still, 80 - 25), 5);
  engine().SetAnimationByName(source, "Reach");
  const QImage moved = draw([&] { engine().DrawActor(source, true); });
  EXPECT_LT(qGray(moved.pixel(80 - 20, 60)), 40) << "moved by the bone";
  EXPECT_LT(topOfShape(moved, 80 + 50 + 20), topOfShape(still, 80 + 25) - 10) << "and raised";
}

TEST_P(EngineRenderTest, ASkinnedActorIsSkinnedOnceInEachFrameItIsDrawnIn) {
  WriteFile(folder.filePath("Models/skinned.x"), QByteArray::fromStdString(SkinnedSquareModel(2)));
  const Id source = engine().CreateActor("source");
  const Id follower = engine().CreateActor("follower");
  ASSERT_TRUE(engine().LoadActorFile(source, "models/skinned.x", false, false));
  ASSERT_TRUE(engine().LoadActorFile(follower, "models/skinned.x", false, false));
  engine().AddAnimationRange(source, 0, 0, 10, "Swing");
  engine().SetAnimationByName(source, "Swing");
  engine().BindToActor(follower, source);
  const Id white = plainTexture(QColor(255, 255, 255));
  engine().SetActorTexture(source, white, -1);
  engine().SetActorTexture(follower, white, -1);
  // The follower half see-through: drawn in the see-through pass, after the solid one.
  const Id half = engine().CreateMaterial("half");
  engine().SetMaterialOpacity(half, 0.5f);
  engine().SetActorMaterial(follower, half, 0);
  const auto frame = [&] {
    return draw([&] {
      engine().DrawActor(source, true);
      engine().DrawActor(follower, true);
    });
  };
  frame();  // the follower's bind and the material settle here
  for (int i = 0; i < 3; ++i) {
    const long sourceBefore = engine().GetShapeUpdates(source);
    const long followerBefore = engine().GetShapeUpdates(follower);
    const QImage shown = frame();
    EXPECT_EQ(engine().GetShapeUpdates(source) - sourceBefore, 1) << "frame " << i;
    EXPECT_EQ(engine().GetShapeUpdates(follower) - followerBefore, 1) << "frame " << i;
    EXPECT_GT(qGray(shown.pixel(80, 60)) + qGray(shown.pixel(80 + 56, 60)), 100)
        << "drawn between the clip's two ends";
  }
  // Not drawn, not skinned.
  const long before = engine().GetShapeUpdates(follower);
  draw([] {});
  EXPECT_EQ(engine().GetShapeUpdates(follower), before);
}

// A skinned actor is left out of a frame only when where its skinning put it is out of the view:
// carried by its clip from beside the view into the middle, it is drawn there.
TEST_P(EngineRenderTest, ASkinnedActorCarriedIntoTheViewByItsClipIsDrawnThere) {
  WriteFile(folder.filePath("Models/skinned.x"), QByteArray::fromStdString(SkinnedSquareModel(8)));
  const Id actor = engine().CreateActor("actor");
  ASSERT_TRUE(engine().LoadActorFile(actor, "models/skinned.x", false, false));
  engine().AddAnimationRange(actor, 0, 10, 10, "Reach");
  engine().AddAnimationRange(actor, 0, 0, 0, "Rest");
  engine().SetActorTexture(actor, plainTexture(QColor(255, 255, 255)), -1);
  engine().SetActorPosition(actor, {-8, 0, 0});
  engine().SetAnimationByName(actor, "Reach");
  const QImage carried = draw([&] { engine().DrawActor(actor, true); });
  EXPECT_GT(qGray(carried.pixel(80, 60)), 200) << "carried into the middle";
  engine().SetAnimationByName(actor, "Rest");
  const QImage resting = draw([&] { engine().DrawActor(actor, true); });
  EXPECT_LT(qGray(resting.pixel(80, 60)), 40) << "back beside the view";
}

// A follower is skinned by our layer on its source's pose, the source by Irrlicht on its clip:
// drawn alone, each in turn, the two show the same strip in every pose.
TEST_P(EngineRenderTest, AFollowerIsSkinnedAsItsSourceIsInEveryPose) {
  WriteFile(folder.filePath("Models/strip.x"), QByteArray::fromStdString(JointedStripModel()));
  const Id source = engine().CreateActor("source");
  const Id follower = engine().CreateActor("follower");
  ASSERT_TRUE(engine().LoadActorFile(source, "models/strip.x", false, false));
  ASSERT_TRUE(engine().LoadActorFile(follower, "models/strip.x", false, false));
  const Id white = plainTexture(QColor(255, 255, 255));
  engine().SetActorTexture(source, white, -1);
  engine().SetActorTexture(follower, white, -1);
  engine().BindToActor(follower, source);
  const int lower = engine().GetBoneId(source, "Lower");
  ASSERT_GE(lower, 0);
  for (const int frame : {0, 5, 10}) engine().AddAnimationRange(source, 0, frame, frame, "f");
  struct Pose {
    int range;
    threed::Vector3 boneTurn, turn, scale;
  };
  const Pose poses[] = {
      {0, {}, {}, {1, 1, 1}},
      {1, {}, {}, {1, 1, 1}},
      {2, {}, {}, {1, 1, 1}},
      {2, {0, 0, 25}, {}, {1, 1, 1}},
      {1, {0, 0, -30}, {0, 0, 20}, {1.3f, 0.8f, 1}},
  };
  QImage rest;
  for (const Pose& pose : poses) {
    SCOPED_TRACE(testing::Message() << "range " << pose.range << " bone turn " << pose.boneTurn.z
                                    << " turn " << pose.turn.z);
    engine().BlendToRange(source, pose.range, 0);
    engine().SetBoneTurn(source, lower, pose.boneTurn);
    engine().SetActorRotation(source, pose.turn);
    engine().SetActorScale(source, pose.scale);
    const QImage bySource = draw([&] { engine().DrawActor(source, true); });
    const QImage byFollower = draw([&] { engine().DrawActor(follower, true); });
    if (rest.isNull()) rest = bySource;
    int lit = 0, differing = 0, moved = 0;
    for (int y = 0; y < bySource.height(); ++y)
      for (int x = 0; x < bySource.width(); ++x) {
        const bool shown = qGray(bySource.pixel(x, y)) > 128;
        lit += shown;
        differing += shown != (qGray(byFollower.pixel(x, y)) > 128);
        moved += shown != (qGray(rest.pixel(x, y)) > 128);
      }
    EXPECT_GT(lit, 500) << "the strip is in view";
    // Edges may round either way; a joint placed wrongly moves hundreds of pixels.
    EXPECT_LE(differing, 20);
    if (&pose != &poses[0]) EXPECT_GT(moved, 100) << "the pose bends the strip";
  }
}

TEST_P(EngineRenderTest, FarCopiesOfAMeshAreThinnedAndNearOnesAllDrawn) {
  const Id blade = greenSquare();
  ASSERT_GT(blade, 0);
  // Forty copies just in front of the camera and forty far down its view, where a copy of two
  // units is a few pixels high.
  constexpr int kEach = 40;
  const Id field = engine().CreateMeshCopies("field", blade, 2 * kEach);
  for (int i = 0; i < kEach; ++i) {
    const float across = static_cast<float>(i % 8) - 3.5f;
    engine().PlaceCopy(field, i, {across * 0.4f, 0, static_cast<float>(i / 8) * 0.2f}, {1, 1, 1},
                       {0, 0, 0});
    engine().PlaceCopy(field, kEach + i, {across * 4, 0, 400 + static_cast<float>(i / 8) * 2},
                       {1, 1, 1}, {0, 0, 0});
  }
  const auto drawn = [&](int from) {
    int count = 0;
    for (int i = from; i < from + kEach; ++i) count += engine().CopyDrawn(field, i);
    return count;
  };
  const QImage shown = draw([&] { engine().DrawMeshCopies(field); });
  EXPECT_EQ(drawn(0), kEach) << "near: every copy";
  EXPECT_GT(drawn(kEach), 0) << "far: some";
  EXPECT_LE(drawn(kEach), kEach / 2) << "far: fewer";
  EXPECT_GT(qGreen(shown.pixel(80, 60)), 100) << "the near copies seen";

  // From beside the far copies, those in the narrow view (the middle two of each row) are near:
  // all drawn; the others are behind the camera.
  engine().SetCameraPosition(scene.view, {0, 0, 380});
  engine().SetCameraLookAt(scene.view, {0, 0, 400});
  draw([&] { engine().DrawMeshCopies(field); });
  int inView = 0, drawnInView = 0;
  for (int i = 0; i < kEach; ++i) {
    if (i % 8 != 3 && i % 8 != 4) continue;
    ++inView;
    drawnInView += engine().CopyDrawn(field, kEach + i);
  }
  EXPECT_EQ(drawnInView, inView);
  EXPECT_EQ(drawn(0), 0);
}

TEST_P(EngineRenderTest, CopiesBesideTheViewAreNotDrawn) {
  const Id blade = greenSquare();
  ASSERT_GT(blade, 0);
  // Eight copies straight ahead and eight far to the right, as far in front of the camera: out
  // of the narrow view, but inside the box round it (the view reaches 30000 units, and so wide).
  constexpr int kEach = 8;
  const Id field = engine().CreateMeshCopies("field", blade, 2 * kEach);
  for (int i = 0; i < kEach; ++i) {
    const float across = (static_cast<float>(i) - 3.5f) * 0.4f;
    engine().PlaceCopy(field, i, {across, 0, 0}, {1, 1, 1}, {0, 0, 0});
    engine().PlaceCopy(field, kEach + i, {200 + across, 0, 0}, {1, 1, 1}, {0, 0, 0});
  }
  const QImage shown = draw([&] { engine().DrawMeshCopies(field); });
  int ahead = 0, beside = 0;
  for (int i = 0; i < kEach; ++i) {
    ahead += engine().CopyDrawn(field, i);
    beside += engine().CopyDrawn(field, kEach + i);
  }
  EXPECT_EQ(ahead, kEach);
  EXPECT_EQ(beside, 0);
  EXPECT_GT(qGreen(shown.pixel(80, 60)), 100) << "the copies ahead seen";
}

// A land's frame in which only shapes moved is drawn again over where they were and are alone,
// and shows what the whole frame shows: the ground, the moved shape and the text over them.
TEST_P(EngineRenderTest, AFrameWithCopiesInWhichOnlyAShapeMovedIsDrawnInPart) {
  // A wall of green copies behind, and a red square half the size in front, left of the middle.
  const Id field = greenWall();
  ASSERT_GT(field, 0);
  WriteFile(folder.filePath("Models/red.x"), QByteArray::fromStdString(SquareModel()));
  const Id red = engine().CreateMesh("red");
  ASSERT_TRUE(engine().LoadMeshFile(red, "models/red.x", false, false));
  engine().SetMeshTexture(red, texture("red.dds", DdsFile(1, 1, {QColor(220, 30, 30)}, 24)), -1);
  engine().SetMeshScale(red, {0.5f, 0.5f, 0.5f});
  engine().SetMeshPosition(red, {-1.2f, 0, 0});
  const Id font = engine().CreateFont("label", "DejaVu Sans", 14, true, false, false);
  const auto frame = [&] {
    return draw([&] {
      engine().DrawMeshCopies(field);
      engine().DrawMesh(red);
      engine().BeginTextBatch(false);
      engine().DrawText("Dream", 40, 76, {1, 1, 0, 1}, font);
      engine().EndTextBatch();
    });
  };
  const auto isRed = [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 80; };
  const auto isGreen = [](QRgb c) { return qGreen(c) > 150 && qRed(c) < 80; };
  QImage shown = frame();
  EXPECT_TRUE(isRed(shown.pixel(40, 55)));
  EXPECT_TRUE(isGreen(shown.pixel(112, 55)));
  ASSERT_EQ(scene.surface.wholeFrames, 1);

  // OpenGL draws a part's pixels exactly as the whole frame does; the software renderer would
  // round their edges differently through a narrowed projection, and draws the whole frame.
  const bool inParts = GetParam() == threed::Renderer::OpenGL;
  engine().SetMeshPosition(red, {1.2f, 0, 0});
  shown = frame();
  EXPECT_EQ(scene.surface.wholeFrames, inParts ? 1 : 2);
  EXPECT_EQ(scene.surface.parts.empty(), !inParts);
  QRegion changed;
  int area = 0;
  for (const QRect& part : scene.surface.parts) {
    changed += part;
    area += part.width() * part.height();
  }
  if (inParts) {
    EXPECT_TRUE(changed.contains(QRect(32, 46, 28, 28))) << "where it was";
    EXPECT_TRUE(changed.contains(QRect(100, 46, 28, 28))) << "where it is";
    EXPECT_LT(area, shown.width() * shown.height() / 2);
  }
  EXPECT_TRUE(isGreen(shown.pixel(40, 55))) << "the ground where it was";
  EXPECT_TRUE(isRed(shown.pixel(112, 55)));
  const QImage moved = shown.copy();

  // Nothing moved: nothing is shown again.
  scene.surface.parts.clear();
  const int whole = scene.surface.wholeFrames;
  frame();
  if (inParts) {
    EXPECT_TRUE(scene.surface.parts.empty());
    EXPECT_EQ(scene.surface.wholeFrames, whole);
  }

  // A change of another kind draws the whole frame, the same as the parts drew, text and all.
  const int wholeBefore = scene.surface.wholeFrames;
  engine().SetLighting(false);
  shown = frame();
  EXPECT_EQ(scene.surface.wholeFrames, wholeBefore + 1);
  EXPECT_EQ(PixelsDifferingBy(shown, moved, 0), 0);
}

// Under OpenGL a land's frame keeps what stands still and draws what moves over it: a shape that
// stood still and then moves leaves nothing where it stood, and a see-through shape that stands
// still veils what moves behind it in the frames drawn in part as in the whole ones.
TEST_P(EngineRenderTest, ShapesThatStartToMoveOverALandLeaveNoTraceAndStillVeilsCoverThem) {
  const Id field = greenWall();
  ASSERT_GT(field, 0);
  const auto square = [&](const char* name, Id picture, threed::Vector3 at, float size) {
    const Id mesh = engine().CreateMesh(name);
    EXPECT_TRUE(engine().LoadMeshFile(mesh, "models/square.x", false, false));
    engine().SetMeshTexture(mesh, picture, -1);
    engine().SetMeshScale(mesh, {size, size, size});
    engine().SetMeshPosition(mesh, at);
    return mesh;
  };
  const Id red = square("red", texture("red.dds", DdsFile(1, 1, {QColor(220, 30, 30)}, 24)),
                        {-1.2f, 0.4f, 0}, 0.5f);
  const Id blue = square("blue", texture("blue.dds", DdsFile(1, 1, {QColor(30, 30, 220)}, 24)),
                         {0, -1.3f, 0}, 0.4f);
  // The veil stands in front of where the red square goes, half see-through.
  const Id veil = square("veil", texture("white.dds", DdsFile(1, 1, {QColor(255, 255, 255)}, 24)),
                         {1.2f, 0.4f, -2}, 0.5f);
  const Id material = engine().CreateMaterial("veil");
  engine().SetMeshMaterial(veil, material, -1);
  engine().SetMaterialOpacity(material, 0.5f);
  const auto frame = [&] {
    return draw([&] {
      engine().DrawMeshCopies(field);
      engine().DrawMesh(red);
      engine().DrawMesh(blue);
      engine().DrawMesh(veil);
    });
  };
  const auto isGreen = [](QRgb c) { return qGreen(c) > 150 && qRed(c) < 80 && qBlue(c) < 100; };
  const auto isBlue = [](QRgb c) { return qBlue(c) > 150 && qRed(c) < 80 && qGreen(c) < 80; };
  // White over red at half: pink, neither the red alone nor the white.
  const auto isVeiledRed = [](QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 100 && qGreen(c) < 180 && qBlue(c) > 100;
  };
  const QPoint wasRed(46, 49), veiled(114, 49), wasBlue(80, 97), nowBlue(40, 97);
  frame();
  // A change of another kind: every square now stands still in the kept frame.
  engine().SetLighting(false);
  QImage shown = frame();
  const QRgb overGround = shown.pixel(veiled);
  EXPECT_TRUE(qGreen(overGround) > 200 && qRed(overGround) > 100 && qRed(overGround) < 200)
      << "the veil over the ground alone: pale green";

  engine().SetMeshPosition(red, {1.2f, 0.4f, 0});
  shown = frame();
  EXPECT_TRUE(isGreen(shown.pixel(wasRed))) << "the ground where the red square stood";
  EXPECT_TRUE(isVeiledRed(shown.pixel(veiled)));
  // Moving on, the red square is drawn in part under OpenGL, and still behind the veil.
  scene.surface.parts.clear();
  const int whole = scene.surface.wholeFrames;
  engine().SetMeshPosition(red, {1.25f, 0.4f, 0});
  shown = frame();
  if (GetParam() == threed::Renderer::OpenGL) {
    EXPECT_FALSE(scene.surface.parts.empty());
    EXPECT_EQ(scene.surface.wholeFrames, whole);
  }
  EXPECT_TRUE(isVeiledRed(shown.pixel(veiled)));
  EXPECT_TRUE(isGreen(shown.pixel(wasRed)));

  // The blue square, which stood still until now, moves.
  engine().SetMeshPosition(blue, {-1.4f, -1.3f, 0});
  shown = frame();
  EXPECT_TRUE(isGreen(shown.pixel(wasBlue))) << "the ground where the blue square stood";
  EXPECT_TRUE(isBlue(shown.pixel(nowBlue)));
  engine().SetMeshPosition(blue, {-1.45f, -1.3f, 0});
  const QImage inPart = frame();
  // Drawn whole, the same frame shows the same pixels.
  engine().SetLighting(false);
  shown = frame();
  EXPECT_EQ(PixelsDifferingBy(shown, inPart, 0), 0);
}

TEST_P(EngineRenderTest, NothingIsShadedUnderACoveredPartOfTheView) {
  const Id blade = greenSquare();
  ASSERT_GT(blade, 0);
  const Id field = engine().CreateMeshCopies("field", blade, 1);
  engine().PlaceCopy(field, 0, {0, 0, 0}, {1, 1, 1}, {0, 0, 0});
  // The square, some sixty pixels wide, stands in the middle of the view; a window covers the
  // view's upper left quarter, to the middle.
  engine().SetViewCovered(scene.view, 80, 60);
  QImage shown = draw([&] { engine().DrawMeshCopies(field); });
  EXPECT_GT(qGreen(shown.pixel(90, 70)), 100) << "outside the covered part";
  // The software renderer draws the whole view.
  const bool covers = GetParam() == threed::Renderer::OpenGL;
  EXPECT_EQ(qGreen(shown.pixel(70, 50)) > 100, !covers) << "under the covered part";
  engine().SetViewCovered(scene.view, 0, 0);
  shown = draw([&] { engine().DrawMeshCopies(field); });
  EXPECT_GT(qGreen(shown.pixel(70, 50)), 100) << "uncovered again";
}

TEST_P(EngineRenderTest, DdsPicturesAndCombinedAlphaOverTheView) {
  const Id quarters = texture("quarters.dds", DdsFile(2, 2,
                                                      {QColor(255, 0, 0), QColor(0, 255, 0),
                                                       QColor(0, 0, 255), QColor(255, 255, 255)},
                                                      32));
  ASSERT_GT(quarters, 0);
  EXPECT_EQ(engine().FindTexture("QUARTERS.dds"), quarters);
  const QImage shown = draw([&] {
    engine().DrawTexture(quarters, 1, 1, 160, 120, kAsItIs, kAsItIs, kAsItIs, kAsItIs, 0, 0, 1, 1);
  });
  EXPECT_EQ(QColor(shown.pixel(20, 20)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(shown.pixel(140, 20)), QColor(0, 255, 0));
  EXPECT_EQ(QColor(shown.pixel(20, 100)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(shown.pixel(140, 100)), QColor(255, 255, 255));
  EXPECT_EQ(QColor(shown.pixel(0, 0)), QColor(255, 0, 0)) << "from the first pixel";
  EXPECT_EQ(QColor(shown.pixel(159, 119)), QColor(255, 255, 255)) << "to the last";

  // Colour from one texture, transparency from the other's brightness.
  const Id blue = plainTexture(QColor(0, 0, 200));
  const Id colour = texture("colour.dds", DdsFile(1, 1, {QColor(250, 120, 0)}, 24));
  const Id mask = texture("mask.dds", DdsFile(2, 1, {QColor(0, 0, 0), QColor(255, 255, 255)}, 24));
  const Id combined = engine().CombineAlphaTexture(colour, mask, "combined");
  ASSERT_GT(combined, 0);
  const QImage blended = draw([&] {
    engine().DrawTexture(blue, 0, 0, 160, 120, kAsItIs, kAsItIs, kAsItIs, kAsItIs, 0, 0, 1, 1);
    engine().DrawTexture(combined, 0, 0, 160, 120, kAsItIs, kAsItIs, kAsItIs, kAsItIs, 0, 0, 1, 1);
  });
  EXPECT_EQ(QColor(blended.pixel(20, 60)), QColor(0, 0, 200)) << "transparent half";
  EXPECT_EQ(QColor(blended.pixel(140, 60)), QColor(250, 120, 0)) << "opaque half";

  engine().DeleteTexture(blue);
  EXPECT_EQ(engine().FindTexture("plain.dds"), 0);
}

TEST_P(EngineRenderTest, TheFrameShowsEveryPixelTheViewWasDrawnWith) {
  // A picture whose every pixel differs from its neighbours, drawn over the whole view at its
  // own size: the frame handed to the box is that picture, pixel for pixel, and opaque.
  scene.surface.width = 128;
  scene.surface.height = 64;
  QImage picture(128, 64, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixel(x, y, qRgb(x * 2, y * 4, (x * 7 + y * 13) % 256));
  const Id shown = engine().CreateTexture(picture, "every pixel");
  ASSERT_GT(shown, 0);
  const QImage frame = draw([&] {
    engine().DrawTexture(shown, 1, 1, 128, 64, kAsItIs, kAsItIs, kAsItIs, kAsItIs, 0, 0, 1, 1);
  });
  ASSERT_EQ(frame.size(), picture.size());
  int differing = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (frame.pixel(x, y) != picture.pixel(x, y)) ++differing;
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(qAlpha(frame.pixel(127, 63)), 255);
}

TEST_P(EngineRenderTest, APartFrameShowsThePictureBehindTheSceneThatTheWholeFrameBeforeItDrew) {
  // A square whose corner rises with a morph over pictures whose every pixel differs from its
  // neighbours: where a part frame shows no square, it shows the picture of its own frame,
  // pixel for pixel, also after the picture changed. The software renderer spreads a part's
  // picture a little differently from the whole view's (see renderScene).
  if (GetParam() == threed::Renderer::Software) GTEST_SKIP() << "pictures in parts are rounded";
  WriteFile(folder.filePath("Models/square.x"), QByteArray::fromStdString(SquareModel()));
  WriteFile(folder.filePath("Models/tall.x"), QByteArray::fromStdString(SquareModel({1, 2.5f, 0})));
  const Id square = engine().CreateActor("square");
  ASSERT_TRUE(engine().LoadActorFile(square, "models/square.x", false, false));
  const Id tall = engine().CreateMesh("tall");
  ASSERT_TRUE(engine().LoadMeshFile(tall, "models/tall.x", false, false));
  const QColor red(220, 30, 30), green(30, 200, 60);
  engine().SetActorTexture(square, texture("red.dds", DdsFile(1, 1, {red}, 32)), 0);
  engine().SetActorTexture(square, texture("green.dds", DdsFile(1, 1, {green}, 24)), 1);
  threed::SetMorphTargets(engine(), square, {{"square", 0}, {"tall", tall}});
  struct Case {
    const char* name;
    int shift;  // of the picture's pattern
    float weights[2];
  };
  const Case cases[] = {{"first picture", 0, {0.2f, 0.5f}}, {"another picture", 37, {0.7f, 0.3f}}};
  for (const Case& c : cases) {
    QImage picture(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(x, y,
                         qRgb((x + c.shift) * 3 % 256, (y + c.shift) * 5 % 256,
                              (x * 7 + y * 13 + c.shift) % 256));
    const Id behind = engine().CreateTexture(picture, c.name);
    const auto frame = [&] {
      return draw([&] {
        engine().DrawTexture(behind, 1, 1, 160, 120, kAsItIs, kAsItIs, kAsItIs, kAsItIs, 0, 0, 1,
                             1);
        engine().DrawActor(square, true);
      });
    };
    engine().SetMorphWeightByIndex(square, 0, c.weights[0]);
    const int wholeBefore = scene.surface.wholeFrames;
    frame();
    EXPECT_EQ(scene.surface.wholeFrames, wholeBefore + 1) << c.name;
    scene.surface.parts.clear();
    engine().SetMorphWeightByIndex(square, 0, c.weights[1]);
    const QImage part = frame();
    ASSERT_EQ(scene.surface.parts.size(), 1u) << c.name;
    const QRect changed = scene.surface.parts.front();
    const auto near = [](QRgb p, QColor q) {
      return std::abs(qRed(p) - q.red()) + std::abs(qGreen(p) - q.green()) +
                 std::abs(qBlue(p) - q.blue()) <=
             24;
    };
    int pictureShown = 0, neither = 0;
    for (int y = changed.top(); y <= changed.bottom(); ++y)
      for (int x = changed.left(); x <= changed.right(); ++x) {
        const QRgb p = part.pixel(x, y);
        if (p == picture.pixel(x, y))
          ++pictureShown;
        else if (!near(p, red) && !near(p, green))
          ++neither;
      }
    EXPECT_GT(pictureShown, 20) << c.name;
    EXPECT_LE(neither, changed.width() + changed.height()) << c.name << ": the square's edges";
  }
}

// A square of `cells` by `cells` small squares from -1 to 1, each wound both ways, in one group.
std::string GridModel(int cells) {
  std::string x =
      "xof 0303txt 0032\n\nMesh grid {\n " + std::to_string((cells + 1) * (cells + 1)) + ";\n";
  for (int row = 0; row <= cells; ++row)
    for (int column = 0; column <= cells; ++column)
      x += " " + std::to_string(-1 + 2.0f * column / cells) + ";" +
           std::to_string(-1 + 2.0f * row / cells) + ";0;" +
           (row == cells && column == cells ? ";\n" : ",\n");
  x += " " + std::to_string(4 * cells * cells) + ";\n";
  for (int row = 0; row < cells; ++row)
    for (int column = 0; column < cells; ++column) {
      const int a = row * (cells + 1) + column, b = a + 1, c = a + cells + 2, d = a + cells + 1;
      for (const auto& t : {std::array<int, 3>{a, b, c}, {a, c, d}, {c, b, a}, {d, c, a}})
        x += " 3;" + std::to_string(t[0]) + "," + std::to_string(t[1]) + "," +
             std::to_string(t[2]) + ";" +
             (row == cells - 1 && column == cells - 1 && t[0] == d ? ";\n" : ",\n");
    }
  return x + "}\n";
}

TEST_P(EngineRenderTest, APartShowsASeeThroughShapeWhereverTheSolidShapeInFrontOfItMovedAway) {
  // A veil of many small faces, blended over a blue wall, half behind a square whose corner a
  // morph raises and lowers: a part frame, which leaves out of the veil the faces the square
  // hides, shows the veil where the square's corner no longer stands, and leaves it out where
  // the corner now stands, as the whole frame does. The software renderer rounds a part's
  // edges a little differently from the whole view's (see renderScene).
  if (GetParam() == threed::Renderer::Software) GTEST_SKIP() << "parts are rounded";
  WriteFile(folder.filePath("Models/square.x"), QByteArray::fromStdString(SquareModel()));
  WriteFile(folder.filePath("Models/tall.x"), QByteArray::fromStdString(SquareModel({2, 2.5f, 0})));
  WriteFile(folder.filePath("Models/grid.x"), QByteArray::fromStdString(GridModel(16)));
  const Id square = engine().CreateActor("square"), veil = engine().CreateActor("veil"),
           wall = engine().CreateActor("wall");
  ASSERT_TRUE(engine().LoadActorFile(square, "models/square.x", false, false));
  ASSERT_TRUE(engine().LoadActorFile(veil, "models/grid.x", false, false));
  ASSERT_TRUE(engine().LoadActorFile(wall, "models/square.x", false, false));
  const Id tall = engine().CreateMesh("tall");
  ASSERT_TRUE(engine().LoadMeshFile(tall, "models/tall.x", false, false));
  threed::SetMorphTargets(engine(), square, {{"square", 0}, {"tall", tall}});
  engine().SetActorTexture(square, texture("green.dds", DdsFile(1, 1, {QColor(30, 200, 60)}, 24)),
                           -1);
  engine().SetActorTexture(veil, texture("red.dds", DdsFile(1, 1, {QColor(220, 30, 30)}, 32)), -1);
  engine().SetActorTexture(wall, texture("blue.dds", DdsFile(1, 1, {QColor(20, 40, 200)}, 24)), -1);
  const Id material = engine().CreateMaterial("veil");
  engine().SetActorMaterial(veil, material, -1);
  engine().SetMaterialOpacity(material, 0.5f);
  engine().SetActorPosition(veil, {0.5f, 0.5f, 3});
  engine().SetActorScale(veil, {2, 2, 2});
  engine().SetActorPosition(wall, {0, 0, 6});
  engine().SetActorScale(wall, {4, 4, 4});
  const auto frame = [&] {
    return draw([&] {
      engine().DrawActor(square, true);
      engine().DrawActor(veil, true);
      engine().DrawActor(wall, true);
    });
  };
  engine().SetMorphWeightByIndex(square, 0, 0.3f);
  frame();
  // Up, down past where it stood, and up again: each part follows another.
  for (const float weight : {0.9f, 0.1f, 0.6f}) {
    SCOPED_TRACE(weight);
    scene.surface.parts.clear();
    engine().SetMorphWeightByIndex(square, 0, weight);
    const QImage part = frame();
    ASSERT_EQ(scene.surface.parts.size(), 1u);
    // Something that is not a weight: the whole view is drawn.
    const int wholeBefore = scene.surface.wholeFrames;
    engine().SetLighting(false);
    const QImage whole = frame();
    ASSERT_EQ(scene.surface.wholeFrames, wholeBefore + 1);
    const QRect changed = scene.surface.parts.front();
    int veiled = 0, differing = 0;
    for (int y = changed.top(); y <= changed.bottom(); ++y)
      for (int x = changed.left(); x <= changed.right(); ++x) {
        const QRgb p = part.pixel(x, y), q = whole.pixel(x, y);
        differing += p != q;
        veiled += qRed(q) > 45 && qGreen(q) < 100;  // neither the wall nor the square
      }
    EXPECT_GT(veiled, 40) << "the veil shows in the part";
    EXPECT_EQ(differing, 0);
  }
}

namespace {

// A shiny square facing the camera (its normals toward it, drawn from either side) in front of
// one half-bright light of the head view's range, grey under a dim ambient light.
struct LitSquare {
  Id grey = 0, light = 0;
};

LitSquare LightASquare(threed::Engine3D& engine, const QTemporaryDir& folder, Id grey) {
  std::string square = "xof 0303txt 0032\n\nMesh lit {\n 4;\n -1;-1;0;,\n 1;-1;0;,\n 1;1;0;,\n";
  square += " -1;1;0;;\n 4;\n 3;0,1,2;,\n 3;0,2,3;,\n 3;2,1,0;,\n 3;3,2,0;;\n";
  square += " MeshNormals {\n  1;\n  0;0;-1;;\n  4;\n  3;0,0,0;,\n  3;0,0,0;,\n  3;0,0,0;,\n";
  square += "  3;0,0,0;;\n }\n MeshTextureCoords {\n  4;\n  0;1;,\n  1;1;,\n  1;0;,\n  0;0;;\n }\n";
  square += " MeshMaterialList {\n  1;\n  4;\n  0,\n  0,\n  0,\n  0;\n";
  square += "  Material { 1;1;1;1;; 20; 0.15;0.15;0.15;; 0;0;0;; }\n }\n}\n";
  WriteFile(folder.filePath("Models/lit.x"), QByteArray::fromStdString(square));
  engine.SetLighting(true);
  engine.SetAmbientColour({0.2f, 0.2f, 0.2f, 1});
  const Id light = engine.CreatePointLight({0, 0, 0}, {0.5f, 0.5f, 0.5f, 1}, 100000, "light", 1);
  engine.SetLightPosition(light, {0, 0, -30});
  engine.EnableLight(light, true);
  return {grey, light};
}

Id LoadLitSquare(threed::Engine3D& engine, const LitSquare& lit, const std::string& name) {
  const Id mesh = engine.CreateMesh(name);
  EXPECT_TRUE(engine.LoadMeshFile(mesh, "models/lit.x", false, false));
  engine.SetMeshTexture(mesh, lit.grey, -1);
  return mesh;
}

}  // namespace

TEST_P(EngineRenderTest, APointLightLightsAShapeAlikeAtAnyScale) {
  // Lit, not washed out, and as bright at a tenth of its size brought ten times nearer, as the
  // head is drawn.
  const LitSquare lit = LightASquare(engine(), folder, plainTexture(QColor(100, 100, 100)));
  const auto centre = [&](float scale, float z) {
    const Id mesh = LoadLitSquare(engine(), lit, "lit" + std::to_string(scale));
    engine().SetMeshScale(mesh, {scale, scale, scale});
    engine().SetMeshPosition(mesh, {0, 0, z});
    return qGray(draw([&] { engine().DrawMesh(mesh); }).pixel(80, 60));
  };
  const int whole = centre(1, 0), tenth = centre(0.1f, -18);
  EXPECT_GT(whole, 40);
  EXPECT_LT(whole, 160);
  EXPECT_NEAR(tenth, whole, 25);
}

TEST_P(EngineRenderTest, AViewsOwnPlaceForALightHoldsForThatViewOnly) {
  const LitSquare lit = LightASquare(engine(), folder, plainTexture(QColor(100, 100, 100)));
  const Id mesh = LoadLitSquare(engine(), lit, "lit");
  // A second view of the same square keeps the light where the scene has it.
  CaptureSurface otherSurface;
  const Id other = engine().CreateViewport("other");
  engine().SetCameraFrustum(other, 12, 30000, 1);
  engine().SetCameraPosition(other, {0, 0, -20});
  engine().SetCameraLookAt(other, {0, 0, 0});
  engine().AttachView("OTHER", &otherSurface);
  const auto centre = [&](Id view, const CaptureSurface& surface) {
    engine().SetCurrentViewport(view);
    engine().Clear(false);
    engine().DrawMesh(mesh);
    engine().Present();
    return qGray(surface.last.pixel(80, 60));
  };
  const int litFromFront = centre(scene.view, scene.surface);
  engine().SetLightPosition(lit.light, {0, 0, 30});  // behind the square: only the ambient light
  const int unlit = centre(scene.view, scene.surface);
  EXPECT_LT(unlit, litFromFront - 20);

  engine().SetViewLight(scene.view, lit.light, {0, 0, -30});
  EXPECT_TRUE(engine().SceneChanged(scene.view));
  EXPECT_NEAR(centre(scene.view, scene.surface), litFromFront, 3);
  EXPECT_NEAR(centre(other, otherSurface), unlit, 3);
  EXPECT_NEAR(centre(scene.view, scene.surface), litFromFront, 3);
  // The same place again changes nothing to draw.
  engine().SetViewLight(scene.view, lit.light, {0, 0, -30});
  EXPECT_FALSE(engine().SceneChanged(scene.view));
}

TEST_P(EngineRenderTest, ANewMaterialTakesNoHighlightUntilItsSpecularColourIsSet) {
  // A garment's material that never sets its specular colour shows its picture lit, not
  // washed white by a highlight it never asked for.
  const LitSquare lit = LightASquare(engine(), folder, plainTexture(QColor(40, 40, 160)));
  const auto centre = [&](const char* name, std::optional<Colour4> specular) {
    const Id material = engine().CreateMaterial(name);
    engine().SetMaterialAmbient(material, {0.1f, 0.1f, 0.1f, 0});
    engine().SetMaterialDiffuse(material, {1, 1, 1, 1});
    if (specular) engine().SetMaterialSpecular(material, *specular);
    engine().SetMaterialPower(material, 3);
    const Id mesh = LoadLitSquare(engine(), lit, name);
    engine().SetMeshMaterial(mesh, material, -1);
    return QColor(draw([&] { engine().DrawMesh(mesh); }).pixel(80, 60));
  };
  const QColor unset = centre("jeans", std::nullopt), none = centre("matte", Colour4{0, 0, 0, 1});
  EXPECT_NEAR(unset.red(), none.red(), 3);
  EXPECT_NEAR(unset.blue(), none.blue(), 3);
  EXPECT_GT(unset.blue(), unset.red() + 20) << "the picture's blue shows";
}

TEST_P(EngineRenderTest, ASkinTheAmbientLightShowsAtFullIsNotWashedPaleByAHighlight) {
  // The characters' skin (ambient and diffuse full, a faint broad highlight) under the full
  // ambient light of the 3D views and a lamp in front: the skin picture shows its own colour
  // where it faces the lamp, in either renderer, instead of going white.
  const QColor skin(236, 196, 172);
  const LitSquare lit = LightASquare(engine(), folder, plainTexture(skin));
  engine().SetAmbientColour({1, 1, 1, 1});
  const Id material = engine().CreateMaterial("CharABody");
  engine().SetMaterialAmbient(material, {1, 1, 1, 0});
  engine().SetMaterialDiffuse(material, {1, 1, 1, 1});
  engine().SetMaterialSpecular(material, {0.125f, 0.115f, 0.115f, 1});
  engine().SetMaterialPower(material, 3);
  engine().SetMaterialEmissive(material, {0, 0, 0, 1});
  const Id mesh = LoadLitSquare(engine(), lit, "skin");
  engine().SetMeshMaterial(mesh, material, -1);
  const QColor shown(draw([&] { engine().DrawMesh(mesh); }).pixel(80, 60));
  EXPECT_NEAR(shown.red(), skin.red(), 4);
  EXPECT_NEAR(shown.green(), skin.green(), 4);
  EXPECT_NEAR(shown.blue(), skin.blue(), 4);
}

TEST_P(EngineRenderTest, TheDepthBufferTellsApartSurfacesATenthOfAUnitApart) {
  // At the head's distance a shape just behind another (teeth under the cheek) stays hidden
  // though it is drawn after it.
  WriteFile(folder.filePath("Models/square.tvm"), QByteArray::fromStdString(SquareModel()));
  engine().SetCameraPosition(scene.view, {0, 0, -150});
  const Id red = texture("red.dds", DdsFile(1, 1, {QColor(220, 30, 30)}, 24));
  const Id green = texture("green.dds", DdsFile(1, 1, {QColor(30, 200, 60)}, 24));
  const auto square = [&](const char* name, Id picture, float z) {
    const Id mesh = engine().CreateMesh(name);
    EXPECT_TRUE(engine().LoadMeshFile(mesh, "models/square.tvm", false, false));
    engine().SetMeshTexture(mesh, picture, -1);
    engine().SetMeshScale(mesh, {4, 4, 4});
    engine().SetMeshPosition(mesh, {0, 0, z});
    return mesh;
  };
  const Id front = square("front", green, 0), behind = square("behind", red, 0.1f);
  const QImage frame = draw([&] {
    engine().DrawMesh(front);
    engine().DrawMesh(behind);
  });
  const QRgb centre = frame.pixel(80, 60);
  EXPECT_GT(qGreen(centre), 150);
  EXPECT_LT(qRed(centre), 80) << "the red square behind shows through";
}

TEST_P(EngineRenderTest, TextIsDrawnOverThePicture) {
  const Id font = engine().CreateFont("label", "DejaVu Sans", 14, true, false, false);
  const QSizeF size = engine().MeasureText("Dream", font);
  EXPECT_GT(size.width(), 20);
  EXPECT_GT(engine().MeasureText("Dream\r\nDream", font).height(), 1.5 * size.height());
  const QImage shown = draw([&] {
    engine().BeginTextBatch(false);
    engine().DrawText("Dream", 40, 50, {1, 1, 0, 1}, font);
    engine().EndTextBatch();
  });
  int yellow = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QColor c = shown.pixel(x, y);
      if (c.red() > 200 && c.green() > 200 && c.blue() < 60) {
        ++yellow;
        EXPECT_GE(x, 40);
        EXPECT_GE(y, 50);
        EXPECT_LE(x, 40 + size.width() + 1);
        EXPECT_LE(y, 50 + size.height() + 1);
      }
    }
  EXPECT_GT(yellow, 30);
}

TEST_P(EngineRenderTest, TerrainHeightsOnAndOffTheLand) {
  QImage map(33, 33, QImage::Format_RGB32);
  map.fill(QColor(200, 200, 200));
  ASSERT_TRUE(map.save(folder.filePath("Pictures/Height.png")));
  const Id land = engine().CreateLandscape("land");
  ASSERT_TRUE(engine().GenerateTerrain(land, "pictures\\height.PNG", 4, 4));
  engine().SetLandscapeScale(land, {10, 1, 10});
  EXPECT_FLOAT_EQ(engine().HeightAt(land, 160, 160), 200);
  EXPECT_FLOAT_EQ(engine().HeightAt(land, -5000, -5000), 200) << "off the land: the edge's";
  engine().DestroyLandscape(land);
  EXPECT_EQ(engine().HeightAt(land, 160, 160), 0);
}

// The llvmpipe raster threads of the process (none under another driver).
int RasterThreads() {
  int threads = 0;
  for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm("/proc/self/task/" + task + "/comm");
    if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("llvmpipe")) ++threads;
  }
  return threads;
}

// One OpenGL engine's view, filled with a picture of one colour.
struct FilledView {
  threed::Engine3D& engine;
  CaptureSurface surface;
  Id view = 0;
  explicit FilledView(threed::Engine3D& e) : engine(e) {
    view = engine.CreateViewport("filled");
    engine.SetAutoResize(view, true);
    engine.AttachView("filled", &surface);
  }
  Id picture(QColor colour) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(colour);
    return engine.CreateTexture(picture, colour.name().toStdString());
  }
  // The colour at the centre of the view drawn with `texture` over it.
  QString drawn(Id texture) {
    engine.SetCurrentViewport(view);
    engine.Clear(false);
    engine.DrawTexture(texture, 1, 1, 160, 120, kAsItIs, kAsItIs, kAsItIs, kAsItIs, 0, 0, 1, 1);
    engine.Present();
    return surface.last.isNull() ? QString("no frame") : surface.last.pixelColor(80, 60).name();
  }
};

// Two OpenGL engines of one process, as the head's beside the one of the other views: each
// draws its own pictures whatever the other made or drew between, and one asked for no raster
// threads starts none (the count it was made with is not left to the process).
TEST(TwoEnginesOnOpenGL, TakeTurnsAndKeepTheirOwnRasterThreads) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no X display for OpenGL";
  const QByteArray threadsSetting = qgetenv("LP_NUM_THREADS");
  threed::EngineStart first = threed::CreateEngine3D(threed::Renderer::OpenGL);
  ASSERT_NE(first.engine, nullptr) << first.failure;
  FilledView one(*first.engine);
  const Id red = one.picture(Qt::red);
  ASSERT_EQ(one.drawn(red), QColor(Qt::red).name());
  const int poolThreads = RasterThreads();
  threed::EngineStart second = threed::CreateEngine3D(threed::Renderer::OpenGL, 0);
  ASSERT_NE(second.engine, nullptr) << second.failure;
  EXPECT_EQ(qgetenv("LP_NUM_THREADS"), threadsSetting);
  FilledView two(*second.engine);
  // Made by the first just after the second engine started, drawn after the second drew.
  const Id green = one.picture(Qt::green);
  const Id blue = two.picture(Qt::blue);
  EXPECT_EQ(one.drawn(red), QColor(Qt::red).name());
  EXPECT_EQ(two.drawn(blue), QColor(Qt::blue).name());
  EXPECT_EQ(one.drawn(green), QColor(Qt::green).name());
  one.engine.DeleteTexture(red);
  const Id yellow = two.picture(Qt::yellow);
  two.engine.DeleteTexture(blue);
  EXPECT_EQ(one.drawn(green), QColor(Qt::green).name());
  EXPECT_EQ(two.drawn(yellow), QColor(Qt::yellow).name());
  EXPECT_EQ(RasterThreads(), poolThreads) << "the second engine started raster threads";
  // The first ends first, as the second may: the other still draws.
  first.engine.reset();
  EXPECT_EQ(two.drawn(yellow), QColor(Qt::yellow).name());
}

INSTANTIATE_TEST_SUITE_P(Renderers, EngineRenderTest,
                         ::testing::Values(threed::Renderer::Software, threed::Renderer::OpenGL),
                         [](const auto& info) {
                           return info.param == threed::Renderer::Software ? "Software" : "OpenGL";
                         });

}  // namespace
