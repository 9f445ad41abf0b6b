// Actors and meshes of the Irrlicht engine: model files read through Irrlicht's X loader, our
// morph targets blended on the CPU, animation ranges, poses taken from another actor, and the
// materials, textures and blending of their groups.
//
// Irrlicht's X loader makes one mesh buffer per material of the MeshMaterialList, in the
// list's order, so group n is buffer n. Within a buffer it keeps the file's vertex order and
// appends the copies it makes of vertices shared by faces of two materials, in face order:
// files with one face list and material list give buffers that match vertex for vertex, which
// is what our morph targets rely on (and check, by counting).
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "platform/DataPaths.h"
#include "threed/irrlicht/IrrlichtParts.h"
#include "threed/irrlicht/ModelFile.h"

using namespace irr;

namespace threed {
namespace {

Vector3 FromIrr(const core::vector3df& v) { return Vector3{v.X, v.Y, v.Z}; }
core::vector3df ToIrr(Vector3 v) { return core::vector3df(v.x, v.y, v.z); }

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

// A copy of a static mesh with plain vertices and 16-bit indices, which our morphs write into;
// none when the mesh has 32-bit indices.
scene::SMesh* CopyMesh(scene::IMesh* mesh) {
  auto* copy = new scene::SMesh();
  for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b) {
    scene::IMeshBuffer* from = mesh->getMeshBuffer(b);
    if (from->getIndexType() != video::EIT_16BIT) {
      copy->drop();
      return nullptr;
    }
    auto* to = new scene::SMeshBuffer();
    to->Material = from->getMaterial();
    for (u32 v = 0; v < from->getVertexCount(); ++v) {
      video::S3DVertex vertex;
      vertex.Pos = from->getPosition(v);
      vertex.Normal = from->getNormal(v);
      vertex.TCoords = from->getTCoords(v);
      vertex.Color = video::SColor(255, 255, 255, 255);
      if (from->getVertexType() == video::EVT_STANDARD)
        vertex.Color = static_cast<const video::S3DVertex*>(from->getVertices())[v].Color;
      to->Vertices.push_back(vertex);
    }
    const u16* indices = from->getIndices();
    for (u32 i = 0; i < from->getIndexCount(); ++i) to->Indices.push_back(indices[i]);
    to->recalculateBoundingBox();
    copy->addMeshBuffer(to);
    to->drop();
  }
  copy->recalculateBoundingBox();
  return copy;
}

// The static pose of a skinned mesh's weights: the positions and normals Irrlicht skins from.
// They are private to Irrlicht's skinned mesh; an explicit instantiation may name private
// members, which is how our morphs reach them.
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

video::E_MATERIAL_TYPE BlendingType(int mode) {
  switch (mode) {
    case 1: return video::EMT_TRANSPARENT_ALPHA_CHANNEL;
    case 2: return video::EMT_TRANSPARENT_ADD_COLOR;
    default: return video::EMT_SOLID;
  }
}

}  // namespace

Shape* IrrlichtEngine::shape(Id id) {
  const auto found = shapes_.find(id);
  return found == shapes_.end() ? nullptr : &found->second;
}

const Shape* IrrlichtEngine::shape(Id id) const {
  const auto found = shapes_.find(id);
  return found == shapes_.end() ? nullptr : &found->second;
}

Id IrrlichtEngine::addShape(const std::string& name) {
  const Id id = nextId_++;
  shapes_[id].name = name;
  return id;
}

Id IrrlichtEngine::CreateActor(const std::string& name) { return addShape(name); }
Id IrrlichtEngine::CreateMesh(const std::string& name) { return addShape(name); }

std::string IrrlichtEngine::GetActorName(Id actor) const {
  const Shape* s = shape(actor);
  return s ? s->name : std::string();
}

scene::IAnimatedMesh* IrrlichtEngine::readModel(const std::string& path) {
  fileProblem_.clear();
  QFile file(QString::fromStdString(resolve(path)));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const std::string shown = file.fileName().toStdString();
  if (static_cast<size_t>(file.size()) > kModelLimits.fileBytes) {
    refused(shown, "the model file is too large");
    return nullptr;
  }
  const QByteArray bytes = file.readAll();
  // Irrlicht's X loader reads only our own writing of the model, never the file.
  ModelRead read = ReadModelFile(std::string_view(bytes.constData(), bytes.size()));
  if (!read.model) {
    refused(shown, read.problem);
    return nullptr;
  }
  const std::string& text = read.model->text;
  // The loader reads it under a ".x" name of its own, so that two files of one name in two
  // folders never meet in Irrlicht's mesh cache.
  static int serial = 0;
  const std::string folder = QFileInfo(file).absolutePath().toStdString();
  const std::string name = folder + "/model" + std::to_string(++serial) + ".x";
  io::IReadFile* memory = device_->getFileSystem()->createMemoryReadFile(
      const_cast<char*>(text.data()), static_cast<s32>(text.size()), name.c_str(), false);
  scene::IAnimatedMesh* mesh = scene_->getMesh(memory);
  memory->drop();
  if (!mesh) return nullptr;
  mesh->grab();
  scene_->getMeshCache()->removeMesh(mesh);
  dressModel(mesh, folder, read.model->textures, shown);
  return mesh;
}

void IrrlichtEngine::dressModel(scene::IAnimatedMesh* mesh, const std::string& folder,
                                const std::vector<std::string>& textures, const std::string& file) {
  const bool any = std::any_of(textures.begin(), textures.end(),
                               [](const std::string& t) { return !t.empty(); });
  if (!any) return;
  if (mesh->getMeshBufferCount() != textures.size()) {
    refused(file, "its textures do not match its mesh buffers");
    return;
  }
  for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b) {
    // A texture is looked for by its last part in the model's folder.
    std::string picture = textures[b];
    const size_t cut = picture.find_last_of("/\\");
    if (cut != std::string::npos) picture = picture.substr(cut + 1);
    if (picture.empty()) continue;
    if (!paths::isSafeName(picture)) {
      refused(file, "a texture name that is not a file name: " + picture);
      continue;
    }
    const std::string path = folder + "/" + picture;
    auto known = modelTextures_.find(path);
    if (known == modelTextures_.end() || !textures_.count(known->second))
      known = modelTextures_.insert_or_assign(path, LoadTexture(path, picture)).first;
    const auto texture = textures_.find(known->second);
    if (texture != textures_.end())
      mesh->getMeshBuffer(b)->getMaterial().setTexture(0, texture->second.texture);
  }
}

bool IrrlichtEngine::placeModel(Shape& s, scene::IAnimatedMesh* mesh) {
  if (s.drawing) s.drawing->remove();
  if (s.node) s.node->remove();
  if (s.loaded) s.loaded->drop();
  if (s.own) s.own->drop();
  Shape fresh;
  fresh.name = s.name;
  s = std::move(fresh);
  s.loaded = mesh;
  auto* skinnedMesh = mesh->getMeshType() == scene::EAMT_SKINNED
                          ? static_cast<scene::ISkinnedMesh*>(mesh)
                          : nullptr;
  s.skinned = skinnedMesh && skinnedMesh->getJointCount() > 0;
  if (s.skinned) {
    s.node = scene_->addAnimatedMeshSceneNode(mesh);
    if (s.node) {
      s.node->setJointMode(scene::EJUOR_CONTROL);
      s.drawing = AddSkinnedDrawing(s.node, scene_, backstage_);
    }
  } else {
    s.own = CopyMesh(mesh->getMesh(0));
    if (s.own) {
      auto* animated = new scene::SAnimatedMesh(s.own);
      s.node = scene_->addAnimatedMeshSceneNode(animated);
      animated->drop();
    } else {
      s.node = scene_->addAnimatedMeshSceneNode(mesh);
    }
  }
  if (!s.node) return false;
  // A scaled model's normals are scaled with it; OpenGL lights them as they come, so a head at
  // a tenth of its size would take ten times the light. Burning's video normalises anyway.
  s.node->setMaterialFlag(video::EMF_NORMALIZE_NORMALS, true);
  s.node->setVisible(false);
  s.node->setAnimationSpeed(s.speed);
  changed();
  return true;
}

bool IrrlichtEngine::LoadActorFile(Id actor, const std::string& path, bool, bool) {
  Shape* s = shape(actor);
  if (!s) return false;
  scene::IAnimatedMesh* mesh = readModel(path);
  return mesh && placeModel(*s, mesh);
}

void IrrlichtEngine::DestroyMesh(Id mesh) {
  Shape* s = shape(mesh);
  if (!s) return;
  if (s->drawing) s->drawing->remove();
  if (s->node) s->node->remove();
  if (s->loaded) s->loaded->drop();
  if (s->own) s->own->drop();
  shapes_.erase(mesh);
  changed();
}

bool IrrlichtEngine::LoadMeshFile(Id mesh, const std::string& path, bool a, bool b) {
  return LoadActorFile(mesh, path, a, b);
}

#define SHAPE(id)       \
  Shape* s = shape(id); \
  if (!s || !s->node) return

void IrrlichtEngine::SetActorPosition(Id actor, Vector3 v) {
  if (Shape* bare = shape(actor); bare && !bare->node) bare->place = ToIrr(v);
  SHAPE(actor);
  if (s->poseSource) {
    s->offset = ToIrr(v);
    s->morphDirty = true;
  } else
    s->node->setPosition(ToIrr(v));
  changed();
}
void IrrlichtEngine::SetActorRotation(Id actor, Vector3 v) {
  if (Shape* bare = shape(actor); bare && !bare->node) bare->turn = ToIrr(v);
  SHAPE(actor);
  s->node->setRotation(ToIrr(v));
  changed();
}
void IrrlichtEngine::SetActorScale(Id actor, Vector3 v) {
  if (Shape* bare = shape(actor); bare && !bare->node) bare->size = ToIrr(v);
  SHAPE(actor);
  s->node->setScale(ToIrr(v));
  changed();
}

Vector3 IrrlichtEngine::GetActorPosition(Id actor) const {
  const Shape* s = shape(actor);
  if (!s) return {};
  return FromIrr(s->node ? s->node->getPosition() : s->place);
}
Vector3 IrrlichtEngine::GetActorRotation(Id actor) const {
  const Shape* s = shape(actor);
  if (!s) return {};
  return FromIrr(s->node ? s->node->getRotation() : s->turn);
}
Vector3 IrrlichtEngine::GetActorScale(Id actor) const {
  const Shape* s = shape(actor);
  if (!s) return {};
  return FromIrr(s->node ? s->node->getScale() : s->size);
}

void IrrlichtEngine::GetActorBoundingBox(Id actor, Vector3& minimum, Vector3& maximum) const {
  minimum = maximum = Vector3{};
  const Shape* s = shape(actor);
  if (!s || !s->node) return;
  s->node->updateAbsolutePosition();
  const core::aabbox3df box = s->node->getTransformedBoundingBox();
  minimum = FromIrr(box.MinEdge);
  maximum = FromIrr(box.MaxEdge);
}

int IrrlichtEngine::GetBoneId(Id actor, const std::string& bone) const {
  const Shape* s = shape(actor);
  if (!s || !s->skinned) return -1;
  return static_cast<scene::ISkinnedMesh*>(s->loaded)->getJointNumber(bone.c_str());
}

Vector3 IrrlichtEngine::GetBonePosition(Id actor, int bone) const {
  const Shape* s = shape(actor);
  if (!s || !s->skinned || bone < 0 || static_cast<u32>(bone) >= s->node->getJointCount())
    return {};
  poseJoints(*s);
  // The chain from the node down to the joint, placed from the top (a parent joint may come
  // after its child in the file's order).
  std::vector<scene::ISceneNode*> chain;
  for (scene::ISceneNode* at = s->node->getJointNode(static_cast<u32>(bone)); at;
       at = at->getParent()) {
    chain.push_back(at);
    if (at == s->node) break;
  }
  for (auto at = chain.rbegin(); at != chain.rend(); ++at) (*at)->updateAbsolutePosition();
  return FromIrr(s->node->getJointNode(static_cast<u32>(bone))->getAbsolutePosition());
}

Vector3 IrrlichtEngine::GetBoneRotation(Id actor, int bone) const {
  const Shape* s = shape(actor);
  if (!s || !s->skinned || bone < 0 || static_cast<u32>(bone) >= s->node->getJointCount())
    return {};
  poseJoints(*s);
  return FromIrr(s->node->getJointNode(static_cast<u32>(bone))->getRotation());
}

void IrrlichtEngine::SetBoneTurn(Id actor, int bone, Vector3 angles) {
  SHAPE(actor);
  if (!s->skinned || bone < 0 || static_cast<u32>(bone) >= s->node->getJointCount()) return;
  const core::vector3df turn = ToIrr(angles);
  auto& kept = s->boneTurns[bone];
  if (kept == turn) return;
  kept = turn;
  changed();
}

// Morph targets.

void IrrlichtEngine::BeginMorphTargets(Id actor) {
  SHAPE(actor);
  s->targets.clear();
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
  } else {
    MorphTarget target;
    target.name = name;
    ReadShape(shapeOf, target.positions, target.normals);
    s->targets.push_back(std::move(target));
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
  changed();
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
    if (scene::IMesh* buffers = MorphBuffers(s))
      ReadShape(buffers, s.referencePositions, s.referenceNormals);
  // Every vertex's blended place and normal, per group.
  std::vector<std::vector<core::vector3df>> positions = s.referencePositions,
                                            normals = s.referenceNormals;
  for (size_t b = 0; b < positions.size(); ++b)
    for (size_t v = 0; v < positions[b].size(); ++v) {
      for (const MorphTarget& target : s.targets) {
        if (target.weight == 0) continue;
        positions[b][v] += (target.positions[b][v] - s.referencePositions[b][v]) * target.weight;
        normals[b][v] += (target.normals[b][v] - s.referenceNormals[b][v]) * target.weight;
      }
      positions[b][v] += shift;
      normals[b][v].normalize();
    }
  for (u32 b = 0; b < mesh->getMeshBufferCount() && b < positions.size(); ++b) {
    scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
    for (u32 v = 0; v < buffer->getVertexCount() && v < positions[b].size(); ++v) {
      buffer->getPosition(v) = positions[b][v];
      buffer->getNormal(v) = normals[b][v];
    }
    buffer->recalculateBoundingBox();
    buffer->setDirty(scene::EBT_VERTEX);
  }
  // A skinned mesh skins its weighted vertices from their static pose: the blend goes there.
  if (s.skinned) {
    auto* skinned = static_cast<scene::ISkinnedMesh*>(s.loaded);
    core::array<scene::ISkinnedMesh::SJoint*>& joints = skinned->getAllJoints();
    for (u32 j = 0; j < joints.size(); ++j)
      for (u32 w = 0; w < joints[j]->Weights.size(); ++w) {
        Weight& weight = joints[j]->Weights[w];
        if (weight.buffer_id >= positions.size() ||
            weight.vertex_id >= positions[weight.buffer_id].size())
          continue;
        weight.*member(StaticPosTag{}) = positions[weight.buffer_id][weight.vertex_id];
        weight.*member(StaticNormalTag{}) = normals[weight.buffer_id][weight.vertex_id];
      }
  }
  mesh->setDirty(scene::EBT_VERTEX);
  if (s.own) s.own->recalculateBoundingBox();
}

// Materials, textures and blending of groups.

void IrrlichtEngine::applyToGroups(Id id, int group,
                                   const std::function<void(video::SMaterial&)>& set) {
  SHAPE(id);
  const u32 count = s->node->getMaterialCount();
  for (u32 i = 0; i < count; ++i)
    if (group < 0 || static_cast<u32>(group) == i) {
      // A see-through group takes the change as it was; it is faded again when next drawn.
      restoreGroup(*s, i);
      set(s->node->getMaterial(i));
    }
  changed();
}

namespace {

// Records `id` for the group (or every group) of a shape's per-group list.
void RecordForGroups(std::vector<Id>& list, u32 groups, int group, Id id) {
  list.resize(groups, 0);
  for (u32 i = 0; i < groups; ++i)
    if (group < 0 || static_cast<u32>(group) == i) list[i] = id;
}

Id RecordedForGroup(const std::vector<Id>& list, int group) {
  return group >= 0 && static_cast<size_t>(group) < list.size() ? list[group] : 0;
}

}  // namespace

void IrrlichtEngine::SetActorMaterial(Id actor, Id material, int group) {
  if (material < 1 || material > static_cast<Id>(materials_.size())) return;
  SHAPE(actor);
  RecordForGroups(s->groupMaterials, s->node->getMaterialCount(), group, material);
  wearMaterials(*s);
  changed();
}

void IrrlichtEngine::wearMaterials(Shape& s) {
  for (size_t i = 0; i < s.groupMaterials.size() && i < s.node->getMaterialCount(); ++i) {
    const Id material = s.groupMaterials[i];
    if (material < 1 || material > static_cast<Id>(materials_.size())) continue;
    const video::SMaterial& values = materials_[material - 1].values;
    const u32 group = static_cast<u32>(i);
    video::SMaterial& m = s.node->getMaterial(group);
    m.AmbientColor = values.AmbientColor;
    m.DiffuseColor = values.DiffuseColor;
    m.SpecularColor = values.SpecularColor;
    m.EmissiveColor = values.EmissiveColor;
    m.Shininess = values.Shininess;
    const float opacity = materials_[material - 1].set.opacity;
    const u32 alpha = static_cast<u32>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255.0f));
    if (alpha >= 255) {
      restoreGroup(s, group);
      continue;
    }
    auto found = s.seeThrough.find(group);
    if (found == s.seeThrough.end())
      found = s.seeThrough
                  .emplace(group, Shape::SeeThrough{m.MaterialType, m.MaterialTypeParam,
                                                    m.getTexture(0), m.ZWriteEnable, nullptr})
                  .first;
    Shape::SeeThrough& before = found->second;
    if (alpha == 0) {
      // Hidden: a see-through pixel under the alpha test, drawn with the solid groups.
      if (!clear_) {
        QImage pixel(1, 1, QImage::Format_ARGB32);
        pixel.fill(Qt::transparent);
        clear_ = textures_[addTexture(pixel, "")].texture;
      }
      before.worn = clear_;
      m.MaterialType = video::EMT_TRANSPARENT_ALPHA_CHANNEL_REF;
      m.MaterialTypeParam = 0.5f;
    } else {
      // Blended in the transparent pass: the opacity is in the picture's alpha, which the
      // diffuse colour's alpha must not fade again.
      before.worn = fadedTexture(before.texture, before.type, alpha);
      m.MaterialType = before.type == video::EMT_TRANSPARENT_ADD_COLOR
                           ? video::EMT_TRANSPARENT_ADD_COLOR
                           : video::EMT_TRANSPARENT_ALPHA_CHANNEL;
      m.MaterialTypeParam = 0;
      m.DiffuseColor.setAlpha(255);
    }
    m.setTexture(0, before.worn);
    m.ZWriteEnable = false;
  }
}

void IrrlichtEngine::restoreGroup(Shape& s, u32 group) {
  const auto found = s.seeThrough.find(group);
  if (found == s.seeThrough.end() || group >= s.node->getMaterialCount()) return;
  video::SMaterial& m = s.node->getMaterial(group);
  m.MaterialType = found->second.type;
  m.MaterialTypeParam = found->second.param;
  m.setTexture(0, found->second.texture);
  m.ZWriteEnable = found->second.depthWrite;
  s.seeThrough.erase(found);
}

namespace {

// How a picture's own alpha counts for a group's type: ignored, cut at the alpha test's 127,
// blended, or (added colour) not at all, the colour faded instead.
enum class Fade { Solid, Cut, Blend, Add };

Fade FadeFor(video::E_MATERIAL_TYPE type) {
  switch (type) {
    case video::EMT_TRANSPARENT_ALPHA_CHANNEL_REF: return Fade::Cut;
    case video::EMT_TRANSPARENT_ALPHA_CHANNEL: return Fade::Blend;
    case video::EMT_TRANSPARENT_ADD_COLOR: return Fade::Add;
    default: return Fade::Solid;
  }
}

// `picture` (ARGB32) with the alpha or, for added colour, the colour faded to `alpha` / 255.
void FadePicture(QImage& picture, Fade fade, u32 alpha) {
  const auto scale = [alpha](int value) { return static_cast<int>((value * alpha + 127) / 255); };
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = row[x];
      switch (fade) {
        case Fade::Solid:
          row[x] = qRgba(qRed(p), qGreen(p), qBlue(p), static_cast<int>(alpha));
          break;
        case Fade::Cut:
          row[x] =
              qRgba(qRed(p), qGreen(p), qBlue(p), qAlpha(p) > 127 ? static_cast<int>(alpha) : 0);
          break;
        case Fade::Blend: row[x] = qRgba(qRed(p), qGreen(p), qBlue(p), scale(qAlpha(p))); break;
        case Fade::Add:
          row[x] = qRgba(scale(qRed(p)), scale(qGreen(p)), scale(qBlue(p)), qAlpha(p));
          break;
      }
    }
  }
}

}  // namespace

video::ITexture* IrrlichtEngine::fadedTexture(video::ITexture* source, video::E_MATERIAL_TYPE type,
                                              u32 alpha) {
  const Fade fade = FadeFor(type);
  const auto key = std::make_tuple(source, static_cast<int>(fade), alpha);
  if (const auto found = faded_.find(key); found != faded_.end()) return found->second;
  QImage picture;
  if (!source) {
    picture = QImage(1, 1, QImage::Format_ARGB32);
    picture.fill(Qt::white);
  }
  for (const auto& [id, texture] : textures_)
    if (source && texture.texture == source) picture = texture.picture;
  if (source && picture.isNull()) {
    // A picture the model file brought: read back from the renderer.
    const core::dimension2du size = source->getSize();
    video::IImage* image = driver_->createImage(source, core::position2di(0, 0), size);
    if (image) {
      picture = QImage(static_cast<int>(size.Width), static_cast<int>(size.Height),
                       QImage::Format_ARGB32);
      for (u32 y = 0; y < size.Height; ++y)
        for (u32 x = 0; x < size.Width; ++x)
          picture.setPixel(static_cast<int>(x), static_cast<int>(y), image->getPixel(x, y).color);
      image->drop();
    }
  }
  if (picture.isNull()) return source;
  picture = picture.convertToFormat(QImage::Format_ARGB32);
  FadePicture(picture, fade, alpha);
  // One name for each key: a key's picture is made again only after it was dropped.
  video::ITexture* texture =
      upload(picture, "faded:" + std::to_string(reinterpret_cast<std::uintptr_t>(source)) + ":" +
                          std::to_string(static_cast<int>(fade)) + ":" + std::to_string(alpha));
  if (!texture) return source;
  faded_[key] = texture;
  return texture;
}

void IrrlichtEngine::dropUnwornFaded() {
  std::set<video::ITexture*> worn;
  for (const auto& [id, s] : shapes_)
    for (const auto& [group, record] : s.seeThrough) worn.insert(record.worn);
  for (auto it = faded_.begin(); it != faded_.end();)
    if (worn.count(it->second)) {
      ++it;
    } else {
      driver_->removeTexture(it->second);
      it = faded_.erase(it);
    }
}

int IrrlichtEngine::GetGroupCount(Id actor) const {
  const Shape* s = shape(actor);
  return s && s->node ? static_cast<int>(s->node->getMaterialCount()) : 0;
}

Id IrrlichtEngine::GetActorMaterial(Id actor, int group) const {
  const Shape* s = shape(actor);
  return s ? RecordedForGroup(s->groupMaterials, group) : 0;
}

Id IrrlichtEngine::GetActorTexture(Id actor, int group) const {
  const Shape* s = shape(actor);
  return s ? RecordedForGroup(s->groupTextures, group) : 0;
}

void IrrlichtEngine::SetActorTexture(Id actor, Id texture, int group) {
  SetActorTextureLayer(actor, 0, texture, group);
}

void IrrlichtEngine::SetActorTextureLayer(Id actor, int layer, Id texture, int group) {
  const auto found = textures_.find(texture);
  video::ITexture* picture = found == textures_.end() ? nullptr : found->second.texture;
  if (layer == kPictureLayerCode) layer = 0;
  if (layer < 0 || layer >= static_cast<int>(video::MATERIAL_MAX_TEXTURES)) return;
  if (layer == 0) {
    SHAPE(actor);
    RecordForGroups(s->groupTextures, s->node->getMaterialCount(), group, texture);
  }
  applyToGroups(actor, group,
                [&](video::SMaterial& m) { m.setTexture(static_cast<u32>(layer), picture); });
}

void IrrlichtEngine::SetActorBlending(Id actor, int mode) { SetMeshBlending(actor, mode, -1); }

void IrrlichtEngine::SetActorAlphaTest(Id actor, bool on, int reference, bool depthWrite) {
  SetMeshAlphaTest(actor, on, reference, depthWrite, -1);
}

void IrrlichtEngine::SetMeshAlphaTest(Id mesh, bool on, int reference, bool depthWrite, int group) {
  applyToGroups(mesh, group, [&](video::SMaterial& m) {
    m.MaterialType = on ? video::EMT_TRANSPARENT_ALPHA_CHANNEL_REF : video::EMT_SOLID;
    m.MaterialTypeParam = static_cast<f32>(std::clamp(reference, 0, 255)) / 255.0f;
    m.ZWriteEnable = depthWrite;
  });
}

void IrrlichtEngine::SetMeshBlending(Id mesh, int mode, int group) {
  applyToGroups(mesh, group, [&](video::SMaterial& m) { m.MaterialType = BlendingType(mode); });
}

void IrrlichtEngine::SetMeshMaterial(Id mesh, Id material, int group) {
  SetActorMaterial(mesh, material, group);
}

void IrrlichtEngine::SetMeshTexture(Id mesh, Id texture, int group) {
  SetActorTextureLayer(mesh, 0, texture, group);
}

// Animation.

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
  changed();
}

void IrrlichtEngine::SetAnimationSpeed(Id actor, float framesPerSecond) {
  SHAPE(actor);
  s->speed = framesPerSecond;
  s->node->setAnimationSpeed(framesPerSecond);
  changed();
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

void IrrlichtEngine::poseJoints(const Shape& s, bool poseSource) const {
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
  for (auto& [id, s] : shapes_)
    if (s.drawThisFrame && s.poseSource) poseJoints(s, false);
  // A drawn skinned shape is animated here, which skins it on the pose just set, and its
  // drawing stands in for it in the scene: drawn itself, it would be skinned in every pass.
  for (auto& [id, s] : shapes_) {
    if (!s.drawThisFrame || !s.drawing) continue;
    s.node->OnAnimate(now);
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
