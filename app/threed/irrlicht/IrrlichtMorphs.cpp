// Morph targets of the Irrlicht engine's actors, blended on the CPU into our copy of a static
// mesh or into a skinned mesh's static pose.
//
// Irrlicht's X loader makes one mesh buffer per material of the MeshMaterialList, in the
// list's order, so group n is buffer n. Within a buffer it keeps the file's vertex order and
// appends the copies it makes of vertices shared by faces of two materials, in face order:
// files with one face list and material list give buffers that match vertex for vertex, which
// is what our morph targets rely on (and check, by counting).
#include "threed/irrlicht/IrrlichtParts.h"

using namespace irr;

namespace threed {
namespace {

// The positions and normals of every buffer of `mesh`.
void ReadShape(scene::IMesh* mesh, std::vector<std::vector<core::vector3df>>& positions,
               std::vector<std::vector<core::vector3df>>& normals) {
  positions.assign(mesh->getMeshBufferCount(), {});
  normals.assign(mesh->getMeshBufferCount(), {});
  for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b) {
    scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
    for (u32 v = 0; v < buffer->getVertexCount(); ++v) {
      positions[b].push_back(buffer->getPosition(v));
      normals[b].push_back(buffer->getNormal(v));
    }
  }
}

// The static pose of a skinned mesh's weights: the positions and normals Irrlicht skins from.
// They are private to Irrlicht's skinned mesh; an explicit instantiation may name private
// members, which is how our morphs and our skinning reach them.
using Weight = scene::ISkinnedMesh::SWeight;
struct StaticPosTag {
  using type = core::vector3df Weight::*;
  friend type member(StaticPosTag);
};
struct StaticNormalTag {
  using type = core::vector3df Weight::*;
  friend type member(StaticNormalTag);
};
template <typename Tag, typename Tag::type M>
struct Reach {
  friend typename Tag::type member(Tag) { return M; }
};
template struct Reach<StaticPosTag, &Weight::StaticPos>;
template struct Reach<StaticNormalTag, &Weight::StaticNormal>;

// The buffers a shape's morphs read and write: our copy of a static mesh, or a skinned mesh's
// own buffers put back into their static pose.
scene::IMesh* MorphBuffers(Shape& s) {
  if (s.own) return s.own;
  if (!s.skinned) return nullptr;
  auto* skinned = static_cast<scene::ISkinnedMesh*>(s.loaded);
  skinned->setHardwareSkinning(true);  // writes the static pose back into the buffers
  skinned->setHardwareSkinning(false);
  return skinned;
}

// The morph set or the buffers changed: the next blend writes every vertex.
void ForgetBlend(Shape& s) { s.blendedWhole = nullptr; }

// The reference was read again: which vertices each target moves is found anew.
void ForgetMoved(Shape& s) {
  for (MorphTarget& target : s.targets) target.movedKnown = false;
  ForgetBlend(s);
}

// The vertices some target of `s` moves, per group, and the skinned mesh's weights on them.
void FindReach(Shape& s) {
  std::vector<std::vector<char>> reached(s.referencePositions.size());
  for (size_t b = 0; b < reached.size(); ++b) reached[b].assign(s.referencePositions[b].size(), 0);
  for (const MorphTarget& target : s.targets)
    for (size_t b = 0; b < reached.size() && b < target.moved.size(); ++b)
      for (const u32 v : target.moved[b]) reached[b][v] = 1;
  s.morphReach.assign(reached.size(), {});
  for (size_t b = 0; b < reached.size(); ++b)
    for (u32 v = 0; v < reached[b].size(); ++v)
      if (reached[b][v]) s.morphReach[b].push_back(v);
  s.morphReachWeights.clear();
  if (!s.skinned) return;
  const auto& joints = static_cast<scene::ISkinnedMesh*>(s.loaded)->getAllJoints();
  for (u32 j = 0; j < joints.size(); ++j)
    for (u32 w = 0; w < joints[j]->Weights.size(); ++w) {
      const Weight& weight = joints[j]->Weights[w];
      if (weight.buffer_id < reached.size() &&
          weight.vertex_id < reached[weight.buffer_id].size() &&
          reached[weight.buffer_id][weight.vertex_id])
        s.morphReachWeights.emplace_back(j, w);
    }
}

// The vertices where `target` differs from the reference, per group.
void FindMoved(const Shape& s, MorphTarget& target) {
  target.moved.assign(s.referencePositions.size(), {});
  target.facesOf.clear();
  for (size_t b = 0; b < s.referencePositions.size(); ++b) {
    if (b >= target.positions.size()) break;
    const auto& from = s.referencePositions[b];
    const auto& fromNormals = s.referenceNormals[b];
    for (size_t v = 0; v < from.size() && v < target.positions[b].size(); ++v)
      if (target.positions[b][v] != from[v] || target.normals[b][v] != fromNormals[v])
        target.moved[b].push_back(static_cast<u32>(v));
  }
  target.movedKnown = true;
  StampLists(target);
}

}  // namespace

irr::core::vector3df& StaticPositionOf(irr::scene::ISkinnedMesh::SWeight& weight) {
  return weight.*member(StaticPosTag{});
}
irr::core::vector3df& StaticNormalOf(irr::scene::ISkinnedMesh::SWeight& weight) {
  return weight.*member(StaticNormalTag{});
}

void IrrlichtEngine::BeginMorphTargets(Id actor) {
  SHAPE(actor);
  s->targets.clear();
  ForgetBlend(*s);
  if (scene::IMesh* buffers = MorphBuffers(*s))
    ReadShape(buffers, s->referencePositions, s->referenceNormals);
}

bool IrrlichtEngine::AddMorphTarget(Id actor, const std::string& name, Id mesh, bool reference) {
  Shape* s = shape(actor);
  Shape* from = shape(mesh);
  if (!s || !from) return false;
  scene::IMesh* to = s->own ? s->own : s->skinned ? static_cast<scene::IMesh*>(s->loaded) : nullptr;
  scene::IMesh* shapeOf = MorphBuffers(*from);
  if (!to || !shapeOf || shapeOf->getMeshBufferCount() != to->getMeshBufferCount()) return false;
  for (u32 b = 0; b < to->getMeshBufferCount(); ++b)
    if (shapeOf->getMeshBuffer(b)->getVertexCount() != to->getMeshBuffer(b)->getVertexCount())
      return false;
  if (reference) {
    ReadShape(shapeOf, s->referencePositions, s->referenceNormals);
    ForgetMoved(*s);
  } else {
    MorphTarget target;
    target.name = name;
    ReadShape(shapeOf, target.positions, target.normals);
    s->targets.push_back(std::move(target));
    ForgetBlend(*s);
  }
  s->morphDirty = true;
  changed();
  return true;
}

void IrrlichtEngine::SetMorphWeight(Id actor, const std::string& name, float weight) {
  Shape* s = shape(actor);
  if (!s) return;
  for (size_t i = 0; i < s->targets.size(); ++i)
    if (LowerName(s->targets[i].name) == LowerName(name))
      SetMorphWeightByIndex(actor, static_cast<int>(i), weight);
}

void IrrlichtEngine::SetMorphWeightByIndex(Id actor, int index, float weight) {
  Shape* s = shape(actor);
  if (!s || index < 0 || index >= static_cast<int>(s->targets.size())) return;
  if (s->targets[index].weight == weight) return;
  s->targets[index].weight = weight;
  s->morphDirty = true;
  shapeMoved(*s);
  ++morphChanges_;
}

float IrrlichtEngine::GetMorphWeight(Id actor, int index) const {
  const Shape* s = shape(actor);
  if (!s || index < 0 || index >= static_cast<int>(s->targets.size())) return 0;
  return s->targets[index].weight;
}

void IrrlichtEngine::blendMorphs(Shape& s) {
  if (!s.morphDirty || (!s.own && !s.skinned)) return;
  s.morphDirty = false;
  scene::IMesh* mesh = s.own ? s.own : static_cast<scene::IMesh*>(s.loaded);
  // A skinned follower's offset moves its vertices where its skeleton binds them, so that the
  // part keeps its place on the joints that carry it however they turn.
  const core::vector3df shift = s.skinned && s.poseSource ? s.offset : core::vector3df();
  if (s.referencePositions.empty() && shift != core::vector3df())
    if (scene::IMesh* buffers = MorphBuffers(s)) {
      ReadShape(buffers, s.referencePositions, s.referenceNormals);
      ForgetMoved(s);
    }
  for (MorphTarget& target : s.targets)
    if (!target.movedKnown) FindMoved(s, target);
  // After a whole blend without a shift, every vertex that no target moves holds its reference
  // already, and every other one the sum of its targets at the weights the blend took: a blend
  // after it works out again only the vertices of the targets whose weights changed since. Both
  // ways do the same sums in the same order, so a vertex comes out the same whichever way it
  // was blended.
  const bool whole = s.blendedWhole != mesh || shift != core::vector3df();
  auto& positions = s.blendedPositions;
  auto& normals = s.blendedNormals;
  auto& redo = s.blendRedo;
  auto& marks = s.blendMarks;
  if (whole) {
    positions = s.referencePositions;
    normals = s.referenceNormals;
    FindReach(s);
    redo.assign(positions.size(), {});
    marks.resize(positions.size());
    for (size_t b = 0; b < positions.size(); ++b) marks[b].assign(positions[b].size(), 0);
  } else {
    for (const MorphTarget& target : s.targets) {
      if (target.weight == target.blendedWeight) continue;
      for (size_t b = 0; b < redo.size() && b < target.moved.size(); ++b)
        for (const u32 v : target.moved[b])
          if (!marks[b][v]) {
            marks[b][v] = 1;
            redo[b].push_back(v);
          }
    }
    for (size_t b = 0; b < redo.size(); ++b)
      for (const u32 v : redo[b]) {
        positions[b][v] = s.referencePositions[b][v];
        normals[b][v] = s.referenceNormals[b][v];
      }
  }
  // Each weighted target adds its difference from the reference where it has one, target by
  // target, so every vertex sums its targets in their order; elsewhere a target would add
  // nothing.
  for (const MorphTarget& target : s.targets) {
    if (target.weight == 0) continue;
    for (size_t b = 0; b < positions.size() && b < target.moved.size(); ++b)
      for (const u32 v : target.moved[b]) {
        if (!whole && !marks[b][v]) continue;
        positions[b][v] += (target.positions[b][v] - s.referencePositions[b][v]) * target.weight;
        normals[b][v] += (target.normals[b][v] - s.referenceNormals[b][v]) * target.weight;
      }
  }
  for (MorphTarget& target : s.targets) target.blendedWeight = target.weight;
  const auto finish = [&](size_t b, size_t v) {
    positions[b][v] += shift;
    normals[b][v].normalize();
  };
  for (size_t b = 0; b < positions.size(); ++b)
    if (whole)
      for (size_t v = 0; v < positions[b].size(); ++v) finish(b, v);
    else
      for (const u32 v : redo[b]) finish(b, v);
  for (u32 b = 0; b < mesh->getMeshBufferCount() && b < positions.size(); ++b) {
    scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
    const u32 count = std::min(buffer->getVertexCount(), static_cast<u32>(positions[b].size()));
    const auto write = [&](u32 v) {
      buffer->getPosition(v) = positions[b][v];
      buffer->getNormal(v) = normals[b][v];
    };
    if (whole)
      for (u32 v = 0; v < count; ++v) write(v);
    else
      for (const u32 v : redo[b])
        if (v < count) write(v);
    buffer->recalculateBoundingBox();
    buffer->setDirty(scene::EBT_VERTEX);
  }
  // A skinned mesh skins its weighted vertices from their static pose: the blend goes there.
  if (s.skinned) {
    auto* skinned = static_cast<scene::ISkinnedMesh*>(s.loaded);
    core::array<scene::ISkinnedMesh::SJoint*>& joints = skinned->getAllJoints();
    const auto pose = [&](Weight& weight) {
      if (weight.buffer_id >= positions.size() ||
          weight.vertex_id >= positions[weight.buffer_id].size())
        return;
      StaticPositionOf(weight) = positions[weight.buffer_id][weight.vertex_id];
      StaticNormalOf(weight) = normals[weight.buffer_id][weight.vertex_id];
    };
    if (whole)
      for (u32 j = 0; j < joints.size(); ++j)
        for (u32 w = 0; w < joints[j]->Weights.size(); ++w) pose(joints[j]->Weights[w]);
    else
      for (const auto& [j, w] : s.morphReachWeights) {
        if (j >= joints.size() || w >= joints[j]->Weights.size()) continue;
        Weight& weight = joints[j]->Weights[w];
        if (weight.buffer_id < marks.size() && weight.vertex_id < marks[weight.buffer_id].size() &&
            marks[weight.buffer_id][weight.vertex_id])
          pose(weight);
      }
  }
  for (size_t b = 0; b < redo.size(); ++b) {
    for (const u32 v : redo[b]) marks[b][v] = 0;
    redo[b].clear();
  }
  mesh->setDirty(scene::EBT_VERTEX);
  if (s.own) s.own->recalculateBoundingBox();
  s.blendedWhole = shift == core::vector3df() ? mesh : nullptr;
}

}  // namespace threed
