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
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "threed/irrlicht/IrrlichtParts.h"

using namespace irr;

namespace threed {
namespace {

class SkinnedDrawing final : public scene::ISceneNode {
 public:
  SkinnedDrawing(scene::IAnimatedMeshSceneNode* source, scene::ISceneManager* manager)
      : ISceneNode(manager->getRootSceneNode(), manager), source_(source) {
    // Culled against the view's six sides: the box round the view, Irrlicht's default, takes in
    // the trees and rocks beside and behind a camera that looks across the land.
    setAutomaticCulling(scene::EAC_FRUSTUM_BOX);
  }

  // Drawn in the scene's first pass (Irrlicht's pass for sky boxes, which culls none, so the
  // drawing culls itself), the see-through pass or both, by the groups' materials: drawn before
  // the ground, the models and bodies hide its pixels from the depth test before they are
  // shaded, where in the solid pass (sorted by picture) the ground could come first.
  void OnRegisterSceneNode() override {
    if (!IsVisible) return;
    bool solid = false, seeThrough = false;
    for (u32 i = 0; i < source_->getMaterialCount(); ++i)
      (transparent(source_->getMaterial(i)) ? seeThrough : solid) = true;
    if (solid && !SceneManager->isCulled(this))
      SceneManager->registerNodeForRendering(this, scene::ESNRP_SKY_BOX);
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

using Weight = scene::ISkinnedMesh::SWeight;

}  // namespace

// What the skinning of one mesh reads, worked out on its first skinning: its joints, each after
// its parent, and each joint's weights with the vertex they move. The vertices stay where they
// are as long as the mesh does; the static pose is read at every skinning, since morphs move it.
struct SkinningPlan {
  const scene::ISkinnedMesh* mesh = nullptr;
  std::vector<u32> order;   // joint indices, parents first
  std::vector<s32> parent;  // by joint index; -1 for a root
  // The weights vertex by vertex, so that each vertex is summed and written once.
  struct Pull {
    video::S3DVertex* vertex;
    Weight* weight;
    u32 joint;
  };
  std::vector<Pull> pulls;
  std::vector<core::matrix4> moves;  // by joint index: from the static pose to this skinning's
  std::vector<scene::SSkinMeshBuffer*> buffers;
};

namespace {

std::shared_ptr<SkinningPlan> PlanSkinning(scene::ISkinnedMesh& mesh) {
  auto plan = std::make_shared<SkinningPlan>();
  plan->mesh = &mesh;
  core::array<scene::ISkinnedMesh::SJoint*>& joints = mesh.getAllJoints();
  const u32 count = joints.size();
  plan->parent.assign(count, -1);
  for (u32 j = 0; j < count; ++j)
    for (u32 c = 0; c < joints[j]->Children.size(); ++c) {
      const s32 child = joints.linear_search(joints[j]->Children[c]);
      if (child >= 0) plan->parent[static_cast<u32>(child)] = static_cast<s32>(j);
    }
  // Parents first: each root, then breadth by breadth below it.
  for (u32 j = 0; j < count; ++j)
    if (plan->parent[j] < 0) plan->order.push_back(j);
  for (size_t at = 0; at < plan->order.size(); ++at)
    for (u32 j = 0; j < count; ++j)
      if (plan->parent[j] == static_cast<s32>(plan->order[at])) plan->order.push_back(j);
  for (u32 b = 0; b < mesh.getMeshBufferCount(); ++b)
    plan->buffers.push_back(static_cast<scene::SSkinMeshBuffer*>(mesh.getMeshBuffer(b)));
  for (u32 j = 0; j < count; ++j)
    for (u32 w = 0; w < joints[j]->Weights.size(); ++w) {
      Weight& weight = joints[j]->Weights[w];
      if (weight.buffer_id >= plan->buffers.size() ||
          weight.vertex_id >= plan->buffers[weight.buffer_id]->getVertexCount())
        continue;
      plan->pulls.push_back(
          {plan->buffers[weight.buffer_id]->getVertex(weight.vertex_id), &weight, j});
    }
  std::stable_sort(plan->pulls.begin(), plan->pulls.end(),
                   [](const SkinningPlan::Pull& a, const SkinningPlan::Pull& b) {
                     return std::less<const video::S3DVertex*>()(a.vertex, b.vertex);
                   });
  plan->moves.resize(count);
  return plan;
}

}  // namespace

void SkinOnJointNodes(scene::IAnimatedMeshSceneNode& node, std::shared_ptr<SkinningPlan>& plan,
                      const std::vector<const scene::IBoneSceneNode*>& bones) {
  scene::IAnimatedMesh* animated = node.getMesh();
  if (!animated || animated->getMeshType() != scene::EAMT_SKINNED) return;
  auto& mesh = *static_cast<scene::ISkinnedMesh*>(animated);
  // A mesh without a clip or weights keeps the pose of its file, as in Irrlicht's skinning.
  if (mesh.isStatic()) return;
  core::array<scene::ISkinnedMesh::SJoint*>& joints = mesh.getAllJoints();
  if (node.getJointCount() != joints.size()) return;
  if (!plan || plan->mesh != &mesh || plan->parent.size() != joints.size() ||
      plan->buffers.size() != mesh.getMeshBufferCount())
    plan = PlanSkinning(mesh);
  // Each joint's own place from its node, as Irrlicht takes it: turned, moved, then scaled; its
  // place in the whole mesh its parent's times that, unless the joint is placed in the mesh's
  // space itself.
  for (const u32 j : plan->order) {
    const scene::IBoneSceneNode* bone =
        j < bones.size() && bones[j] ? bones[j] : node.getJointNode(j);
    scene::ISkinnedMesh::SJoint& joint = *joints[j];
    joint.LocalAnimatedMatrix.setRotationDegrees(bone->getRotation());
    joint.LocalAnimatedMatrix.setTranslation(bone->getPosition());
    joint.LocalAnimatedMatrix *= core::matrix4().setScale(bone->getScale());
    const s32 parent = plan->parent[j];
    if (parent >= 0 && bone->getSkinningSpace() != scene::EBSS_GLOBAL)
      joint.GlobalAnimatedMatrix.setbyproduct_nocheck(
          joints[static_cast<u32>(parent)]->GlobalAnimatedMatrix, joint.LocalAnimatedMatrix);
    else
      joint.GlobalAnimatedMatrix = joint.LocalAnimatedMatrix;
  }
  // Groups hung on a joint whole move with it; weighted vertices are the sum of their joints'
  // pulls on their static pose, each by its strength. A vertex no weight names stays put.
  const u32 groups = static_cast<u32>(plan->buffers.size());
  for (u32 j = 0; j < joints.size(); ++j)
    for (u32 a = 0; a < joints[j]->AttachedMeshes.size(); ++a)
      if (joints[j]->AttachedMeshes[a] < groups)
        plan->buffers[joints[j]->AttachedMeshes[a]]->Transformation =
            joints[j]->GlobalAnimatedMatrix;
  for (u32 j = 0; j < joints.size(); ++j)
    if (!joints[j]->Weights.empty())
      plan->moves[j].setbyproduct(joints[j]->GlobalAnimatedMatrix, joints[j]->GlobalInversedMatrix);
  const SkinningPlan::Pull* const end = plan->pulls.data() + plan->pulls.size();
  for (const SkinningPlan::Pull* pull = plan->pulls.data(); pull != end;) {
    video::S3DVertex* const vertex = pull->vertex;
    core::vector3df position, normal;
    for (; pull != end && pull->vertex == vertex; ++pull) {
      const core::matrix4& move = plan->moves[pull->joint];
      core::vector3df moved, turned;
      move.transformVect(moved, StaticPositionOf(*pull->weight));
      move.rotateVect(turned, StaticNormalOf(*pull->weight));
      position += moved * pull->weight->strength;
      normal += turned * pull->weight->strength;
    }
    vertex->Pos = position;
    vertex->Normal = normal;
  }
  core::aabbox3df box;
  for (u32 b = 0; b < groups; ++b) {
    scene::SSkinMeshBuffer& buffer = *plan->buffers[b];
    buffer.recalculateBoundingBox();
    buffer.setDirty(scene::EBT_VERTEX);
    core::aabbox3df placed = buffer.getBoundingBox();
    buffer.Transformation.transformBoxEx(placed);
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
