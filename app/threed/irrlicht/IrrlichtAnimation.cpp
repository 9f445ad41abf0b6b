// Animation of the Irrlicht engine's actors: animation ranges and blends between them, poses
// taken from another actor, and the joints of each frame.
#include "threed/irrlicht/IrrlichtParts.h"

using namespace irr;

namespace threed {

void IrrlichtEngine::AddAnimationRange(Id actor, int, int first, int last,
                                       const std::string& name) {
  Shape* s = shape(actor);
  if (s) s->ranges.push_back(Shape::Range{name, first, last});
}

void IrrlichtEngine::SetAnimationLooping(Id actor, bool loop) {
  SHAPE(actor);
  s->looping = loop;
  s->node->setLoopMode(loop);
}

int IrrlichtEngine::GetAnimationRangeNumber(Id actor, const std::string& name) const {
  const Shape* s = shape(actor);
  if (!s) return -1;
  for (size_t i = 0; i < s->ranges.size(); ++i)
    if (LowerName(s->ranges[i].name) == LowerName(name)) return static_cast<int>(i);
  return -1;
}

int IrrlichtEngine::GetCurrentAnimationRange(Id actor) const {
  const Shape* s = shape(actor);
  return s ? s->currentRange : -1;
}

int IrrlichtEngine::GetAnimationRangeEnd(Id actor, int range) const {
  const Shape* s = shape(actor);
  if (!s || range < 0 || range >= static_cast<int>(s->ranges.size())) return 0;
  return s->ranges[range].last;
}

std::string IrrlichtEngine::GetAnimationRangeName(Id actor, int range) const {
  const Shape* s = shape(actor);
  if (!s || range < 0 || range >= static_cast<int>(s->ranges.size())) return {};
  return s->ranges[range].name;
}

float IrrlichtEngine::GetActorFrame(Id actor) const {
  const Shape* s = shape(actor);
  return s && s->node ? s->node->getFrameNr() : 0;
}

void IrrlichtEngine::SetAnimationByName(Id actor, const std::string& name) {
  BlendToRange(actor, GetAnimationRangeNumber(actor, name), 0);
}

void IrrlichtEngine::BlendToRange(Id actor, int range, float seconds) {
  SHAPE(actor);
  if (range < 0 || range >= static_cast<int>(s->ranges.size())) return;
  s->currentRange = range;
  // The blend is ours (Irrlicht's own leaves a blend running after a jump at once): the joints
  // as they stand now, faded out over the given time.
  s->blendMs = 0;
  if (s->skinned && seconds > 0) {
    poseJoints(*s);
    s->blendFrom.clear();
    for (u32 j = 0; j < s->node->getJointCount(); ++j) {
      const scene::IBoneSceneNode* joint = s->node->getJointNode(j);
      s->blendFrom.push_back({joint->getPosition(), joint->getRotation(), joint->getScale()});
    }
    s->blendStart = device_->getTimer()->getTime();
    s->blendMs = static_cast<u32>(seconds * 1000);
  }
  s->node->setFrameLoop(s->ranges[range].first, s->ranges[range].last);
  s->node->setCurrentFrame(static_cast<f32>(s->ranges[range].first));
  s->node->setLoopMode(s->looping);
  shapeMoved(*s);
}

void IrrlichtEngine::SetAnimationSpeed(Id actor, float framesPerSecond) {
  SHAPE(actor);
  s->speed = framesPerSecond;
  s->node->setAnimationSpeed(framesPerSecond);
  shapeMoved(*s);
}

void IrrlichtEngine::BindToActor(Id actor, Id source) {
  SHAPE(actor);
  if (!s->poseSource) s->offset = s->node->getPosition();
  s->poseSource = source;
  s->morphDirty = true;
  changed();
}

float IrrlichtEngine::GetAnimationFrame(Id actor) const {
  const Shape* s = shape(actor);
  return s && s->node ? s->node->getFrameNr() : 0;
}

void IrrlichtEngine::poseJoints(const Shape& s, bool poseSource, bool copyJoints) const {
  if (!s.node) return;
  if (!s.poseSource) {
    if (!s.skinned) return;
    s.node->animateJoints();
    const u32 elapsed = device_->getTimer()->getTime() - s.blendStart;
    if (s.blendMs != 0 && elapsed < s.blendMs && s.blendFrom.size() == s.node->getJointCount()) {
      const f32 t = static_cast<f32>(elapsed) / static_cast<f32>(s.blendMs);
      for (u32 j = 0; j < s.node->getJointCount(); ++j) {
        scene::IBoneSceneNode* joint = s.node->getJointNode(j);
        const Shape::JointPose& from = s.blendFrom[j];
        joint->setPosition(from.position.getInterpolated(joint->getPosition(), 1 - t));
        joint->setScale(from.scale.getInterpolated(joint->getScale(), 1 - t));
        core::quaternion a(from.rotation * core::DEGTORAD),
            b(joint->getRotation() * core::DEGTORAD), q;
        q.slerp(a, b, t);
        core::vector3df turn;
        q.toEuler(turn);
        joint->setRotation(turn * core::RADTODEG);
      }
    }
    // Turns given to single joints (the companion's neck) go on top of the clip's pose.
    for (const auto& [bone, turn] : s.boneTurns) {
      scene::IBoneSceneNode* joint = s.node->getJointNode(static_cast<u32>(bone));
      if (joint) joint->setRotation(joint->getRotation() + turn);
    }
    return;
  }
  const Shape* source = shape(s.poseSource);
  if (!source || !source->node) return;
  if (poseSource) poseJoints(*source);
  core::matrix4 turn;
  turn.setRotationDegrees(source->node->getRotation());
  core::vector3df offset =
      s.skinned && source->skinned ? core::vector3df() : s.offset * source->node->getScale();
  turn.rotateVect(offset);
  s.node->setPosition(source->node->getPosition() + offset);
  s.node->setRotation(source->node->getRotation());
  s.node->setScale(source->node->getScale());
  if (!s.skinned || !source->skinned) return;
  if (s.sourceJointsOf != source->loaded || s.sourceJoints.size() != s.node->getJointCount()) {
    const auto* mesh = static_cast<const scene::ISkinnedMesh*>(source->loaded);
    s.sourceJoints.clear();
    for (u32 j = 0; j < s.node->getJointCount(); ++j)
      s.sourceJoints.push_back(mesh->getJointNumber(s.node->getJointNode(j)->getName()));
    s.sourceJointsOf = source->loaded;
  }
  if (!copyJoints) return;
  for (u32 j = 0; j < s.node->getJointCount(); ++j) {
    scene::IBoneSceneNode* joint = s.node->getJointNode(j);
    if (s.sourceJoints[j] < 0) continue;
    scene::IBoneSceneNode* from = source->node->getJointNode(static_cast<u32>(s.sourceJoints[j]));
    if (!from) continue;
    joint->setPosition(from->getPosition());
    joint->setRotation(from->getRotation());
    joint->setScale(from->getScale());
  }
}

// The poses of one frame: skinned actors move their joints, and followers copy their source's
// joints (by name), place and turn. A source that is not drawn still moves on.
void IrrlichtEngine::animateShapes() {
  const u32 now = device_->getTimer()->getTime();
  for (auto& [id, s] : shapes_) {
    if (!s.node) continue;
    bool isSource = false;
    for (const auto& [otherId, other] : shapes_)
      if (other.drawThisFrame && other.poseSource == id) isSource = true;
    if (!s.drawThisFrame && !isSource) continue;
    if (!s.drawThisFrame) {
      s.node->setVisible(true);
      s.node->OnAnimate(now);
      s.node->setVisible(false);
    }
    if (!s.poseSource) poseJoints(s);
  }
  // A skinned follower is skinned by our layer straight on its source's joints.
  for (auto& [id, s] : shapes_)
    if (s.drawThisFrame && s.poseSource) poseJoints(s, false, !s.drawing);
  // A drawn skinned shape is animated here, which skins it on the pose just set, and its
  // drawing stands in for it in the scene: drawn itself, it would be skinned in every pass.
  // A model without a clip (a tree, a rock, a bench) keeps the pose of its file: once skinned,
  // it stands as it is, and only its place is brought up to date.
  for (auto& [id, s] : shapes_) {
    if (!s.drawThisFrame || !s.drawing) continue;
    const bool still = !s.poseSource && s.targets.empty() &&
                       static_cast<scene::ISkinnedMesh*>(s.loaded)->isStatic();
    if (still && s.skinnedOnce) {
      s.node->updateAbsolutePosition();
    } else if (s.poseSource) {
      s.node->updateAbsolutePosition();
      std::vector<const scene::IBoneSceneNode*> bones(s.node->getJointCount(), nullptr);
      const Shape* source = shape(s.poseSource);
      if (source && source->node && source->skinned && s.sourceJoints.size() == bones.size())
        for (size_t j = 0; j < bones.size(); ++j)
          if (s.sourceJoints[j] >= 0)
            bones[j] = source->node->getJointNode(static_cast<u32>(s.sourceJoints[j]));
      SkinOnJointNodes(*s.node, s.skinning, bones);
    } else {
      s.node->OnAnimate(now);
    }
    s.skinnedOnce = true;
    s.node->setVisible(false);
    s.drawing->setVisible(true);
  }
}

long IrrlichtEngine::GetShapeUpdates(Id actor) const {
  const Shape* s = shape(actor);
  if (!s || !s->node || !s->node->getMesh() || s->node->getMesh()->getMeshBufferCount() == 0)
    return 0;
  return static_cast<long>(s->node->getMesh()->getMeshBuffer(0)->getChangedID_Vertex());
}

}  // namespace threed
