// Inside the Irrlicht engine of the 3D layer: the class and the records it keeps for each id.
// Only the Irrlicht*.cpp files include it (they are compiled as C++17: Irrlicht 1.8's headers
// are not valid C++20).
#pragma once

#include <irrlicht/irrlicht.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "threed/irrlicht/HiddenXWindow.h"
#include "threed/irrlicht/ScreenLayer.h"
#include "threed/irrlicht/StillLayer.h"
#include "threed/irrlicht/TerrainHeights.h"

namespace threed {

// The static pose of a skinned mesh's weight, which Irrlicht keeps private: the position and
// normal its skinning starts from.
irr::core::vector3df& StaticPositionOf(irr::scene::ISkinnedMesh::SWeight& weight);
irr::core::vector3df& StaticNormalOf(irr::scene::ISkinnedMesh::SWeight& weight);

// One morph target: its name, weight and, per group, the vertex positions and normals.
struct MorphTarget {
  std::string name;
  float weight = 0;
  float blendedWeight = 0;  // the weight the shape's last blend took
  std::vector<std::vector<irr::core::vector3df>> positions, normals;
  // Per group, the vertices where the target differs from the reference (made when first
  // blended after either was read; empty groups list none).
  std::vector<std::vector<irr::u32>> moved;
  bool movedKnown = false;
  // Per group, where each face with a vertex in `moved` starts in the group's list, made for a
  // list of `facesOf` indices (found again when `moved` is, or for a list of another length).
  std::vector<std::vector<irr::u32>> movedFaces;
  std::vector<irr::u32> facesOf;
  // Stamped anew (from one count for every target) whenever `moved` or a group's `movedFaces`
  // is made, so that lists merged from them can tell they still hold.
  unsigned long listsMade = 0;
};

// A new stamp on the target's lists of moved vertices and faces.
inline void StampLists(MorphTarget& target) {
  static unsigned long made = 0;
  target.listsMade = ++made;
}

// An actor or a mesh: what was loaded, the scene node that draws it, its morph set and clips.
struct Shape {
  std::string name;
  irr::scene::IAnimatedMesh* loaded = nullptr;  // grabbed; the file's mesh
  irr::scene::SMesh* own = nullptr;             // grabbed; our copy of a static mesh
  irr::scene::IAnimatedMeshSceneNode* node = nullptr;
  bool skinned = false;
  // A skinned shape's stand-in in the scene, which draws what `node` last skinned.
  irr::scene::ISceneNode* drawing = nullptr;
  // The node the shape stands in the scene as: a skinned shape's drawing, else its node.
  irr::scene::ISceneNode* shown() const { return skinned ? drawing : node; }
  bool skinnedOnce = false;  // animated at least once since its model was placed
  std::shared_ptr<struct SkinningPlan> skinning;  // our skinning's plan of a follower's mesh
  // Morphs: the reference shape and the targets; blended when `morphDirty`.
  std::vector<std::vector<irr::core::vector3df>> referencePositions, referenceNormals;
  std::vector<MorphTarget> targets;
  bool morphDirty = false;
  // The last blend, per group, and what a blend after it must touch again: the vertices some
  // target moves and (joint, weight) the skinned mesh's weights on them. Valid while
  // `blendedWhole` names the mesh the last whole blend wrote, with no shift.
  std::vector<std::vector<irr::core::vector3df>> blendedPositions, blendedNormals;
  std::vector<std::vector<irr::u32>> morphReach;
  std::vector<std::pair<irr::u32, irr::u32>> morphReachWeights;
  // Per group, the vertices a blend after the first works out again (those of the targets whose
  // weights changed), and a mark on each of them while it does.
  std::vector<std::vector<irr::u32>> blendRedo;
  std::vector<std::vector<char>> blendMarks;
  const irr::scene::IMesh* blendedWhole = nullptr;
  struct Range {
    std::string name;
    int first, last;
  };
  std::vector<Range> ranges;
  int currentRange = -1;
  bool looping = true;
  float speed = 30;
  Id poseSource = 0;
  irr::core::vector3df offset;  // a follower's place in its source's frame
  // A skinned follower's joints' numbers in its source (-1: none of that name), found once for
  // the source's model `sourceJointsOf`.
  mutable std::vector<irr::s32> sourceJoints;
  mutable const irr::scene::IAnimatedMesh* sourceJointsOf = nullptr;
  // The place, turn and size of a shape without a model (a helper that only marks a point).
  irr::core::vector3df place, turn, size{1, 1, 1};
  // A blend's start: the joints' places, turns and sizes when it began, its start and length.
  struct JointPose {
    irr::core::vector3df position, rotation, scale;
  };
  std::vector<JointPose> blendFrom;
  irr::u32 blendStart = 0, blendMs = 0;
  // Per group: the material (its values applied when drawn) and the layer-0 texture given.
  std::vector<Id> groupMaterials, groupTextures;
  // Groups drawn see-through by a material of opacity below 1 (hidden at 0), with what they
  // showed before: the type, alpha reference, picture and depth writing they get back.
  struct SeeThrough {
    irr::video::E_MATERIAL_TYPE type;
    irr::f32 param;
    irr::video::ITexture* texture;
    bool depthWrite;
    irr::video::ITexture* worn;  // the faded picture (or the clear pixel) put on instead
  };
  std::map<irr::u32, SeeThrough> seeThrough;
  std::map<int, irr::core::vector3df> boneTurns;  // by joint number, over the clip's pose
  bool drawThisFrame = false;
  long movedAt = -1;  // the count of changes at its last move (place, pose, clip or morph)
};

// A node that draws the skinned mesh of `source` where it stands, as its last animation
// skinned it, in its materials; hidden until shown. `source` is moved backstage (made the first
// time), out of the scene's own animation and drawing. Removed by the scene or by remove().
irr::scene::ISceneNode* AddSkinnedDrawing(irr::scene::IAnimatedMeshSceneNode* source,
                                          irr::scene::ISceneManager* manager,
                                          irr::scene::ISceneNode*& backstage);

// Skins the mesh of `node` on the pose `bones` stand in (by joint; a null one: the joint's own
// node), as Irrlicht's own skinning would, without animating the node or its joints: a
// follower's pose is its source's, so its own clip, its joints' scene nodes and its box in the
// scene need not move. The mesh's and its
// groups' boxes are made anew. `plan` holds what the skinning worked out of the mesh the first
// time; it is made again for another mesh.
struct SkinningPlan;
void SkinOnJointNodes(irr::scene::IAnimatedMeshSceneNode& node, std::shared_ptr<SkinningPlan>& plan,
                      const std::vector<const irr::scene::IBoneSceneNode*>& bones);

// A terrain: Irrlicht's node draws it, our heights answer the height queries.
struct Land {
  irr::scene::ITerrainSceneNode* node = nullptr;
  bool drawThisFrame = false;
  TerrainHeights heights;
  float stepX = 1, stepZ = 1;  // terrain units between two of the node's vertices
  Vector3 scale{1, 1, 1}, position;
  irr::video::ITexture* colours = nullptr;  // the colour map mirrored for the node
};

// Whether the box lies wholly on the outer side of one of the frustum's planes.
inline bool OutsideFrustum(const irr::scene::SViewFrustum& frustum,
                           const irr::core::aabbox3df& box) {
  irr::core::vector3df corners[8];
  box.getEdges(corners);
  for (const irr::core::plane3df& plane : frustum.planes)
    if (std::all_of(corners, corners + 8, [&plane](const irr::core::vector3df& corner) {
          return plane.classifyPointRelation(corner) == irr::core::ISREL3D_FRONT;
        }))
      return true;
  return false;
}

// True when the scene draws a material in its see-through pass, after everything solid.
inline bool IsSeeThrough(irr::video::IVideoDriver& driver, const irr::video::SMaterial& material) {
  const irr::video::IMaterialRenderer* renderer = driver.getMaterialRenderer(material.MaterialType);
  return renderer && renderer->isTransparent();
}

// A tile's scene node (IrrlichtCopies.cpp): draws the tile's buffers and notes that it did.
class CopyTileNode;
// The node that holds a set of copies' tiles and hands them to the scene nearest first.
class CopyFieldNode;

// Copies of a mesh merged into shared buffers. The copies are sorted into square tiles of the
// ground they stand on, so that the tiles out of view are culled, and each tile's copies into
// levels of detail, each level one scene node: a tile far enough for its copies to be small on
// the screen draws only its coarser levels. Within a node each buffer holds as many copies of
// one of the mesh's groups as 16-bit indices reach, and wears that group's material.
struct CopyTile {
  irr::scene::SMesh* mesh = nullptr;  // grabbed
  CopyTileNode* node = nullptr;
  std::vector<irr::u32> groups;  // the mesh's group of each buffer
  int area = 0;                  // the tile of ground: levels of one area share it
  int detail = 0;                // 0 the coarsest level, drawn at any distance
};

struct MeshCopies {
  Id mesh = 0;
  std::vector<bool> shown;
  std::vector<irr::core::matrix4> places;
  std::vector<CopyTile> tiles;
  CopyFieldNode* field = nullptr;    // the tiles' parent, while there are tiles
  std::vector<int> tileOf;           // each shown copy's entry of `tiles` (-1: none)
  irr::core::vector3df mergedScale;  // the mesh's own scale when the tiles were built
  irr::f32 copySize = 0;             // the largest side of one copy's box, in world units
  bool dirty = true;
  bool drawThisFrame = false;
};

// A step of the frame being drawn, replayed in order at Present.
struct DrawStep {
  enum Kind { Picture, Scene } kind = Picture;
  Id texture = 0;
  irr::core::rect<irr::s32> to;
  irr::core::rect<irr::s32> from;
  irr::video::SColor corners[4];
  static DrawStep scene() {
    DrawStep step;
    step.kind = Scene;
    return step;
  }
  bool operator==(const DrawStep& o) const {
    if (kind != o.kind) return false;
    return kind == Scene || (texture == o.texture && to == o.to && from == o.from &&
                             std::equal(corners, corners + 4, o.corners));
  }
};

// The side of the square cells a changed part is divided into: small, so that the hair beside a
// moving jaw is drawn again only where the jaw moves under it.
inline constexpr irr::s32 kPartCell = 4;

// Which cells of a changed part the faces that moved reach, where they were or where they are,
// row by row: only those are drawn again, so the faces that reach the part's rectangle but none
// of them (a lock of hair beside the jaw) are not handed to the renderer.
struct PartCells {
  irr::s32 columns = 0, rows = 0;
  std::vector<char> marked;
  // The column (or row) of the cells that holds `v`, a place along the view, in a part that
  // starts at `origin`. Far off the view a place only needs to stay far off: clamped, it
  // converts soundly.
  static irr::s32 cellOf(irr::f32 v, irr::s32 origin) {
    const irr::f32 at = std::clamp((v - static_cast<irr::f32>(origin)) / kPartCell, -1e6f, 1e6f);
    const auto whole = static_cast<irr::s32>(at);
    return whole - (at < static_cast<irr::f32>(whole) ? 1 : 0);
  }
  // The cells (columns and rows, both ends included, clamped to the part) under `box`, a
  // rectangle of the view widened by `margin` pixels; an empty rectangle when it misses them.
  irr::core::rect<irr::s32> reach(const irr::core::rect<irr::s32>& part,
                                  const irr::core::rect<irr::f32>& box, irr::f32 margin) const {
    return irr::core::rect<irr::s32>(
        std::max(0, cellOf(box.UpperLeftCorner.X - margin, part.UpperLeftCorner.X)),
        std::max(0, cellOf(box.UpperLeftCorner.Y - margin, part.UpperLeftCorner.Y)),
        std::min(columns - 1, cellOf(box.LowerRightCorner.X + margin, part.UpperLeftCorner.X)),
        std::min(rows - 1, cellOf(box.LowerRightCorner.Y + margin, part.UpperLeftCorner.Y)));
  }
  bool anyMarked(const irr::core::rect<irr::s32>& cells) const {
    for (irr::s32 row = cells.UpperLeftCorner.Y; row <= cells.LowerRightCorner.Y; ++row)
      for (irr::s32 column = cells.UpperLeftCorner.X; column <= cells.LowerRightCorner.X; ++column)
        if (marked[static_cast<size_t>(row) * columns + column]) return true;
    return false;
  }
};

// The faces of one group that met a part's rectangle: where each starts in the group's list.
struct PartCandidates {
  const irr::core::array<irr::u16>* faces = nullptr;  // the group's whole list
  irr::u32 indices = 0;                               // its length then
  std::vector<irr::u32> starts;
  // For a shape without morphs, which keeps its place on the screen while the candidates
  // hold: the cells each face in `starts` reaches, worked out once (the faces the renderer
  // culls are left out of `starts`); a rectangle from column -1 for a face that is always
  // handed over (one with a vertex behind the camera).
  bool still = false;
  std::vector<irr::core::rect<irr::s32>> reaches;
};

// A morphing shape's vertices as a view's kept frame shows them, per group, and the vertices
// of each group that a part frame found moved: only those are kept again after it.
struct ShownShape {
  std::vector<std::vector<irr::core::vector3df>> positions, normals;
  std::vector<std::vector<irr::u32>> moved;
  // Per group, the vertices and the faces (where each starts) that the targets whose weights
  // changed move, merged from those targets' lists, which `from` names (each target's place in
  // the shape's list and its lists' stamp): kept while speech changes the same targets frame
  // after frame, so that a part frame merges nothing again.
  struct MayMove {
    std::vector<std::pair<size_t, unsigned long>> from;
    std::vector<irr::u32> vertices, faces;
  };
  std::vector<MayMove> mayMove;
  // The shape's target weights as kept: only the vertices of the targets whose weights differ
  // from these can have moved since.
  std::vector<float> weights;
};

struct Viewport {
  std::string name;
  irr::scene::ICameraSceneNode* camera = nullptr;
  irr::video::ITexture* target = nullptr;
  bool autoResize = true;
  irr::core::dimension2du covered;  // from the upper left corner, in pixels: not drawn
  long presentedChanges = -1;
  irr::core::dimension2du presentedSize;
  // The last frame presented and what it was drawn from, so that a frame whose only changes
  // are morph weights is drawn again over the part that moved alone.
  QImage frame;
  QImage spare;  // the frame presented before it, drawn into again by the next whole frame
  long presentedMorphChanges = -1;
  std::vector<DrawStep> presentedSteps;
  std::vector<Id> presentedShapes;
  std::map<Id, ShownShape> shown;  // the morphing shapes among them
  // Where each vertex of the drawn shapes lies on the view, per shape and group.
  std::map<Id, std::vector<std::vector<irr::core::vector2df>>> screen;
  // The screen boxes of the faces that moved for the part being drawn, and its cells they reach.
  std::vector<irr::core::rect<irr::f32>> movedFaces;
  // While one group is looked at for moved faces: which of its vertices moved, and where
  // those now lie on the view.
  std::vector<char> movedVertices;
  std::vector<irr::core::vector2df> movedOnScreen;
  // While one group's faces are cut to a part: which of its vertices moved for it.
  std::vector<char> movedForPart;
  // The depth a part's solid shapes left, read back before its see-through shapes are drawn.
  std::vector<irr::f32> solidDepth;
  // Room for merging the lists of the targets whose weights changed, and the targets whose
  // lists a group asks for.
  std::vector<irr::u32> merging;
  std::vector<std::pair<size_t, unsigned long>> mergedFrom;
  PartCells cells;
  // The faces handed to the renderer for such a part, one list per group drawn, swapped with
  // the groups' own lists while it is drawn: kept from part to part, so that no part allocates.
  std::vector<irr::core::array<irr::u16>> partFaces;
  // The faces of each group that can reach parts of the rectangle `candidatesFor`, while
  // `candidatesHold` (see keepFacesIn).
  std::vector<PartCandidates> candidates;
  irr::core::rect<irr::s32> candidatesFor;
  bool candidatesHold = false;
  // Under OpenGL, the pictures a whole frame drew behind its scene (over the covered corner's
  // depth), kept for its parts, which put them back where they would draw them again; while
  // `backdropHolds`, the frame it was kept from is the last whole frame.
  StillLayer backdrop;
  bool backdropHolds = false;
  // The render targets of such parts, by size.
  std::map<std::pair<irr::u32, irr::u32>, irr::video::ITexture*> parts;
  // For a frame with a land or copies in it: the moves of shapes counted when it was presented,
  // the lands and copies it drew, its text, and where each shape it drew lay on the view (none
  // for a shape partly behind the camera), so that a frame in which only shapes moved is drawn
  // again over where they were and are alone.
  long presentedMoves = -1;
  std::vector<Id> presentedGround;
  std::vector<ScreenLayer::TextItem> presentedText;
  std::map<Id, std::optional<irr::core::rect<irr::f32>>> shapeBoxes;
  // Such a frame under OpenGL is drawn in two layers: everything but the shapes that move, kept
  // in `still` while it stands as drawn, then the moving shapes over it. What the still layer was
  // drawn from: the counts of changes and moves then, the shapes and ground drawn, and the
  // shapes it leaves out (in order of their ids), which every frame draws over it.
  StillLayer still;
  long stillChanges = -1, stillMoves = -1;
  std::vector<Id> stillDrawn, stillGround, stillLeavesOut;
  irr::core::dimension2du stillSize;
  // The frames in a row in which a shape the still layer leaves out stood still.
  int stillResting = 0;
  // The layer could not be kept (the renderer's depth cannot be copied): drawn in one.
  bool stillRefused = false;
  // Every change between the frame before and this one was a move of a shape.
  bool presentedSettled = true;
  // The light that stands elsewhere while this view is drawn (SetViewLight), or -1.
  Id light = -1;
  irr::core::vector3df lightAt;
};

struct Texture {
  std::string name;
  irr::video::ITexture* texture = nullptr;
  QImage picture;  // what was uploaded, for combining
};

struct Material {
  std::string name;
  irr::video::SMaterial values;
  Engine3D::MaterialValues set;  // as given, for the queries
};

class IrrlichtEngine final : public ScreenLayer {
 public:
  IrrlichtEngine(irr::IrrlichtDevice* device, std::unique_ptr<HiddenXWindow> window);
  ~IrrlichtEngine() override;

  void SetDebugFile(const std::string& path) override;
  void SetSearchFolder(const std::string& folder) override;
  void SetAngleSystem(int) override {}
  Id CreateViewport(const std::string& name) override;
  void SetAutoResize(Id viewport, bool on) override;
  void SetViewCovered(Id viewport, int width, int height) override;
  void SetCameraFrustum(Id viewport, float angle, float farPlane, float nearPlane) override;
  void SetCameraPosition(Id viewport, Vector3 position) override;
  void SetCameraLookAt(Id viewport, Vector3 target) override;
  Vector3 GetCameraPosition(Id viewport) const override;
  Vector3 GetCameraLookAt(Id viewport) const override;
  void SetCurrentViewport(Id viewport) override;
  void Clear(bool depthOnly) override;
  void Present() override;
  bool SceneChanged(Id viewport) const override;

  Id CreateActor(const std::string& name) override;
  Id CreateMesh(const std::string& name) override;
  Id CreateLandscape(const std::string& name) override;

  bool LoadActorFile(Id actor, const std::string& path, bool, bool) override;
  std::string GetActorName(Id actor) const override;
  void SetActorPosition(Id actor, Vector3 v) override;
  void SetActorRotation(Id actor, Vector3 v) override;
  void SetActorScale(Id actor, Vector3 v) override;
  Vector3 GetActorPosition(Id actor) const override;
  Vector3 GetActorRotation(Id actor) const override;
  Vector3 GetActorScale(Id actor) const override;
  int GetBoneId(Id actor, const std::string& bone) const override;
  Vector3 GetBonePosition(Id actor, int bone) const override;
  Vector3 GetBoneRotation(Id actor, int bone) const override;
  void SetBoneTurn(Id actor, int bone, Vector3 angles) override;
  void BeginMorphTargets(Id actor) override;
  bool AddMorphTarget(Id actor, const std::string& name, Id mesh, bool reference) override;
  void EndMorphTargets(Id) override {}
  void SetMorphSwitches(Id, bool, bool) override {}
  void SetMorphWeight(Id actor, const std::string& name, float weight) override;
  void SetMorphWeightByIndex(Id actor, int index, float weight) override;
  float GetMorphWeight(Id actor, int index) const override;
  void SetActorMaterial(Id actor, Id material, int group) override;
  void SetActorTexture(Id actor, Id texture, int group) override;
  void SetActorTextureLayer(Id actor, int layer, Id texture, int group) override;
  void SetActorBlending(Id actor, int mode) override;
  void SetActorAlpha(Id actor, bool on) override { SetMeshBlending(actor, on ? 1 : 0, -1); }
  void SetActorAlphaTest(Id actor, bool on, int reference, bool depthWrite) override;
  void AddAnimationRange(Id actor, int animation, int first, int last,
                         const std::string& name) override;
  void SetAnimationLooping(Id actor, bool loop) override;
  void SetAnimationByName(Id actor, const std::string& name) override;
  int GetAnimationRangeNumber(Id actor, const std::string& name) const override;
  int GetCurrentAnimationRange(Id actor) const override;
  int GetAnimationRangeEnd(Id actor, int range) const override;
  std::string GetAnimationRangeName(Id actor, int range) const override;
  float GetActorFrame(Id actor) const override;
  void BlendToRange(Id actor, int range, float seconds) override;
  void SetAnimationSpeed(Id actor, float framesPerSecond) override;
  void BindToActor(Id actor, Id source) override;
  void DrawActor(Id actor, bool) override;
  long GetShapeUpdates(Id actor) const override;
  float GetAnimationFrame(Id actor) const override;
  int GetGroupCount(Id actor) const override;
  Id GetActorMaterial(Id actor, int group) const override;
  Id GetActorTexture(Id actor, int group) const override;

  bool LoadMeshFile(Id mesh, const std::string& path, bool, bool) override;
  std::string GetMeshName(Id mesh) const override { return GetActorName(mesh); }
  void SetMeshPosition(Id mesh, Vector3 v) override { SetActorPosition(mesh, v); }
  void SetMeshRotation(Id mesh, Vector3 v) override { SetActorRotation(mesh, v); }
  void SetMeshScale(Id mesh, Vector3 v) override { SetActorScale(mesh, v); }
  Vector3 GetMeshPosition(Id mesh) const override { return GetActorPosition(mesh); }
  Vector3 GetMeshRotation(Id mesh) const override { return GetActorRotation(mesh); }
  Vector3 GetMeshScale(Id mesh) const override { return GetActorScale(mesh); }
  void SetMeshAlphaTest(Id mesh, bool on, int reference, bool depthWrite, int group) override;
  void SetMeshBlending(Id mesh, int mode, int group) override;
  void SetMeshAlpha(Id mesh, bool on) override { SetMeshBlending(mesh, on ? 1 : 0, -1); }
  void SetMeshMaterial(Id mesh, Id material, int group) override;
  void SetMeshTexture(Id mesh, Id texture, int group) override;
  void DrawMesh(Id mesh) override { DrawActor(mesh, true); }
  void GetMeshBoundingBox(Id mesh, Vector3& minimum, Vector3& maximum) const override {
    GetActorBoundingBox(mesh, minimum, maximum);
  }
  void GetActorBoundingBox(Id actor, Vector3& minimum, Vector3& maximum) const override;
  void Draw3DLine(Vector3 from, Vector3 to, Colour4 colour) override;
  void DestroyMesh(Id mesh) override;

  Id CreateMeshCopies(const std::string& name, Id mesh, int copies) override;
  void PlaceCopy(Id copies, int copy, Vector3 position, Vector3 scale, Vector3 rotation) override;
  void DrawMeshCopies(Id copies) override;
  bool CopyDrawn(Id copies, int copy) const override;
  void DestroyMeshCopies(Id copies) override;

  bool GenerateTerrain(Id land, const std::string& heightMap, int chunksX, int chunksZ) override;
  void SetTerrainTexture(Id land, Id texture) override;
  void SetLandscapeScale(Id land, Vector3 v) override;
  void SetLandscapePosition(Id land, Vector3 v) override;
  float HeightAt(Id land, float x, float z) const override;
  void GetLandscapeBox(Id land, Vector3& minimum, Vector3& maximum) const override;
  void DestroyLandscape(Id land) override;
  void DrawLandscape(Id land) override;

  Id LoadTexture(const std::string& file, const std::string& name) override;
  Id CreateTexture(const QImage& picture, const std::string& name) override;
  void DeleteTexture(Id texture) override;
  Id CombineAlphaTexture(Id colour, Id alpha, const std::string& name) override;
  Id FindTexture(const std::string& name) const override;
  QImage TexturePicture(Id texture) const override;
  std::string FileProblem() const override { return fileProblem_; }

  Id CreateMaterial(const std::string& name) override;
  Id CreateMaterialFromColour(Colour4 colour, const std::string& name) override;
  void SetMaterialAmbient(Id material, Colour4 c) override;
  void SetMaterialDiffuse(Id material, Colour4 c) override;
  void SetMaterialSpecular(Id material, Colour4 c) override;
  void SetMaterialEmissive(Id material, Colour4 c) override;
  void SetMaterialPower(Id material, float power) override;
  void SetMaterialOpacity(Id material, float opacity) override;
  MaterialValues GetMaterialValues(Id material) const override;

  void SetAmbientColour(Colour4 c) override;
  void SetLighting(bool on) override;
  Id CreatePointLight(Vector3 position, Colour4 colour, float range, const std::string& name,
                      float) override;
  void SetLightPosition(Id light, Vector3 position) override;
  void SetViewLight(Id viewport, Id light, Vector3 position) override;
  void EnableLight(Id light, bool on) override;
  void SetLightFlags(Id, bool, bool, bool) override {}

  void DrawTexture(Id texture, float x1, float y1, float x2, float y2, Colour4 c1, Colour4 c2,
                   Colour4 c3, Colour4 c4, float u1, float v1, float u2, float v2) override;

  // The Irrlicht log goes to the debug file.
  void log(const char* text);

 private:
  Shape* shape(Id id);
  const Shape* shape(Id id) const;
  Id addShape(const std::string& name);
  // The file's mesh read through Irrlicht's X loader, whatever the name's extension.
  irr::scene::IAnimatedMesh* readModel(const std::string& path);
  // The native path of a file name of the layer: bare names in the search folder, any letter
  // case, "\" or "/".
  std::string resolve(const std::string& path) const;
  bool placeModel(Shape& s, irr::scene::IAnimatedMesh* mesh);
  void blendMorphs(Shape& s);
  void animateShapes();
  // The shape's joints, place and turn for this moment: a source's joints from its clip, faded
  // from where a running blend began; a follower's copied from its source (posed first when
  // `poseSource`); with `copyJoints` false, a skinned follower takes its source's place and turn
  // but leaves its joints' nodes as they stand (our skinning reads the source's).
  void poseJoints(const Shape& s, bool poseSource = true, bool copyJoints = true) const;
  void applyToGroups(Id id, int group, const std::function<void(irr::video::SMaterial&)>& set);
  // The groups' materials' current values onto the node; a group whose material's opacity is
  // below 1 drawn see-through.
  void wearMaterials(Shape& s);
  // A see-through group put back as it was.
  void restoreGroup(Shape& s, irr::u32 group);
  // `source` (a white pixel for none) faded to `alpha` (1 to 254) for a group of type `type`:
  // kept while a group wears it.
  irr::video::ITexture* fadedTexture(irr::video::ITexture* source, irr::video::E_MATERIAL_TYPE type,
                                     irr::u32 alpha);
  // Drops the faded pictures no group wears any more.
  void dropUnwornFaded();
  // A texture of an ARGB32 picture under the unique `name` (null when the renderer refuses).
  irr::video::ITexture* upload(QImage& argb, const std::string& name);
  Id addTexture(const QImage& picture, const std::string& name);
  // Says in the debug log and on the standard error why `file` was not read.
  void refused(const std::string& file, const std::string& problem);
  // Puts the textures a model file names on its buffers, read by our picture reader.
  void dressModel(irr::scene::IAnimatedMesh* mesh, const std::string& folder,
                  const std::vector<std::string>& textures, const std::string& file);
  // What a drawing of a land's frame draws (see Viewport::still): everything at once; the still
  // layer alone; the still layer, kept, and then the moving shapes over it; or the moving shapes
  // alone, over the kept still layer put back.
  enum class Layer { All, Still, Both, Moving };
  // Whether this frame (with a land or copies in it) is drawn in two layers in the view: under
  // OpenGL, a frame of the scene alone, cleared, without lines.
  bool twoLayers(const Viewport& view) const;
  // Whether the view's still layer shows the frame about to be drawn, its moving shapes left
  // out: every change since it was drawn was a move of one of those, and the same things are
  // drawn. Past a few frames in which a shape it leaves out stood still, it is drawn again.
  bool stillLayerHolds(Viewport& view, irr::core::dimension2du size);
  // The drawn shapes a new still layer leaves out: those moving by themselves, those moved
  // since the last frame, and those with see-through groups, which are blended over the shapes
  // behind them.
  std::vector<Id> movingLayer(const Viewport& view) const;
  // The scene as the view's camera sees it; with `part`, only that rectangle of the view, into
  // a render target of the part's size; `layer` All, Still or Moving.
  // With `cutFaces`, the part's renderer is handed only the faces of the drawn shapes that reach
  // its moved cells (keepFacesIn); else every face, the renderer dropping what misses the part.
  // With `hide`, every node hidden again after it.
  void renderScene(Viewport& view, const irr::core::rect<irr::s32>* part = nullptr,
                   bool cutFaces = true, bool hide = true, Layer layer = Layer::All);
  // Before a scene is drawn: the drawn shapes shown, blended, dressed, posed and skinned.
  void prepareScene(const Viewport& view);
  // After it: every node hidden again.
  void hideScene();
  // Where the frame about to be presented differs from the view's kept one when only morph
  // weights changed since: false when it must be drawn whole; an empty `part` when nothing
  // that moved shows.
  bool changedPart(Viewport& view, irr::core::dimension2du size, irr::core::rect<irr::s32>& part);
  // Whether a land or copies are drawn this frame: such a frame is never kept as the base of a
  // part cut by moved faces; it is drawn again in parts only where shapes moved (movedParts).
  bool landOrCopiesDrawn() const;
  // A change that moved the shape `s` (its place, turn, size, pose, clip or a morph weight).
  void shapeMoved(Shape& s);
  // The lands and copies drawn this frame, in order.
  std::vector<Id> groundDrawn() const;
  // The shapes drawn this frame, in order.
  std::vector<Id> shapesDrawn() const;
  // Whether a material of the shape `s` is see-through (blended over what lies behind it).
  bool seeThrough(const Shape& s) const;
  // Where each shape drawn this frame lies on a view of `size` pixels, as now posed.
  std::map<Id, std::optional<irr::core::rect<irr::f32>>> shapeBoxes(const Viewport& view,
                                                                    irr::core::dimension2du size);
  // For a frame with a land or copies in it: where it differs from the view's kept one when only
  // shapes moved since, from their boxes where they were and are now (`boxes`), in rectangles
  // that do not overlap: false when it must be drawn whole; no `parts` when nothing that moved
  // shows.
  bool movedParts(const Viewport& view, irr::core::dimension2du size,
                  const std::map<Id, std::optional<irr::core::rect<irr::f32>>>& boxes,
                  std::vector<irr::core::rect<irr::s32>>& parts) const;
  // The frame's steps drawn into `into`: the whole view, or with `part` that rectangle of it (the
  // render target of its size). `last`: the scene's nodes hidden again after it.
  void drawSteps(Viewport& view, irr::video::ITexture& into, const irr::core::rect<irr::s32>* part,
                 bool last, Layer layer = Layer::All);
  // For a part being drawn: each drawn buffer's face list cut to the faces that reach `part`
  // and that its material does not cull. The whole lists wait in the view's partFaces, in the
  // order of the lists returned, to be swapped back once drawn.
  std::vector<irr::core::array<irr::u16>*> keepFacesIn(Viewport& view,
                                                       const irr::core::rect<irr::s32>& part);
  // Under OpenGL, the scene of a part whose shapes are each wholly solid or wholly see-through
  // drawn in two: the solid ones, then the see-through ones without their faces that a solid
  // hides at every pixel they reach (hair behind a face), by the depth the solids left. The
  // scene draws all that is see-through after all that is solid, so each pixel is what one
  // drawing of the scene gives. False, having drawn nothing, when the scene is not such.
  bool drawSeeThroughOverSolids(Viewport& view, const irr::core::rect<irr::s32>& part);
  // Where the vertices of the shapes the view now shows lie on it.
  void projectShown(Viewport& view, irr::core::dimension2du size);
  // The vertices of the view's morphing shapes kept as now drawn: after a part frame, only
  // those it found moved.
  void keepShown(Viewport& view, bool partOnly);
  irr::video::ITexture* partTarget(Viewport& view, irr::core::dimension2du size);
  // The cells of `part` that the view's moved faces reach.
  void markCells(Viewport& view, const irr::core::rect<irr::s32>& part);
  // Gives the node the land's scale (times the vertex step) and position.
  void placeLand(Land& land);
  // Builds the copies' shared buffers again from their mesh and places.
  void mergeCopies(MeshCopies& copies);
  // Before a scene is drawn: the copies to be drawn merged, with their mesh's materials, each
  // tile showing the levels of detail its distance from the view's camera keeps.
  void prepareCopies(const Viewport& view);
  // Before a scene is drawn whole: no tile yet noted as drawn (a tile notes it when the scene
  // draws it: shown and in the camera's view).
  void forgetCopiesDrawn();
  // While set, the tiles of copies wholly outside `cut` are not drawn (a part of the view).
  void cutCopies(const std::optional<irr::scene::SViewFrustum>& cut);
  // A covered part of the view at the near plane's depth, so that nothing is shaded under it.
  void coverDepth(const Viewport& view, irr::core::dimension2du size);
  void dropAllCopies();
  void hideCopies();
  // The engine's OpenGL context current until the turn ends (see ContextTurn): each entry that
  // reaches the renderer outside a scene takes one, since the process may run two engines.
  ContextTurn ownContext() const;

  irr::IrrlichtDevice* device_;
  irr::video::IVideoDriver* driver_;
  irr::scene::ISceneManager* scene_;
  irr::scene::ISceneNode* backstage_ = nullptr;  // the skinned shapes' animated nodes
  std::unique_ptr<HiddenXWindow> window_;
  std::string searchFolder_;
  std::string debugFile_;
  std::vector<Viewport> viewports_;
  std::map<Id, Shape> shapes_;
  std::map<Id, Land> lands_;
  std::array<irr::video::S3DVertex, 4> coverCorners_;  // the covered part's corners (coverDepth)
  std::map<Id, MeshCopies> copies_;
  std::map<Id, Texture> textures_;
  std::map<std::string, Id> modelTextures_;
  std::string fileProblem_;  // the last load's refusal  // the pictures model files named, by path
  std::vector<Material> materials_;
  irr::video::ITexture* clear_ = nullptr;  // one see-through pixel: a hidden group's picture
  // Faded copies of pictures by picture, type and alpha.
  std::map<std::tuple<irr::video::ITexture*, int, irr::u32>, irr::video::ITexture*> faded_;
  std::vector<irr::scene::ILightSceneNode*> lights_;
  std::vector<DrawStep> steps_;
  // The frame's 3D lines, drawn after the scene's objects.
  struct Line {
    irr::core::vector3df from, to;
    irr::video::SColor colour;
  };
  std::vector<Line> lines_;
  Id current_ = 0;
  Id nextId_ = 1;
  long morphChanges_ = 0;  // changes that were morph weights only
  long moveChanges_ = 0;   // changes that were moves of shapes (morph weights among them)
  bool lighting_ = true;
  bool clearColour_ = true;
};

// The shape `id` as `s`; a call on a shape that is not there, or has no node yet, returns.
#define SHAPE(id)       \
  Shape* s = shape(id); \
  if (!s || !s->node) return

}  // namespace threed
