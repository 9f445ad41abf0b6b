// The shared 3D state and the one place that picks the engine.
#include "threed/views/ThreeDState.h"

#include <map>

#include "threed/views/RenderPass.h"
#include "threed/views/TextWrap.h"

namespace threed {

ThreeDState& threeD() {
  static ThreeDState state;
  return state;
}

namespace {
std::map<std::string, ViewSurface*>& registeredViews() {
  static std::map<std::string, ViewSurface*> views;
  return views;
}

EngineMaker& engineMaker() {
  static EngineMaker maker;
  return maker;
}
}  // namespace

void RegisterView(const std::string& viewportName, ViewSurface* surface) {
  registeredViews()[viewportName] = surface;
  if (threeD().Engine) threeD().Engine->AttachView(viewportName, surface);
}

void UnregisterView(const std::string& viewportName, ViewSurface* surface) {
  const auto found = registeredViews().find(viewportName);
  if (found == registeredViews().end() || found->second != surface) return;
  registeredViews().erase(found);
  if (threeD().Engine) threeD().Engine->AttachView(viewportName, nullptr);
}

void AttachRegisteredViews(SceneViews& engine) {
  for (const auto& [name, surface] : registeredViews()) engine.AttachView(name, surface);
}

ViewSurface* RegisteredView(const std::string& viewportName) {
  const auto found = registeredViews().find(viewportName);
  return found == registeredViews().end() ? nullptr : found->second;
}

void setEngineMaker(EngineMaker maker) { engineMaker() = std::move(maker); }

EngineStart MakeEngine() {
  if (engineMaker()) return engineMaker()();
  return CreateEngine3D(Renderer::Best);
}

void ResetThreeD() {
  ForgetWrappedTexts();
  ForgetDrawnViews();
  threeD() = ThreeDState{};
}

}  // namespace threed
