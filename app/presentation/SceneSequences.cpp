// The sequence groups of the scene loader.
#include "presentation/SceneSequences.h"

#include "core/Globals.h"
#include "presentation/SceneFile.h"

namespace {

std::optional<int16_t> frameCount(const std::string& text, const char* key) {
  const auto count = SceneWholeValue(text, key);
  if (!count || *count < 0 || *count > kMostSceneFrames) return std::nullopt;
  return count;
}

// A frame time in milliseconds from 0 to 32767; any other value leaves the interval.
void readInterval(SceneLoad& load, SceneTimer timer, const char* key) {
  const auto ms = SceneWholeValue(load.sceneText, key);
  if (ms && *ms >= 0) load.world.setTimerInterval(timer, *ms);
}

// A chance divisor or a speed bound kept as the number the scene gives; a value that is no
// number leaves the one before, so the idle scheduler never meets a text it cannot count.
void readNumber(const std::string& text, const char* key, Variant& target) {
  if (const auto raw = SceneValue(text, key))
    if (const auto number = SceneReal(*raw)) target = *number;
}

QImage readFrame(SceneLoad& load, const FrameSetName& set, int n) {
  const auto path = SceneFilePath("Images", set.frame(n));
  QImage frame = path ? LoadFrameFile(*path) : QImage();
  if (frame.isNull()) load.report("Missing frame picture Images\\" + set.frame(n));
  return frame;
}

// A group's frame set and its frame 01; nothing (reported) when either is unusable.
struct FirstFrame {
  FrameSetName set;
  QImage picture;
};
std::optional<FirstFrame> readFirstFrame(SceneLoad& load, const char* key) {
  const auto value = SceneValue(load.sceneText, key);
  const auto set = value ? ParseFrameSet(*value) : std::nullopt;
  if (!set) {
    load.report(std::string("Unusable frame set ") + key + value.value_or(""));
    return std::nullopt;
  }
  QImage first = readFrame(load, *set, 1);
  if (first.isNull()) return std::nullopt;
  return FirstFrame{*set, first};
}

// The size every frame takes when the scene is shown scaled (frame 01 measured at `width` by
// `height`); nothing when the frames keep their own size: at natural size, or before any
// scene picture was measured.
std::optional<QSize> scaledFrameSize(const SceneLoad& load, int width, int height) {
  const auto scale = load.scale();
  if (!scale || *scale == 1.0) return std::nullopt;
  return QSize(RoundedSize(*scale * width), RoundedSize(*scale * height));
}

// Position 1 under `key` holds frame 01, position n + 1 frame n. Loading stops at the first
// missing frame; the positions after it repeat the frame before it.
void fillFrames(SceneLoad& load, FrameList& list, const FirstFrame& first, int count,
                std::optional<QSize> size, const char* key) {
  const auto fit = [&](const QImage& frame) {
    return size ? frame.scaled(*size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : frame;
  };
  list.Clear();
  QImage last = fit(first.picture);
  list.Add(1, last, key);
  bool missing = false;
  for (int n = 1; n <= count; ++n) {
    if (n > 1 && !missing) {
      const QImage frame = readFrame(load, first.set, n);
      if (frame.isNull())
        missing = true;
      else
        last = fit(frame);
    }
    list.Add(n + 1, last);
  }
}

}  // namespace

void LoadTriggerPicture(SceneLoad& load) {
  const std::string& text = load.sceneText;
  SceneWorld& world = load.world;
  g.TriggerPicPresent = false;
  const auto first = SceneHasKey(text, "TP=") ? readFirstFrame(load, "TP=") : std::nullopt;
  if (!first) {
    g.TriggerFrames = -1;
    return;
  }
  g.TriggerPicPresent = true;
  world.enableAlternatePictureSwitch(true);
  const double scale = load.scale().value_or(1);
  world.placePicture(ScenePicture::TriggerPic,
                     OverlayPlace(load, first->picture, SceneOffset(load, "TPx="),
                                  SceneOffset(load, "TPy="), scale));
  readInterval(load, SceneTimer::Timer13, "TS=");
  if (const auto count = frameCount(text, "TF=")) g.TriggerFrames = *count;
  FrameList& frames = world.imageLists().ImageList1;
  fillFrames(load, frames, *first, g.TriggerFrames,
             scaledFrameSize(load, first->picture.width(), first->picture.height()), "TRG");
  world.setPicture(ScenePicture::TriggerPic, frames.Item(1));
  world.setPictureVisible(ScenePicture::TriggerPic, true);
  g.AltPictureAvailable = true;
}

void LoadMiscSequence(SceneLoad& load) {
  const std::string& text = load.sceneText;
  SceneWorld& world = load.world;
  if (!SceneHasKey(text, "MP=")) return;
  const auto first = readFirstFrame(load, "MP=");
  if (!first) return;
  load.miscFrameWidth = first->picture.width();
  load.miscFrameHeight = first->picture.height();
  world.placePicture(ScenePicture::MiscPic,
                     OverlayPlace(load, first->picture, SceneOffset(load, "MPx="),
                                  SceneOffset(load, "MPy="), load.scale().value_or(1)));
  if (const auto random = SceneWholeValue(text, "MR=")) g.MiscRandom = *random;
  // A pause that could never end is refused.
  if (const auto delay = SceneWholeValue(text, "MD=")) g.MiscDelay = std::max<int16_t>(*delay, 0);
  const auto delayAt = SceneValue(text, "MDA=");
  g.MiscDelayAt = delayAt ? SceneWhole(*delayAt).value_or(g.MiscDelayAt) : int16_t{-1};
  g.MiscLoopMode = SceneValue(text, "MPL=").value_or("");
  g.MiscDelayPoint = SceneValue(text, "MPLT=").value_or("");
  if (const auto count = frameCount(text, "MF=")) g.MiscFrames = *count;
  readInterval(load, SceneTimer::Timer5, "MS=");
  FrameList& frames = world.imageLists().ImageList12;
  fillFrames(load, frames, *first, g.MiscFrames,
             scaledFrameSize(load, load.miscFrameWidth, load.miscFrameHeight), "MSC");
  world.setPicture(ScenePicture::MiscPic, frames.Overlay(1, "MSC"));
  world.setPictureVisible(ScenePicture::MiscPic, true);
  world.setTimerEnabled(SceneTimer::Timer6, true);
  world.setTimerEnabled(SceneTimer::Timer5, true);
}

void LoadExtraAnimation(SceneLoad& load) {
  const std::string& text = load.sceneText;
  FrameList& frames = load.world.imageLists().ImageList13;
  frames.Clear();
  const auto first = SceneHasKey(text, "EMA=") ? readFirstFrame(load, "EMA=") : std::nullopt;
  if (!first) {
    g.ExtraPoint = "Null";
    return;
  }
  if (const auto count = frameCount(text, "EMAF=")) g.ExtraFrames = *count;
  readNumber(text, "EMAR=", g.ExtraRandom);
  if (const auto point = SceneValue(text, "EMAFl=")) g.ExtraPoint = *point;
  // The extra frames stand in for the misc frames: they take their size.
  const bool measured = load.miscFrameWidth > 0;
  fillFrames(load, frames, *first, g.ExtraFrames,
             scaledFrameSize(load, measured ? load.miscFrameWidth : first->picture.width(),
                             measured ? load.miscFrameHeight : first->picture.height()),
             "MSC");
}

void LoadMainAnimation(SceneLoad& load) {
  const std::string& text = load.sceneText;
  SceneWorld& world = load.world;
  FrameList& frames = world.imageLists().ImageList14;
  const auto first =
      SceneHasKey(text, "MainAnimName=") ? readFirstFrame(load, "MainAnimName=") : std::nullopt;
  if (!first) {
    g.MainAnimTalk.clear();
    world.setTimerEnabled(SceneTimer::Timer7, false);
    world.setTimerEnabled(SceneTimer::Timer10, false);
    if (SceneHasKey(text, "MainAnimName=")) {
      // Frames that cannot be shown are not started, now or by the idle scheduler.
      frames.Clear();
      g.MainAnimLastFrame = 0;
    }
    return;
  }
  if (const auto count = frameCount(text, "MainAnimF=")) g.MainAnimLastFrame = *count;
  if (const auto delay = SceneWholeValue(text, "MainAnimD="))
    g.MainAnimDelay = std::max<int16_t>(*delay, 0);
  if (const auto point = SceneValue(text, "MainAnimDS=")) g.MainAnimDelayPoint = *point;
  readNumber(text, "MainAnimR=", g.MainAnimR);
  readInterval(load, SceneTimer::Timer7, "MainAnimS=");
  readNumber(text, "MainAnimRS=", g.MainAnimRS);
  readNumber(text, "MainAnimRSSMin=", g.MainAnimRSSMin);
  readNumber(text, "MainAnimRSSMax=", g.MainAnimRSSMax);
  g.MainAnimTalk = SceneValue(text, "MainAnimTalk=").value_or("Null");
  g.MainAnimLoop = SceneValue(text, "MainAnimLoop=").value_or("Null");
  g.MainAnimMPause = SceneValue(text, "MainAnimMPause=").value_or("Yes");
  if (!SceneHasKey(text, "VThrustSpeed="))
    g.ThrustSpeed = 1.0;
  else if (const auto thrust = SceneWholeValue(text, "VThrustSpeed="))
    g.ThrustSpeed = *thrust / 10.0;
  fillFrames(load, frames, *first, g.MainAnimLastFrame,
             scaledFrameSize(load, first->picture.width(), first->picture.height()), "MSC");
  world.setTimerEnabled(SceneTimer::Timer7, true);
  if (g.MainAnimMPause != "No") {
    world.setPictureVisible(ScenePicture::MorvekMouth, false);
    world.setPictureVisible(ScenePicture::UserMouth, false);
  }
}
