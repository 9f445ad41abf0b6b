// The full-screen mode's start and scene load.
#include "presentation/FullScreenLoad.h"

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "platform/Screen.h"
#include "presentation/FrameList.h"
#include "presentation/SceneFile.h"

// Sets up the full-screen mode and rebuilds its pictures for the current scene. EnterFullScreen
// shows the hint or goes on to ContinueFullScreen, which runs the one-time set-up first and
// afterwards only LoadFullScene. A load makes a plan from the scene text, then updates the
// background, layers and text positions in fullScreen; problems are gathered on the way and
// reported before the window is shown. The mask has to be read before the scene, since each frame
// is masked as it is loaded.
FullScreenState fullScreen;

namespace {

std::string Description(int number) {
  switch (number) {
    case 5: return "Invalid procedure call or argument";
    case 9: return "Subscript out of range";
    case 13: return "Type mismatch";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    default: return "Application-defined or object-defined error";
  }
}

void Report(const std::string& procedure, const FullSceneProblem& problem) {
  errorreport::report(
      "Module1", procedure,
      RuntimeError(problem.number, Description(problem.number) + ": " + problem.key));
}

QImage Picture(const std::string& name) {
  const auto path = SceneFilePath("Images", name);
  return path ? QImage(*path) : QImage();
}

// A frame file as the 2D scene reads it: its light-grey parts clear.
QImage FramePicture(const std::string& name) {
  const auto path = SceneFilePath("Images", name);
  return path ? LoadFrameFile(*path) : QImage();
}

void LoadLayer(const FullLayerPlan& plan, FullLayer which, FullScreenLayer& layer,
               std::vector<FullSceneProblem>& problems) {
  layer.on = plan.on;
  if (!plan.on) return;  // an absent layer keeps its frames, switched off
  layer.frames.clear();
  // Two maskings follow each other: FramePicture clears the pixels of the mask colour, then the
  // alpha mask scales the opacity that is left.
  for (const std::string& file : plan.frameFiles)
    layer.frames.push_back(MaskedFrame(FramePicture(file), fullScreen.alphaMask));
  // The layer's size comes from the first frame's file. When that is missing, the former size
  // stays, but the layer still moves to its new place.
  const QImage first = Picture(plan.firstFrame);
  if (first.isNull())
    problems.push_back({53, FullLayerKey(which)});
  else
    layer.rect.setSize(first.size());
  layer.rect.moveTo(plan.x, plan.y);
}

}  // namespace

QImage MaskedFrame(const QImage& frame, const QImage& mask) {
  if (frame.isNull() || mask.isNull()) return frame;
  // In this format the colours are not multiplied by alpha, so the opacity can change while red,
  // green and blue stay as they are.
  QImage masked = frame.convertToFormat(QImage::Format_ARGB32);
  const QImage opacity = mask.scaled(frame.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_Grayscale8);
  for (int y = 0; y < masked.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(masked.scanLine(y));
    const uchar* alpha = opacity.constScanLine(y);
    // The two opacities multiply, so a cleared pixel stays clear: 0 * 200 / 255 is 0, while 255 *
    // 128 / 255 is 128.
    for (int x = 0; x < masked.width(); ++x)
      row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), qAlpha(row[x]) * alpha[x] / 255);
  }
  return masked;
}

FullScreenSettingsRead LoadFullSettings() {
  FullScreenSettingsRead read = ReadFullScreenSettings();
  for (const std::string& key : read.refused) Report("LoadFullSettings", {13, key});
  fullScreen.settings = read.settings;
  fullScreen.text = FullScreenTextPositions{};
  return read;
}

std::vector<FullSceneProblem> LoadFullScene(FullScreenWorld& world) {
  fullScreen.screen = screen::sizeInPixels();
  if (const auto path = SceneFileOf(g.CurrentScene.text()))
    if (auto text = files::readWhole(*path)) g.SceneText = std::move(*text);

  FullScenePlan plan = PlanFullScene(g.SceneText, g.MiscFrames);
  std::vector<FullSceneProblem> problems = std::move(plan.problems);
  if (plan.background) {
    const auto path = SceneFilePath("Images", *plan.background);
    const QImage background = path ? QImage(*path) : QImage();
    if (background.isNull()) {
      problems.push_back({53, "BG="});
    } else {
      fullScreen.backgroundPath = *path;
      fullScreen.background = background;
    }
  }
  for (int index = 0; index < kFullLayerCount; ++index)
    LoadLayer(plan.layers[index], static_cast<FullLayer>(index), fullScreen.layers[index],
              problems);
  // An unset count means the scene gave no readable "MF=", and the former number stays.
  if (plan.mainFrameCount) g.MiscFrames = *plan.mainFrameCount;
  // The current positions go in as the fallback, so a scene without its own leaves the texts where
  // they are.
  fullScreen.text = ReadTextPositions(g.SceneText, fullScreen.text, &problems);

  for (const FullSceneProblem& problem : problems) Report("LoadFullScene", problem);
  world.showAndStart();
  return problems;
}

void InitFullscreen3d(FullScreenWorld& world) {
  world.coverScreen(screen::sizeInPixels());
  LoadFullSettings();
  world.makeFonts(fullScreen.settings.bot, fullScreen.settings.user);
  fullScreen.alphaMask = QImage(DataPath("Images\\FullAlpha1.jpg"));
  // Set before the scene load and whatever its outcome, so problems in a scene do not make the
  // set-up run again.
  fullScreen.FullscreenReady = true;
  LoadFullScene(world);
}

void ContinueFullScreen(FullScreenWorld& world) {
  if (fullScreen.FullscreenReady)
    LoadFullScene(world);
  else
    InitFullscreen3d(world);
}

void EnterFullScreen(FullScreenWorld& world) {
  g.Engine3DStarted = false;
  g.FullscreenActive = true;
  if (!g.DoNotShowFullscreenInfo)
    world.showHint();
  else
    ContinueFullScreen(world);
}
