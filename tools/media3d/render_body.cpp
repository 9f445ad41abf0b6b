// Renders the full-body characters with Irrlicht's software renderer, without a display, to look
// at them: a character posed at a frame of its animation file, dressed or in its underwear, seen
// from any side, its parts following the animation's skeleton by joint name as the 3D layer's
// actors do.
//
//   render_body DATA_ROOT OUT.png [key=value ...]
//     char=A|B  frame=800  yaw=0 (degrees, 0 = from the front)  size=360x480
//     dressed=1|0  hair=1|2|3|0  look=0,90,0 (the point looked at)  distance=430
//     colour=Red (the hair's colour; by default the character's own in "Character3D.dat")
//     morph=ChatGirl-Smile1B.X:1,... (the body's morph meshes by file, weights 0 to 1)
//     preset=Ildara (skin preset)

#include <irrlicht/irrlicht.h>

#include <cctype>
#include <cmath>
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
using media3d::Value;

namespace {

// The static pose Irrlicht skins a skinned mesh from is private to its weights; an explicit
// instantiation may name private members, which is how the morph blend reaches it (as the 3D
// layer's does).
using Weight = scene::ISkinnedMesh::SWeight;
// The land wears the hair 20 below its character.
const core::vector3df kHairShift(0, -20, 0);
// Stands for the private member: it names the pointer-to-member type and declares member(), which
// argument-dependent lookup finds through a StaticPosTag argument.
struct StaticPosTag {
  using type = core::vector3df Weight::*;
  friend type member(StaticPosTag);
};
template <typename Tag, typename Tag::type M>
struct Reach {
  friend typename Tag::type member(Tag) { return M; }
};
// Instantiating Reach defines the friend function that the tag only declared, and it returns the
// pointer given as M. Without this line member(StaticPosTag) would have no body.
template struct Reach<StaticPosTag, &Weight::StaticPos>;

// The pointers are borrowed: main drops the device, and the driver, scene manager, nodes and
// textures go with it. main also has to pose the source node before the first Part call, because
// Part copies its joints.
struct Renderer {
  IrrlichtDevice* device;
  video::IVideoDriver* driver;
  scene::ISceneManager* smgr;
  std::string data;
  scene::IAnimatedMeshSceneNode* source = nullptr;

  void Finish(scene::IAnimatedMeshSceneNode* node) {
    for (u32 g = 0; g < node->getMaterialCount(); ++g) {
      video::SMaterial& m = node->getMaterial(g);
      m.AmbientColor = video::SColor(255, 255, 255, 255);
      m.SpecularColor = video::SColor(255, 25, 25, 25);
      m.Shininess = 12;
      m.NormalizeNormals = true;
      m.BackfaceCulling = true;
    }
  }

  // A part that takes its pose from the animation's skeleton, joint by joint, by name.
  // `shift` moves the part where its skeleton binds it, as the layer places a part bound 20
  // below its character (the hair).
  scene::IAnimatedMeshSceneNode* Part(const std::string& file,
                                      const std::vector<std::pair<std::string, float>>& morphs = {},
                                      core::vector3df shift = {}) {
    scene::IAnimatedMesh* mesh = LoadModel(device, data + file);
    if (!mesh) {
      std::fprintf(stderr, "cannot load %s\n", file.c_str());
      return nullptr;
    }
    // The cast holds because Irrlicht's X loader builds skinned meshes. A shift alone, as for the
    // hair, is enough to call Blend.
    if (!morphs.empty() || shift != core::vector3df())
      Blend(static_cast<scene::ISkinnedMesh*>(mesh), morphs, shift);
    scene::IAnimatedMeshSceneNode* node = smgr->addAnimatedMeshSceneNode(mesh);
    // Under EJUOR_CONTROL the mesh is skinned from the joint nodes as set here, instead of from an
    // animation in the part's own file.
    node->setJointMode(scene::EJUOR_CONTROL);
    // Setting NOPOSE in the environment, even to an empty value, skips the loop and leaves the
    // parts without the animation's pose.
    for (u32 j = 0; getenv("NOPOSE") == nullptr && j < node->getJointCount(); ++j) {
      scene::IBoneSceneNode* joint = node->getJointNode(j);
      scene::IBoneSceneNode* from = source->getJointNode(joint->getName());
      // A joint that the animation lacks keeps the part's own transform. The copied ones are
      // relative to their parent joints.
      if (!from) continue;
      joint->setPosition(from->getPosition());
      joint->setRotation(from->getRotation());
      joint->setScale(from->getScale());
    }
    Finish(node);
    return node;
  }

  // Morph meshes blended into the skinned mesh's static pose, as the 3D layer does, moved by
  // `shift`.
  void Blend(scene::ISkinnedMesh* mesh, const std::vector<std::pair<std::string, float>>& morphs,
             core::vector3df shift) {
    std::vector<std::vector<core::vector3df>> base(mesh->getMeshBufferCount());
    for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b)
      for (u32 v = 0; v < mesh->getMeshBuffer(b)->getVertexCount(); ++v)
        base[b].push_back(mesh->getMeshBuffer(b)->getPosition(v));
    // Differences are taken from base and added to blended, so the order of the targets doesn't
    // matter. A coordinate of 10 with targets 12 and 14 at weight 0.5 each becomes 10 + 1 + 2 =
    // 13; measuring from the running result would give 12.5.
    auto blended = base;
    for (auto& [file, weight] : morphs) {
      scene::IAnimatedMesh* target = LoadModel(device, data + file);
      if (!target) continue;
      scene::IMesh* t = target->getMesh(0);
      // Vertices are matched by buffer and index, so a target needs the mesh's own vertex order;
      // those beyond the shorter of the two keep their rest position.
      for (u32 b = 0; b < mesh->getMeshBufferCount() && b < t->getMeshBufferCount(); ++b)
        for (u32 v = 0; v < base[b].size() && v < t->getMeshBuffer(b)->getVertexCount(); ++v)
          blended[b][v] += (t->getMeshBuffer(b)->getPosition(v) - base[b][v]) * weight;
    }
    auto& joints = mesh->getAllJoints();
    for (u32 j = 0; j < joints.size(); ++j)
      for (u32 w = 0; w < joints[j]->Weights.size(); ++w) {
        // A vertex bound to several joints has a weight entry in each of them, and all entries
        // need the same position or the vertex would be pulled out of place. The shift is added
        // once, after the blend.
        Weight& weight = joints[j]->Weights[w];
        weight.*member(StaticPosTag{}) = blended[weight.buffer_id][weight.vertex_id] + shift;
      }
  }

  video::ITexture* Texture(const std::string& file) {
    return driver->getTexture((data + file).c_str());
  }

  // A negative group textures all materials, otherwise only that one. A null node is ignored, so
  // the result of a failed Part can be passed in directly.
  void Texture(scene::IAnimatedMeshSceneNode* node, const std::string& file, int group = -1) {
    if (!node) return;
    video::ITexture* t = Texture(file);
    for (u32 g = 0; g < node->getMaterialCount(); ++g)
      if (group < 0 || static_cast<u32>(group) == g) node->getMaterial(g).setTexture(0, t);
  }

  // Builds one texture from two pictures: colour from the first, alpha from the red channel of the
  // second. The result is null when either cannot be read.
  video::ITexture* Hair(const std::string& colourFile, const std::string& alphaFile) {
    video::IImage* colour = driver->createImageFromFile((data + colourFile).c_str());
    video::IImage* alpha = driver->createImageFromFile((data + alphaFile).c_str());
    if (!colour || !alpha) return nullptr;
    video::IImage* combined = driver->createImage(video::ECF_A8R8G8B8, colour->getDimension());
    for (u32 y = 0; y < colour->getDimension().Height; ++y)
      for (u32 x = 0; x < colour->getDimension().Width; ++x) {
        video::SColor c = colour->getPixel(x, y);
        // The alpha picture may have another size, so its pixel is found by proportion: with 512
        // colour columns and 256 alpha columns, x = 511 reads 511 * 256 / 512 = 255, still inside.
        c.setAlpha(alpha
                       ->getPixel(x * alpha->getDimension().Width / colour->getDimension().Width,
                                  y * alpha->getDimension().Height / colour->getDimension().Height)
                       .getRed());
        combined->setPixel(x, y, c);
      }
    // The driver copies the image into a texture it owns, so the three images, each made by a
    // create call, can be dropped here.
    video::ITexture* texture = driver->addTexture((colourFile + alphaFile).c_str(), combined);
    combined->drop();
    colour->drop();
    alpha->drop();
    return texture;
  }
};

std::vector<std::pair<std::string, float>> Morphs(const std::string& list) {
  std::vector<std::pair<std::string, float>> out;
  std::stringstream items(list);
  for (std::string item; std::getline(items, item, ',');) {
    // An item without a colon gets weight 1, and an empty list gives no morphs: A.X:0.5,B.X yields
    // A.X at 0.5 and B.X at 1.
    auto colon = item.find(':');
    out.push_back({item.substr(0, colon),
                   colon == std::string::npos ? 1.0f : std::stof(item.substr(colon + 1))});
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: render_body DATA_ROOT OUT.png [key=value ...]\n");
    return 2;
  }
  std::map<std::string, std::string> args = media3d::KeyValues(argc, argv,
                                                               {{"char", "A"},
                                                                {"frame", "800"},
                                                                {"yaw", "0"},
                                                                {"size", "360x480"},
                                                                {"dressed", "1"},
                                                                {"hair", "1"},
                                                                {"colour", ""},
                                                                {"look", "0,88,0"},
                                                                {"distance", "430"}});
  unsigned width = 360, height = 480;
  // A number that cannot be read keeps its default: size=500 gives 500 x 480.
  std::sscanf(args["size"].c_str(), "%ux%u", &width, &height);
  IrrlichtDevice* device = media3d::CreateDevice(video::EDT_BURNINGSVIDEO, width, height);
  if (!device) return 1;
  Renderer r{device, device->getVideoDriver(), device->getSceneManager(),
             std::string(argv[1]) + "/3DMedia/Data/"};
  const bool a = args["char"] == "A";
  if (args["colour"].empty()) {
    // The first run's appearance names the colour in lower case ("brown"); pictures take it
    // capitalised ("HBrown.jpg").
    std::string colour =
        Value(ReadFile(r.data + "Character3D.dat"), a ? "GirlHairColor=" : "BoyHairColor=");
    // Value answers with a text in angle brackets when it finds no line, which is also the case
    // for an unreadable file, since ReadFile then returns empty text.
    if (colour.empty() || colour[0] == '<') colour = a ? "red" : "brown";
    colour[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(colour[0])));
    args["colour"] = colour;
  }
  scene::IAnimatedMesh* anim = LoadModel(device, r.data + (a ? "BeachAnims1.X" : "TordoAnim1.X"));
  if (!anim) {
    std::fprintf(stderr, "cannot load the animation\n");
    return 1;
  }
  r.source = r.smgr->addAnimatedMeshSceneNode(anim);
  // The order matters: setFrameLoop puts the node back at the loop's start, so the frame is chosen
  // after it. Speed 0 holds that frame, and animateJoints moves the joints to it before any part
  // copies them. Only the skeleton is needed, so the node is hidden.
  r.source->setJointMode(scene::EJUOR_CONTROL);
  r.source->setAnimationSpeed(0);
  r.source->setFrameLoop(0, static_cast<s32>(anim->getFrameCount()));
  r.source->setCurrentFrame(std::stof(args["frame"]));
  r.source->animateJoints();
  r.source->setVisible(false);

  const bool dressed = args["dressed"] == "1";
  if (a) {
    std::string preset =
        ReadFile(r.data + "Girls/" + (args.count("preset") ? args["preset"] : "Ildara") + ".grl");
    auto* body = r.Part("Morvek4.X", Morphs(args["morph"]));
    for (int g : {3, 4, 5}) r.Texture(body, "Girls/" + Value(preset, "FaceTexture="), g);
    r.Texture(body, "Girls/" + Value(preset, "BodyTexture="), 0);
    r.Part("CharA-Panties1.x");
    r.Part("Necklace1.x");
    r.Part("CharA-Bra1.X");
    if (dressed) {
      r.Texture(r.Part("GirlJeans1.x"), "JeansA1.jpg");
      r.Texture(r.Part("GirlSweater1.x"), "sweater1.jpg");
      r.Texture(r.Part("Sneakers1R.x"), "sprtshoe1.jpg");
      r.Texture(r.Part("Sneakers1L.x"), "sprtshoe1.jpg");
    } else if (args.count("extra")) {
      // Read only when dressed is not 1. Each item is a model with an optional texture, as in
      // extra=GirlJeans1.x:JeansA1.jpg.
      std::stringstream items(args["extra"]);
      for (std::string item; std::getline(items, item, ',');) {
        auto colon = item.find(':');
        auto* node = r.Part(item.substr(0, colon));
        if (colon != std::string::npos) r.Texture(node, item.substr(colon + 1));
      }
    }
    if (args["hair"] != "0") {
      auto* hair = r.Part("HA" + args["hair"] + ".x", {}, kHairShift);
      // With hair=1 and colour=Red the model HA1.x gets HRed.jpg with its alpha from H1A.jpg.
      video::ITexture* t = r.Hair("H" + args["colour"] + ".jpg", "H" + args["hair"] + "A.jpg");
      if (hair && t)
        for (u32 g = 0; g < hair->getMaterialCount(); ++g) {
          hair->getMaterial(g).setTexture(0, t);
          // This type draws or drops each pixel by its alpha, so the hair needs no sorting by
          // distance.
          hair->getMaterial(g).MaterialType = video::EMT_TRANSPARENT_ALPHA_CHANNEL_REF;
        }
    }
  } else {
    std::string preset =
        ReadFile(r.data + "Boys/" + (args.count("preset") ? args["preset"] : "Brask") + ".boy");
    auto* body = r.Part("Tordo1.X", Morphs(args["morph"]));
    r.Texture(body, "Boys/" + Value(preset, "BodyTexture="));
    r.Texture(r.Part("TordoEyes1.X"), "Iris/Blue.jpg");
    if (dressed) {
      // Additive blending brightens what lies behind, and without depth writing this group doesn't
      // hide what is drawn after it.
      if (body) body->getMaterial(3).MaterialType = video::EMT_TRANSPARENT_ADD_COLOR;
      if (body) body->getMaterial(3).setFlag(video::EMF_ZWRITE_ENABLE, false);
      r.Texture(r.Part("BoyJeans1.x"), "jeans1.jpg");
      r.Texture(r.Part("tshirt1.x"), "tshirt1.jpg");
      r.Texture(r.Part("BoySneakers1R.x"), "sneaker1.jpg");
      r.Texture(r.Part("BoySneakers1L.x"), "sneaker1.jpg");
    }
    if (args["hair"] != "0") {
      auto* hair = r.Part("H" + args["hair"] + "B.x", {}, kHairShift);
      // Here the colour picture depends on the hair model too: hair=2 and colour=Brown give
      // H2BrownB.jpg with alpha from H2B.jpg, on model H2B.x.
      video::ITexture* t =
          r.Hair("H" + args["hair"] + args["colour"] + "B.jpg", "H" + args["hair"] + "B.jpg");
      if (hair && t)
        for (u32 g = 0; g < hair->getMaterialCount(); ++g) {
          hair->getMaterial(g).setTexture(0, t);
          hair->getMaterial(g).MaterialType = video::EMT_TRANSPARENT_ALPHA_CHANNEL_REF;
        }
    }
  }

  float lx = 0, ly = 88, lz = 0;
  std::sscanf(args["look"].c_str(), "%f,%f,%f", &lx, &ly, &lz);
  const float yaw = std::stof(args["yaw"]) * core::DEGTORAD;
  const float distance = std::stof(args["distance"]);
  // Yaw 0 puts the camera on the -z side, at (0, 98, -430) with the defaults; yaw 90 moves it to
  // (-430, 98, 0). Standing 10 above the point looked at, it looks slightly down.
  scene::ICameraSceneNode* camera = r.smgr->addCameraSceneNode(
      nullptr,
      core::vector3df(lx - distance * std::sin(yaw), ly + 10, lz - distance * std::cos(yaw)),
      core::vector3df(lx, ly, lz));
  // The angle is vertical: at distance 430 about 2 * 430 * tan(15 degrees) = 230 units of height
  // fit in the picture. The aspect ratio follows the size so that the figure isn't stretched.
  camera->setFOV(30.0f * core::DEGTORAD);
  camera->setAspectRatio(float(width) / float(height));
  camera->setNearValue(5);
  camera->setFarValue(5000);
  r.smgr->setAmbientLight(video::SColorf(0.38f, 0.38f, 0.38f));
  // The light turns with yaw, 0.6 radians off the camera's angle, so the side in view stays lit:
  // at yaw 0 it stands near (113, 400, -330).
  r.smgr->addLightSceneNode(
      nullptr, core::vector3df(-200 * std::sin(yaw - 0.6f), 400, -400 * std::cos(yaw - 0.6f)),
      video::SColorf(0.75f, 0.75f, 0.72f), 100000);
  r.driver->beginScene(true, true, video::SColor(255, 150, 178, 200));
  // The ground, a plain quad at height 0.
  r.driver->setTransform(video::ETS_WORLD, core::matrix4());
  r.smgr->drawAll();
  video::IImage* shot = r.driver->createScreenShot();
  bool written = shot && r.driver->writeImageToFile(shot, argv[2]);
  if (shot) shot->drop();
  // Dropped only after the driver has written the file; the pointers in r are dead from here on.
  device->drop();
  return written ? 0 : 1;
}
