// Materials, textures and blending of the groups of the Irrlicht engine's actors and meshes
// (a group is one mesh buffer), with the faded copies of the pictures of see-through groups.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "threed/irrlicht/IrrlichtParts.h"

using namespace irr;

namespace threed {
namespace {

// Mode 1 blends by the picture's alpha and mode 2 adds colour; 0 and unknown modes come out solid.
// SetActorAlpha and SetMeshAlpha use 1 and 0.
video::E_MATERIAL_TYPE BlendingType(int mode) {
  switch (mode) {
    case 1: return video::EMT_TRANSPARENT_ALPHA_CHANNEL;
    case 2: return video::EMT_TRANSPARENT_ADD_COLOR;
    default: return video::EMT_SOLID;
  }
}

}  // namespace

// Runs `set` on one group's material, or on every group's when `group` is negative. A group past
// the end matches nothing, yet still counts as a change.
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
  // Entries recorded earlier survive the resize; groups new to the list start at 0, meaning none
  // given.
  list.resize(groups, 0);
  for (u32 i = 0; i < groups; ++i)
    if (group < 0 || static_cast<u32>(group) == i) list[i] = id;
}

// Here a negative group is not "every group": it gives 0, as does a group past the end of the
// list.
Id RecordedForGroup(const std::vector<Id>& list, int group) {
  return group >= 0 && static_cast<size_t>(group) < list.size() ? list[group] : 0;
}

}  // namespace

// Material ids count from 1, so `id - 1` indexes materials_. An id out of range is ignored, which
// means 0 cannot take a material off again.
void IrrlichtEngine::SetActorMaterial(Id actor, Id material, int group) {
  if (material < 1 || material > static_cast<Id>(materials_.size())) return;
  SHAPE(actor);
  RecordForGroups(s->groupMaterials, s->node->getMaterialCount(), group, material);
  wearMaterials(*s);
  changed();
}

// Copies each recorded material's colours and shininess onto its group, then lets the opacity
// decide between three states: opaque, hidden or blended. It may run again on a group already
// see-through, since it always fades from the look kept in `seeThrough`.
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
    // Opacity 0.5 gives 127.5, rounded to 128. From about 0.998 up it rounds to 255 and counts as
    // opaque; below about 0.002 it rounds to 0 and counts as hidden.
    const u32 alpha = static_cast<u32>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255.0f));
    if (alpha >= 255) {
      restoreGroup(s, group);
      continue;
    }
    // The look is recorded only at the first fade, before anything below changes it. A group going
    // from alpha 128 to 64 thus fades its first picture again, not the copy already faded.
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
        // One pixel serves every hidden group. It is kept in textures_, not in faded_, so
        // dropUnwornFaded leaves it alone.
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
      // Added colour stays added; every other type becomes alpha blending, a cut-out one too, as
      // its cut is already in the faded picture's alpha.
      m.MaterialType = before.type == video::EMT_TRANSPARENT_ADD_COLOR
                           ? video::EMT_TRANSPARENT_ADD_COLOR
                           : video::EMT_TRANSPARENT_ALPHA_CHANNEL;
      m.MaterialTypeParam = 0;
      m.DiffuseColor.setAlpha(255);
    }
    m.setTexture(0, before.worn);
    // Without this, a see-through surface would fill the depth buffer and hide what is drawn
    // behind it later. restoreGroup gives the old setting back.
    m.ZWriteEnable = false;
  }
}

// Does nothing for a group without a record, so callers need not check first. Erasing the record
// matters: the next wearMaterials then records the group's look anew, with any change made in
// between. The colours are not part of the record.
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
  // Adding 127 rounds to the nearest: 200 at alpha 128 is (25600 + 127) / 255 = 100, and 255 gives
  // exactly `alpha`.
  const auto scale = [alpha](int value) { return static_cast<int>((value * alpha + 127) / 255); };
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = row[x];
      switch (fade) {
        // The group ignored this alpha until now, so it is replaced, not scaled; otherwise texels
        // with a low alpha, visible before, would vanish.
        case Fade::Solid:
          row[x] = qRgba(qRed(p), qGreen(p), qBlue(p), static_cast<int>(alpha));
          break;
        // Blending has no cut at 127, so the cut is written into the picture: alpha 127 becomes 0
        // and 128 becomes `alpha`.
        case Fade::Cut:
          row[x] =
              qRgba(qRed(p), qGreen(p), qBlue(p), qAlpha(p) > 127 ? static_cast<int>(alpha) : 0);
          break;
        case Fade::Blend: row[x] = qRgba(qRed(p), qGreen(p), qBlue(p), scale(qAlpha(p))); break;
        // Black adds nothing to what lies behind, so darkening the colour is what weakens an added
        // picture.
        case Fade::Add:
          row[x] = qRgba(scale(qRed(p)), scale(qGreen(p)), scale(qBlue(p)), qAlpha(p));
          break;
      }
    }
  }
}

}  // namespace

// Looks for a kept copy first, then finds the source's pixels, fades and uploads them. Types that
// fade alike share one copy. When the pixels cannot be had or the upload fails, the source itself
// comes back and the group shows it unfaded.
video::ITexture* IrrlichtEngine::fadedTexture(video::ITexture* source, video::E_MATERIAL_TYPE type,
                                              u32 alpha) {
  const Fade fade = FadeFor(type);
  const auto key = std::make_tuple(source, static_cast<int>(fade), alpha);
  if (const auto found = faded_.find(key); found != faded_.end()) return found->second;
  QImage picture;
  if (!source) {
    picture = QImage(1, 1, QImage::Format_ARGB32);
    // White leaves the group's own colour as it is, so only the alpha tells.
    picture.fill(Qt::white);
  }
  for (const auto& [id, texture] : textures_)
    if (source && texture.texture == source) picture = texture.picture;
  if (source && picture.isNull()) {
    // A picture the model file brought: read back from the renderer.
    const ContextTurn turn = ownContext();
    const core::dimension2du size = source->getSize();
    // The image is ours to release, hence the drop() below once its pixels are copied.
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
  // FadePicture treats each pixel as a 32-bit QRgb, which needs this format. Its writes detach the
  // QImage, so the picture kept in textures_ is not faded with it.
  picture = picture.convertToFormat(QImage::Format_ARGB32);
  FadePicture(picture, fade, alpha);
  // One name for each key: a key's picture is made again only after it was dropped.
  video::ITexture* texture =
      upload(picture, "faded:" + std::to_string(reinterpret_cast<std::uintptr_t>(source)) + ":" +
                          std::to_string(static_cast<int>(fade)) + ":" + std::to_string(alpha));
  // A failed upload is not kept in faded_, so the next call tries again.
  if (!texture) return source;
  faded_[key] = texture;
  return texture;
}

// Gathers what the see-through records of all shapes wear, then removes the other copies from the
// driver. A copy's record must therefore stand for as long as a node's material points at it.
void IrrlichtEngine::dropUnwornFaded() {
  std::set<video::ITexture*> worn;
  for (const auto& [id, s] : shapes_)
    for (const auto& [group, record] : s.seeThrough) worn.insert(record.worn);
  for (auto it = faded_.begin(); it != faded_.end();)
    if (worn.count(it->second)) {
      ++it;
    } else {
      const ContextTurn turn = ownContext();
      driver_->removeTexture(it->second);
      it = faded_.erase(it);
    }
}

int IrrlichtEngine::GetGroupCount(Id actor) const {
  const Shape* s = shape(actor);
  return s && s->node ? static_cast<int>(s->node->getMaterialCount()) : 0;
}

// Answers from what was recorded, not from the node: 0 for an unknown actor, a negative group or a
// group given no material.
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

// A texture id that is not in textures_ gives a null picture, which clears the layer.
void IrrlichtEngine::SetActorTextureLayer(Id actor, int layer, Id texture, int group) {
  const auto found = textures_.find(texture);
  video::ITexture* picture = found == textures_.end() ? nullptr : found->second.texture;
  if (layer == kPictureLayerCode) layer = 0;
  if (layer < 0 || layer >= static_cast<int>(video::MATERIAL_MAX_TEXTURES)) return;
  // Only layer 0 is recorded for GetActorTexture. SHAPE leaves the whole method, not just this
  // block, when the actor has no node.
  if (layer == 0) {
    SHAPE(actor);
    RecordForGroups(s->groupTextures, s->node->getMaterialCount(), group, texture);
  }
  // applyToGroups restores a faded group first, so the new picture becomes the one that later
  // fades start from.
  applyToGroups(actor, group,
                [&](video::SMaterial& m) { m.setTexture(static_cast<u32>(layer), picture); });
}

void IrrlichtEngine::SetActorBlending(Id actor, int mode) { SetMeshBlending(actor, mode, -1); }

void IrrlichtEngine::SetActorAlphaTest(Id actor, bool on, int reference, bool depthWrite) {
  SetMeshAlphaTest(actor, on, reference, depthWrite, -1);
}

// The reference is scaled to 0 to 1, so 128 becomes about 0.502. With `on` false the group turns
// solid, but the reference and `depthWrite` are still set.
void IrrlichtEngine::SetMeshAlphaTest(Id mesh, bool on, int reference, bool depthWrite, int group) {
  applyToGroups(mesh, group, [&](video::SMaterial& m) {
    m.MaterialType = on ? video::EMT_TRANSPARENT_ALPHA_CHANNEL_REF : video::EMT_SOLID;
    m.MaterialTypeParam = static_cast<f32>(std::clamp(reference, 0, 255)) / 255.0f;
    m.ZWriteEnable = depthWrite;
  });
}

// Changes the type alone: depth writing stays as the last alpha test call left it. Both calls set
// the type, so the later one wins.
void IrrlichtEngine::SetMeshBlending(Id mesh, int mode, int group) {
  applyToGroups(mesh, group, [&](video::SMaterial& m) { m.MaterialType = BlendingType(mode); });
}

void IrrlichtEngine::SetMeshMaterial(Id mesh, Id material, int group) {
  SetActorMaterial(mesh, material, group);
}

void IrrlichtEngine::SetMeshTexture(Id mesh, Id texture, int group) {
  SetActorTextureLayer(mesh, 0, texture, group);
}

}  // namespace threed
