// Renders the head media through the program's own 3D layer, to look at them: the head built as
// the head view builds it (its set-up, texture set, morph targets, hair and background), then
// any mix of morph targets, another texture set, hair model or colour, turned by a yaw angle,
// drawn by one render pass into the head view's picture.
//
//   render_head DATA_ROOT OUT.png [key=value ...]
//     set=Ildara  hair=1|2|3|0  colour=red|black|brown|blond|pink  yaw=0  pitch=0
//     size=480x360  morph=BA:1.0,BSm:0.5 (targets by file stem, weights 0 to 1)
//     background=Beach1.jpg|none  fov=12 (degrees)  look=x,y (a point on the head plane)
//     renderer=software|opengl (OpenGL needs an X display, e.g. under xvfb-run)

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "core/Globals.h"
#include "threed/head/HeadModel.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/views/RenderPass.h"
#include "threed/views/ThreeDSetup.h"
#include "threed/views/ThreeDState.h"

namespace {

using threed::threeD;

std::map<std::string, std::string> ParseArgs(int argc, char** argv) {
  std::map<std::string, std::string> args = {
      {"yaw", "0"}, {"pitch", "0"}, {"size", "480x360"}, {"renderer", "software"}, {"fov", "12"}};
  for (int i = 3; i < argc; ++i) {
    std::string arg = argv[i];
    auto eq = arg.find('=');
    if (eq != std::string::npos) args[arg.substr(0, eq)] = arg.substr(eq + 1);
  }
  return args;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The head view's picture box: a fixed size, shown, and the last frame kept.
class Picture : public threed::ViewSurface {
 public:
  Picture(int width, int height) : width_(width), height_(height) {}
  int pixelWidth() const override { return width_; }
  int pixelHeight() const override { return height_; }
  bool shown() const override { return true; }
  bool focused() const override { return false; }
  void showFrame(const QImage& frame) override { last = frame; }
  QImage last;

 private:
  int width_, height_;
};

// The morph target whose file is `stem` + ".tvm"; empty when there is none.
std::string TargetOfStem(const std::string& stem) {
  for (const threed::MorphRow& row : threed::kMorphRows)
    if (Lower(row.file) == Lower(stem) + ".tvm") return row.target;
  return {};
}

int Fail(const std::string& why) {
  std::fprintf(stderr, "render_head: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: render_head DATA_ROOT OUT.png [key=value ...]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  auto args = ParseArgs(argc, argv);
  int width = 480, height = 360;
  std::sscanf(args["size"].c_str(), "%dx%d", &width, &height);
  const threed::Renderer renderer =
      Lower(args["renderer"]) == "opengl" ? threed::Renderer::OpenGL : threed::Renderer::Software;

  g.DataRoot = std::string(argv[1]) + "/";
  Picture picture(width, height);
  threed::setEngineMaker([renderer] { return threed::CreateEngine3D(renderer); });
  threed::RegisterView(threed::kHeadView, &picture);
  threed::Init3DEngine();
  if (!threeD().Engine) return Fail("no engine: " + threeD().Failure);
  std::fprintf(stderr, "render_head: %s renderer\n", threeD().Renderer.c_str());
  threed::BuildHead();
  threed::Engine3D& engine = *threeD().Engine;
  const threed::Id head = threeD().HeadActor, hair = threeD().HeadMesh;

  if (args.count("set")) threed::LoadTextureSet(args["set"]);
  if (args.count("hair")) {
    const int model = std::atoi(args["hair"].c_str());
    if (model >= 1 && model <= static_cast<int>(threed::kHairModels.size())) {
      threeD().CurrentHairModel = threed::kHairModels[model - 1].model;
      threed::LoadHairModel(model - 1);
    } else {
      engine.SetMeshScale(hair, {0, 0, 0});
    }
  }
  if (args.count("colour")) {
    threeD().CurrentHairColor = Lower(args["colour"]);
    threed::LoadHairColor(threeD().CurrentHairColor);
  }
  std::stringstream morphs(args["morph"]);
  for (std::string item; std::getline(morphs, item, ',');) {
    const auto colon = item.find(':');
    const std::string target = TargetOfStem(item.substr(0, colon));
    if (target.empty()) return Fail("no morph target " + item.substr(0, colon));
    engine.SetMorphWeight(head, target,
                          colon == std::string::npos ? 1.0f : std::stof(item.substr(colon + 1)));
  }
  const threed::Vector3 turn{std::stof(args["pitch"]), std::stof(args["yaw"]), 0};
  engine.SetActorRotation(head, turn);
  engine.SetMeshRotation(hair, turn);

  if (args.count("background")) {
    engine.SetSearchFolder(g.DataRoot + "3DMedia/Textures");
    threeD().BackgroundTextureId =
        args["background"] == "none" ? 0 : engine.LoadTexture(args["background"], "render_head");
  }
  const threed::Id viewport = threeD().ViewportHead;
  engine.SetCameraFrustum(viewport, std::stof(args["fov"]), threed::kFrustumFar,
                          threed::kFrustumNear);
  if (args.count("look")) {
    float x = 0, y = 0;
    std::sscanf(args["look"].c_str(), "%f,%f", &x, &y);
    engine.SetCameraLookAt(viewport, {x, y, threed::kHeadPosition.z});
  }

  threed::ForgetDrawnViews();
  threed::RenderPass();
  const bool written = !picture.last.isNull() && picture.last.save(argv[2]);
  threed::UnregisterView(threed::kHeadView, &picture);
  threed::ResetThreeD();
  return written ? 0 : Fail(std::string("cannot write ") + argv[2]);
}
