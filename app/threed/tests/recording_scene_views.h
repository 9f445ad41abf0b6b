// A recording fake of the scene and its views: cameras keep where they were set, and the scene
// reads as changed while `sceneChanged` is set.
#pragma once

#include <map>
#include <string>

#include "recording_log.h"
#include "threed/irrlicht/Engine3D.h"

namespace threed {

// Plays the scene and its views without a window: calls that act on the scene are logged, while
// cameras and attached surfaces are kept in maps so that they can be read back. Viewport and light
// ids come from the counter in the virtually inherited RecordingLog. The camera getters,
// SceneChanged and the surface methods leave no log line, so a list of expected calls need not
// include them.
class RecordingSceneViews : public virtual SceneViews, public virtual RecordingLog {
 public:
  // Set and cleared by the test alone. Asking does not reset it, so a test that wants a single
  // changed frame must clear it after that frame.
  bool sceneChanged = false;
  bool SceneChanged(Id) const override { return sceneChanged; }
  void SetDebugFile(const std::string& path) override {
    record(std::string("SetDebugFile(") + Show(path) + ")");
  }
  void SetSearchFolder(const std::string& folder) override {
    record(std::string("SetSearchFolder(") + Show(folder) + ")");
  }
  void SetAngleSystem(int unit) override {
    record(std::string("SetAngleSystem(") + Show(unit) + ")");
  }
  Id CreateViewport(const std::string& name) override {
    record(std::string("CreateViewport(") + Show(name) + ")");
    return nextId++;
  }
  void SetAutoResize(Id viewport, bool on) override {
    record(std::string("SetAutoResize(") + Show(viewport) + ", " + Show(on) + ")");
  }
  void SetCameraFrustum(Id viewport, float angle, float farPlane, float nearPlane) override {
    record(std::string("SetCameraFrustum(") + Show(viewport) + ", " + Show(angle) + ", " +
           Show(farPlane) + ", " + Show(nearPlane) + ")");
  }
  // Stores the position and logs it, so a test can check either the final place or each step on
  // the way.
  void SetCameraPosition(Id viewport, Vector3 position) override {
    cameraPositions[viewport] = position;
    record(std::string("SetCameraPosition(") + Show(viewport) + ", " + Show(position) + ")");
  }
  void SetCameraLookAt(Id viewport, Vector3 target) override {
    cameraTargets[viewport] = target;
    record(std::string("SetCameraLookAt(") + Show(viewport) + ", " + Show(target) + ")");
  }
  // Mutable because the const getters below use operator[], which inserts a default Vector3 for a
  // viewport not yet set. Reading a camera can therefore add an entry, which matters to code that
  // counts or walks these maps.
  mutable std::map<Id, Vector3> cameraPositions, cameraTargets;
  Vector3 GetCameraPosition(Id viewport) const override { return cameraPositions[viewport]; }
  Vector3 GetCameraLookAt(Id viewport) const override { return cameraTargets[viewport]; }
  // The viewport is logged and not kept, so which one a later Clear or Present applies to follows
  // from the order of the lines.
  void SetCurrentViewport(Id viewport) override {
    record(std::string("SetCurrentViewport(") + Show(viewport) + ")");
  }
  void Clear(bool depthOnly) override { record(std::string("Clear(") + Show(depthOnly) + ")"); }
  void Present() override { record(std::string("Present(") + ")"); }
  void Draw3DLine(Vector3 from, Vector3 to, Colour4 colour) override {
    record("Draw3DLine(" + Show(from) + ", " + Show(to) + ", " + Show(colour) + ")");
  }
  void SetAmbientColour(Colour4 c) override {
    record(std::string("SetAmbientColour(") + Show(c) + ")");
  }
  void SetLighting(bool on) override { record(std::string("SetLighting(") + Show(on) + ")"); }
  // The light's id comes from the same counter as viewports: created right after viewport 3 it
  // would be 4.
  Id CreatePointLight(Vector3 position, Colour4 colour, float range, const std::string& name,
                      float a4) override {
    record(std::string("CreatePointLight(") + Show(position) + ", " + Show(colour) + ", " +
           Show(range) + ", " + Show(name) + ", " + Show(a4) + ")");
    return nextId++;
  }
  void SetLightPosition(Id light, Vector3 position) override {
    record(std::string("SetLightPosition(") + Show(light) + ", " + Show(position) + ")");
  }
  void SetViewLight(Id viewport, Id light, Vector3 position) override {
    record(std::string("SetViewLight(") + Show(viewport) + ", " + Show(light) + ", " +
           Show(position) + ")");
  }
  void EnableLight(Id light, bool on) override {
    record(std::string("EnableLight(") + Show(light) + ", " + Show(on) + ")");
  }
  void SetLightFlags(Id light, bool a1, bool a2, bool a3) override {
    record(std::string("SetLightFlags(") + Show(light) + ", " + Show(a1) + ", " + Show(a2) + ", " +
           Show(a3) + ")");
  }
  // Holds plain pointers and owns none of the surfaces. RecordingEngine overrides both methods
  // below to use ScreenLayer, so there this map is not filled by AttachView.
  std::map<std::string, ViewSurface*> views;
  // A second surface under the same name replaces the first, and attaching null makes View answer
  // null, just as for an unknown name.
  void AttachView(const std::string& viewportName, ViewSurface* surface) override {
    views[viewportName] = surface;
  }
  ViewSurface* View(const std::string& viewportName) const override {
    const auto found = views.find(viewportName);
    return found == views.end() ? nullptr : found->second;
  }
};

}  // namespace threed
