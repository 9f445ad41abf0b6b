// The shared 3D state and the one place that picks the engine.
#include "threed/views/ThreeDState.h"

#include <map>

#include "threed/views/RenderPass.h"
#include "threed/views/TextWrap.h"

namespace threed {

// Keeps the run's shared 3D state, a registry of picture boxes by viewport name, and the makers
// that choose the engines. Boxes may register before an engine exists: the registry holds them
// until AttachRegisteredViews hands each to the engine EngineOfView picks. The registry lies
// outside ThreeDState, so the reset that starts Init3DEngine leaves the registered boxes in place.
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
EngineMaker& headEngineMaker() {
  static EngineMaker maker;
  return maker;
}
}  // namespace

Engine3D* EngineOfView(const std::string& viewportName) {
  const ThreeDState& state = threeD();
  return viewportName == kHeadView || viewportName == kNewsView ? state.HeadEngine()
                                                                : state.Engine.get();
}

void RegisterView(const std::string& viewportName, ViewSurface* surface) {
  registeredViews()[viewportName] = surface;
  if (Engine3D* engine = EngineOfView(viewportName)) engine->AttachView(viewportName, surface);
}

void UnregisterView(const std::string& viewportName, ViewSurface* surface) {
  const auto found = registeredViews().find(viewportName);
  // A box already replaced under its name must not detach its successor, so only the current
  // holder goes on.
  if (found == registeredViews().end() || found->second != surface) return;
  registeredViews().erase(found);
  if (Engine3D* engine = EngineOfView(viewportName)) engine->AttachView(viewportName, nullptr);
}

void AttachRegisteredViews() {
  for (const auto& [name, surface] : registeredViews())
    if (Engine3D* engine = EngineOfView(name)) engine->AttachView(name, surface);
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

void setHeadEngineMaker(EngineMaker maker) { headEngineMaker() = std::move(maker); }

EngineStart MakeHeadEngine(const std::string& renderer) {
  if (headEngineMaker()) return headEngineMaker()();
  // The empty result has a null engine, so HeadEngine() falls back to the one engine.
  if (engineMaker() || renderer != "OpenGL") return {};
  return CreateEngine3D(Renderer::OpenGL, kHeadRasterThreads);
}

void ResetThreeD() {
  ForgetWrappedTexts();
  ForgetDrawnViews();
  // Assigning a fresh state replaces members in declaration order, Engine first; the head's engine
  // must end before it, hence this separate reset.
  threeD().OwnHeadEngine.reset();
  threeD() = ThreeDState{};
}

}  // namespace threed
