// The head built from the shipped media and drawn by the render pass with Irrlicht's software
// renderer (no X server): at rest, under each morph, turned, in another texture set and
// another hair colour. Set MORVEK_HEAD_PICTURES to a folder to keep the frames as PNG files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "core/Globals.h"
#include "core/settings/DefaultDataRoot.h"
#include "platform/ScriptedDialogs.h"
#include "threed/head/FaceProfiles.h"
#include "threed/head/HeadModel.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/views/RenderPass.h"
#include "threed/views/ThreeDSetup.h"
#include "threed/views/ThreeDState.h"

namespace {

using threed::threeD;

class HeadSurface : public threed::ViewSurface {
 public:
  QImage last;
  threed::MouseState mouse;  // handed out once
  int pixelWidth() const override { return 640; }
  int pixelHeight() const override { return 480; }
  bool shown() const override { return true; }
  bool focused() const override { return true; }
  void showFrame(const QImage& frame) override {
    last = frame;
    part = QRect();
  }
  void showFramePart(const QImage& frame, const QRect& changed) override {
    last = frame;
    part = changed;
  }
  QRect part;  // where the last frame changed, when it came as a part
  threed::MouseState takeMouse() override { return std::exchange(mouse, {}); }
};

// A part of the frame as fractions of its width and height.
struct Region {
  double left, top, right, bottom;
};

double MeanGrey(const QImage& frame, Region r) {
  double sum = 0;
  int count = 0;
  for (int y = int(r.top * frame.height()); y < int(r.bottom * frame.height()); ++y)
    for (int x = int(r.left * frame.width()); x < int(r.right * frame.width()); ++x, ++count)
      sum += qGray(frame.pixel(x, y));
  return count ? sum / count : 0;
}

// Per pixel of the region, the largest channel difference: their mean, and how many exceed 24.
struct Change {
  double mean = 0;
  int changed = 0;
};
Change Compare(const QImage& a, const QImage& b, Region r) {
  Change change;
  int count = 0;
  for (int y = int(r.top * a.height()); y < int(r.bottom * a.height()); ++y)
    for (int x = int(r.left * a.width()); x < int(r.right * a.width()); ++x, ++count) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))});
      change.mean += most;
      if (most > 24) ++change.changed;
    }
  if (count) change.mean /= count;
  return change;
}
double MeanChange(const QImage& a, const QImage& b, Region r) { return Compare(a, b, r).mean; }
int ChangedPixels(const QImage& a, const QImage& b, Region r) { return Compare(a, b, r).changed; }

class HeadRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    // The shipped media, as a first run installs them, without copying the pictures.
    const QString shipped = shippedDataFolder() + "/3DMedia";
    ASSERT_TRUE(QDir(shipped).exists()) << shipped.toStdString();
    QDir(root.path()).mkpath("3DMedia/Data/Profiles");
    for (const char* part : {"TSets", "Textures"})
      ASSERT_TRUE(QFile::link(shipped + "/" + part, root.filePath(QString("3DMedia/") + part)));
    for (const QString& file : QDir(shipped + "/Data").entryList(QDir::Files))
      if (file != missingFile())
        ASSERT_TRUE(QFile::link(shipped + "/Data/" + file, root.filePath("3DMedia/Data/" + file)));
    ASSERT_TRUE(QFile::copy(shipped + "/Data/Profiles/LastRun.3p1",
                            root.filePath("3DMedia/Data/Profiles/LastRun.3p1")));
    dialogs = &ScriptedDialogs::install();
    threed::setEngineMaker([this] { return threed::CreateEngine3D(renderer()); });
    threed::RegisterView(threed::kHeadView, &surface);
    threed::Init3DEngine();
    ASSERT_NE(threeD().Engine, nullptr) << threeD().Failure;
    threed::BuildHead();
    ASSERT_TRUE(dialogs->shown().empty()) << dialogs->shown().front().text;
  }
  void TearDown() override {
    threed::UnregisterView(threed::kHeadView, &surface);
    threed::ResetThreeD();
    threed::setEngineMaker(nullptr);
  }
  // A shipped model file the data root lacks (none).
  virtual QString missingFile() const { return {}; }
  virtual threed::Renderer renderer() const { return threed::Renderer::Software; }
  threed::Engine3D& engine() { return *threeD().HeadEngine(); }
  QImage frame(const char* name) {
    threed::ForgetDrawnViews();
    threed::RenderPass();
    const QString folder = qEnvironmentVariable("MORVEK_HEAD_PICTURES");
    if (!folder.isEmpty()) surface.last.save(folder + "/" + name + ".png");
    return surface.last;
  }
  // Speaking and blinking frames checked against whole drawings of the same shapes.
  void expectPartsAsWholeFrames();
  void weigh(const char* target, float weight) {
    engine().SetMorphWeight(threeD().HeadActor, target, weight);
  }

  QTemporaryDir root;
  ScriptedDialogs* dialogs = nullptr;
  HeadSurface surface;
};

// Where the face lies in the head view's frame.
constexpr Region kMouth{0.46, 0.54, 0.54, 0.62};
constexpr Region kRightEye{0.43, 0.40, 0.49, 0.46};  // on the viewer's left
constexpr Region kLeftEye{0.51, 0.40, 0.57, 0.46};
constexpr Region kFace{0.38, 0.28, 0.62, 0.80};
constexpr Region kHairTop{0.42, 0.27, 0.58, 0.33};
constexpr Region kCorner{0.0, 0.0, 0.12, 0.15};

// Speaking and blinking redraw only the part of the frame that moved: each such frame is the
// frame a whole drawing gives, and its part lies over the mouth or the eyes, a small share of
// the view.
void HeadRenderTest::expectPartsAsWholeFrames() {
  struct Shape {
    float ahh, ooh, blink;
    Region within;
  };
  const std::vector<Shape> shapes = {
      {0.3f, 0.1f, 0, kMouth}, {0.9f, 0, 0, kMouth},       {0.2f, 0.8f, 0, kMouth},
      {0, 1, 0, kMouth},       {0.2f, 0.8f, 0.66f, kFace}, {0, 0, 0, kFace},
  };
  ASSERT_FALSE(frame("part-rest").isNull());
  for (const Shape& shape : shapes) {
    const threed::Id head = threeD().HeadActor;
    // A part drawn just before, close to it: each part checked follows another part, as
    // speech draws them, not only a whole frame.
    engine().SetMorphWeight(head, "Face1Ahh", shape.ahh * 0.9f);
    engine().SetMorphWeight(head, "Face1Ooh", shape.ooh * 0.9f);
    engine().SetMorphWeight(head, "Face1Blink", shape.blink * 0.9f);
    threed::RenderPass();
    engine().SetMorphWeight(head, "Face1Ahh", shape.ahh);
    engine().SetMorphWeight(head, "Face1Ooh", shape.ooh);
    engine().SetMorphWeight(head, "Face1Blink", shape.blink);
    threed::RenderPass();
    const QImage part = surface.last;
    const QRect changed = surface.part;
    const std::string label = std::to_string(shape.ahh) + "/" + std::to_string(shape.ooh) + "/" +
                              std::to_string(shape.blink);
    ASSERT_FALSE(changed.isEmpty()) << label;
    EXPECT_LT(changed.width() * changed.height(), part.width() * part.height() / 8) << label;
    const QRect face(int(shape.within.left * 640), int(shape.within.top * 480),
                     int((shape.within.right - shape.within.left) * 640),
                     int((shape.within.bottom - shape.within.top) * 480));
    EXPECT_TRUE(changed.intersects(face)) << label;
    // Something that is not a weight: the whole view is drawn.
    engine().SetLighting(true);
    const QImage whole = frame("part-whole");
    EXPECT_TRUE(surface.part.isNull());
    int differing = 0, far = 0;
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x) {
        const QRgb p = part.pixel(x, y), q = whole.pixel(x, y);
        const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        if (d > 2) ++differing;
        if (d > 48) ++far;
      }
    // A few texels at the hair's edges round another way in a part, and a pixel or two where
    // an eyelid meets its eyeball.
    EXPECT_LE(differing, changed.width() * changed.height() / 500) << label;
    EXPECT_LE(far, 4) << label;
  }
}

TEST_F(HeadRenderTest, HeadAtRestOverItsBackground) {
  const QImage rest = frame("rest");
  ASSERT_EQ(rest.size(), QSize(640, 480));
  // Skin over the middle of the face: warm, lit, not the beach behind.
  const QRgb cheek = rest.pixel(int(0.46 * 640), int(0.50 * 480));
  EXPECT_GT(qRed(cheek), qBlue(cheek) + 20);
  EXPECT_GT(qGray(cheek), 60);
  // The head's face lies over the picture: without it the middle changes, the corner not.
  engine().SetActorScale(threeD().HeadActor, {0, 0, 0});
  engine().SetMeshScale(threeD().HeadMesh, {0, 0, 0});
  const QImage empty = frame("background");
  EXPECT_GT(MeanChange(rest, empty, kFace), 20);
  EXPECT_LT(MeanChange(rest, empty, kCorner), 1);
}

TEST_F(HeadRenderTest, EachMorphChangesTheFaceWhereItShould) {
  const QImage rest = frame("rest");
  // Every target but the reference changes the face, and nothing away from the head.
  for (size_t i = 1; i < threed::kMorphRows.size(); ++i) {
    const char* target = threed::kMorphRows[i].target;
    weigh(target, 1);
    const QImage morphed = frame(target);
    weigh(target, 0);
    EXPECT_GT(ChangedPixels(rest, morphed, kFace), 100) << target;
    EXPECT_LT(MeanChange(rest, morphed, kCorner), 1) << target;
  }
  // The speaking and blinking targets move their own part of the face only.
  struct Case {
    const char* target;
    std::vector<Region> moved, kept;
    int least;
  };
  const std::vector<Case> cases = {
      {"Face1Ahh", {kMouth}, {kRightEye, kLeftEye}, 300},
      {"Face1Ooh", {kMouth}, {kRightEye, kLeftEye}, 200},
      {"Face1Blink", {kRightEye, kLeftEye}, {kMouth}, 100},
      {"Face1LookLeft", {kRightEye, kLeftEye}, {kMouth}, 30},
      {"Face1LookRight", {kRightEye, kLeftEye}, {kMouth}, 30},
  };
  for (const Case& c : cases) {
    weigh(c.target, 1);
    const QImage morphed = frame(c.target);
    weigh(c.target, 0);
    for (const Region& r : c.moved) EXPECT_GT(ChangedPixels(rest, morphed, r), c.least) << c.target;
    for (const Region& r : c.kept) EXPECT_LT(ChangedPixels(rest, morphed, r), 10) << c.target;
  }
  // The open jaw shows the dark mouth.
  weigh("Face1Ahh", 1);
  EXPECT_LT(MeanGrey(frame("Face1Ahh"), kMouth), MeanGrey(rest, kMouth) - 10);
}

TEST_F(HeadRenderTest, HairFollowsTheHeadTurn) {
  threed::LoadHairColor("pink");
  threeD().CurrentHairColor = "pink";
  const QImage ahead = frame("ahead");
  surface.mouse.buttons[0] = true;
  surface.mouse.dx = 40;
  const QImage turned = frame("turned");
  EXPECT_EQ(engine().GetActorRotation(threeD().HeadActor).y, 40);
  EXPECT_EQ(engine().GetMeshRotation(threeD().HeadMesh).y, 40);
  // The hair's pink stays over the turned head: the pink pixels' middle moves with the
  // skin's, and as many pink pixels remain.
  struct Middle {
    double x = 0;
    int count = 0;
  };
  const auto middle = [](const QImage& image, auto test) {
    Middle m;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (test(image.pixel(x, y))) {
          m.x += x;
          ++m.count;
        }
    if (m.count) m.x /= m.count;
    return m;
  };
  const auto pink = [](QRgb p) {
    return qRed(p) > 150 && qBlue(p) > 100 && qGreen(p) < qBlue(p) - 30;
  };
  const Middle hairAhead = middle(ahead, pink), hairTurned = middle(turned, pink);
  ASSERT_GT(hairAhead.count, 500);
  EXPECT_GT(hairTurned.count, hairAhead.count / 2);
  EXPECT_GT(std::abs(hairTurned.x - hairAhead.x), 3);
  EXPECT_GT(MeanChange(ahead, turned, kFace), 5);
}

TEST_F(HeadRenderTest, TextureSetAndHairColourChangeThePicture) {
  const QImage ildara = frame("ildara");
  threed::LoadTextureSet("Amara");
  const QImage amara = frame("amara");
  EXPECT_GT(MeanChange(ildara, amara, kFace), 5);
  EXPECT_TRUE(dialogs->shown().empty());

  // The shipped profile's red hair, then black: the hair above the face darkens.
  threed::LoadHairColor("black");
  const QImage black = frame("black");
  EXPECT_LT(MeanGrey(black, kHairTop), MeanGrey(amara, kHairTop) - 10);
  EXPECT_LT(MeanChange(amara, black, kMouth), 1);
}

TEST_F(HeadRenderTest, MovedMouthAndEyesRedrawOnlyTheirPart) { expectPartsAsWholeFrames(); }

// A face whose weights moved through many shapes, each drawn, is the face the last of them
// gives when set straight from rest: no step leaves anything of itself behind, nor loses what
// a weight it held adds.
TEST_F(HeadRenderTest, FaceBlendedStepByStepIsTheFaceSetAtOnce) {
  struct Weights {
    float ahh, ooh, blink;
  };
  // Some steps hold a weight while another one moves the same lips.
  const std::vector<Weights> steps = {
      {0.2f, 0, 0},    {0.6f, 0.1f, 0},     {1, 0.3f, 0.33f},    {0.4f, 0.9f, 1},    {0, 1, 0.66f},
      {0.7f, 0.2f, 0}, {0.3f, 0.2f, 0.33f}, {0.8f, 0.2f, 0.33f}, {0.8f, 0.6f, 0.33f}};
  const auto set = [this](const Weights& w) {
    weigh("Face1Ahh", w.ahh);
    weigh("Face1Ooh", w.ooh);
    weigh("Face1Blink", w.blink);
  };
  // Drawn whole: a change that is not a weight comes with the weights.
  const auto whole = [this](const char* name) {
    engine().SetLighting(true);
    return frame(name);
  };
  ASSERT_FALSE(frame("steps-rest").isNull());
  for (const Weights& w : steps) {
    set(w);
    threed::RenderPass();
  }
  const QImage stepped = whole("steps-last");
  set({0, 0, 0});
  ASSERT_NE(whole("steps-rest-again"), stepped);
  set(steps.back());
  const QImage once = whole("steps-at-once");
  int differing = 0;
  for (int y = 0; y < once.height(); ++y)
    for (int x = 0; x < once.width(); ++x) differing += stepped.pixel(x, y) != once.pixel(x, y);
  EXPECT_EQ(differing, 0);
}

class HeadOnOpenGLTest : public HeadRenderTest {
 protected:
  threed::Renderer renderer() const override { return threed::Renderer::OpenGL; }
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no X display for OpenGL";
    HeadRenderTest::SetUp();
  }
};

TEST_F(HeadOnOpenGLTest, MovedMouthAndEyesRedrawOnlyTheirPart) { expectPartsAsWholeFrames(); }

// The head with an engine of its own beside the one of the other views, as the program has it
// under OpenGL.
class HeadOnItsOwnOpenGLTest : public HeadOnOpenGLTest {
 protected:
  void SetUp() override {
    threed::setHeadEngineMaker([] {
      return threed::CreateEngine3D(threed::Renderer::OpenGL, threed::kHeadRasterThreads);
    });
    HeadOnOpenGLTest::SetUp();
  }
  void TearDown() override {
    HeadOnOpenGLTest::TearDown();
    threed::setHeadEngineMaker(nullptr);
  }
};

TEST_F(HeadOnItsOwnOpenGLTest, MovedMouthAndEyesRedrawOnlyTheirPart) {
  ASSERT_NE(threeD().OwnHeadEngine, nullptr);
  EXPECT_EQ(threeD().Engine->View(threed::kHeadView), nullptr);
  expectPartsAsWholeFrames();
}

// Without the sad target's file the head is built all the same, silently, with the others.
class HeadWithoutSadTest : public HeadRenderTest {
 protected:
  QString missingFile() const override { return "BSd.tvm"; }
};

TEST_F(HeadWithoutSadTest, OtherTargetsStillMoveTheFace) {
  EXPECT_TRUE(threeD().Head3DLoaded);
  const QImage rest = frame("without-sad");
  weigh("Face1Sad", 1);
  EXPECT_EQ(ChangedPixels(rest, frame("sad-missing"), kFace), 0);
  weigh("Face1Sad", 0);
  weigh("Face1Smile", 1);
  EXPECT_GT(ChangedPixels(rest, frame("smile-without-sad"), kFace), 100);
  EXPECT_TRUE(dialogs->shown().empty());
}

}  // namespace
