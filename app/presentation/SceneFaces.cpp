// The face groups of the scene loader.
#include "presentation/SceneFaces.h"

#include <cmath>

#include "core/Globals.h"
#include "presentation/SceneFile.h"

namespace {

// A picture's size in hundredths of a millimetre at 96 pixels per inch.
double himetric(int pixels) { return std::round(pixels * 2540.0 / 96.0); }

struct StagedSet {
  int width = 0, height = 0;  // the scaled size of every frame of the set
};

// The keys and controls of one overlay picture's group.
struct OverlayGroup {
  const char* key;   // "XM="
  const char* xKey;  // "XMx="
  const char* yKey;  // "XMy="
  ScenePicture picture;
  const char* baseKey;  // "XMT"
  int frames;
};

// Loads frames 1 to `count` of `set` into ImageList2 at `width` by `height`, frame 1 under
// `baseKey`. Loading stops at the first missing frame (reported once); the frames after it
// repeat the last one loaded, so every position of the set is filled. False when frame 01
// itself is missing.
bool StageFrames(SceneLoad& load, const FrameSetName& set, int count, int width, int height,
                 const char* baseKey) {
  FrameList& staging = load.world.imageLists().ImageList2;
  staging.Clear();
  QImage last;
  bool missing = false;
  for (int n = 1; n <= count; ++n) {
    QImage frame;
    if (!missing) {
      const auto path = SceneFilePath("Images", set.frame(n));
      frame = path ? LoadFrameFile(*path) : QImage();
      if (frame.isNull()) {
        missing = true;
        load.report("Missing frame picture Images\\" + set.frame(n));
        if (n == 1) return false;
      } else {
        last = frame.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      }
    }
    staging.Add(n, last, n == 1 ? baseKey : "");
  }
  return true;
}

// Adds to `list` at positions `first` on the composites of the staged frames `frames`.
template <size_t N>
void AddComposites(SceneLoad& load, FrameList& list, int first, const std::array<int, N>& frames,
                   const char* baseKey, const char* firstKey = "") {
  const FrameList& staging = load.world.imageLists().ImageList2;
  for (size_t i = 0; i < N; ++i) {
    const int position = first + static_cast<int>(i);
    list.Add(position, staging.Overlay(frames[i], baseKey), i == 0 ? firstKey : "");
  }
}

// The first half of every overlay group: reads the frame set and its offsets, clears `list`,
// loads frame 01 to measure it, places and shows the picture with it and stages the frames.
// The size of the staged frames, or nothing when the group cannot be built (reported).
std::optional<StagedSet> StageOverlay(SceneLoad& load, const OverlayGroup& group, FrameList& list) {
  const std::string& text = load.sceneText;
  const auto value = SceneValue(text, group.key);
  const auto set = value ? ParseFrameSet(*value) : std::nullopt;
  if (!set) {
    load.report(std::string("Unusable frame set ") + group.key + value.value_or(""));
    return std::nullopt;
  }
  const auto scale = load.scale();
  if (!scale) {
    load.report(std::string("No scene picture to place ") + group.key + *value);
    return std::nullopt;
  }
  const double x = SceneOffset(load, group.xKey), y = SceneOffset(load, group.yKey);
  list.Clear();
  load.world.imageLists().ImageList2.Clear();
  const auto firstPath = SceneFilePath("Images", set->frame(1));
  const QImage first = firstPath ? LoadFrameFile(*firstPath) : QImage();
  if (first.isNull()) {
    load.report("Missing frame picture Images\\" + set->frame(1));
    return std::nullopt;
  }
  const double s = *scale;
  load.world.placePicture(group.picture, OverlayPlace(load, first, x, y, s));
  StagedSet staged{RoundedSize(s * first.width()), RoundedSize(s * first.height())};
  if (!StageFrames(load, *set, group.frames, staged.width, staged.height, group.baseKey))
    return std::nullopt;
  load.world.setPicture(group.picture, load.world.imageLists().ImageList2.Item(1));
  return staged;
}

constexpr OverlayGroup kCharacterMouth{"XM=", "XMx=", "XMy=", ScenePicture::MorvekMouth, "XMT", 7};
constexpr OverlayGroup kCharacterBlink{"XB=", "XBx=", "XBy=", ScenePicture::MorvekBlink, "XBL", 4};
constexpr OverlayGroup kUserMouth{"UM=", "UMx=", "UMy=", ScenePicture::UserMouth, "UMT", 7};
constexpr OverlayGroup kUserBlink{"UB=", "UBx=", "UBy=", ScenePicture::UserBlink, "UBL", 4};

// A further set of frames at the staged size, added behind the list's positions.
bool StageExtraSet(SceneLoad& load, const char* key, int frames, const StagedSet& size,
                   const char* baseKey) {
  const auto value = SceneValue(load.sceneText, key);
  const auto set = value ? ParseFrameSet(*value) : std::nullopt;
  if (!set) {
    load.report(std::string("Unusable frame set ") + key + value.value_or(""));
    return false;
  }
  return StageFrames(load, *set, frames, size.width, size.height, baseKey);
}

void ResetSmile(SceneWorld& world) {
  g.SmileFramesLoaded = false;
  world.setTimerEnabled(SceneTimer::SmileTimer1, false);
  world.setTimerEnabled(SceneTimer::SmileTimer2, false);
  g.SmileReturning = false;
  g.SmileFrame = 44;
  g.SmileActive = 0;
}

}  // namespace

int RoundedSize(double value) { return std::max(1, static_cast<int>(std::nearbyint(value))); }

std::optional<int16_t> SceneWholeValue(const std::string& sceneText, const char* key) {
  const auto raw = SceneValue(sceneText, key);
  return raw ? SceneWhole(*raw) : std::nullopt;
}

double SceneOffset(const SceneLoad& load, const char* key) {
  const auto raw = SceneValue(load.sceneText, key);
  return raw ? SceneReal(*raw).value_or(0) : 0.0;
}

QRect OverlayPlace(const SceneLoad& load, const QImage& first, double x, double y, double scale) {
  const QRect main = load.world.mainPicture();
  const double width = himetric(first.width()) / 26.4444 / load.fx * scale - 1;
  const double height = himetric(first.height()) / 26.4444 / load.fy * scale - 1;
  return QRect(static_cast<int>(std::nearbyint(x * scale + main.left())),
               static_cast<int>(std::nearbyint(y * scale + main.top())), RoundedSize(width),
               RoundedSize(height));
}

std::optional<double> SceneLoad::scale() const {
  if (pictureWidth <= 0) return std::nullopt;
  return world.mainPicture().width() / static_cast<double>(pictureWidth);
}

void LoadCharacterMouth(SceneLoad& load) {
  SceneWorld& world = load.world;
  FrameList& mouths = world.imageLists().ImageList8;
  std::optional<StagedSet> staged;
  if (SceneHasKey(load.sceneText, "XM=")) {
    staged = StageOverlay(load, kCharacterMouth, mouths);
    if (staged) {
      AddComposites(load, mouths, 1, kMouthFrameOfPosition, "XMT", "XMT");
      world.setPictureVisible(ScenePicture::MorvekMouth, true);
    }
  }
  ResetSmile(world);
  if (!SceneHasKey(load.sceneText, "XS=")) return;
  // The smile takes its size and its place in the list from the mouth.
  if (!staged) {
    load.report("A smile (XS=) needs the mouth frames (XM=)");
    return;
  }
  if (!StageExtraSet(load, "XS=", 14, *staged, "XMT")) return;
  AddComposites(load, mouths, 23, kSmileFrameOfPosition, "XMT");
  AddComposites(load, mouths, 45, std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}, "XMT");
  g.SmileFramesLoaded = true;
  world.setTimerEnabled(SceneTimer::SmileTimer2, true);
  g.SmileReturning = false;
  g.SmileFrame = 44;
  g.SmileActive = 0;
}

void LoadCharacterBrowsAndBlink(SceneLoad& load) {
  SceneWorld& world = load.world;
  g.SceneHasBrows = SceneHasKey(load.sceneText, "XBr=");
  g.BrowFrame = 5;
  world.setTimerEnabled(SceneTimer::BrowTimer1, false);
  world.setTimerEnabled(SceneTimer::BrowTimer2, false);
  g.BrowLowering = false;
  g.BrowRaised = false;
  FrameList& blinks = world.imageLists().ImageList10;
  std::optional<StagedSet> staged;
  if (SceneHasKey(load.sceneText, "XB=")) {
    staged = StageOverlay(load, kCharacterBlink, blinks);
    if (staged) {
      AddComposites(load, blinks, 1, kBlinkFrameOfPosition, "XBL", "XBL");
      world.setPictureVisible(ScenePicture::MorvekBlink, true);
    }
  }
  if (!g.SceneHasBrows) return;
  // The brows share the blink's picture, size and list.
  if (!staged) {
    load.report("Brows (XBr=) need the blink frames (XB=)");
    return;
  }
  if (!StageExtraSet(load, "XBr=", 9, *staged, "XBL")) return;
  AddComposites(load, blinks, 6, kBrowFrameOfPosition, "XBL");
  g.BrowFrame = 5;
  world.setTimerEnabled(SceneTimer::BrowTimer2, true);
}

void LoadUserMouthAndBlink(SceneLoad& load) {
  SceneWorld& world = load.world;
  const bool mouth = SceneHasKey(load.sceneText, "UM=");
  g.SceneHasUserMouth = mouth ? "True" : "False";
  if (mouth && StageOverlay(load, kUserMouth, world.imageLists().ImageList9)) {
    AddComposites(load, world.imageLists().ImageList9, 1, kMouthFrameOfPosition, "UMT", "UMT");
    world.setPictureVisible(ScenePicture::UserMouth, true);
  }
  if (SceneHasKey(load.sceneText, "UB=") &&
      StageOverlay(load, kUserBlink, world.imageLists().ImageList11)) {
    AddComposites(load, world.imageLists().ImageList11, 1, kBlinkFrameOfPosition, "UBL", "UBL");
    world.setPictureVisible(ScenePicture::UserBlink, true);
  }
}
