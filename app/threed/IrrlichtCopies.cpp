// Mesh copies of the Irrlicht engine: every placed copy of a mesh is written, transformed,
// into a few shared 16-bit buffers (one run per group of the mesh), drawn by one scene node, so
// thirty thousand grass blades cost a handful of draw calls. The buffers are built again only
// when a copy moved or the mesh changed size; their materials follow the mesh's at every draw.
#include <algorithm>

#include "threed/IrrlichtParts.h"

using namespace irr;

namespace threed {
namespace {

// Merged buffers are indexed with u16, so with at most 65535 vertices the highest index is 65534.
constexpr u32 kMostVertices = 65535;

// Both references go: remove() takes the node out of the scene, drop() gives up the one kept since
// the mesh was created. Nulling the pointers lets this run again, or before any merge.
void DropMerged(MeshCopies& c) {
  if (c.node) c.node->remove();
  if (c.merged) c.merged->drop();
  c.node = nullptr;
  c.merged = nullptr;
  c.groups.clear();
}

}  // namespace

// Copies start hidden, and a negative count gives none.
Id IrrlichtEngine::CreateMeshCopies(const std::string&, Id mesh, int copies) {
  const Id id = nextId_++;
  MeshCopies& c = copies_[id];
  c.mesh = mesh;
  c.shown.assign(static_cast<size_t>(std::max(copies, 0)), false);
  c.places.assign(c.shown.size(), core::matrix4());
  return id;
}

// Copies count from 0; an unknown id or index is ignored. Only the placement is stored, so moving
// thousands of copies still costs one merge, at the next draw.
void IrrlichtEngine::PlaceCopy(Id copies, int copy, Vector3 position, Vector3 scale,
                               Vector3 rotation) {
  const auto found = copies_.find(copies);
  if (found == copies_.end() || copy < 0 || copy >= static_cast<int>(found->second.shown.size()))
    return;
  MeshCopies& c = found->second;
  core::matrix4 place;
  place.setRotationDegrees(core::vector3df(rotation.x, rotation.y, rotation.z));
  place.setTranslation(core::vector3df(position.x, position.y, position.z));
  core::matrix4 size;
  size.setScale(core::vector3df(scale.x, scale.y, scale.z));
  // The scale applies first, then rotation and translation: at scale 2, a copy placed at x = 10
  // stays at 10 instead of moving to 20.
  c.places[static_cast<size_t>(copy)] = place * size;
  c.shown[static_cast<size_t>(copy)] = true;
  c.dirty = true;
  changed();
}

void IrrlichtEngine::DrawMeshCopies(Id copies) {
  const auto found = copies_.find(copies);
  if (found == copies_.end()) return;
  found->second.drawThisFrame = true;
  steps_.push_back(DrawStep::scene());
}

void IrrlichtEngine::DestroyMeshCopies(Id copies) {
  const auto found = copies_.find(copies);
  if (found == copies_.end()) return;
  DropMerged(found->second);
  copies_.erase(found);
  changed();
}

// Must run while the device still exists, because the nodes belong to its scene.
void IrrlichtEngine::dropAllCopies() {
  for (auto& [id, c] : copies_) DropMerged(c);
}

void IrrlichtEngine::mergeCopies(MeshCopies& c) {
  DropMerged(c);
  c.dirty = false;
  const Shape* s = shape(c.mesh);
  if (!s || !s->node) return;
  scene::IMesh* source = s->own ? static_cast<scene::IMesh*>(s->own) : s->loaded->getMesh(0);
  core::matrix4 own;
  // Remembered so that prepareCopies can tell when the mesh was resized and the baked vertices are
  // out of date.
  c.mergedScale = s->node->getScale();
  own.setScale(c.mergedScale);
  c.merged = new scene::SMesh();
  for (u32 group = 0; group < source->getMeshBufferCount(); ++group) {
    scene::IMeshBuffer* from = source->getMeshBuffer(group);
    const u32 vertices = from->getVertexCount();
    // Such a group is left out of the copies: its indices are read as u16 below, and one copy has
    // to fit in one buffer.
    if (from->getIndexType() != video::EIT_16BIT || vertices == 0 || vertices > kMostVertices)
      continue;
    // Only the standard vertex layout is read for colours; other types get white.
    const auto* standard = from->getVertexType() == video::EVT_STANDARD
                               ? static_cast<const video::S3DVertex*>(from->getVertices())
                               : nullptr;
    scene::SMeshBuffer* to = nullptr;
    // The mesh takes its own reference in addMeshBuffer, so drop() leaves it sole owner. The null
    // makes the next copy open a new buffer.
    const auto finish = [&] {
      if (!to) return;
      to->recalculateBoundingBox();
      to->setHardwareMappingHint(scene::EHM_STATIC);
      c.merged->addMeshBuffer(to);
      to->drop();
      to = nullptr;
    };
    for (size_t copy = 0; copy < c.shown.size(); ++copy) {
      if (!c.shown[copy]) continue;
      // A copy is never split: with 1000 vertices each, 65 copies fill a buffer and the 66th
      // starts another.
      if (to && to->Vertices.size() + vertices > kMostVertices) finish();
      if (!to) {
        to = new scene::SMeshBuffer();
        // One entry per buffer, in buffer order: group 0 split over two buffers, then group 1,
        // gives 0, 0, 1.
        c.groups.push_back(group);
      }
      const core::matrix4 transform = c.places[copy] * own;
      // Normals go through the inverse transpose, so a copy stretched in one axis keeps them
      // square to its faces.
      core::matrix4 normals;
      transform.getInverse(normals);
      normals = normals.getTransposed();
      // Taken before this copy's vertices are added: for a 4-vertex mesh the second copy has base
      // 4, and its index 2 becomes 6.
      const u16 base = static_cast<u16>(to->Vertices.size());
      for (u32 v = 0; v < vertices; ++v) {
        video::S3DVertex vertex(from->getPosition(v), from->getNormal(v),
                                standard ? standard[v].Color : video::SColor(255, 255, 255, 255),
                                from->getTCoords(v));
        transform.transformVect(vertex.Pos);
        normals.rotateVect(vertex.Normal);
        vertex.Normal.normalize();
        to->Vertices.push_back(vertex);
      }
      const u16* indices = from->getIndices();
      for (u32 i = 0; i < from->getIndexCount(); ++i)
        to->Indices.push_back(static_cast<u16>(base + indices[i]));
    }
    // The last buffer is still open here. Closing it per group keeps groups with different
    // materials apart.
    finish();
  }
  c.merged->recalculateBoundingBox();
  c.node = scene_->addMeshSceneNode(c.merged);
  if (c.node) c.node->setVisible(false);
}

void IrrlichtEngine::prepareCopies() {
  for (auto& [id, c] : copies_) {
    if (!c.drawThisFrame) continue;
    const Shape* s = shape(c.mesh);
    // Merging comes before the node check, since it replaces both the node and the groups used
    // below.
    if (c.dirty || (s && s->node && s->node->getScale() != c.mergedScale)) mergeCopies(c);
    if (!c.node || !s || !s->node) continue;
    for (u32 b = 0; b < c.node->getMaterialCount() && b < c.groups.size(); ++b) {
      if (c.groups[b] >= s->node->getMaterialCount()) continue;
      c.node->getMaterial(b) = s->node->getMaterial(c.groups[b]);
      // Set after the copy above, which overwrites the whole material, lighting flag included.
      c.node->getMaterial(b).Lighting = lighting_;
    }
    c.node->setVisible(true);
  }
}

}  // namespace threed
