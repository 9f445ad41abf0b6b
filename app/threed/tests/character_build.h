// Both land characters built on the real 3D layer (software renderer) from the shipped media,
// in the land's order, dressed in the shipped presets: what the character tests, renders and
// benchmark start from.
#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "core/Globals.h"
#include "core/settings/DefaultDataRoot.h"
#include "threed/characters/CharacterClothing.h"
#include "threed/characters/CharacterHair.h"
#include "threed/characters/CharacterModels.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/views/ThreeDState.h"

namespace charactertest {

// A picture box of a fixed size that keeps the last frame.
class Surface : public threed::ViewSurface {
 public:
  Surface(int w, int h) : w_(w), h_(h) {}
  QImage last;
  int pixelWidth() const override { return w_; }
  int pixelHeight() const override { return h_; }
  bool shown() const override { return true; }
  bool focused() const override { return false; }
  void showFrame(const QImage& frame) override { last = frame; }

 private:
  int w_, h_;
};

// Starts the software engine with the shipped data root as the land has it; false when no
// engine starts.
inline bool StartEngine() {
  threed::EngineStart start = threed::CreateEngine3D(threed::Renderer::Software);
  if (!start.engine) return false;
  g.DataRoot = shippedDataFolder().toStdString() + "/";
  threed::threeD().Engine = std::move(start.engine);
  threed::Engine3D& engine = *threed::threeD().Engine;
  engine.SetSearchFolder(g.DataRoot + "3DMedia/Data");
  threed::threeD().Mat2MaterialId = engine.CreateMaterial("mat2");
  return true;
}

// The characters as the land builds them, skinned with the first presets.
inline void BuildCharacters() {
  threed::LoadCharacterMaterials();
  threed::LoadVeskaAnimations();
  threed::LoadTordoAnimations();
  threed::LoadGirl();
  threed::LoadBoy();
  threed::LoadHairCharA();
  threed::LoadHairCharB();
  threed::LoadCharacterTextures();
  threed::LoadGirlClothes();
  threed::LoadBoyClothes();
  threed::ChangeGirlTextures("Ildara");
  threed::ChangeBoyTextures("Brask");
}

// A view of `width` x `height` looking at the character of `source` from its front (-Z),
// lit as the 3D set-up lights the views.
inline threed::Id View(threed::Id source, Surface& surface, const char* name = "morvek3DB") {
  threed::Engine3D& engine = *threed::threeD().Engine;
  const threed::Id view = engine.CreateViewport(name);
  engine.AttachView(name, &surface);
  engine.SetCameraFrustum(view, 30, 30000, 10);
  const threed::Vector3 at = engine.GetActorPosition(source);
  engine.SetCameraPosition(view, {at.x, at.y + 100, at.z - 430});
  engine.SetCameraLookAt(view, {at.x, at.y + 90, at.z});
  engine.SetAmbientColour({1, 1, 1, 1});
  engine.SetLighting(true);
  engine.CreatePointLight({0, 300, -300}, {1, 1, 1, 1}, 100000, "light", 1);
  return view;
}

inline void DrawFrame(threed::Id view) {
  threed::Engine3D& engine = *threed::threeD().Engine;
  engine.SetCurrentViewport(view);
  engine.Clear(false);
  threed::DrawCharacters();
  engine.Present();
}

}  // namespace charactertest
