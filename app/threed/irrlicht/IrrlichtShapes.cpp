// Actors and meshes of the Irrlicht engine: model files read through Irrlicht's X loader and
// placed, their place, turn and size, and their bones. Their morph targets are in
// IrrlichtMorphs.cpp, the materials, textures and blending of their groups in
// IrrlichtMaterials.cpp, their animation ranges and poses in IrrlichtAnimation.cpp.
//
// Irrlicht's X loader makes one mesh buffer per material of the MeshMaterialList, in the
// list's order, so group n is buffer n. Within a buffer it keeps the file's vertex order and
// appends the copies it makes of vertices shared by faces of two materials, in face order:
// files with one face list and material list give buffers that match vertex for vertex, which
// is what our morph targets rely on (and check, by counting).
#include <QFile>
#include <QFileInfo>

#include "platform/DataPaths.h"
#include "threed/irrlicht/IrrlichtParts.h"
#include "threed/irrlicht/ModelFile.h"

using namespace irr;

namespace threed {
namespace {

Vector3 FromIrr(const core::vector3df& v) { return Vector3{v.X, v.Y, v.Z}; }
core::vector3df ToIrr(Vector3 v) { return core::vector3df(v.x, v.y, v.z); }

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

void IrrlichtEngine::SetActorPosition(Id actor, Vector3 v) {
  if (Shape* bare = shape(actor); bare && !bare->node) bare->place = ToIrr(v);
  SHAPE(actor);
  if (s->poseSource) {
    s->offset = ToIrr(v);
    s->morphDirty = true;
  } else
    s->node->setPosition(ToIrr(v));
  shapeMoved(*s);
}
void IrrlichtEngine::SetActorRotation(Id actor, Vector3 v) {
  if (Shape* bare = shape(actor); bare && !bare->node) bare->turn = ToIrr(v);
  SHAPE(actor);
  s->node->setRotation(ToIrr(v));
  shapeMoved(*s);
}
void IrrlichtEngine::SetActorScale(Id actor, Vector3 v) {
  if (Shape* bare = shape(actor); bare && !bare->node) bare->size = ToIrr(v);
  SHAPE(actor);
  s->node->setScale(ToIrr(v));
  shapeMoved(*s);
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
  shapeMoved(*s);
}

}  // namespace threed
