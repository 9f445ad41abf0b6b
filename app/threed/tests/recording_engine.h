// A recording fake of the 3D layer for the logic above it: every call is kept as a line of
// text ("SetCurrentViewport(3)"); ids count up from 1; text is measured 10 pixels a character
// and 20 a line, so wraps and places are exact; actors keep their rotation.
#pragma once

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "threed/irrlicht/ScreenLayer.h"

namespace threed {

class RecordingEngine : public ScreenLayer {
 public:
  mutable std::vector<std::string> calls;
  mutable int measures = 0;
  bool sceneChanged = false;
  mutable Id nextId = 1;
  std::map<Id, Vector3> rotations;
  std::vector<std::string> unreadablePictures;  // files LoadTexture fails on

  // The calls whose text starts with one of `prefixes`.
  std::vector<std::string> callsStartingWith(std::initializer_list<const char*> prefixes) const {
    std::vector<std::string> found;
    for (const std::string& call : calls)
      for (const char* prefix : prefixes)
        if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
  }

  static std::string Show(const std::string& s) { return "\"" + s + "\""; }
  static std::string Show(bool b) { return b ? "true" : "false"; }
  static std::string Show(int i) { return std::to_string(i); }
  static std::string Show(float f) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", f);
    return text;
  }
  static std::string Show(Vector3 v) {
    return "(" + Show(v.x) + " " + Show(v.y) + " " + Show(v.z) + ")";
  }
  static std::string Show(Colour4 c) {
    return "(" + Show(c.r) + " " + Show(c.g) + " " + Show(c.b) + " " + Show(c.a) + ")";
  }
  static std::string Show(const QImage& image) { return image.isNull() ? "null" : "picture"; }

  QSizeF MeasureText(const std::string& text, Id) const override {
    ++measures;
    if (text.empty()) return {0, 0};
    size_t widest = 0, lines = 0, from = 0;
    while (true) {
      const size_t end = text.find("\r\n", from);
      widest = std::max(widest, (end == std::string::npos ? text.size() : end) - from);
      ++lines;
      if (end == std::string::npos) break;
      from = end + 2;
    }
    return {10.0 * widest, 20.0 * lines};
  }
  bool SceneChanged(Id) const override { return sceneChanged; }
  void SetActorRotation(Id actor, Vector3 v) override {
    record("SetActorRotation(" + Show(actor) + ", " + Show(v) + ")");
    rotations[actor] = v;
  }
  Vector3 GetActorRotation(Id actor) const override {
    const auto found = rotations.find(actor);
    return found == rotations.end() ? Vector3{} : found->second;
  }
  void SetMeshRotation(Id mesh, Vector3 v) override {
    record("SetMeshRotation(" + Show(mesh) + ", " + Show(v) + ")");
  }
  void SetActorAlpha(Id actor, bool on) override {
    record("SetActorAlpha(" + Show(actor) + ", " + Show(on) + ")");
  }
  void SetMeshAlpha(Id mesh, bool on) override {
    record("SetMeshAlpha(" + Show(mesh) + ", " + Show(on) + ")");
  }
  void EndTextBatch() override { record("EndTextBatch()"); }
  MouseState mouse;
  MouseState GetMouseState() override {
    record("GetMouseState()");
    const MouseState taken = mouse;
    mouse.dx = mouse.dy = 0;
    return taken;
  }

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
  void SetCameraPosition(Id viewport, Vector3 position) override {
    cameraPositions[viewport] = position;
    record(std::string("SetCameraPosition(") + Show(viewport) + ", " + Show(position) + ")");
  }
  void SetCameraLookAt(Id viewport, Vector3 target) override {
    cameraTargets[viewport] = target;
    record(std::string("SetCameraLookAt(") + Show(viewport) + ", " + Show(target) + ")");
  }
  mutable std::map<Id, Vector3> cameraPositions, cameraTargets;
  Vector3 GetCameraPosition(Id viewport) const override { return cameraPositions[viewport]; }
  Vector3 GetCameraLookAt(Id viewport) const override { return cameraTargets[viewport]; }
  void SetBoneTurn(Id actor, int bone, Vector3 angles) override {
    record("SetBoneTurn(" + Show(actor) + ", " + Show(bone) + ", " + Show(angles) + ")");
  }
  int GetAnimationRangeEnd(Id, int) const override { return 0; }
  std::string GetAnimationRangeName(Id, int) const override { return {}; }
  float GetActorFrame(Id) const override { return 0; }
  void SetCurrentViewport(Id viewport) override {
    record(std::string("SetCurrentViewport(") + Show(viewport) + ")");
  }
  void Clear(bool depthOnly) override { record(std::string("Clear(") + Show(depthOnly) + ")"); }
  void Present() override { record(std::string("Present(") + ")"); }
  Id CreateActor(const std::string& name) override {
    record(std::string("CreateActor(") + Show(name) + ")");
    return nextId++;
  }
  Id CreateMesh(const std::string& name) override {
    record(std::string("CreateMesh(") + Show(name) + ")");
    return nextId++;
  }
  Id CreateLandscape(const std::string& name) override {
    record(std::string("CreateLandscape(") + Show(name) + ")");
    return nextId++;
  }
  bool LoadActorFile(Id actor, const std::string& path, bool a2, bool a3) override {
    record(std::string("LoadActorFile(") + Show(actor) + ", " + Show(path) + ", " + Show(a2) +
           ", " + Show(a3) + ")");
    return true;
  }
  std::string GetActorName(Id actor) const override {
    record(std::string("GetActorName(") + Show(actor) + ")");
    return {};
  }
  void SetActorPosition(Id actor, Vector3 v) override {
    record(std::string("SetActorPosition(") + Show(actor) + ", " + Show(v) + ")");
  }
  void SetActorScale(Id actor, Vector3 v) override {
    record(std::string("SetActorScale(") + Show(actor) + ", " + Show(v) + ")");
  }
  Vector3 GetActorPosition(Id actor) const override {
    record(std::string("GetActorPosition(") + Show(actor) + ")");
    return {};
  }
  Vector3 GetActorScale(Id actor) const override {
    record(std::string("GetActorScale(") + Show(actor) + ")");
    return {};
  }
  int GetBoneId(Id actor, const std::string& bone) const override {
    record(std::string("GetBoneId(") + Show(actor) + ", " + Show(bone) + ")");
    return -1;
  }
  Vector3 GetBonePosition(Id actor, int bone) const override {
    record(std::string("GetBonePosition(") + Show(actor) + ", " + Show(bone) + ")");
    return {};
  }
  Vector3 GetBoneRotation(Id actor, int bone) const override {
    record(std::string("GetBoneRotation(") + Show(actor) + ", " + Show(bone) + ")");
    return {};
  }
  void BeginMorphTargets(Id actor) override {
    record(std::string("BeginMorphTargets(") + Show(actor) + ")");
  }
  bool AddMorphTarget(Id actor, const std::string& name, Id mesh, bool reference) override {
    record(std::string("AddMorphTarget(") + Show(actor) + ", " + Show(name) + ", " + Show(mesh) +
           ", " + Show(reference) + ")");
    return true;
  }
  void EndMorphTargets(Id actor) override {
    record(std::string("EndMorphTargets(") + Show(actor) + ")");
  }
  void SetMorphSwitches(Id actor, bool a1, bool a2) override {
    record(std::string("SetMorphSwitches(") + Show(actor) + ", " + Show(a1) + ", " + Show(a2) +
           ")");
  }
  void SetMorphWeight(Id actor, const std::string& name, float weight) override {
    record(std::string("SetMorphWeight(") + Show(actor) + ", " + Show(name) + ", " + Show(weight) +
           ")");
  }
  void SetMorphWeightByIndex(Id actor, int index, float weight) override {
    record(std::string("SetMorphWeightByIndex(") + Show(actor) + ", " + Show(index) + ", " +
           Show(weight) + ")");
  }
  float GetMorphWeight(Id actor, int index) const override {
    record(std::string("GetMorphWeight(") + Show(actor) + ", " + Show(index) + ")");
    return 0;
  }
  void SetActorMaterial(Id actor, Id material, int group) override {
    record(std::string("SetActorMaterial(") + Show(actor) + ", " + Show(material) + ", " +
           Show(group) + ")");
  }
  void SetActorTexture(Id actor, Id texture, int group) override {
    record(std::string("SetActorTexture(") + Show(actor) + ", " + Show(texture) + ", " +
           Show(group) + ")");
  }
  void SetActorTextureLayer(Id actor, int layer, Id texture, int group) override {
    record(std::string("SetActorTextureLayer(") + Show(actor) + ", " + Show(layer) + ", " +
           Show(texture) + ", " + Show(group) + ")");
  }
  void SetActorBlending(Id actor, int mode) override {
    record(std::string("SetActorBlending(") + Show(actor) + ", " + Show(mode) + ")");
  }
  void SetActorAlphaTest(Id actor, bool on, int reference, bool depthWrite) override {
    record(std::string("SetActorAlphaTest(") + Show(actor) + ", " + Show(on) + ", " +
           Show(reference) + ", " + Show(depthWrite) + ")");
  }
  void AddAnimationRange(Id actor, int animation, int first, int last,
                         const std::string& name) override {
    record(std::string("AddAnimationRange(") + Show(actor) + ", " + Show(animation) + ", " +
           Show(first) + ", " + Show(last) + ", " + Show(name) + ")");
  }
  void SetAnimationLooping(Id actor, bool loop) override {
    record(std::string("SetAnimationLooping(") + Show(actor) + ", " + Show(loop) + ")");
  }
  void SetAnimationByName(Id actor, const std::string& name) override {
    record(std::string("SetAnimationByName(") + Show(actor) + ", " + Show(name) + ")");
  }
  int GetAnimationRangeNumber(Id actor, const std::string& name) const override {
    record(std::string("GetAnimationRangeNumber(") + Show(actor) + ", " + Show(name) + ")");
    return -1;
  }
  int GetCurrentAnimationRange(Id actor) const override {
    record(std::string("GetCurrentAnimationRange(") + Show(actor) + ")");
    return -1;
  }
  void BlendToRange(Id actor, int range, float seconds) override {
    record(std::string("BlendToRange(") + Show(actor) + ", " + Show(range) + ", " + Show(seconds) +
           ")");
  }
  void SetAnimationSpeed(Id actor, float framesPerSecond) override {
    record(std::string("SetAnimationSpeed(") + Show(actor) + ", " + Show(framesPerSecond) + ")");
  }
  void BindToActor(Id actor, Id source) override {
    record(std::string("BindToActor(") + Show(actor) + ", " + Show(source) + ")");
  }
  void DrawActor(Id actor, bool a1) override {
    record(std::string("DrawActor(") + Show(actor) + ", " + Show(a1) + ")");
  }
  bool LoadMeshFile(Id mesh, const std::string& path, bool a2, bool a3) override {
    record(std::string("LoadMeshFile(") + Show(mesh) + ", " + Show(path) + ", " + Show(a2) + ", " +
           Show(a3) + ")");
    return true;
  }
  std::string GetMeshName(Id mesh) const override {
    record(std::string("GetMeshName(") + Show(mesh) + ")");
    return {};
  }
  void SetMeshPosition(Id mesh, Vector3 v) override {
    record(std::string("SetMeshPosition(") + Show(mesh) + ", " + Show(v) + ")");
  }
  void SetMeshScale(Id mesh, Vector3 v) override {
    record(std::string("SetMeshScale(") + Show(mesh) + ", " + Show(v) + ")");
  }
  Vector3 GetMeshPosition(Id mesh) const override {
    record(std::string("GetMeshPosition(") + Show(mesh) + ")");
    return {};
  }
  Vector3 GetMeshRotation(Id mesh) const override {
    record(std::string("GetMeshRotation(") + Show(mesh) + ")");
    return {};
  }
  Vector3 GetMeshScale(Id mesh) const override {
    record(std::string("GetMeshScale(") + Show(mesh) + ")");
    return {};
  }
  void SetMeshAlphaTest(Id mesh, bool on, int reference, bool depthWrite, int group) override {
    record(std::string("SetMeshAlphaTest(") + Show(mesh) + ", " + Show(on) + ", " +
           Show(reference) + ", " + Show(depthWrite) + ", " + Show(group) + ")");
  }
  void SetMeshBlending(Id mesh, int mode, int group) override {
    record(std::string("SetMeshBlending(") + Show(mesh) + ", " + Show(mode) + ", " + Show(group) +
           ")");
  }
  void SetMeshMaterial(Id mesh, Id material, int group) override {
    record(std::string("SetMeshMaterial(") + Show(mesh) + ", " + Show(material) + ", " +
           Show(group) + ")");
  }
  void SetMeshTexture(Id mesh, Id texture, int group) override {
    record(std::string("SetMeshTexture(") + Show(mesh) + ", " + Show(texture) + ", " + Show(group) +
           ")");
  }
  void DrawMesh(Id mesh) override { record(std::string("DrawMesh(") + Show(mesh) + ")"); }
  void DestroyMesh(Id mesh) override { record("DestroyMesh(" + Show(mesh) + ")"); }
  Id CreateMeshCopies(const std::string& name, Id mesh, int copies) override {
    record("CreateMeshCopies(" + Show(name) + ", " + Show(mesh) + ", " + Show(copies) + ")");
    return nextId++;
  }
  void PlaceCopy(Id copies, int copy, Vector3 position, Vector3 scale, Vector3 rotation) override {
    record("PlaceCopy(" + Show(copies) + ", " + Show(copy) + ", " + Show(position) + ", " +
           Show(scale) + ", " + Show(rotation) + ")");
  }
  void DrawMeshCopies(Id copies) override { record("DrawMeshCopies(" + Show(copies) + ")"); }
  void DestroyMeshCopies(Id copies) override { record("DestroyMeshCopies(" + Show(copies) + ")"); }
  bool GenerateTerrain(Id land, const std::string& heightMap, int chunksX, int chunksZ) override {
    record(std::string("GenerateTerrain(") + Show(land) + ", " + Show(heightMap) + ", " +
           Show(chunksX) + ", " + Show(chunksZ) + ")");
    return true;
  }
  void SetTerrainTexture(Id land, Id texture) override {
    record(std::string("SetTerrainTexture(") + Show(land) + ", " + Show(texture) + ")");
  }
  void SetLandscapeScale(Id land, Vector3 v) override {
    record(std::string("SetLandscapeScale(") + Show(land) + ", " + Show(v) + ")");
  }
  void SetLandscapePosition(Id land, Vector3 v) override {
    record(std::string("SetLandscapePosition(") + Show(land) + ", " + Show(v) + ")");
  }
  float HeightAt(Id land, float x, float z) const override {
    record(std::string("HeightAt(") + Show(land) + ", " + Show(x) + ", " + Show(z) + ")");
    return 0;
  }
  // The box every mesh and actor answers.
  Vector3 shapeMinimum, shapeMaximum;
  void GetMeshBoundingBox(Id mesh, Vector3& minimum, Vector3& maximum) const override {
    record("GetMeshBoundingBox(" + Show(mesh) + ")");
    minimum = shapeMinimum;
    maximum = shapeMaximum;
  }
  void GetActorBoundingBox(Id actor, Vector3& minimum, Vector3& maximum) const override {
    record("GetActorBoundingBox(" + Show(actor) + ")");
    minimum = shapeMinimum;
    maximum = shapeMaximum;
  }
  void Draw3DLine(Vector3 from, Vector3 to, Colour4 colour) override {
    record("Draw3DLine(" + Show(from) + ", " + Show(to) + ", " + Show(colour) + ")");
  }
  // The box every landscape answers.
  Vector3 landMinimum, landMaximum;
  void GetLandscapeBox(Id land, Vector3& minimum, Vector3& maximum) const override {
    record("GetLandscapeBox(" + Show(land) + ")");
    minimum = landMinimum;
    maximum = landMaximum;
  }
  void DestroyLandscape(Id land) override {
    record(std::string("DestroyLandscape(") + Show(land) + ")");
  }
  void DrawLandscape(Id land) override { record(std::string("DrawLandscape(") + Show(land) + ")"); }
  Id LoadTexture(const std::string& file, const std::string& name) override {
    record(std::string("LoadTexture(") + Show(file) + ", " + Show(name) + ")");
    if (std::find(unreadablePictures.begin(), unreadablePictures.end(), file) !=
        unreadablePictures.end())
      return 0;
    return nextId++;
  }
  Id CreateTexture(const QImage& picture, const std::string& name) override {
    record(std::string("CreateTexture(") + Show(picture) + ", " + Show(name) + ")");
    return nextId++;
  }
  void DeleteTexture(Id texture) override {
    record(std::string("DeleteTexture(") + Show(texture) + ")");
  }
  Id CombineAlphaTexture(Id colour, Id alpha, const std::string& name) override {
    record(std::string("CombineAlphaTexture(") + Show(colour) + ", " + Show(alpha) + ", " +
           Show(name) + ")");
    return nextId++;
  }
  Id FindTexture(const std::string& name) const override {
    record(std::string("FindTexture(") + Show(name) + ")");
    return 0;
  }
  // Pictures the fake's textures answer, by texture id.
  std::map<Id, QImage> pictures;
  QImage TexturePicture(Id texture) const override {
    record("TexturePicture(" + Show(texture) + ")");
    const auto found = pictures.find(texture);
    return found == pictures.end() ? QImage() : found->second;
  }
  Id CreateMaterial(const std::string& name) override {
    record(std::string("CreateMaterial(") + Show(name) + ")");
    return nextId++;
  }
  Id CreateMaterialFromColour(Colour4 colour, const std::string& name) override {
    record(std::string("CreateMaterialFromColour(") + Show(colour) + ", " + Show(name) + ")");
    return nextId++;
  }
  void SetMaterialAmbient(Id material, Colour4 c) override {
    record(std::string("SetMaterialAmbient(") + Show(material) + ", " + Show(c) + ")");
  }
  void SetMaterialDiffuse(Id material, Colour4 c) override {
    record(std::string("SetMaterialDiffuse(") + Show(material) + ", " + Show(c) + ")");
  }
  void SetMaterialSpecular(Id material, Colour4 c) override {
    record(std::string("SetMaterialSpecular(") + Show(material) + ", " + Show(c) + ")");
  }
  void SetMaterialEmissive(Id material, Colour4 c) override {
    record(std::string("SetMaterialEmissive(") + Show(material) + ", " + Show(c) + ")");
  }
  void SetMaterialPower(Id material, float power) override {
    record(std::string("SetMaterialPower(") + Show(material) + ", " + Show(power) + ")");
  }
  void SetMaterialOpacity(Id material, float opacity) override {
    record(std::string("SetMaterialOpacity(") + Show(material) + ", " + Show(opacity) + ")");
  }
  void SetAmbientColour(Colour4 c) override {
    record(std::string("SetAmbientColour(") + Show(c) + ")");
  }
  void SetLighting(bool on) override { record(std::string("SetLighting(") + Show(on) + ")"); }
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
  Id CreateFont(const std::string& name, const std::string& family, int size, bool bold,
                bool underline, bool italic) override {
    record(std::string("CreateFont(") + Show(name) + ", " + Show(family) + ", " + Show(size) +
           ", " + Show(bold) + ", " + Show(underline) + ", " + Show(italic) + ")");
    return ScreenLayer::CreateFont(name, family, size, bold, underline, italic);
  }
  void BeginTextBatch(bool a0) override {
    record(std::string("BeginTextBatch(") + Show(a0) + ")");
    ScreenLayer::BeginTextBatch(a0);
  }
  void DrawText(const std::string& text, float x, float y, Colour4 colour, Id font) override {
    record(std::string("DrawText(") + Show(text) + ", " + Show(x) + ", " + Show(y) + ", " +
           Show(colour) + ", " + Show(font) + ")");
    ScreenLayer::DrawText(text, x, y, colour, font);
  }
  void DrawTexture(Id texture, float x1, float y1, float x2, float y2, Colour4 c1, Colour4 c2,
                   Colour4 c3, Colour4 c4, float u1, float v1, float u2, float v2) override {
    record(std::string("DrawTexture(") + Show(texture) + ", " + Show(x1) + ", " + Show(y1) + ", " +
           Show(x2) + ", " + Show(y2) + ", " + Show(c1) + ", " + Show(c2) + ", " + Show(c3) + ", " +
           Show(c4) + ", " + Show(u1) + ", " + Show(v1) + ", " + Show(u2) + ", " + Show(v2) + ")");
  }

 private:
  void record(const std::string& call) const { calls.push_back(call); }
};

}  // namespace threed
