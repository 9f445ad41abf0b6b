// The world builder's selection, editing and guide lines; see WorldBuilder.h.
#include "threed/land/WorldBuilder.h"

#include <cmath>
#include <tuple>

#include "platform/Numbers.h"
#include "threed/land/LandLevel.h"
#include "threed/land/LandModels.h"

namespace threed {
namespace {

// The selected slot, or nothing when no model is selected.
PlacedModel* SelectedSlot() {
  LandLevelState& s = landLevel();
  // Slots are numbered from 1, and 0, which DeleteMeshFromFile stores, means nothing is selected.
  // The range test comes before the index, so callers have to check for null but not the number.
  if (s.SelectedModel < 1 || s.SelectedModel > kMostModels) return nullptr;
  return &s.Models[static_cast<size_t>(s.SelectedModel)];
}

// The three values of a model the edit step and the typed values work on.
enum class Quantity { Position, Rotation, Scale };

// Reads the live value from the engine, not from the slot's line. Actors and meshes have separate
// engine calls, so `line.actor` must match the kind of object that `slot.object` names.
Vector3 Get(const MeshesActors& engine, const PlacedModel& slot, Quantity q) {
  const Id o = slot.object;
  const bool actor = slot.line.actor;
  switch (q) {
    case Quantity::Position: return actor ? engine.GetActorPosition(o) : engine.GetMeshPosition(o);
    case Quantity::Rotation: return actor ? engine.GetActorRotation(o) : engine.GetMeshRotation(o);
    case Quantity::Scale: return actor ? engine.GetActorScale(o) : engine.GetMeshScale(o);
  }
  return {};
}

// Changes the engine's object and leaves `slot.line` alone; saving the result is a separate step,
// made through RecordCurrentLevelSettings.
void Set(MeshesActors& engine, const PlacedModel& slot, Quantity q, Vector3 v) {
  const Id o = slot.object;
  const bool actor = slot.line.actor;
  switch (q) {
    case Quantity::Position:
      actor ? engine.SetActorPosition(o, v) : engine.SetMeshPosition(o, v);
      break;
    case Quantity::Rotation:
      actor ? engine.SetActorRotation(o, v) : engine.SetMeshRotation(o, v);
      break;
    case Quantity::Scale: actor ? engine.SetActorScale(o, v) : engine.SetMeshScale(o, v); break;
  }
}

// Returns a reference so that callers can assign to one axis. An axis other than 0 or 1 means z,
// so the range has to be checked beforehand.
float& Component(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
float Component(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

Readouts Shown(const MeshesActors& engine, const PlacedModel& slot, Quantity q) {
  static const char* const kPrefixes[3][3] = {{"PositionX: ", "PositionY: ", "PositionZ: "},
                                              {"RotationX: ", "RotationY: ", "RotationZ: "},
                                              {"ScaleX: ", "ScaleY: ", "ScaleZ: "}};
  // The values are read back from the engine, so after an edit the read-outs show what it now
  // holds rather than what was asked for.
  Vector3 v = Get(engine, slot, q);
  Readouts shown;
  // The rows of `kPrefixes` follow the order of the Quantity enumerators; changing one means
  // changing the other.
  for (int axis = 0; axis < 3; ++axis)
    shown[static_cast<size_t>(axis)] =
        kPrefixes[static_cast<int>(q)][axis] + numbers::formatSingle(Component(v, axis));
  return shown;
}

// Adds `step` to each component whose axis switch is on, one component at a time.
void AddOnAxes(MeshesActors& engine, const PlacedModel& slot, Quantity q, float step) {
  const BuilderState& b = builder();
  const bool on[3] = {b.AxisX, b.AxisY, b.AxisZ};
  for (int axis = 0; axis < 3; ++axis) {
    if (!on[axis]) continue;
    // The value is read again for every axis, so each step builds on the one before. With a step
    // of 5 and X and Z on, (0, 0, 0) is written as (5, 0, 0) and then as (5, 0, 5).
    Vector3 v = Get(engine, slot, q);
    Component(v, axis) += step;
    Set(engine, slot, q, v);
  }
}

}  // namespace

BuilderState& builder() {
  static BuilderState state;
  return state;
}

void ResetBuilder() { builder() = BuilderState{}; }

void SetEditMode(EditMode mode) {
  BuilderState& b = builder();
  b.EditPosition = mode == EditMode::Position;
  b.EditRotation = mode == EditMode::Rotation;
  b.EditScale = mode == EditMode::Scale;
}

void PopulateWBData() {
  builder().RecordOnMouseUp = true;
  builder().SelectionKind = "CharA";
}

std::pair<float, float> GroundPlaneMove(float heading, int dx, int dy, float x, float z) {
  // One turn at most is added, so -30 becomes 330 and falls in the first quarter. The heading has
  // to lie between -360 and 360.
  if (heading < 0) heading += 360;
  const auto fx = static_cast<float>(dx), fy = static_cast<float>(dy);
  // The first quarter spans 0 and needs two tests; the later ones rely on the order and test just
  // their upper edge. At heading 90, a drag of dx 10, dy 4 from (0, 0) gives (-4, -10): towards
  // the user lowers x, to the right lowers z.
  if (heading >= 315 || heading < 45) return {x + fx, z - fy};
  if (heading < 135) return {x - fy, z - fx};
  if (heading < 225) return {x - fx, z + fy};
  return {x + fy, z + fx};
}

std::optional<Readouts> WorldBuilderMoveModel(MeshesActors& engine, float heading,
                                              const BuilderMouse& mouse) {
  const PlacedModel* slot = SelectedSlot();
  if (!slot) return std::nullopt;
  const BuilderState& b = builder();
  std::optional<Readouts> shown;
  if (b.EditPosition) {
    if (mouse.button1) {
      Vector3 p = Get(engine, *slot, Quantity::Position);
      std::tie(p.x, p.z) = GroundPlaneMove(heading, mouse.dx, mouse.dy, p.x, p.z);
      Set(engine, *slot, Quantity::Position, p);
      shown = Shown(engine, *slot, Quantity::Position);
    }
    if (mouse.button2) {
      // With both buttons held the position is read again here, so the height change keeps the x
      // and z the first button has just set.
      Vector3 p = Get(engine, *slot, Quantity::Position);
      p.y -= static_cast<float>(mouse.dy);
      Set(engine, *slot, Quantity::Position, p);
      shown = Shown(engine, *slot, Quantity::Position);
    }
  }
  if (b.EditRotation && mouse.button1) {
    AddOnAxes(engine, *slot, Quantity::Rotation, static_cast<float>(mouse.dx));
    shown = Shown(engine, *slot, Quantity::Rotation);
  }
  // An actor is not scaled while the second button is held too.
  if (b.EditScale && mouse.button1 && !(slot->line.actor && mouse.button2)) {
    // The cast comes before the division, so small movements still count: dx 10 adds 0.2, where
    // whole-number division would add 0.
    AddOnAxes(engine, *slot, Quantity::Scale, static_cast<float>(mouse.dx) / 50);
    shown = Shown(engine, *slot, Quantity::Scale);
  }
  // Stays empty when no mode and button combination applied, which tells the caller to leave its
  // read-outs as they are.
  return shown;
}

std::array<Segment, 12> GuideLineSegments(Vector3 n, Vector3 m) {
  const float x1 = n.x, y1 = n.y, z1 = n.z, x2 = m.x, y2 = m.y, z2 = m.z;
  // Every segment joins two corners that differ in one coordinate. Four run along each axis and no
  // edge appears twice.
  return {{{{x1, y1, z1}, {x1, y1, z2}},
           {{x1, y1, z1}, {x2, y1, z1}},
           {{x1, y1, z1}, {x1, y2, z1}},
           {{x1, y2, z1}, {x2, y2, z1}},
           {{x2, y2, z1}, {x2, y1, z1}},
           {{x1, y1, z2}, {x1, y2, z2}},
           {{x1, y2, z1}, {x1, y2, z2}},
           {{x2, y2, z1}, {x2, y2, z2}},
           {{x2, y2, z2}, {x1, y2, z2}},
           {{x2, y2, z2}, {x2, y1, z2}},
           {{x2, y1, z2}, {x2, y1, z1}},
           {{x2, y1, z2}, {x1, y1, z2}}}};
}

void WorldBuilderRenderLines(const MeshesActors& shapes, SceneViews& views) {
  const PlacedModel* slot = SelectedSlot();
  if (!slot || !builder().BuilderPanelShown) return;
  Vector3 minimum, maximum;
  if (slot->line.actor)
    shapes.GetActorBoundingBox(slot->object, minimum, maximum);
  else
    shapes.GetMeshBoundingBox(slot->object, minimum, maximum);
  // The colour arguments -1 and -2 of the builder: the layer's default, white.
  for (const Segment& segment : GuideLineSegments(minimum, maximum))
    views.Draw3DLine(segment.first, segment.second, Colour4{-1, -1, -1, -1});
}

std::optional<Readouts> WorldBuilderFuncs(MeshesActors& shapes, SceneViews& views, float heading,
                                          const BuilderMouse& mouse) {
  if (!builder().BuilderPanelShown) return std::nullopt;
  // The box is read and drawn before the edit, so during a drag the lines show the model as it
  // stood before this step.
  WorldBuilderRenderLines(shapes, views);
  return WorldBuilderMoveModel(shapes, heading, mouse);
}

std::string EntryIdText(const std::string& entry) {
  const size_t found = entry.find("id=");
  // Without "id=" the entry is compared from its third character on.
  const size_t from = found == std::string::npos ? 2 : found + 3;
  // The length test keeps substr from throwing when the start lies past the end: for "x" the start
  // is 2 and the size 1, and the result is empty.
  return from < entry.size() ? entry.substr(from) : std::string();
}

std::optional<int32_t> SelectListedModel(const std::string& entry) {
  if (entry.empty()) return std::nullopt;
  const std::string id = EntryIdText(entry);
  LandLevelState& s = landLevel();
  for (const int32_t index : s.ModelList) {
    if (index < 1 || index > kMostModels) continue;
    // Ids are compared as whole text, so anything after the number in the entry prevents a match.
    // Nothing is changed before a match is found, and with duplicate ids the first in list order
    // wins.
    if (numbers::formatWhole(s.Models[static_cast<size_t>(index)].line.id) != id) continue;
    BuilderState& b = builder();
    b.SelectedParticle = 0;
    b.SelectionKind = "Model";
    s.SelectedModel = index;
    return index;
  }
  return std::nullopt;
}

Readouts SelectionLabels(const MeshesActors& engine) {
  const PlacedModel* slot = SelectedSlot();
  if (!slot) return {};
  // This is the slot number, not the `line.id` by which SelectListedModel finds a model.
  const std::string index = numbers::formatWhole(landLevel().SelectedModel);
  if (slot->line.actor) {
    const std::string name = engine.GetActorName(slot->object);
    return {"ACTOR ID: " + index, name, "Current Actor: " + name};
  }
  return {"MESH ID: " + index, engine.GetMeshName(slot->object), "Model Not Actor"};
}

std::optional<std::string> SetSelectedComponent(MeshesActors& shapes, const Terrain3D& terrain,
                                                int axis, const std::string& text) {
  const PlacedModel* slot = SelectedSlot();
  if (text.empty() || !slot || axis < 0 || axis > 2) return std::nullopt;
  const std::optional<float> value = numbers::textToSingle(text);
  if (!value) return std::nullopt;
  const BuilderState& b = builder();
  // A place off the land would take the camera, which follows the chosen model, with it.
  if (b.EditPosition) {
    Vector3 low, high;
    terrain.GetLandscapeBox(landLevel().Land, low, high);
    // The terrain's box limits x and z; height has its own fixed limits, because a model may stand
    // above or below the ground.
    const float from = axis == 1 ? -kHighestPlace : Component(low, axis);
    const float to = axis == 1 ? kHighestPlace : Component(high, axis);
    // Both ends are allowed. When the box has no extent along the axis, `to > from` fails and any
    // finite number passes.
    if (!std::isfinite(*value) || (to > from && (*value < from || *value > to)))
      return std::string("The model's ") + "XYZ"[axis] + " takes a number from " +
             numbers::formatSingle(from) + " to " + numbers::formatSingle(to) + " (on the land).";
  }
  if (!std::isfinite(*value)) return std::string("That is no number the land can take.");
  const std::pair<bool, Quantity> steps[] = {{b.EditPosition, Quantity::Position},
                                             {b.EditRotation, Quantity::Rotation},
                                             {b.EditScale, Quantity::Scale}};
  for (const auto& [on, quantity] : steps) {
    if (!on) continue;
    Vector3 v = Get(shapes, *slot, quantity);
    Component(v, axis) = *value;
    Set(shapes, *slot, quantity, v);
  }
  // Nothing is returned both after a change and when the input was ignored; text comes back for a
  // refusal alone.
  return std::nullopt;
}

Failures SetSelectedAlpha(MeshesActors& engine, const QString& levels, bool on) {
  PlacedModel* slot = SelectedSlot();
  if (!slot) return {};
  slot->line.alpha = on;
  const Id o = slot->object;
  if (slot->line.actor) {
    engine.SetActorAlpha(o, on);
    if (on) engine.SetActorAlphaTest(o, true, 128, true);
  } else {
    engine.SetMeshAlpha(o, on);
    if (on) engine.SetMeshAlphaTest(o, true, 128, true, -1);
  }
  return RecordCurrentLevelSettings(engine, levels);
}

Failures RecordOnMouseRelease(MeshesActors& engine, const QString& levels) {
  const BuilderState& b = builder();
  if (!b.BuilderPanelShown || !b.RecordOnMouseUp) return {};
  return RecordCurrentLevelSettings(engine, levels);
}

Failures DeleteMeshFromFile(const QString& levels) {
  Failures failures;
  LandLevelState& s = landLevel();
  // The line is found by the model's id, so it must go before SelectedModel is cleared below. The
  // file is written even when nothing was selected.
  if (const PlacedModel* slot = SelectedSlot()) RemoveModelLine(s.LevelText, slot->line.id);
  WriteLevelFile(levels, failures);
  s.SelectedModel = 0;
  builder().SelectionKind = "CharA";
  return failures;
}

Failures DeleteListedModel(const QString& levels, int entry) {
  LandLevelState& s = landLevel();
  // The negative test comes first, since a negative entry cast to size_t would become a huge
  // number.
  if (entry < 0 || static_cast<size_t>(entry) >= s.ModelList.size()) return {};
  const auto item = s.ModelList.begin() + entry;
  // The slot number is copied out before the erase, which invalidates `item`. DeleteMeshFromFile
  // then takes the model from SelectedModel, so this assignment decides which line is removed.
  s.SelectedModel = *item;
  s.ModelList.erase(item);
  return DeleteMeshFromFile(levels);
}

}  // namespace threed
