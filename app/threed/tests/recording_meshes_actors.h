// A recording fake of meshes and actors: actors keep their rotation, every mesh and actor
// answers the same box, and loads succeed.
#pragma once

#include <map>
#include <string>

#include "recording_log.h"
#include "threed/irrlicht/Engine3D.h"

namespace threed {

// Stands in for meshes and actors by logging calls and giving fixed answers, with no file read and
// no geometry built. Ids come from the counter in the virtually inherited RecordingLog, so they
// run on through the other roles of the same fake. The only state a setter changes is the actor
// rotation map; positions, scales, materials and morph weights go to the log and are not read
// back. A few plain queries are not logged, so code that polls them leaves the call list
// unchanged.
class RecordingMeshesActors : public virtual MeshesActors, public virtual RecordingLog {
 public:
  // Public so that a test can set a starting rotation directly, without a SetActorRotation line in
  // the log, and read the result afterwards.
  std::map<Id, Vector3> rotations;
  // The one setter here whose value can be read back: code that reads a rotation, adds to it and
  // sets it again sees its own earlier result.
  void SetActorRotation(Id actor, Vector3 v) override {
    record("SetActorRotation(" + Show(actor) + ", " + Show(v) + ")");
    rotations[actor] = v;
  }
  // Not logged, unlike GetActorPosition and GetActorScale. An actor never turned answers a default
  // Vector3, and the lookup adds no entry to the map.
  Vector3 GetActorRotation(Id actor) const override {
    const auto found = rotations.find(actor);
    return found == rotations.end() ? Vector3{} : found->second;
  }
  // Only logged: GetMeshRotation goes on answering a default Vector3 whatever is set here, so a
  // test checks a mesh's turn through the log line.
  void SetMeshRotation(Id mesh, Vector3 v) override {
    record("SetMeshRotation(" + Show(mesh) + ", " + Show(v) + ")");
  }
  void SetActorAlpha(Id actor, bool on) override {
    record("SetActorAlpha(" + Show(actor) + ", " + Show(on) + ")");
  }
  void SetMeshAlpha(Id mesh, bool on) override {
    record("SetMeshAlpha(" + Show(mesh) + ", " + Show(on) + ")");
  }
  void SetBoneTurn(Id actor, int bone, Vector3 angles) override {
    record("SetBoneTurn(" + Show(actor) + ", " + Show(bone) + ", " + Show(angles) + ")");
  }
  // This query and the next two answer fixed values without logging, so an animation seems to end
  // at frame 0, to have no name and to stand at frame 0.
  int GetAnimationRangeEnd(Id, int) const override { return 0; }
  std::string GetAnimationRangeName(Id, int) const override { return {}; }
  float GetActorFrame(Id) const override { return 0; }
  // Takes the next id and keeps no record of it. The other methods therefore accept ids that were
  // never created here, which lets a test use numbers of its own choice.
  Id CreateActor(const std::string& name) override {
    record(std::string("CreateActor(") + Show(name) + ")");
    return nextId++;
  }
  Id CreateMesh(const std::string& name) override {
    record(std::string("CreateMesh(") + Show(name) + ")");
    return nextId++;
  }
  // Succeeds for whatever path it is given, even an empty one, since the path is only written to
  // the log. The failure path of a caller can't be reached through this fake.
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
  // Answers a default Vector3 even after SetActorPosition. Code that moves an actor relative to
  // its present position starts from the same place on each call.
  Vector3 GetActorPosition(Id actor) const override {
    record(std::string("GetActorPosition(") + Show(actor) + ")");
    return {};
  }
  Vector3 GetActorScale(Id actor) const override {
    record(std::string("GetActorScale(") + Show(actor) + ")");
    return {};
  }
  // Answers -1 for whatever bone name is asked, while the bone queries below accept any number, -1
  // included, and answer a default Vector3.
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
  // The reference flag is logged but changes nothing, and success is answered even without a
  // BeginMorphTargets before it. The order of begin, add and end can be checked only from the log.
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
  // The weight is logged in the %g form, six significant digits: 20 / 45 appears as 0.444444.
  // Expected lines in tests must be written in that form.
  void SetMorphWeight(Id actor, const std::string& name, float weight) override {
    record(std::string("SetMorphWeight(") + Show(actor) + ", " + Show(name) + ", " + Show(weight) +
           ")");
  }
  void SetMorphWeightByIndex(Id actor, int index, float weight) override {
    record(std::string("SetMorphWeightByIndex(") + Show(actor) + ", " + Show(index) + ", " +
           Show(weight) + ")");
  }
  // Answers 0 whatever weight was set before, as the weights are kept only as log text.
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
  // The layer is logged between the actor and the texture, in the order of the parameters, so the
  // line differs from a SetActorTexture line in more than its name.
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
  // Answers -1 for each name, including one given to AddAnimationRange earlier, because ranges are
  // logged and not stored.
  int GetAnimationRangeNumber(Id actor, const std::string& name) const override {
    record(std::string("GetAnimationRangeNumber(") + Show(actor) + ", " + Show(name) + ")");
    return -1;
  }
  // Stays at -1 after SetAnimationByName or BlendToRange, so no range ever reads as the current
  // one.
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
  // Like LoadActorFile, it answers true without opening the path.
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
  // Takes a group, which the actor's counterpart does not, and logs it last.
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
  // Only logs. The id is not handed out again, and later calls with it are still answered, so use
  // after destruction shows up only as the order of the log lines.
  void DestroyMesh(Id mesh) override { record("DestroyMesh(" + Show(mesh) + ")"); }
  // One id stands for the whole set of copies, whatever their number: the counter rises by one for
  // 1 copy or for 100. PlaceCopy then picks a copy by its index.
  Id CreateMeshCopies(const std::string& name, Id mesh, int copies) override {
    record("CreateMeshCopies(" + Show(name) + ", " + Show(mesh) + ", " + Show(copies) + ")");
    return nextId++;
  }
  // The index is not checked against the number given to CreateMeshCopies. The log line holds
  // position, scale and rotation in that order, with rotation last.
  void PlaceCopy(Id copies, int copy, Vector3 position, Vector3 scale, Vector3 rotation) override {
    record("PlaceCopy(" + Show(copies) + ", " + Show(copy) + ", " + Show(position) + ", " +
           Show(scale) + ", " + Show(rotation) + ")");
  }
  void DrawMeshCopies(Id copies) override { record("DrawMeshCopies(" + Show(copies) + ")"); }
  void DestroyMeshCopies(Id copies) override { record("DestroyMeshCopies(" + Show(copies) + ")"); }
  // The box every mesh and actor answers.
  Vector3 shapeMinimum, shapeMaximum;
  // Writes both output parameters on each call, whatever the id, from the two fields above; a test
  // sets those fields before running code that measures a shape.
  void GetMeshBoundingBox(Id mesh, Vector3& minimum, Vector3& maximum) const override {
    record("GetMeshBoundingBox(" + Show(mesh) + ")");
    minimum = shapeMinimum;
    maximum = shapeMaximum;
  }
  // Gives the same box as the mesh version, so a mesh and an actor can't be given different sizes
  // within one fake.
  void GetActorBoundingBox(Id actor, Vector3& minimum, Vector3& maximum) const override {
    record("GetActorBoundingBox(" + Show(actor) + ")");
    minimum = shapeMinimum;
    maximum = shapeMaximum;
  }
};

}  // namespace threed
