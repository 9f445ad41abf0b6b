// The drawing of a skinned shape of the Irrlicht engine. Irrlicht's animated node skins its mesh
// again each time it is asked for the mesh: whenever the scene is animated, shown or not, and in
// every pass that draws it (two when it wears both solid and see-through groups). So the
// animated nodes of skinned shapes stand backstage, a node the scene neither animates nor draws
// through; our layer poses the joints itself and animates a drawn node once a frame, which
// skins its mesh once; and a drawing node, standing in the scene in the animated node's place,
// draws the mesh as that skinning left it, with the animated node's materials, and never skins
// it.
//
// The skinned vertices go to the graphics card in a buffer object of their own, written again in
// place when a skinning changed them: handed over as plain memory at every draw, they would be
// copied by the driver into fresh memory each time, page by page. The faces go there too, and
// are sent again whenever the list a drawing hands over differs from the one last sent (a frame
// drawn in part hands the renderer a shortened list, and the whole one after).
#include <cstring>
#include <vector>

#include "threed/irrlicht/IrrlichtParts.h"

using namespace irr;

namespace threed {
namespace {

class SkinnedDrawing final : public scene::ISceneNode {
 public:
  SkinnedDrawing(scene::IAnimatedMeshSceneNode* source, scene::ISceneManager* manager)
      : ISceneNode(manager->getRootSceneNode(), manager), source_(source) {}

  // Drawn in the solid pass, the see-through pass or both, by the groups' materials.
  void OnRegisterSceneNode() override {
    if (!IsVisible) return;
    bool solid = false, seeThrough = false;
    for (u32 i = 0; i < source_->getMaterialCount(); ++i)
      (transparent(source_->getMaterial(i)) ? seeThrough : solid) = true;
    if (solid) SceneManager->registerNodeForRendering(this, scene::ESNRP_SOLID);
    if (seeThrough) SceneManager->registerNodeForRendering(this, scene::ESNRP_TRANSPARENT);
    ISceneNode::OnRegisterSceneNode();
  }

  void updateAbsolutePosition() override {
    AbsoluteTransformation = source_->getAbsoluteTransformation();
  }

  void render() override {
    video::IVideoDriver* driver = SceneManager->getVideoDriver();
    scene::IAnimatedMesh* mesh = source_->getMesh();
    if (!mesh || mesh->getMeshType() != scene::EAMT_SKINNED) return;
    const bool seeThroughPass = SceneManager->getSceneNodeRenderPass() == scene::ESNRP_TRANSPARENT;
    for (u32 i = 0; i < mesh->getMeshBufferCount() && i < source_->getMaterialCount(); ++i) {
      const video::SMaterial& material = source_->getMaterial(i);
      if (transparent(material) != seeThroughPass) continue;
      auto* buffer = static_cast<scene::SSkinMeshBuffer*>(mesh->getMeshBuffer(i));
      driver->setTransform(video::ETS_WORLD, AbsoluteTransformation * buffer->Transformation);
      driver->setMaterial(material);
      noteFaces(i, *buffer);
      driver->drawMeshBuffer(buffer);
    }
  }

  // The box of the mesh as last skinned, where the animated node stands.
  const core::aabbox3d<f32>& getBoundingBox() const override { return source_->getBoundingBox(); }

 private:
  // Marks the group's faces as changed when they are not the ones last sent to the card.
  void noteFaces(u32 group, scene::SSkinMeshBuffer& buffer) {
    if (sentFaces_.size() <= group) sentFaces_.resize(group + 1);
    std::vector<u16>& sent = sentFaces_[group];
    const u16* faces = buffer.Indices.const_pointer();
    const size_t count = buffer.Indices.size();
    if (sent.size() == count && (count == 0 || std::memcmp(sent.data(), faces, count * 2) == 0))
      return;
    sent.assign(faces, faces + count);
    buffer.setDirty(scene::EBT_INDEX);
  }

  bool transparent(const video::SMaterial& material) const {
    return IsSeeThrough(*SceneManager->getVideoDriver(), material);
  }

  scene::IAnimatedMeshSceneNode* source_;    // removed before it, with its shape
  std::vector<std::vector<u16>> sentFaces_;  // per group, the faces last sent to the card
};

// Holds nodes out of the scene's animation and drawing.
class Backstage final : public scene::ISceneNode {
 public:
  explicit Backstage(scene::ISceneManager* manager)
      : ISceneNode(manager->getRootSceneNode(), manager) {}
  void OnAnimate(u32) override {}
  void OnRegisterSceneNode() override {}
  void render() override {}
  const core::aabbox3d<f32>& getBoundingBox() const override { return box_; }

 private:
  core::aabbox3d<f32> box_;
};

}  // namespace

scene::ISceneNode* AddSkinnedDrawing(scene::IAnimatedMeshSceneNode* source,
                                     scene::ISceneManager* manager, scene::ISceneNode*& backstage) {
  if (!backstage) {
    backstage = new Backstage(manager);
    backstage->drop();  // the scene's root holds it
  }
  source->setParent(backstage);
  if (scene::IAnimatedMesh* mesh = source->getMesh()) {
    mesh->setHardwareMappingHint(scene::EHM_STREAM, scene::EBT_VERTEX);
    mesh->setHardwareMappingHint(scene::EHM_STATIC, scene::EBT_INDEX);
  }
  auto* drawing = new SkinnedDrawing(source, manager);
  drawing->setVisible(false);
  drawing->drop();  // the scene's root holds it
  return drawing;
}

}  // namespace threed
