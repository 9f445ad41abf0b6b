// The 3D engine's set-up and the dream view's start.
#include "threed/views/ThreeDSetup.h"

#include <QLinearGradient>
#include <QPainter>

#include "core/Globals.h"
#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "threed/views/RenderPass.h"

namespace threed {

const std::array<ViewportRow, 5> kViewports{{
    {kDreamView, &ThreeDState::ViewportDream, true},
    {kNewsView, &ThreeDState::ViewportNews, true},
    {kHeadView, &ThreeDState::ViewportHead, true},
    {kFullView, &ThreeDState::ViewportFull, false},
    {kLandView, &ThreeDState::ViewportBody, true},
}};

const std::array<LightRow, 3> kLights{{
    {"light", {0, 300, -300}, true},
    {"light2", {-300, 0, -100}, false},
    {"light3", {300, 0, -100}, false},
}};

const MaterialRow kHairMaterial{
    "hair1", {0.1f, 0.1f, 0.1f, 1}, {1, 1, 1, 1}, {0.12f, 0.12f, 0.12f, 1}, 20, {0, 0, 0, 1}};
const MaterialRow kMat2Material{"mat2", {0.1f, 0.1f, 0.1f, 1}, {1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1},
                                20,     {0, 0, 0, 1}};
// The head's skin: lit by the lamp more than by the ambient light, so that what faces away
// from the lamp (under the jaw, the neck below the chin) takes shade, and what faces it keeps
// the picture's own colour instead of going white; a faint highlight only.
const MaterialRow kSkinMaterial{
    "skin1",     {0.55f, 0.55f, 0.55f, 1}, {0.6f, 0.6f, 0.6f, 1}, {0.04f, 0.04f, 0.04f, 1}, 20,
    {0, 0, 0, 1}};

int DreamFontSize(float setting) { return numbers::toInteger(setting).value_or(0); }

namespace {

Id MakeMaterial(MaterialsTextures& engine, const MaterialRow& row) {
  const Id id = engine.CreateMaterial(row.name);
  engine.SetMaterialAmbient(id, row.ambient);
  engine.SetMaterialDiffuse(id, row.diffuse);
  engine.SetMaterialSpecular(id, row.specular);
  engine.SetMaterialPower(id, row.power);
  engine.SetMaterialEmissive(id, row.emissive);
  return id;
}

// The dream view's background when there is no picture: a night-blue blend.
QImage NightBackdrop() {
  QImage picture(256, 256, QImage::Format_RGB32);
  QPainter painter(&picture);
  QLinearGradient blend(0, 0, 0, 256);
  blend.setColorAt(0, QColor(12, 10, 40));
  blend.setColorAt(1, QColor(70, 40, 110));
  painter.fillRect(picture.rect(), blend);
  return picture;
}

// What every engine of the views is given alike: the viewports with their cameras, the dream
// font, the input, the lights and the materials, each kept under the same ids in both.
void SetUpEngine(Engine3D& engine) {
  ThreeDState& state = threeD();
  const std::string root = paths::folderText(g.DataRoot);
  engine.SetSearchFolder(root + "3DMedia\\Data");
  for (const ViewportRow& row : kViewports) state.*row.kept = engine.CreateViewport(row.name);
  for (const Id view : {state.ViewportDream, state.ViewportNews, state.ViewportHead,
                        state.ViewportFull, state.ViewportBody})
    engine.SetAutoResize(view, true);
  for (const ViewportRow& row : kViewports)
    if (row.frustum)
      engine.SetCameraFrustum(state.*row.kept, kFrustumAngle, kFrustumFar, kFrustumNear);
  engine.CreateFont(kDreamFont, g.BotFontDreamName, DreamFontSize(g.BotFontDreamSize),
                    g.BotFontDreamBold, g.BotFontDreamUnderline, g.BotFontDreamItalic);
  engine.SetAngleSystem(1);
  engine.InitInput(true, true);
  engine.SetAmbientColour({1, 1, 1, 1});
  engine.SetLighting(true);
  for (size_t i = 0; i < kLights.size(); ++i) {
    const LightRow& row = kLights[i];
    state.LightIds[i] =
        engine.CreatePointLight({0, 0, 0}, {1, 1, 1, 1}, kLightRange, row.name, 1.0f);
    engine.SetLightPosition(state.LightIds[i], row.position);
    engine.EnableLight(state.LightIds[i], row.on);
  }
  for (const Id light : state.LightIds) engine.SetLightFlags(light, true, false, false);
  state.HairMaterialId = MakeMaterial(engine, kHairMaterial);
  engine.CreateMaterialFromColour(kRedMaterial, "red");
  state.Mat2MaterialId = MakeMaterial(engine, kMat2Material);
  state.SkinMaterialId = MakeMaterial(engine, kSkinMaterial);
}

}  // namespace

void Init3DEngine() {
  ResetThreeD();
  ThreeDState& state = threeD();
  EngineStart start = MakeEngine();
  if (!start.engine) {
    state.Failure = "The 3D engine could not be created: " + start.failure + ".";
    // Reported once: the set-up is not tried again in this run.
    g.Engine3DReady = true;
    MsgBox("The 3D views cannot be shown.\r\n\r\n" + state.Failure, vbExclamation);
    return;
  }
  state.Engine = std::move(start.engine);
  state.Renderer = start.renderer;
  // Without an engine of its own the head draws with the one.
  state.OwnHeadEngine = MakeHeadEngine(state.Renderer).engine;
  state.Engine->SetDebugFile(paths::folderText(g.DataRoot) + "debugfile.txt");
  SetUpEngine(*state.Engine);
  if (state.OwnHeadEngine) SetUpEngine(*state.OwnHeadEngine);
  AttachRegisteredViews();
  g.Engine3DStarted = true;
  g.Engine3DReady = true;
}

void LoadDreamBackground() {
  ThreeDState& state = threeD();
  if (!state.Engine) return;
  Engine3D& engine = *state.Engine;
  // The texture held before is let go, so repeated starts hold one copy.
  if (state.DreamBackgroundTexture) engine.DeleteTexture(state.DreamBackgroundTexture);
  state.DreamBackgroundTexture =
      g.DreamLandImagePath.empty() ? 0 : engine.LoadTexture(g.DreamLandImagePath, "");
  if (!state.DreamBackgroundTexture)
    state.DreamBackgroundTexture = engine.CreateTexture(NightBackdrop(), "");
  state.DreamBackgroundPath = g.DreamLandImagePath;
}

void LoadDreamBackgroundOnce() {
  const ThreeDState& state = threeD();
  if (!state.DreamBackgroundTexture || state.DreamBackgroundPath != g.DreamLandImagePath)
    LoadDreamBackground();
}

void EnsureDreamView() {
  if (!g.Engine3DReady) Init3DEngine();
  if (threeD().Engine) LoadDreamBackgroundOnce();
}

}  // namespace threed
