// The 3D objects and values that every 3D window shares for the whole run: the engine, the five
// viewports, the ids the set-up keeps, the head's objects and the dream view's background.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "threed/irrlicht/Engine3D.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/views/MouthGlide.h"

namespace threed {

// The viewport names, as the windows attach their picture boxes.
inline constexpr const char* kDreamView = "morvekland3D";
inline constexpr const char* kNewsView = "News3D";
inline constexpr const char* kHeadView = "morvek3D";
inline constexpr const char* kFullView = "Full3D";
inline constexpr const char* kLandView = "morvek3DB";
// The dream text's font name.
inline constexpr const char* kDreamFont = "dreamoutmessage";

// The raster threads of the head's own engine: its frames are small parts round the mouth, which
// one thread draws in less time than a pool of threads takes to wake and park again.
inline constexpr int kHeadRasterThreads = 0;

struct ThreeDState {
  std::unique_ptr<Engine3D> Engine;  // none until the set-up ran, or when it failed
  // The engine of the head and news views where they have one of their own (under OpenGL: a
  // context with kHeadRasterThreads); none where they draw with Engine. Ended before Engine.
  std::unique_ptr<Engine3D> OwnHeadEngine;
  // What draws the head, its hair and background in the head and news views.
  Engine3D* HeadEngine() const { return OwnHeadEngine ? OwnHeadEngine.get() : Engine.get(); }
  std::string Renderer;  // the renderer that draws ("OpenGL", "Software")
  // Why the 3D views cannot be shown (the step that failed and why); empty when they can.
  std::string Failure;
  Id ViewportDream = 0, ViewportNews = 0, ViewportHead = 0, ViewportFull = 0, ViewportBody = 0;
  Id HairMaterialId = 0, Mat2MaterialId = 0, SkinMaterialId = 0;
  Id LightIds[3] = {-1, -1, -1};
  bool Head3DOn = false, Head3DLoaded = false;
  Id HeadActor = 0, HeadMesh = 0;
  MouthGlide HeadMouthGlide;  // the head's mouth between two lip-sync shapes
  std::vector<Id> HeadMorphMeshes;
  // The head's seven pictures, from its texture set.
  Id SkinTextureId = 0, REyeTextureId = 0, LEyeTextureId = 0, MouthTextureId = 0,
     TongueTextureId = 0, UTeethTextureId = 0, LTeethTextureId = 0;
  // The hair's colour picture, its model's alpha map and the two combined ("hair3").
  Id HairColorTextureId = 0, HairAlphaTextureId = 0, HairTextureId = 0;
  // The head's look, as face profiles keep it.
  std::string CurrentTextureSet, CurrentHairColor, CurrentHairModel, BackgroundImagePath;
  std::string CurrentFaceProfile;
  // The ten face sliders' values (slider n at [n - 1]), the Avatar Room's once it exists.
  std::array<int, 10> FaceSliders{};
  Id BackgroundTextureId = 0;
  Id DreamBackgroundTexture = 0;
  std::string DreamBackgroundPath;  // the picture DreamBackgroundTexture was loaded from
  Id DreamTextFont = -1;
};
ThreeDState& threeD();

// The picture boxes by viewport name: a window registers its box when it is made, before or
// after the engine exists; the engine shows each viewport's frames in the box of its name.
void RegisterView(const std::string& viewportName, ViewSurface* surface);
void UnregisterView(const std::string& viewportName, ViewSurface* surface);
// The engine that shows a viewport: the head's for the head and news views, else the one.
Engine3D* EngineOfView(const std::string& viewportName);
// Attaches every registered box to its engine (the set-up, once the engines exist).
void AttachRegisteredViews();
// The box registered under the name; none when no window registered one.
ViewSurface* RegisteredView(const std::string& viewportName);

// How the set-up makes its engine: the program's picks OpenGL and falls back to the software
// renderer; tests choose one.
using EngineMaker = std::function<EngineStart()>;
void setEngineMaker(EngineMaker maker);
EngineStart MakeEngine();
// How the set-up makes the head's own engine, after the one engine (`renderer` names its
// renderer): the program's makes an OpenGL engine with kHeadRasterThreads beside an OpenGL one
// and none otherwise; a test that chose the one engine gets none unless it chooses this too.
void setHeadEngineMaker(EngineMaker maker);
EngineStart MakeHeadEngine(const std::string& renderer);

// Ends the engine and clears the shared state (tests; the program keeps it to the end).
void ResetThreeD();

}  // namespace threed
