// Loading the current scene into the main window.
#include "presentation/SceneLoader.h"

#include <QDebug>
#include <cmath>

#include "core/Globals.h"
#include "core/personality/PersonalityFiles.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/Screen.h"
#include "presentation/SceneFaces.h"
#include "presentation/SceneLoad.h"
#include "presentation/SceneSequences.h"
#include "presentation/SceneSounds.h"

namespace {

// Applies one scene text to the window and to the shared globals in g. LoadScene picks the text,
// silences and resets what the last scene left, then passes a single SceneLoad through the groups,
// so that sizes measured early serve the later ones. The picture helpers report a failure and hand
// back a null image, which their callers test before showing anything. The reset must come before
// the groups, because several of them write a global only when its key is present and otherwise
// leave the value set here.
void ResetSceneState(SceneLoad& load) {
  SceneWorld& world = load.world;
  g.Sound1LoopTicks = 0;
  g.Sound1File.clear();
  g.Sound2File.clear();
  g.Sound3File.clear();
  g.Sound1LoopDelay = 0;
  g.Sound1Flags = {false, false};
  g.Sound1Looping = false;
  world.setTimerEnabled(SceneTimer::Timer13, false);
  g.ExtraFrame = 0;
  g.MainAnimFrame = 0;
  g.TriggerFrame = 0;
  g.TriggerState = "Open";
  world.uncheckAlternatePictureSwitch();
  // At 15 twips per pixel the factor is 1, at 12 it is 0.8; dividing by 15.0 keeps the fraction.
  load.fx = screen::kTwipsPerPixelX / 15.0;
  load.fy = screen::kTwipsPerPixelY / 15.0;
  g.AltPictureAvailable = false;
  g.MiscDirection = "Open";
  g.MainAnimDirection = "Open";
  g.MiscFrame = 1;
  world.setTimerEnabled(SceneTimer::Timer5, false);
  world.setTimerEnabled(SceneTimer::Timer6, false);
  g.MiscRandom = 0;
  g.MiscDelay = 0;
  g.MiscDelayTicks = 0;
  // Hidden first so that a scene without the matching key does not keep showing the last scene's
  // overlay. The groups that load a picture show it again.
  for (const auto picture :
       {ScenePicture::MorvekMouth, ScenePicture::UserMouth, ScenePicture::MorvekBlink,
        ScenePicture::UserBlink, ScenePicture::MiscPic, ScenePicture::TriggerPic})
    world.setPictureVisible(picture, false);
}

// Flag entries count by presence; a flag is only ever set here.
void SetTriggerFlags(const std::string& text) {
  // Ideas count from 1 in the scene and from 0 in the array: "Idea10Trig=1" sets element 9.
  for (int idea = 1; idea <= 10; ++idea)
    if (SceneHasKey(text, "Idea" + std::to_string(idea) + "Trig=1"))
      g.IdeaTrigger[static_cast<size_t>(idea - 1)] = true;
  if (SceneHasKey(text, "LibidoTrig=1")) g.LibidoTrigger = true;
  if (SceneHasKey(text, "LoveTrig=1")) g.LoveTrigger = true;
  if (SceneHasKey(text, "EgoTrig=1")) g.EgoTrigger = true;
}

// The personality the scene names replaces the current one, which is saved first. When its
// memory file cannot be read the current personality stays loaded.
void LoadAssociatedPersonality(const std::string& text) {
  g.SceneHasPersonality = false;
  const auto name = SceneValue(text, "Associated=");
  if (!name) return;
  // Set as soon as a name is given, so it stays true even when the load below fails.
  g.SceneHasPersonality = true;
  if (!g.LoadedPersonality.empty()) SavePersonality();
  if (!LoadPersonalityNamed(*name)) MsgBox("Personality file is missing!", vbOKOnly);
}

// A picture of the scene at MainPic's width, keeping its proportions; the picture size
// measured becomes the scene's.
QImage AtSceneWidth(SceneLoad& load, const QImage& picture) {
  // The size is taken before scaling, since later groups divide MainPic's width by it.
  // LoadPictures comes here for the alternate picture too, so when both load, the alternate's size
  // is the one that stays.
  load.pictureWidth = picture.width();
  load.pictureHeight = picture.height();
  const double width = load.world.mainPicture().width();
  // An 800 by 600 picture in a MainPic 400 wide gets 400 / 800 * 600 = 300 rows. The picture must
  // not be null, or this divides by zero.
  const int height = static_cast<int>(std::nearbyint(width / picture.width() * picture.height()));
  // A very flat picture could round to 0 rows: 4000 by 2 at width 400 gives 0.2, which is raised
  // to 1.
  return picture.scaled(static_cast<int>(std::nearbyint(width)), std::max(1, height),
                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage LoadScenePicture(SceneLoad& load, const std::string& name) {
  const auto path = SceneFilePath("Images", name);
  if (path) {
    // The size is checked before QImage reads the file, so a refused file is never decoded.
    // Returning here also keeps it from being reported a second time below.
    if (std::string problem = files::sizeProblem(*path); !problem.empty()) {
      load.report(std::move(problem));
      return QImage();
    }
  }
  const QImage picture = path ? QImage(*path) : QImage();
  if (picture.isNull()) load.report("Missing or refused picture Images\\" + name);
  return picture;
}

void LoadPictures(SceneLoad& load) {
  const std::string& text = load.sceneText;
  SceneWorld& world = load.world;
  if (auto background = SceneValue(text, "BG=")) {
    // Every ".jpg" is cut out and one is added back, so "room" and "room.jpg" both load
    // "room.jpg".
    for (size_t at; (at = background->find(".jpg")) != std::string::npos;) background->erase(at, 4);
    const QImage picture = LoadScenePicture(load, *background + ".jpg");
    if (!picture.isNull()) world.setScenePicture(AtSceneWidth(load, picture));
  }
  // Off unless this scene turns it on: "NI=" does so below, and LoadTriggerPicture does so for
  // "TP=", which is why that group has to run later.
  world.enableAlternatePictureSwitch(false);
  if (auto alternate = SceneValue(text, "NI=")) {
    // Unlike "BG=", the name is used as written, so it must carry its own extension.
    const QImage picture = LoadScenePicture(load, *alternate);
    g.AltPictureAvailable = true;
    g.LoveTrigger = true;
    g.LibidoTrigger = true;
    world.enableAlternatePictureSwitch(true);
    if (!picture.isNull()) world.setAlternatePicture(AtSceneWidth(load, picture));
  }
  // Each stays empty unless its key holds a whole number, so with "NewsX=" alone only the left
  // edge moves.
  std::optional<int> left, top;
  if (auto x = SceneValue(text, "NewsX="))
    if (auto value = SceneWhole(*x)) left = g.NewsX = *value;
  if (auto y = SceneValue(text, "NewsY="))
    if (auto value = SceneWhole(*y)) top = g.NewsY = *value;
  if (left || top) world.placeNewsPicture(left, top);
}

}  // namespace

std::vector<std::string> LoadScene(SceneWorld& world) {
  // A missing scene file leaves the text of the scene read before, which is applied again.
  if (const auto path = SceneFileOf(g.CurrentScene.text()))
    if (const auto text = files::readWhole(*path)) g.SceneText = *text;
  SceneLoad load(world, g.SceneText);
  world.stopSounds();
  ResetSceneState(load);
  SetTriggerFlags(load.sceneText);
  // Every group runs even when one before it failed.
  const auto group = [&](void (*apply)(SceneLoad&)) {
    if (!errorreport::trySilently([&] { apply(load); })) load.report("A scene step failed");
  };
  // Run outside the group helper, so a failure here adds nothing to the problems.
  errorreport::trySilently([&] { LoadAssociatedPersonality(load.sceneText); });
  // The order matters: LoadPictures measures the scale for the overlays, LoadMiscSequence the
  // frame size LoadExtraAnimation takes, and LoadMainAnimation may hide the mouths, so it follows
  // the mouth groups.
  group(LoadSceneVoice);
  group(LoadPictures);
  group(LoadCharacterMouth);
  group(LoadCharacterBrowsAndBlink);
  group(LoadUserMouthAndBlink);
  group(LoadTriggerPicture);
  group(LoadMiscSequence);
  group(LoadExtraAnimation);
  group(LoadMainAnimation);
  group(LoadAmbientSounds);
  group(LoadSceneSkin);
  for (const auto& problem : load.problems)
    qWarning("Scene %s: %s", g.CurrentScene.text().c_str(), problem.c_str());
  return load.problems;
}

void LoadScene() { LoadScene(sceneworld::current()); }
