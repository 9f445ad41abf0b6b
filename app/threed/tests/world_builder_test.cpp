// The world builder through the real 3D layer (software renderer) on a small level of square
// models whose boxes are known: the ground-plane table by heading with its quarter edges, the
// edit step's modes, buttons, axes and read-outs, the guide box's twelve edges, choosing a model
// from its list entry, typed values, the alpha flag, recording on a release, deleting (the level
// text after each change) and the numbers new models take.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>
#include <tuple>

#include "model_files.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "recording_meshes_actors.h"
#include "recording_scene_views.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/land/LandModels.h"
#include "threed/land/WorldBuilder.h"

using namespace threed;

namespace {

const std::string kHead =
    "//SkyTexture\r\n//Landscape\r\n#landscapesize=16\r\n//Grass\r\n//Meshes\r\n";
const std::string kLine4 =
    "#square @ [10,0,20] , rot=[0,0,0] , scl=[1,1,1]  alpha=[false] invisible=[false] id=4\r\n";
const std::string kLine42 =
    "#square @ [0,0,0] , rot=[0,90,0] , scl=[2,2,2] actor=[true]  alpha=[false] "
    "invisible=[false] id=42\r\n";
const std::string kLine42Again =
    "#square @ [5,5,5] , rot=[0,0,0] , scl=[1,1,1]  alpha=[false] invisible=[false] id=42\r\n";
const std::string kTail = "//Particles\r\n";

class WorldBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLandLevel();
    ResetBuilder();
    programRandom().setState(327680);
    EngineStart start = CreateEngine3D(Renderer::Software);
    ASSERT_NE(start.engine, nullptr) << start.failure;
    engine = std::move(start.engine);
    levels = folder.path();
    WriteFile(folder.filePath("square.x"), QByteArray::fromStdString(SquareModel()));
  }
  void TearDown() override {
    ResetLandLevel();
    ResetBuilder();
  }
  // Loads a level of these model lines; slots 1, 2, ... in line order.
  void load(const std::string& lines) {
    ASSERT_FALSE(files::writeWhole(folder.filePath("Sanctuary.lvl"), kHead + lines + kTail));
    LoadLevelFromFile(*engine, levels);
    ASSERT_FALSE(landLevel().ModelList.empty());
  }
  std::string levelFile() { return files::readRequired(folder.filePath("Sanctuary.lvl")); }
  Id object(int32_t index) { return landLevel().Models[static_cast<size_t>(index)].object; }
  void select(int32_t index) { landLevel().SelectedModel = index; }

  QTemporaryDir folder;
  QString levels;
  std::unique_ptr<Engine3D> engine;
};

// Quarter turns of the heading, with the edges 45, 135, 225 and 315 each in one quarter: a drag
// of 3 right and 5 towards the user from (10, 20).
TEST(GroundPlaneMoveTest, HeadingPicksTheQuarterTurnAndEveryEdgeMoves) {
  struct Case {
    float heading;
    float x, z;
  };
  const Case cases[] = {
      {0, 13, 15},   {44.9f, 13, 15}, {315, 13, 15}, {359, 13, 15},   {-30, 13, 15},
      {400, 13, 15}, {45, 5, 17},     {90, 5, 17},   {134.9f, 5, 17}, {135, 7, 25},
      {180, 7, 25},  {224.9f, 7, 25}, {225, 15, 23}, {270, 15, 23},   {314.9f, 15, 23},
      {-90, 15, 23}, {-315, 5, 17},
  };
  for (const Case& c : cases) {
    const auto [x, z] = GroundPlaneMove(c.heading, 3, 5, 10, 20);
    EXPECT_EQ(x, c.x) << "heading " << c.heading;
    EXPECT_EQ(z, c.z) << "heading " << c.heading;
  }
}

TEST_F(WorldBuilderTest, PositionModeMovesOverTheGroundAndUpWithTheSecondButton) {
  load(kLine4);
  select(1);
  SetEditMode(EditMode::Position);
  // First button at heading 90: x - dy, z - dx.
  auto shown = WorldBuilderMoveModel(*engine, 90, {3, 5, true, false});
  EXPECT_EQ(engine->GetMeshPosition(object(1)), (Vector3{5, 0, 17}));
  ASSERT_TRUE(shown);
  EXPECT_EQ(*shown, (Readouts{"PositionX: 5", "PositionY: 0", "PositionZ: 17"}));
  // Second button: pushing the mouse away (dy -4) raises the model; the ground stays.
  WorldBuilderMoveModel(*engine, 90, {3, -4, false, true});
  EXPECT_EQ(engine->GetMeshPosition(object(1)), (Vector3{5, 4, 17}));
  // Both buttons in one pass, at the edge heading 45 that once moved nothing.
  shown = WorldBuilderMoveModel(*engine, 45, {1, 2, true, true});
  EXPECT_EQ(engine->GetMeshPosition(object(1)), (Vector3{3, 2, 16}));
  EXPECT_EQ((*shown)[1], "PositionY: 2");
  // No button: nothing moves, nothing is shown.
  EXPECT_FALSE(WorldBuilderMoveModel(*engine, 0, {7, 7, false, false}));
  EXPECT_EQ(engine->GetMeshPosition(object(1)), (Vector3{3, 2, 16}));
}

TEST_F(WorldBuilderTest, RotationAndScaleFollowTheAxisSwitchesAndOnlyTheSideways) {
  load(kLine4 + kLine42);
  select(1);
  SetEditMode(EditMode::Rotation);
  builder().AxisX = false;
  auto shown = WorldBuilderMoveModel(*engine, 0, {30, 99, true, false});
  EXPECT_EQ(engine->GetMeshRotation(object(1)), (Vector3{0, 30, 30}));
  EXPECT_EQ(*shown, (Readouts{"RotationX: 0", "RotationY: 30", "RotationZ: 30"}));
  // Only dy: nothing turns. No axis on: nothing turns, but the read-outs show the rotation.
  WorldBuilderMoveModel(*engine, 0, {0, 50, true, false});
  builder().AxisY = builder().AxisZ = false;
  shown = WorldBuilderMoveModel(*engine, 0, {30, 0, true, false});
  EXPECT_EQ(engine->GetMeshRotation(object(1)), (Vector3{0, 30, 30}));
  EXPECT_EQ((*shown)[2], "RotationZ: 30");

  SetEditMode(EditMode::Scale);
  builder().AxisX = builder().AxisY = builder().AxisZ = true;
  // A fiftieth per unit; dragging left takes it through 0, unclamped.
  shown = WorldBuilderMoveModel(*engine, 0, {-75, 0, true, true});
  EXPECT_EQ(engine->GetMeshScale(object(1)), (Vector3{-0.5f, -0.5f, -0.5f}));
  EXPECT_EQ((*shown)[0], "ScaleX: -0.5");
  // An actor is not scaled while both buttons are held; with the first alone it is.
  select(2);
  EXPECT_FALSE(WorldBuilderMoveModel(*engine, 0, {50, 0, true, true}));
  EXPECT_EQ(engine->GetActorScale(object(2)), (Vector3{2, 2, 2}));
  WorldBuilderMoveModel(*engine, 0, {50, 0, true, false});
  EXPECT_EQ(engine->GetActorScale(object(2)), (Vector3{3, 3, 3}));
}

TEST_F(WorldBuilderTest, TheBuilderEditsAndDrawsOnlyWhileThePanelIsShownAndAModelChosen) {
  load(kLine4);
  SetEditMode(EditMode::Position);
  // The builder's frame needs the shapes and the views alone.
  struct BuilderFake : RecordingMeshesActors, RecordingSceneViews {};
  BuilderFake fake;
  landLevel().Models[1].object = 1;
  select(1);
  EXPECT_FALSE(WorldBuilderFuncs(fake, fake, 0, {5, 0, true, false}));
  EXPECT_TRUE(fake.calls.empty());
  builder().BuilderPanelShown = true;
  select(0);
  EXPECT_FALSE(WorldBuilderFuncs(fake, fake, 0, {5, 0, true, false}));
  EXPECT_TRUE(fake.calls.empty());
  select(1);
  fake.shapeMinimum = {1, 2, 3};
  fake.shapeMaximum = {4, 5, 6};
  EXPECT_TRUE(WorldBuilderFuncs(fake, fake, 0, {5, 0, true, false}));
  // The box first, its twelve edges, then the edit.
  ASSERT_GE(fake.calls.size(), 14u);
  EXPECT_EQ(fake.calls[0], "GetMeshBoundingBox(1)");
  EXPECT_EQ(fake.calls[1], "Draw3DLine((1 2 3), (1 2 6), (-1 -1 -1 -1))");
  EXPECT_EQ(fake.calls[12], "Draw3DLine((4 2 6), (1 2 6), (-1 -1 -1 -1))");
  EXPECT_EQ(fake.calls[13], "GetMeshPosition(1)");
}

// The twelve segments are the box's twelve edges, each once, in the builder's order.
TEST(GuideLinesTest, TwelveSegmentsAreTheBoxEdgesEachOnce) {
  const Vector3 n{-1, -2, -3}, m{4, 5, 6};
  const auto segments = GuideLineSegments(n, m);
  std::set<std::tuple<float, float, float, float, float, float>> edges;
  for (const auto& [a, b] : segments) {
    const int differ = (a.x != b.x) + (a.y != b.y) + (a.z != b.z);
    EXPECT_EQ(differ, 1);
    for (const Vector3& p : {a, b})
      for (const auto& [v, low, high] :
           {std::tuple{p.x, n.x, m.x}, std::tuple{p.y, n.y, m.y}, std::tuple{p.z, n.z, m.z}})
        EXPECT_TRUE(v == low || v == high);
    const auto key = a.x + a.y + a.z < b.x + b.y + b.z ? std::tuple{a.x, a.y, a.z, b.x, b.y, b.z}
                                                       : std::tuple{b.x, b.y, b.z, a.x, a.y, a.z};
    edges.insert(key);
  }
  EXPECT_EQ(edges.size(), 12u);
  EXPECT_EQ(segments[4].first, (Vector3{4, 5, -3}));
  EXPECT_EQ(segments[4].second, (Vector3{4, -2, -3}));
  EXPECT_EQ(segments[10].first, (Vector3{4, -2, 6}));
  EXPECT_EQ(segments[10].second, (Vector3{4, -2, -3}));
}

TEST_F(WorldBuilderTest, TheGuideBoxFollowsTheModelWhereItStands) {
  load(kLine4);
  select(1);
  engine->SetMeshScale(object(1), {2, 3, 1});
  Vector3 minimum, maximum;
  engine->GetMeshBoundingBox(object(1), minimum, maximum);
  EXPECT_EQ(minimum, (Vector3{8, -3, 20}));
  EXPECT_EQ(maximum, (Vector3{12, 3, 20}));
}

TEST_F(WorldBuilderTest, AListEntryChoosesTheFirstModelWithItsId) {
  load(kLine4 + kLine42 + kLine42Again);
  builder().SelectedParticle = 3;
  struct Case {
    std::string entry;
    int32_t chosen;  // 0: none, the selection stays
  };
  const Case cases[] = {
      {"square.x id=42", 2}, {"square.x id=4", 1},  {"", 0}, {"square.x id=7", 0}, {"xx42", 2},
      {"id=4", 1},           {"square.x id=4 ", 0},
  };
  for (const Case& c : cases) {
    select(9);
    const auto chosen = SelectListedModel(c.entry);
    EXPECT_EQ(chosen.value_or(0), c.chosen) << c.entry;
    EXPECT_EQ(landLevel().SelectedModel, c.chosen ? c.chosen : 9) << c.entry;
  }
  EXPECT_EQ(builder().SelectedParticle, 0);
  EXPECT_EQ(builder().SelectionKind, "Model");
  select(1);
  EXPECT_EQ(SelectionLabels(*engine), (Readouts{"MESH ID: 1", "square.x", "Model Not Actor"}));
  select(2);
  EXPECT_EQ(SelectionLabels(*engine),
            (Readouts{"ACTOR ID: 2", "square.x", "Current Actor: square.x"}));
}

TEST_F(WorldBuilderTest, TypedValuesReplaceOneComponentOfTheModesValue) {
  load(kLine4);
  select(1);
  SetEditMode(EditMode::Rotation);
  engine->SetMeshRotation(object(1), {10, 20, 30});
  SetSelectedComponent(*engine, *engine, 1, "45");
  EXPECT_EQ(engine->GetMeshRotation(object(1)), (Vector3{10, 45, 30}));
  for (const char* text : {"", "abc", "4,5"}) SetSelectedComponent(*engine, *engine, 0, text);
  EXPECT_EQ(engine->GetMeshRotation(object(1)), (Vector3{10, 45, 30}));
  SetEditMode(EditMode::Position);
  SetSelectedComponent(*engine, *engine, 2, "-2.5");
  EXPECT_EQ(engine->GetMeshPosition(object(1)), (Vector3{10, 0, -2.5f}));
  select(0);
  SetSelectedComponent(*engine, *engine, 0, "99");
  EXPECT_EQ(engine->GetMeshPosition(object(1)), (Vector3{10, 0, -2.5f}));
  // Typing records nothing: the level file is still as loaded.
  EXPECT_EQ(levelFile(), kHead + kLine4 + kTail);
}

TEST_F(WorldBuilderTest, AReleaseRecordsTheEditedModelOnlyWhileShownAndRecording) {
  load(kLine4 + kLine42);
  select(1);
  engine->SetMeshPosition(object(1), {1.5f, 2, 3});
  builder().RecordOnMouseUp = true;
  EXPECT_TRUE(RecordOnMouseRelease(*engine, levels).empty());
  EXPECT_EQ(levelFile(), kHead + kLine4 + kLine42 + kTail);
  builder().BuilderPanelShown = true;
  builder().RecordOnMouseUp = false;
  RecordOnMouseRelease(*engine, levels);
  EXPECT_EQ(levelFile(), kHead + kLine4 + kLine42 + kTail);
  builder().RecordOnMouseUp = true;
  EXPECT_TRUE(RecordOnMouseRelease(*engine, levels).empty());
  const std::string moved =
      "#square @ [1.5,2,3] , rot=[0,0,0] , scl=[1,1,1]  alpha=[false] invisible=[false] id=4\r\n";
  EXPECT_EQ(levelFile(), kHead + moved + kLine42 + kTail + "\r\n");
  // The alpha flag on the actor: switched and recorded at once.
  select(2);
  EXPECT_TRUE(SetSelectedAlpha(*engine, levels, true).empty());
  EXPECT_NE(levelFile().find("alpha=[true] invisible=[false] id=42\r\n"), std::string::npos);
  SetSelectedAlpha(*engine, levels, false);
  EXPECT_NE(levelFile().find("alpha=[false] invisible=[false] id=42\r\n"), std::string::npos);
  // With nothing chosen the flag changes nothing.
  select(0);
  const std::string before = levelFile();
  EXPECT_TRUE(SetSelectedAlpha(*engine, levels, true).empty());
  EXPECT_EQ(levelFile(), before);
}

TEST_F(WorldBuilderTest, DeletingRemovesOnlyThatModelsLineAndClearsTheSelection) {
  const std::string line3 =
      "#square @ [1,1,1] , rot=[0,0,0] , scl=[1,1,1]  alpha=[false] invisible=[false] id=3\r\n";
  load(kLine4 + kLine42 + line3);
  builder().SelectionKind = "Model";
  select(3);
  // The highlighted second entry is deleted, whatever was selected: id 42's line only, not
  // the "4" whose digits begin it.
  EXPECT_TRUE(DeleteListedModel(levels, 1).empty());
  EXPECT_EQ(landLevel().ModelList, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(levelFile(), kHead + kLine4 + line3 + kTail + "\r\n");
  EXPECT_EQ(landLevel().SelectedModel, 0);
  EXPECT_EQ(builder().SelectionKind, "CharA");
  // Nothing highlighted, or past the end: nothing happens.
  EXPECT_TRUE(DeleteListedModel(levels, -1).empty());
  EXPECT_TRUE(DeleteListedModel(levels, 2).empty());
  EXPECT_EQ(landLevel().ModelList, (std::vector<int32_t>{1, 3}));

  // A new model takes a number no model holds: 4, not the list's count plus one (3).
  EXPECT_TRUE(LoadNewMeshWorldBuilder(*engine, levels, "square.x").empty());
  EXPECT_EQ(landLevel().ModelList, (std::vector<int32_t>{1, 3, 4}));
  EXPECT_EQ(landLevel().SelectedModel, 4);
  EXPECT_EQ(engine->GetMeshPosition(object(3)), (Vector3{1, 1, 1}));
  const int32_t id = landLevel().Models[4].line.id;
  EXPECT_NE(levelFile().find("#square @ [0,0,0] , rot=[0,0,0] , scl=[1,1,1]  alpha=[false] "
                             "invisible=[false] id=" +
                             std::to_string(id) + "\r\n"),
            std::string::npos);
  EXPECT_EQ(ModelListEntry(4), "square.x id=" + std::to_string(id));
}

TEST_F(WorldBuilderTest, DeletingAModelNeverRecordedLeavesTheTextAndClearsTheSelection) {
  load(kLine4);
  landLevel().Models[1].line.id = 0;
  select(1);
  EXPECT_TRUE(DeleteMeshFromFile(levels).empty());
  EXPECT_EQ(levelFile(), kHead + kLine4 + kTail + "\r\n");
  EXPECT_EQ(landLevel().SelectedModel, 0);
}

}  // namespace
