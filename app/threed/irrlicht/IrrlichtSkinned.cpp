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
  const core::aabbox3d<f32>& getBoundingBox() const override {
    const scene::IAnimatedMesh* mesh = source_->getMesh();
    return mesh ? mesh->getBoundingBox() : source_->getBoundingBox();
  }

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

// The static pose of a skinned mesh's weights, which Irrlicht keeps private to its skinned
// mesh: an explicit instantiation may name private members.
using Weight = scene::ISkinnedMesh::SWeight;
struct PosePositionTag {
  using type = core::vector3df Weight::*;
  friend type member(PosePositionTag);
};
struct PoseNormalTag {
  using type = core::vector3df Weight::*;
  friend type member(PoseNormalTag);
};
template <typename Tag, typename Tag::type M>
struct Reach {
  friend typename Tag::type member(Tag) { return M; }
};
template struct Reach<PosePositionTag, &Weight::StaticPos>;
template struct Reach<PoseNormalTag, &Weight::StaticNormal>;

// A joint's place in the whole mesh: its parent's times its own, from the root down; a joint
// placed in the whole mesh's space (`global`, by the joint's index) takes its own alone.
void PlaceJoint(const core::array<scene::ISkinnedMesh::SJoint*>& joints, u32 j,
                const std::vector<bool>& global, const core::matrix4* parent) {
  scene::ISkinnedMesh::SJoint& joint = *joints[j];
  if (parent && !global[j])
    joint.GlobalAnimatedMatrix.setbyproduct_nocheck(*parent, joint.LocalAnimatedMatrix);
  else
    joint.GlobalAnimatedMatrix = joint.LocalAnimatedMatrix;
  for (u32 c = 0; c < joint.Children.size(); ++c) {
    const s32 child = joints.linear_search(joint.Children[c]);
    if (child >= 0)
      PlaceJoint(joints, static_cast<u32>(child), global, &joint.GlobalAnimatedMatrix);
  }
}

}  // namespace

void SkinOnJointNodes(scene::IAnimatedMeshSceneNode& node) {
  scene::IAnimatedMesh* animated = node.getMesh();
  if (!animated || animated->getMeshType() != scene::EAMT_SKINNED) return;
  auto& mesh = *static_cast<scene::ISkinnedMesh*>(animated);
  core::array<scene::ISkinnedMesh::SJoint*>& joints = mesh.getAllJoints();
  if (node.getJointCount() != joints.size()) return;
  // Each joint's own place from its node, as Irrlicht takes it: turned, moved, then scaled.
  std::vector<bool> isChild(joints.size(), false), global(joints.size(), false);
  for (u32 j = 0; j < joints.size(); ++j) {
    const scene::IBoneSceneNode* bone = node.getJointNode(j);
    scene::ISkinnedMesh::SJoint& joint = *joints[j];
    joint.LocalAnimatedMatrix.setRotationDegrees(bone->getRotation());
    joint.LocalAnimatedMatrix.setTranslation(bone->getPosition());
    joint.LocalAnimatedMatrix *= core::matrix4().setScale(bone->getScale());
    global[j] = bone->getSkinningSpace() == scene::EBSS_GLOBAL;
    for (u32 c = 0; c < joint.Children.size(); ++c) {
      const s32 child = joints.linear_search(joint.Children[c]);
      if (child >= 0) isChild[static_cast<u32>(child)] = true;
    }
  }
  for (u32 j = 0; j < joints.size(); ++j)
    if (!isChild[j]) PlaceJoint(joints, j, global, nullptr);

  const u32 groups = mesh.getMeshBufferCount();
  std::vector<scene::SSkinMeshBuffer*> buffers(groups);
  for (u32 b = 0; b < groups; ++b)
    buffers[b] = static_cast<scene::SSkinMeshBuffer*>(mesh.getMeshBuffer(b));
  // Groups hung on a joint whole move with it; weighted vertices are the sum of their joints'
  // pulls on their static pose, each by its strength. A vertex no weight names stays put.
  for (u32 j = 0; j < joints.size(); ++j) {
    const scene::ISkinnedMesh::SJoint* joint = joints[j];
    for (u32 a = 0; a < joint->AttachedMeshes.size(); ++a)
      if (joint->AttachedMeshes[a] < groups)
        buffers[joint->AttachedMeshes[a]]->Transformation = joint->GlobalAnimatedMatrix;
    for (u32 w = 0; w < joint->Weights.size(); ++w) {
      const Weight& weight = joint->Weights[w];
      if (weight.buffer_id < groups &&
          weight.vertex_id < buffers[weight.buffer_id]->getVertexCount()) {
        video::S3DVertex* vertex = buffers[weight.buffer_id]->getVertex(weight.vertex_id);
        vertex->Pos.set(0, 0, 0);
        vertex->Normal.set(0, 0, 0);
      }
    }
  }
  for (u32 j = 0; j < joints.size(); ++j) {
    const scene::ISkinnedMesh::SJoint* joint = joints[j];
    if (joint->Weights.empty()) continue;
    core::matrix4 pull(core::matrix4::EM4CONST_NOTHING);
    pull.setbyproduct(joint->GlobalAnimatedMatrix, joint->GlobalInversedMatrix);
    for (u32 w = 0; w < joint->Weights.size(); ++w) {
      const Weight& weight = joint->Weights[w];
      if (weight.buffer_id >= groups ||
          weight.vertex_id >= buffers[weight.buffer_id]->getVertexCount())
        continue;
      video::S3DVertex* vertex = buffers[weight.buffer_id]->getVertex(weight.vertex_id);
      core::vector3df moved, turned;
      pull.transformVect(moved, weight.*member(PosePositionTag{}));
      pull.rotateVect(turned, weight.*member(PoseNormalTag{}));
      vertex->Pos += moved * weight.strength;
      vertex->Normal += turned * weight.strength;
    }
  }
  core::aabbox3df box;
  for (u32 b = 0; b < groups; ++b) {
    buffers[b]->recalculateBoundingBox();
    buffers[b]->setDirty(scene::EBT_VERTEX);
    core::aabbox3df placed = buffers[b]->getBoundingBox();
    buffers[b]->Transformation.transformBoxEx(placed);
    if (b == 0)
      box = placed;
    else
      box.addInternalBox(placed);
  }
  if (groups > 0) mesh.setBoundingBox(box);
}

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
