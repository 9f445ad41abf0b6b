// The world builder of the land: the builder's selection, edit mode and axis switches, the
// per-frame step that edits the selected placed model with the mouse and draws the guide box
// around it, and the builder panel's model operations (choosing a model from the list of
// placed models, typed values, the alpha flag, recording on a mouse release, deleting).
//
// Our choices:
// - The builder edits exactly while its panel is shown (`BuilderPanelShown`); hiding the panel
//   stops the editing and the guide lines.
// - The camera's heading picks the ground-plane move by quarter turns: from 315 up to 45 (not
//   reaching it), from 45 up to 135, from 135 up to 225, from 225 up to 315. A heading exactly on
//   an edge belongs to the quarter that starts there, so no heading leaves a drag without effect.
// - "Delete Object" deletes the highlighted entry's model: the model of the highlighted entry
//   is selected first, so the list, the model list and the level line always name one model.
// - The alpha flag with no model selected changes nothing.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "threed/irrlicht/Engine3D.h"
#include "threed/land/LandLevel.h"

namespace threed {

struct BuilderState {
  bool BuilderPanelShown = false;
  // The edit mode: at most one is on.
  bool EditPosition = false, EditRotation = false, EditScale = false;
  // The axes rotation and scale act on.
  bool AxisX = true, AxisY = true, AxisZ = true;
  int32_t SelectedParticle = 0;
  // What the orbit camera centres on: "Model" (the selected placed model) or "CharA".
  std::string SelectionKind = "CharA";
  // A mouse release over the land records the selected model (off while a model loads).
  bool RecordOnMouseUp = false;
};
BuilderState& builder();
// Clears the state (tests; the program keeps it for the whole run).
void ResetBuilder();

enum class EditMode { Position, Rotation, Scale };
// The panel's options "Position", "Rotation" and "Scale": one mode on, the other two off.
void SetEditMode(EditMode mode);

// The land start's builder state: recording on, the camera on the companion.
void PopulateWBData();

// What the edit step reads of the mouse: the movement of its own reading (x to the right, y
// towards the user) and the two buttons as the camera step last stored them.
struct BuilderMouse {
  int dx = 0, dy = 0;
  bool button1 = false, button2 = false;
};

// The ground-plane move of a drag with the first button: the new x and z.
std::pair<float, float> GroundPlaneMove(float heading, int dx, int dy, float x, float z);

// The three read-outs after an edit ("PositionX: 1.5", ...).
using Readouts = std::array<std::string, 3>;

// One edit step on the selected model; the read-outs when an edit showed them.
std::optional<Readouts> WorldBuilderMoveModel(MeshesActors& engine, float heading,
                                              const BuilderMouse& mouse);

// The twelve edges of the box from `minimum` to `maximum`, in drawing order.
using Segment = std::pair<Vector3, Vector3>;
std::array<Segment, 12> GuideLineSegments(Vector3 minimum, Vector3 maximum);

// Draws the guide box around the selected model while the panel is shown.
void WorldBuilderRenderLines(const MeshesActors& shapes, SceneViews& views);

// The builder's step of each land frame: guide lines, then the edit step, while the panel is
// shown; nothing otherwise.
std::optional<Readouts> WorldBuilderFuncs(MeshesActors& shapes, SceneViews& views, float heading,
                                          const BuilderMouse& mouse);

// The text a list entry of the placed models ("tree1.x id=42") is matched by: after its first
// "id=", or from its third character when it has none.
std::string EntryIdText(const std::string& entry);

// Chooses the first listed model whose id matches the entry; its slot, or nothing (no change).
std::optional<int32_t> SelectListedModel(const std::string& entry);

// The selected model's labels: "MESH ID: 7" or "ACTOR ID: 7", its name, and "Model Not Actor"
// or "Current Actor: " and its name.
Readouts SelectionLabels(const MeshesActors& engine);

// A typed value for component `axis` (0 x, 1 y, 2 z) of the selected model's position,
// rotation or scale by the mode; an empty or non-numeric text, or no selection, changes nothing.
// A place off the terrain's square (or more than kHighestPlace above or below it), or a value
// that is no finite number, is refused: nothing changes and the message says why.
inline constexpr float kHighestPlace = 10000;
std::optional<std::string> SetSelectedComponent(MeshesActors& shapes, const Terrain3D& terrain,
                                                int axis, const std::string& text);

// The alpha flag on the selected model, then the model recorded.
Failures SetSelectedAlpha(MeshesActors& engine, const QString& levels, bool on);

// A mouse release over the land: the selected model recorded while the panel is shown and
// recording is on.
Failures RecordOnMouseRelease(MeshesActors& engine, const QString& levels);

// Removes the selected model's line from the level text and file and clears the selection.
Failures DeleteMeshFromFile(const QString& levels);

// "Delete Object" on entry `entry` (from 0) of the placed models' list: the model leaves the
// model list (it is no longer drawn) and the level. Nothing for a negative or unknown entry.
Failures DeleteListedModel(const QString& levels, int entry);

}  // namespace threed
