// The program's 3D layer: the interfaces every 3D window draws through, one a role (the scene
// and its views, meshes and actors, materials and textures, terrain, screen text and input),
// and Engine3D, all of them at once. The program's engine (IrrlichtEngine) implements
// Engine3D over Irrlicht 1.8; a feature takes only the roles it uses, and tests of the logic
// above the layer use a recording fake of each role.
//
// Our choices, written down once here:
//
// Objects and ids. Actors, meshes, landscapes, viewports, textures, materials, fonts and lights
// are 32-bit ids handed out from 1 upwards; 0 (and -1 for fonts and lights) means "none". A call
// on an unknown id does nothing and a query on one answers zeros. Angles are degrees (the only
// angle unit); colours are four floats 0..1; a colour component below 0 means 1 (so the stock
// background colours -1, -2, -2, -2 draw a picture as it is). Morph weights are 0..1.
//
// Drawing is immediate, as the windows expect: SetCurrentViewport, Clear, then DrawTexture,
// DrawActor, DrawMesh, DrawLandscape and the text batch in the order they are to appear (2D
// pictures drawn before the first 3D object lie behind it), then Present. Each viewport renders
// into a picture of its own at the size of the picture box attached to its name (ViewSurface);
// Present hands that picture, with the batch's text drawn over it with QPainter, to the box.
// Nothing is shown in a window of the engine's own. A frame that repeats the last one's drawing
// of a view where only morph weights moved (a mouth speaking, an eye blinking) is drawn again
// only over the faces that moved, and the box is told which part changed. A frame with a land
// or copies in it where only shapes moved is drawn again only round where they were and are;
// under OpenGL it draws the moving shapes alone there, over a kept picture and depth of what
// stands still.
//
// Files. Every model file is DirectX text .x ("xof 0303txt 0032"), whatever its name: ".x",
// the head's actor files ".tva" and mesh files ".tvm". A mesh and each of its morph-target files
// share the vertex count and order, the face list and the texture coordinates. A group number is
// the material index of the file's MeshMaterialList: group n is the n-th material. A model file
// passes our own reader (ModelFile.h) or is refused; the textures it names are looked for by
// their last part in its folder. Pictures are whatever Qt reads (bmp, png, jpg, gif, ppm) and
// DDS: uncompressed 32-bit A8R8G8B8 and 24-bit R8G8B8 without mipmaps (DdsPicture.h), each
// bounded in size (PictureFile.h); a refused file is named in the engine's log. Names are found
// without regard to letter case, with "\" and "/" both separating folders; a bare name is looked
// for in the search folder.
//
// Morph targets. An actor's or a mesh's morph set names one reference shape and any number of
// targets, each loaded as a mesh; the drawn shape is reference + sum of weight x (target -
// reference), positions and normals, blended on the CPU only when a weight changed; a skinned
// actor's blend is the pose its skeleton then moves. A target whose groups or vertex counts
// differ from the reference is refused (AddMorphTarget false).
//
// Animation. An actor's file frames are numbered as the file gives them; a range is a named
// span of frames of animation 0; speed is in frames per second (default 30); a blend to a range
// starts the range at its first frame and fades from the pose where the actor stands over the
// given seconds. BindToActor makes an actor
// follow another one's skeleton pose (joints matched by name), place and turn, computed once per
// drawn frame of the source; the follower's own position (set before or after binding) stays an
// offset in the source's frame, turned and scaled with it.
//
// Texture layers: layer 0 is the picture; the layer code 130 of the texture-layer call names
// layer 0 as well. Materials are kept by id: an actor's group wears its material's current
// values, so a later change of the material shows on every group wearing it. A material's
// opacity (1 until set) draws its groups see-through: at 0 they are hidden; between 0 and 1
// they are blended over what lies behind them at that opacity, drawn after the solid groups
// and without writing depth, so they hide nothing behind them. A blended group's picture keeps
// its own alpha as the group uses it: cut under the alpha test, mixed in under alpha blending
// (its added colour faded under additive blending).
//
// Landscape. GenerateTerrain stretches a height map over its chunks, 256 units each at scale 1,
// from the landscape's position (its minimum corner): picture column i along +X and row j along
// +Z, each pixel's lightness (0 to 255, times the y scale) at the pixel's centre, bilinear
// between centres; the colour map lies the same way. HeightAt answers the nearest edge's
// height off the terrain, 0 for an unknown landscape.
//
// Mesh copies. Many copies of one mesh (the grass's blades) are merged into a few shared
// buffers, so thousands of copies draw as a handful of draw calls. A copy is the mesh at its
// own scale, then scaled, turned and placed by the copy's values, and wears the mesh's
// materials and textures as they are when it is drawn; copies never placed are not drawn.
// Far copies are thinned: where a copy is only a few pixels high, a fixed share of them (the
// same ones in every frame) draws for all.
#pragma once

#include <QImage>
#include <QRect>
#include <QSizeF>
#include <cstdint>
#include <string>
#include <vector>

namespace threed {

struct Vector3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct Colour4 {
  float r = 0, g = 0, b = 0, a = 1;
  bool operator==(const Colour4& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

struct MouseState {
  int dx = 0, dy = 0;  // movement since the last query, in pixels
  bool buttons[4] = {false, false, false, false};
  int wheel = 0;
};

using Id = int32_t;

// The texture-layer call's code for the picture layer (the same as layer 0).
inline constexpr int kPictureLayerCode = 130;

// Where a viewport's picture is shown: a picture box of a window. The layer asks it for its size
// and visibility on every pass and hands it each presented frame.
class ViewSurface {
 public:
  virtual ~ViewSurface() = default;
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;
  // The box is on screen (its window shown).
  virtual bool shown() const = 0;
  // The box can be seen: shown, and its window neither minimised nor covered. Only such a box
  // is drawn into.
  virtual bool seen() const { return shown(); }
  // The box has the keyboard focus.
  virtual bool focused() const = 0;
  virtual void showFrame(const QImage& frame) = 0;
  // A frame that differs from the one shown before only within `changed`.
  virtual void showFramePart(const QImage& frame, const QRect& changed) {
    (void)changed;
    showFrame(frame);
  }
  // Mouse movement and buttons since the last call (what the Input object reports).
  virtual MouseState takeMouse() { return {}; }
  // Whether a key (DirectInput key code) is held down over the box.
  virtual bool keyHeld(int) const { return false; }
};

// The scene and its views: the engine's settings, the viewports with their cameras and picture
// boxes, the drawing of a frame (SetCurrentViewport, Clear, ..., Present), the guide lines and
// the lights.
class SceneViews {
 public:
  virtual ~SceneViews() = default;

  virtual void SetDebugFile(const std::string& path) = 0;
  virtual void SetSearchFolder(const std::string& folder) = 0;
  virtual void SetAngleSystem(int unit) = 0;  // 1: degrees, the only unit
  virtual Id CreateViewport(const std::string& name) = 0;
  virtual void SetAutoResize(Id viewport, bool on) = 0;
  // The width and height of the part of the view, from its upper left corner, that another
  // window covers: nothing need be drawn there (0 by 0, the default: none).
  virtual void SetViewCovered(Id /*viewport*/, int /*width*/, int /*height*/) {}
  virtual void SetCameraFrustum(Id viewport, float angle, float farPlane, float nearPlane) = 0;
  virtual void SetCameraPosition(Id viewport, Vector3 position) = 0;
  virtual void SetCameraLookAt(Id viewport, Vector3 target) = 0;
  // Where a viewport's camera stands and the point it looks at.
  virtual Vector3 GetCameraPosition(Id viewport) const = 0;
  virtual Vector3 GetCameraLookAt(Id viewport) const = 0;
  virtual void SetCurrentViewport(Id viewport) = 0;
  virtual void Clear(bool depthOnly) = 0;
  virtual void Present() = 0;
  // The name's picture box: where frames of the viewport of that name go (none: detached).
  virtual void AttachView(const std::string& viewportName, ViewSurface* surface) = 0;
  virtual ViewSurface* View(const std::string& viewportName) const = 0;
  // Something drawn in a 3D view (an object, a weight, a light, a running clip) changed since
  // the last Present of `viewport`.
  virtual bool SceneChanged(Id viewport) const = 0;
  // A line of the frame's 3D scene, in world units, drawn over the objects of the scene (guide
  // lines); it lasts until the frame is presented.
  virtual void Draw3DLine(Vector3 from, Vector3 to, Colour4 colour) = 0;
  virtual void SetAmbientColour(Colour4 c) = 0;
  virtual void SetLighting(bool on) = 0;
  virtual Id CreatePointLight(Vector3 position, Colour4 colour, float range,
                              const std::string& name, float) = 0;
  virtual void SetLightPosition(Id light, Vector3 position) = 0;
  // While `viewport` is drawn, `light` stands at `position`; every other view keeps it where
  // SetLightPosition put it. A view whose camera roams places its lamp by its camera this way.
  virtual void SetViewLight(Id viewport, Id light, Vector3 position) = 0;
  virtual void EnableLight(Id light, bool on) = 0;
  virtual void SetLightFlags(Id light, bool, bool, bool) = 0;
};

// Meshes and actors: loading them from model files, placing, turning and sizing them, their
// morph targets, joints, clips, materials and textures by group, drawing them, and the mesh
// copies.
class MeshesActors {
 public:
  virtual ~MeshesActors() = default;

  virtual Id CreateActor(const std::string& name) = 0;
  virtual Id CreateMesh(const std::string& name) = 0;
  virtual bool LoadActorFile(Id actor, const std::string& path, bool, bool) = 0;
  virtual std::string GetActorName(Id actor) const = 0;
  virtual void SetActorPosition(Id actor, Vector3 v) = 0;
  virtual void SetActorRotation(Id actor, Vector3 v) = 0;
  virtual void SetActorScale(Id actor, Vector3 v) = 0;
  virtual Vector3 GetActorPosition(Id actor) const = 0;
  virtual Vector3 GetActorRotation(Id actor) const = 0;
  virtual Vector3 GetActorScale(Id actor) const = 0;
  // The joint's number by name (-1 unknown); its place and turn in world space.
  virtual int GetBoneId(Id actor, const std::string& bone) const = 0;
  virtual Vector3 GetBonePosition(Id actor, int bone) const = 0;
  virtual Vector3 GetBoneRotation(Id actor, int bone) const = 0;
  // Turns the joint by `angles` (x tilt, y turn, z roll) over the pose its clip gives it, in
  // every drawn frame until it is set again ((0, 0, 0): the clip's pose alone).
  virtual void SetBoneTurn(Id actor, int bone, Vector3 angles) = 0;
  virtual void BeginMorphTargets(Id actor) = 0;
  virtual bool AddMorphTarget(Id actor, const std::string& name, Id mesh, bool reference) = 0;
  virtual void EndMorphTargets(Id actor) = 0;
  virtual void SetMorphSwitches(Id actor, bool, bool) = 0;
  virtual void SetMorphWeight(Id actor, const std::string& name, float weight) = 0;
  virtual void SetMorphWeightByIndex(Id actor, int index, float weight) = 0;
  virtual float GetMorphWeight(Id actor, int index) const = 0;
  virtual void SetActorMaterial(Id actor, Id material, int group) = 0;
  virtual void SetActorTexture(Id actor, Id texture, int group) = 0;
  virtual void SetActorTextureLayer(Id actor, int layer, Id texture, int group) = 0;
  // Blending: 0 none, 1 alpha, 2 additive. Alpha test: pixels below `reference` (0..255) vanish.
  virtual void SetActorBlending(Id actor, int mode) = 0;
  // Alpha blending on (blending 1) or off (blending 0).
  virtual void SetActorAlpha(Id actor, bool on) = 0;
  virtual void SetActorAlphaTest(Id actor, bool on, int reference, bool depthWrite) = 0;
  virtual void AddAnimationRange(Id actor, int animation, int first, int last,
                                 const std::string& name) = 0;
  virtual void SetAnimationLooping(Id actor, bool loop) = 0;
  virtual void SetAnimationByName(Id actor, const std::string& name) = 0;
  virtual int GetAnimationRangeNumber(Id actor, const std::string& name) const = 0;
  virtual int GetCurrentAnimationRange(Id actor) const = 0;
  // A range's last frame and its name (0 and empty for an unknown range).
  virtual int GetAnimationRangeEnd(Id actor, int range) const = 0;
  virtual std::string GetAnimationRangeName(Id actor, int range) const = 0;
  // The frame the actor shows now, in its file's numbering.
  virtual float GetActorFrame(Id actor) const = 0;
  virtual void BlendToRange(Id actor, int range, float seconds) = 0;
  virtual void SetAnimationSpeed(Id actor, float framesPerSecond) = 0;
  virtual void BindToActor(Id actor, Id source) = 0;
  virtual void DrawActor(Id actor, bool) = 0;
  // The frame the actor's clip stands at (0 when it has none).
  virtual float GetAnimationFrame(Id) const { return 0; }
  // How often the actor's vertices were computed anew since it was loaded: once for each
  // skinning on its skeleton's pose (at most one a drawn frame) and for each morph blend.
  virtual long GetShapeUpdates(Id) const { return 0; }
  // The actor's groups; the material and the layer-0 texture last given to a group (0: none).
  virtual int GetGroupCount(Id) const { return 0; }
  virtual Id GetActorMaterial(Id, int) const { return 0; }
  virtual Id GetActorTexture(Id, int) const { return 0; }
  virtual bool LoadMeshFile(Id mesh, const std::string& path, bool, bool) = 0;
  virtual std::string GetMeshName(Id mesh) const = 0;
  virtual void SetMeshPosition(Id mesh, Vector3 v) = 0;
  virtual void SetMeshRotation(Id mesh, Vector3 v) = 0;
  virtual void SetMeshScale(Id mesh, Vector3 v) = 0;
  virtual Vector3 GetMeshPosition(Id mesh) const = 0;
  virtual Vector3 GetMeshRotation(Id mesh) const = 0;
  virtual Vector3 GetMeshScale(Id mesh) const = 0;
  virtual void SetMeshAlphaTest(Id mesh, bool on, int reference, bool depthWrite, int group) = 0;
  virtual void SetMeshBlending(Id mesh, int mode, int group) = 0;
  virtual void SetMeshAlpha(Id mesh, bool on) = 0;
  virtual void SetMeshMaterial(Id mesh, Id material, int group) = 0;
  virtual void SetMeshTexture(Id mesh, Id texture, int group) = 0;
  virtual void DrawMesh(Id mesh) = 0;
  virtual void DestroyMesh(Id mesh) = 0;
  // The box around a mesh or an actor where it stands, in world units (after its place, turn and
  // size): its minimum and maximum corner (zeros for an unknown one).
  virtual void GetMeshBoundingBox(Id mesh, Vector3& minimum, Vector3& maximum) const = 0;
  virtual void GetActorBoundingBox(Id actor, Vector3& minimum, Vector3& maximum) const = 0;
  // Mesh copies: `copies` copies (numbered from 0) of `mesh`.
  virtual Id CreateMeshCopies(const std::string& name, Id mesh, int copies) = 0;
  // Shows copy `copy` scaled, turned (degrees) and placed as given.
  virtual void PlaceCopy(Id copies, int copy, Vector3 position, Vector3 scale,
                         Vector3 rotation) = 0;
  virtual void DrawMeshCopies(Id copies) = 0;
  virtual void DestroyMeshCopies(Id copies) = 0;
  // Whether the last presented frame drew copy `copy`: placed, in view, and kept by its
  // distance. Where copies are small on the screen, a share of them is left out (a half where
  // one is under 16 pixels, three quarters under 8); every copy nearer than that is drawn.
  virtual bool CopyDrawn(Id, int) const { return false; }
  // Why the last model or picture load refused the file it read, with the line where the
  // reader has one; empty when the last load took its file or found none to read.
  virtual std::string FileProblem() const { return {}; }
};

// Materials and textures: pictures loaded or made by the program, and the materials' colours.
class MaterialsTextures {
 public:
  virtual ~MaterialsTextures() = default;

  virtual Id LoadTexture(const std::string& file, const std::string& name) = 0;
  // A texture of a picture made by the program (0 for a null picture).
  virtual Id CreateTexture(const QImage& picture, const std::string& name) = 0;
  virtual void DeleteTexture(Id texture) = 0;
  // A texture with the colour of `colour` and, as its transparency, the brightness of `alpha`.
  virtual Id CombineAlphaTexture(Id colour, Id alpha, const std::string& name) = 0;
  virtual Id FindTexture(const std::string& name) const = 0;
  // The texture's picture as it was loaded (a null picture for an unknown id).
  virtual QImage TexturePicture(Id texture) const = 0;
  // Materials. A material's specular colour and power give the highlight the lamps add to
  // the light its picture is lit by; one that the ambient light alone lights at full takes
  // none, in either renderer.
  virtual Id CreateMaterial(const std::string& name) = 0;
  virtual Id CreateMaterialFromColour(Colour4 colour, const std::string& name) = 0;
  virtual void SetMaterialAmbient(Id material, Colour4 c) = 0;
  virtual void SetMaterialDiffuse(Id material, Colour4 c) = 0;
  virtual void SetMaterialSpecular(Id material, Colour4 c) = 0;
  virtual void SetMaterialEmissive(Id material, Colour4 c) = 0;
  virtual void SetMaterialPower(Id material, float power) = 0;
  virtual void SetMaterialOpacity(Id material, float opacity) = 0;
  // A material's name and values as set (opacity 1 until set); empty for an unknown id.
  struct MaterialValues {
    std::string name;
    Colour4 ambient, diffuse, specular, emissive;
    float power = 0, opacity = 1;
  };
  virtual MaterialValues GetMaterialValues(Id) const { return {}; }
};

// Terrain: landscapes from height maps, their place, size and picture, and heights on them.
class Terrain3D {
 public:
  virtual ~Terrain3D() = default;

  virtual Id CreateLandscape(const std::string& name) = 0;
  virtual bool GenerateTerrain(Id land, const std::string& heightMap, int chunksX, int chunksZ) = 0;
  virtual void SetTerrainTexture(Id land, Id texture) = 0;
  virtual void SetLandscapeScale(Id land, Vector3 v) = 0;
  virtual void SetLandscapePosition(Id land, Vector3 v) = 0;
  virtual float HeightAt(Id land, float x, float z) const = 0;
  // The terrain's box: its minimum and maximum corner (zeros for an unknown landscape).
  virtual void GetLandscapeBox(Id land, Vector3& minimum, Vector3& maximum) const = 0;
  virtual void DestroyLandscape(Id land) = 0;
  virtual void DrawLandscape(Id land) = 0;
};

// Screen text and input: the 2D fonts and text batch drawn over a presented frame, 2D pictures,
// and the mouse and keys over the focused view.
class ScreenTextInput {
 public:
  virtual ~ScreenTextInput() = default;

  // 2D text, drawn over the current viewport's picture at Present.
  virtual Id CreateFont(const std::string& name, const std::string& family, int size, bool bold,
                        bool underline, bool italic) = 0;
  virtual Id FontIndex(const std::string& name) const = 0;  // -1 unknown
  // Width and height in pixels of `text` (lines split at CR LF) in the font.
  virtual QSizeF MeasureText(const std::string& text, Id font) const = 0;
  virtual void BeginTextBatch(bool) = 0;
  virtual void DrawText(const std::string& text, float x, float y, Colour4 colour, Id font) = 0;
  virtual void EndTextBatch() = 0;
  // 2D pictures: `texture` stretched over the rectangle, its four corners tinted (top left, top
  // right, bottom right, bottom left). Pixels count from 1 at the top left and both corners
  // are drawn, so (1, 1, W, H) covers a view of W x H pixels.
  virtual void DrawTexture(Id texture, float x1, float y1, float x2, float y2, Colour4 c1,
                           Colour4 c2, Colour4 c3, Colour4 c4, float u1, float v1, float u2,
                           float v2) = 0;
  // Input: the mouse over the focused view.
  virtual void InitInput(bool keyboard, bool mouse) = 0;
  virtual MouseState GetMouseState() = 0;
  // Whether the key of a DirectInput key code (DIK_F5 = 0x3F, ...) is held over the focused
  // view.
  virtual bool KeyPressed(int keyCode) = 0;
};

// The whole engine: every role, as the program's engine (IrrlichtEngine) and the tests' fake
// implement it. A feature takes the roles it uses.
class Engine3D : public virtual SceneViews,
                 public virtual MeshesActors,
                 public virtual MaterialsTextures,
                 public virtual Terrain3D,
                 public virtual ScreenTextInput {};

// One morph set on `actor`: each mesh under its target's name, the first the reference shape
// the others are blended over; both morph switches on.
struct NamedMorph {
  std::string name;
  Id mesh;
};
inline void SetMorphTargets(MeshesActors& engine, Id actor,
                            const std::vector<NamedMorph>& targets) {
  engine.BeginMorphTargets(actor);
  for (size_t i = 0; i < targets.size(); ++i)
    engine.AddMorphTarget(actor, targets[i].name, targets[i].mesh, i == 0);
  engine.EndMorphTargets(actor);
  engine.SetMorphSwitches(actor, true, true);
}

}  // namespace threed
