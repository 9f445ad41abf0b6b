// Mesh copies of the Irrlicht engine: every placed copy of a mesh is written, transformed,
// into shared 16-bit buffers (one run per group of the mesh) of the tile of ground it stands
// on, each tile one scene node, so thirty thousand grass blades cost a few dozen draw calls and
// the tiles out of view are not drawn at all. The buffers are built again only when a copy
// moved or the mesh changed size; their materials follow the mesh's at every draw. Which tiles
// a frame drew is noted by the drawing itself: the scene culls a tile's node against the
// camera's view before it draws it, so a drawn node is one the camera saw. The tiles are drawn
// nearest first: drawn first, the near grass's depth lets the renderer drop the hidden pixels
// of the grass behind it before it shades them.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "threed/irrlicht/IrrlichtParts.h"

using namespace irr;

namespace threed {

// A tile's node: its merged buffers drawn in their materials, noting that it drew. The solid
// buffers are drawn in the scene's first pass (Irrlicht's pass for sky boxes, which takes the
// nodes as they come and culls none, so the tile culls itself): the grass covers much of the
// ground near the camera, and drawn before the ground and the models its pixels hide, the
// depth test drops theirs before they are shaded. See-through buffers wait for the scene's
// see-through pass, after everything solid.
class CopyTileNode final : public scene::ISceneNode {
 public:
  CopyTileNode(scene::SMesh* mesh, scene::ISceneNode* field, scene::ISceneManager* manager)
      : ISceneNode(field, manager), mesh_(mesh) {
    for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b)
      materials_.push_back(mesh->getMeshBuffer(b)->getMaterial());
    // Culled against the view's six sides: the box round the view, Irrlicht's default, takes
    // in most of the ground beside and behind a camera that looks along it.
    setAutomaticCulling(scene::EAC_FRUSTUM_BOX);
  }
  void OnRegisterSceneNode() override {
    if (!IsVisible) return;
    video::IVideoDriver* driver = SceneManager->getVideoDriver();
    bool solid = false, seeThrough = false;
    for (const video::SMaterial& m : materials_)
      (IsSeeThrough(*driver, m) ? seeThrough : solid) = true;
    if (solid && !SceneManager->isCulled(this))
      SceneManager->registerNodeForRendering(this, scene::ESNRP_SKY_BOX);
    if (seeThrough) SceneManager->registerNodeForRendering(this, scene::ESNRP_TRANSPARENT);
    ISceneNode::OnRegisterSceneNode();
  }
  void render() override {
    drawn_ = true;
    video::IVideoDriver* driver = SceneManager->getVideoDriver();
    const bool seeThroughPass = SceneManager->getSceneNodeRenderPass() == scene::ESNRP_TRANSPARENT;
    driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
    for (u32 b = 0; b < mesh_->getMeshBufferCount() && b < materials_.size(); ++b) {
      if (IsSeeThrough(*driver, materials_[b]) != seeThroughPass) continue;
      driver->setMaterial(materials_[b]);
      driver->drawMeshBuffer(mesh_->getMeshBuffer(b));
    }
  }
  const core::aabbox3df& getBoundingBox() const override { return mesh_->getBoundingBox(); }
  u32 getMaterialCount() const override { return static_cast<u32>(materials_.size()); }
  video::SMaterial& getMaterial(u32 i) override { return materials_[i]; }
  // Drawn since the last forget(): shown and in the camera's view.
  bool drawn() const { return drawn_; }
  void forget() { drawn_ = false; }

 private:
  scene::SMesh* mesh_;  // the tile's, which outlives the node
  std::vector<video::SMaterial> materials_;
  bool drawn_ = false;
};

// The parent of a set of copies' tiles. It draws nothing itself; it lets its tiles register
// for the frame in the order last given, not in the order they were made.
class CopyFieldNode final : public scene::ISceneNode {
 public:
  explicit CopyFieldNode(scene::ISceneManager* manager)
      : ISceneNode(manager->getRootSceneNode(), manager) {
    setAutomaticCulling(scene::EAC_OFF);
  }
  void OnRegisterSceneNode() override {
    if (!IsVisible) return;
    for (CopyTileNode* tile : order_)
      if (!cut_ || !OutsideFrustum(*cut_, tile->getTransformedBoundingBox()))
        tile->OnRegisterSceneNode();
  }
  void render() override {}
  const core::aabbox3df& getBoundingBox() const override { return box_; }
  // The tiles to offer the scene, first to last; the others are not drawn.
  void setOrder(std::vector<CopyTileNode*> order) { order_ = std::move(order); }
  // The tiles wholly outside `cut` are not offered while it is set.
  void setCut(const std::optional<scene::SViewFrustum>& cut) { cut_ = cut; }

 private:
  std::vector<CopyTileNode*> order_;  // children of this node
  std::optional<scene::SViewFrustum> cut_;
  core::aabbox3df box_;
};

namespace {

constexpr u32 kMostVertices = 65535;
constexpr int kTilesAlong = 8;  // tiles along each side of the copies' ground
// A tile's levels of detail: all its copies, a half of them, a quarter. A tile draws them all
// while its nearest copy would stand kFullDetailPixels high on the screen or more, a half of
// them down to kHalfDetailPixels, a quarter below. Copies that small overlap their neighbours
// on the screen, so the thinned grass covers the ground as the whole did.
constexpr int kDetailLevels = 3;
constexpr f32 kFullDetailPixels = 16, kHalfDetailPixels = 8;

// Drops the tiles' nodes and buffers; the driver lets go of the buffers' copies on the graphics
// card (it would keep them until a frame's end, which the layer's frames never reach).
void DropMerged(video::IVideoDriver& driver, MeshCopies& c) {
  for (CopyTile& tile : c.tiles) {
    if (tile.node) tile.node->remove();
    if (!tile.mesh) continue;
    for (u32 b = 0; b < tile.mesh->getMeshBufferCount(); ++b)
      driver.removeHardwareBuffer(tile.mesh->getMeshBuffer(b));
    tile.mesh->drop();
  }
  c.tiles.clear();
  if (c.field) c.field->remove();
  c.field = nullptr;
}

}  // namespace

Id IrrlichtEngine::CreateMeshCopies(const std::string&, Id mesh, int copies) {
  const Id id = nextId_++;
  MeshCopies& c = copies_[id];
  c.mesh = mesh;
  c.shown.assign(static_cast<size_t>(std::max(copies, 0)), false);
  c.places.assign(c.shown.size(), core::matrix4());
  return id;
}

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
  DropMerged(*driver_, found->second);
  copies_.erase(found);
  changed();
}

void IrrlichtEngine::dropAllCopies() {
  for (auto& [id, c] : copies_) DropMerged(*driver_, c);
}

void IrrlichtEngine::mergeCopies(MeshCopies& c) {
  DropMerged(*driver_, c);
  c.dirty = false;
  c.tileOf.assign(c.shown.size(), -1);
  const Shape* s = shape(c.mesh);
  if (!s || !s->node) return;
  scene::IMesh* source = s->own ? static_cast<scene::IMesh*>(s->own) : s->loaded->getMesh(0);
  core::matrix4 own;
  c.mergedScale = s->node->getScale();
  own.setScale(c.mergedScale);
  const core::vector3df side = source->getBoundingBox().getExtent() * c.mergedScale;
  c.copySize = std::max({side.X, side.Y, side.Z});

  // The tile of each shown copy, by where it stands over the ground they cover.
  core::aabbox3df ground;
  bool any = false;
  for (size_t copy = 0; copy < c.shown.size(); ++copy) {
    if (!c.shown[copy]) continue;
    const core::vector3df at = c.places[copy].getTranslation();
    if (any)
      ground.addInternalPoint(at);
    else
      ground.reset(at);
    any = true;
  }
  if (!any) return;
  const core::vector3df extent = ground.getExtent();
  const auto along = [](f32 at, f32 from, f32 length) {
    return length <= 0
               ? 0
               : std::min(kTilesAlong - 1, static_cast<int>((at - from) / length * kTilesAlong));
  };
  // Within a tile, in the order they were numbered, every fourth copy is the coarsest level,
  // the copies halfway between those the next, the rest the finest: each coarser level is an
  // even thinning of the copies over the tile.
  std::vector<std::vector<size_t>> tiled(kTilesAlong * kTilesAlong * kDetailLevels);
  std::vector<size_t> counted(kTilesAlong * kTilesAlong, 0);
  for (size_t copy = 0; copy < c.shown.size(); ++copy) {
    if (!c.shown[copy]) continue;
    const core::vector3df at = c.places[copy].getTranslation();
    const int area = along(at.Z, ground.MinEdge.Z, extent.Z) * kTilesAlong +
                     along(at.X, ground.MinEdge.X, extent.X);
    const size_t order = counted[area]++;
    const int detail = order % 4 == 0 ? 0 : order % 4 == 2 ? 1 : 2;
    tiled[area * kDetailLevels + detail].push_back(copy);
  }

  for (size_t entry = 0; entry < tiled.size(); ++entry) {
    const std::vector<size_t>& copies = tiled[entry];
    if (copies.empty()) continue;
    CopyTile tile;
    tile.area = static_cast<int>(entry) / kDetailLevels;
    tile.detail = static_cast<int>(entry) % kDetailLevels;
    tile.mesh = new scene::SMesh();
    for (u32 group = 0; group < source->getMeshBufferCount(); ++group) {
      scene::IMeshBuffer* from = source->getMeshBuffer(group);
      const u32 vertices = from->getVertexCount();
      if (from->getIndexType() != video::EIT_16BIT || vertices == 0 || vertices > kMostVertices)
        continue;
      const auto* standard = from->getVertexType() == video::EVT_STANDARD
                                 ? static_cast<const video::S3DVertex*>(from->getVertices())
                                 : nullptr;
      scene::SMeshBuffer* to = nullptr;
      const auto finish = [&] {
        if (!to) return;
        to->recalculateBoundingBox();
        to->setHardwareMappingHint(scene::EHM_STATIC);
        tile.mesh->addMeshBuffer(to);
        to->drop();
        to = nullptr;
      };
      for (const size_t copy : copies) {
        if (to && to->Vertices.size() + vertices > kMostVertices) finish();
        if (!to) {
          to = new scene::SMeshBuffer();
          tile.groups.push_back(group);
        }
        const core::matrix4 transform = c.places[copy] * own;
        // Normals go through the inverse transpose, so a copy stretched in one axis keeps them
        // square to its faces.
        core::matrix4 normals;
        transform.getInverse(normals);
        normals = normals.getTransposed();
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
      finish();
    }
    tile.mesh->recalculateBoundingBox();
    if (!c.field) {
      c.field = new CopyFieldNode(scene_);
      c.field->drop();  // the scene's root holds it
    }
    tile.node = new CopyTileNode(tile.mesh, c.field, scene_);
    tile.node->drop();  // the field holds it
    tile.node->setVisible(false);
    for (const size_t copy : copies) c.tileOf[copy] = static_cast<int>(c.tiles.size());
    c.tiles.push_back(std::move(tile));
  }
}

void IrrlichtEngine::prepareCopies(const Viewport& view) {
  const core::vector3df eye = view.camera->getPosition();
  const f32 pixelsHigh =
      view.target ? static_cast<f32>(view.target->getSize().Height) : static_cast<f32>(480);
  // A length of one world unit at distance 1 from the camera, in pixels of the view.
  const f32 unitPixels = pixelsHigh / (2 * std::tan(view.camera->getFOV() / 2));
  for (auto& [id, c] : copies_) {
    if (!c.drawThisFrame) continue;
    const Shape* s = shape(c.mesh);
    if (c.dirty || (s && s->node && s->node->getScale() != c.mergedScale)) mergeCopies(c);
    if (!s || !s->node) continue;
    // The levels a tile draws, by how high its nearest copy would stand on the screen.
    std::vector<int> levels(kTilesAlong * kTilesAlong, kDetailLevels);
    std::vector<f32> away(c.tiles.size(), 0);
    for (size_t t = 0; t < c.tiles.size(); ++t) {
      const CopyTile& tile = c.tiles[t];
      if (!tile.node) continue;
      const core::aabbox3df& box = tile.mesh->getBoundingBox();
      const core::vector3df nearest(std::clamp(eye.X, box.MinEdge.X, box.MaxEdge.X),
                                    std::clamp(eye.Y, box.MinEdge.Y, box.MaxEdge.Y),
                                    std::clamp(eye.Z, box.MinEdge.Z, box.MaxEdge.Z));
      const f32 distance = away[t] = nearest.getDistanceFrom(eye);
      const f32 pixels = distance > 0 ? c.copySize * unitPixels / distance : kFullDetailPixels;
      const int kept = pixels >= kFullDetailPixels ? 3 : pixels >= kHalfDetailPixels ? 2 : 1;
      levels[tile.area] = std::min(levels[tile.area], kept);
    }
    std::vector<size_t> nearestFirst;
    for (size_t t = 0; t < c.tiles.size(); ++t) {
      CopyTile& tile = c.tiles[t];
      if (!tile.node || tile.detail >= levels[tile.area]) continue;
      nearestFirst.push_back(t);
      for (u32 b = 0; b < tile.node->getMaterialCount() && b < tile.groups.size(); ++b) {
        if (tile.groups[b] >= s->node->getMaterialCount()) continue;
        video::SMaterial& m = tile.node->getMaterial(b) = s->node->getMaterial(tile.groups[b]);
        // A white emissive colour lights every vertex to full: drawn unlit, it looks the same
        // and spares the lighting of thousands of vertices.
        m.Lighting = lighting_ && m.EmissiveColor.color != 0xffffffffu;
      }
      tile.node->setVisible(true);
    }
    // Ties (the levels of one tile) keep the order they were made in.
    std::stable_sort(nearestFirst.begin(), nearestFirst.end(),
                     [&away](size_t a, size_t b) { return away[a] < away[b]; });
    std::vector<CopyTileNode*> order;
    for (const size_t t : nearestFirst) order.push_back(c.tiles[t].node);
    if (c.field) c.field->setOrder(std::move(order));
  }
}

bool IrrlichtEngine::CopyDrawn(Id copies, int copy) const {
  const auto found = copies_.find(copies);
  if (found == copies_.end() || copy < 0) return false;
  const MeshCopies& c = found->second;
  if (static_cast<size_t>(copy) >= c.tileOf.size() || c.dirty) return false;
  const int tile = c.tileOf[static_cast<size_t>(copy)];
  const CopyTileNode* node = tile >= 0 ? c.tiles[static_cast<size_t>(tile)].node : nullptr;
  return node && node->drawn();
}

void IrrlichtEngine::cutCopies(const std::optional<scene::SViewFrustum>& cut) {
  for (auto& [id, c] : copies_)
    if (c.field) c.field->setCut(cut);
}

void IrrlichtEngine::forgetCopiesDrawn() {
  for (auto& [id, c] : copies_)
    for (CopyTile& tile : c.tiles)
      if (tile.node) tile.node->forget();
}

void IrrlichtEngine::hideCopies() {
  for (auto& [id, c] : copies_)
    for (CopyTile& tile : c.tiles)
      if (tile.node) tile.node->setVisible(false);
}

}  // namespace threed
