// Renders the head media with Irrlicht's software renderer, without a display, to look at them:
// the head (any mix of morph targets), its texture set, a hair model and colour, the
// background, turned by a yaw angle, framed as the head view frames it.
//
//   render_head DATA_ROOT OUT.png [key=value ...]
//     set=Ildara  hair=1|2|3|0  colour=Red  yaw=0  pitch=0  size=480x360
//     morph=BA:1.0,BSm:0.5 (targets by file stem, weights 0 to 1)
//     background=Beach1.jpg|none  fov=12 (degrees)  look=x,y (a point on the head plane)

#include <irrlicht/irrlicht.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "media_files.h"

using namespace irr;
using media3d::LoadModel;
using media3d::ReadFile;

namespace {

std::map<std::string, std::string> ParseArgs(int argc, char** argv) {
  return media3d::KeyValues(argc, argv,
                            {{"set", "Ildara"},
                             {"hair", "1"},
                             {"colour", "Red"},
                             {"yaw", "0"},
                             {"pitch", "0"},
                             {"size", "480x360"},
                             {"background", "Beach1.jpg"}});
}

// Blends the positions and normals of morph targets into the base mesh, as the head's morphing
// does: base + sum of weight * (target - base).
void Blend(scene::IMesh* base, const std::vector<std::pair<scene::IMesh*, float>>& targets) {
  for (u32 b = 0; b < base->getMeshBufferCount(); ++b) {
    auto* out = static_cast<video::S3DVertex*>(base->getMeshBuffer(b)->getVertices());
    u32 count = base->getMeshBuffer(b)->getVertexCount();
    std::vector<video::S3DVertex> rest(out, out + count);
    for (auto& [mesh, weight] : targets) {
      auto* t = static_cast<video::S3DVertex*>(mesh->getMeshBuffer(b)->getVertices());
      for (u32 v = 0; v < count; ++v) {
        out[v].Pos += (t[v].Pos - rest[v].Pos) * weight;
        out[v].Normal += (t[v].Normal - rest[v].Normal) * weight;
      }
    }
    for (u32 v = 0; v < count; ++v) out[v].Normal.normalize();
    base->getMeshBuffer(b)->setDirty();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: render_head DATA_ROOT OUT.png [key=value ...]\n");
    return 2;
  }
  const std::string root = argv[1];
  auto args = ParseArgs(argc, argv);
  unsigned width = 480, height = 360;
  std::sscanf(args["size"].c_str(), "%ux%u", &width, &height);

  IrrlichtDevice* device = media3d::CreateDevice(video::EDT_BURNINGSVIDEO, width, height);
  if (!device) {
    std::fprintf(stderr, "no software device\n");
    return 1;
  }
  video::IVideoDriver* driver = device->getVideoDriver();
  scene::ISceneManager* smgr = device->getSceneManager();
  const std::string data = root + "/3DMedia/Data/";
  const std::string textures = root + "/3DMedia/Textures/";

  scene::IAnimatedMesh* head = LoadModel(device, data + "B1.tva");
  if (!head) {
    std::fprintf(stderr, "cannot load the head\n");
    return 1;
  }
  std::vector<std::pair<scene::IMesh*, float>> targets;
  std::stringstream morphs(args["morph"]);
  for (std::string item; std::getline(morphs, item, ',');) {
    auto colon = item.find(':');
    std::string stem = item.substr(0, colon);
    float weight = colon == std::string::npos ? 1.0f : std::stof(item.substr(colon + 1));
    scene::IAnimatedMesh* target = LoadModel(device, data + stem + ".tvm");
    if (!target) {
      std::fprintf(stderr, "cannot load %s\n", stem.c_str());
      return 1;
    }
    targets.push_back({target->getMesh(0), weight});
  }
  Blend(head->getMesh(0), targets);

  scene::IMeshSceneNode* actor = smgr->addMeshSceneNode(head->getMesh(0));
  actor->setPosition(core::vector3df(0, 0, 150));
  actor->setScale(core::vector3df(0.1f, 0.1f, 0.1f));
  core::vector3df rotation(std::stof(args["pitch"]), std::stof(args["yaw"]), 0);
  actor->setRotation(rotation);
  std::string set = ReadFile(root + "/3DMedia/TSets/" + args["set"] + ".tst");
  const char* keys[] = {"LEyeTexture=",   "REyeTexture=",   "SkinTexture=",  "MouthTexture=",
                        "LTeethTexture=", "UTeethTexture=", "TongueTexture="};
  for (u32 g = 0; g < actor->getMaterialCount() && g < 7; ++g) {
    video::SMaterial& m = actor->getMaterial(g);
    m.setTexture(0, driver->getTexture((textures + media3d::Value(set, keys[g])).c_str()));
    m.AmbientColor = video::SColor(255, 110, 110, 110);
    m.DiffuseColor = video::SColor(255, 255, 255, 255);
    m.SpecularColor = video::SColor(255, 30, 30, 30);
    m.Shininess = 20;
    m.NormalizeNormals = true;
  }

  if (args["hair"] != "0") {
    scene::IAnimatedMesh* hair = LoadModel(device, data + "BH" + args["hair"] + ".tvm");
    video::IImage* colour =
        driver->createImageFromFile((textures + "H" + args["colour"] + ".jpg").c_str());
    video::IImage* alpha =
        driver->createImageFromFile((textures + "H" + args["hair"] + "A.jpg").c_str());
    if (hair && colour && alpha) {
      video::IImage* combined = driver->createImage(video::ECF_A8R8G8B8, colour->getDimension());
      for (u32 y = 0; y < colour->getDimension().Height; ++y) {
        for (u32 x = 0; x < colour->getDimension().Width; ++x) {
          video::SColor c = colour->getPixel(x, y);
          video::SColor a =
              alpha->getPixel(x * alpha->getDimension().Width / colour->getDimension().Width,
                              y * alpha->getDimension().Height / colour->getDimension().Height);
          c.setAlpha(a.getRed());
          combined->setPixel(x, y, c);
        }
      }
      video::ITexture* texture = driver->addTexture("hair3", combined);
      scene::IMeshSceneNode* node = smgr->addMeshSceneNode(hair->getMesh(0));
      node->setPosition(core::vector3df(0, 0, 150));
      node->setScale(core::vector3df(0.1f, 0.1f, 0.1f));
      node->setRotation(rotation);
      for (u32 g = 0; g < node->getMaterialCount(); ++g) {
        video::SMaterial& m = node->getMaterial(g);
        m.setTexture(0, texture);
        m.MaterialType = video::EMT_TRANSPARENT_ALPHA_CHANNEL_REF;
        m.AmbientColor = video::SColor(255, 110, 110, 110);
        m.SpecularColor = video::SColor(255, 30, 30, 30);
        m.Shininess = 20;
        m.NormalizeNormals = true;
        m.BackfaceCulling = true;
      }
      combined->drop();
    } else {
      std::fprintf(stderr, "cannot load hair %s\n", args["hair"].c_str());
    }
    if (colour) colour->drop();
    if (alpha) alpha->drop();
  }

  scene::ICameraSceneNode* camera =
      smgr->addCameraSceneNode(nullptr, core::vector3df(0, 0, 0), core::vector3df(0, 0, 1));
  camera->setFOV((args.count("fov") ? std::stof(args["fov"]) : 12.0f) * core::DEGTORAD);
  if (args.count("look")) {
    float lx = 0, ly = 0;
    std::sscanf(args["look"].c_str(), "%f,%f", &lx, &ly);
    camera->setTarget(core::vector3df(lx, ly, 150));
  }
  camera->setNearValue(1);
  camera->setFarValue(30000);
  camera->setAspectRatio(float(width) / float(height));
  // The head view's one light above and in front of the head; the two side lights are off.
  smgr->setAmbientLight(video::SColorf(0.35f, 0.35f, 0.35f));
  smgr->addLightSceneNode(nullptr, core::vector3df(0, 300, -300), video::SColorf(0.6f, 0.6f, 0.6f),
                          100000);
  video::ITexture* background = nullptr;
  if (args["background"] != "none")
    background = driver->getTexture((textures + args["background"]).c_str());
  driver->beginScene(true, true, video::SColor(255, 60, 70, 90));
  if (background) {
    driver->draw2DImage(
        background, core::rect<s32>(0, 0, width, height),
        core::rect<s32>(core::position2d<s32>(0, 0), background->getOriginalSize()));
  }
  smgr->drawAll();
  video::IImage* shot = driver->createScreenShot();
  bool written = shot && driver->writeImageToFile(shot, argv[2]);
  if (shot) shot->drop();
  device->drop();
  if (!written) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
