// Face profiles written, read and deleted.
#include "threed/FaceProfiles.h"

#include <QFile>
#include <algorithm>
#include <array>

#include "core/Globals.h"
#include "platform/DataPaths.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "threed/HeadModel.h"
#include "threed/HeadViews.h"
#include "threed/ThreeDState.h"

namespace threed {
namespace {

// Keeps a face as a text file of "Key=value" lines and puts it back on the head. Saving builds the
// text from the shared ThreeDState and the face sliders. Loading reads the text, converts the
// numbers, then applies background, morph weights, sliders, hair model, hair colour and texture
// set in that order. Much of the load runs in numbered steps, so that one failure need not end the
// rest. Without a running engine the background path and the sliders are still set.
constexpr const char* kCrLf = "\r\n";
constexpr const char* kWindow = "Options3D";

QString ProfileFolder() { return paths::underRoot(g.DataRoot, "3DMedia\\Data\\Profiles"); }

// A profile name is a file name: the name check, and no quotes (no file system of the
// program's kind holds them).
QString ProfileFile(const std::string& name) {
  const auto file = name.find('"') == std::string::npos
                        ? paths::childPath(ProfileFolder(), name, ".3p1")
                        : std::nullopt;
  // Saving, loading and deleting all come through here inside an errorreport call, so a refused
  // name is reported under the name of the function that was asked.
  if (!file) throw RuntimeError(52, "Bad file name or number: " + name);
  return *file;
}

// The key brings its own equals sign: Line("Ildara=", 40) gives "Ildara=40" and a line end.
std::string Line(const char* key, const std::string& value) { return key + value + kCrLf; }
std::string Line(const char* key, int value) { return Line(key, numbers::formatWhole(value)); }

// The number keys in file order: the sliders 1 to 7, then Thin and Fat, then 9 and 10.
struct NumberKey {
  // `key` is the spelling in the file and `target` the morph on the head. The two need not agree,
  // as "Arabic=" with Face1Indian shows.
  const char* key;
  const char* target;
};
// A row's position is also its index in `values` when a profile is loaded. Saving uses rows 0 to 6
// for sliders 1 to 7, and loading reads 7 to 10 by fixed number, so a moved row means changing
// both functions.
constexpr std::array<NumberKey, 11> kNumberKeys{{
    {"Asian=", "Face1Asian"},
    {"African=", "Face1African"},
    {"Arabic=", "Face1Indian"},
    {"Age=", "Face1Old"},
    {"Happy=", "Face1Smile"},
    {"Sad=", "Face1Sad"},
    {"Mad=", "Face1Mad"},
    {"Thin=", "Face1Thin"},
    {"Fat=", "Face1Fat"},
    {"Ildara=", "Face1Ildara"},
    {"Teskel=", "Face1Teskel"},
}};

// The path is recorded before anything is loaded, so it stays in the state, and goes into the next
// saved profile, even when the picture cannot be loaded.
void LoadBackground(Engine3D& engine, const std::string& path) {
  ThreeDState& state = threeD();
  state.BackgroundImagePath = path;
  if (state.BackgroundTextureId != 0) engine.DeleteTexture(state.BackgroundTextureId);
  // Zero stands for no texture. Clearing the id before the new load keeps a later call from
  // deleting the old texture a second time if this one throws.
  state.BackgroundTextureId = 0;
  static const std::string marker = "3DMedia\\Textures\\";
  std::string file;
  // A path ending in "3DMedia\Textures\sky.jpg" is cut to "sky.jpg" and looked up below the
  // current data root, so a profile still works after the data folder has moved. Other paths are
  // used in full.
  if (HasKey(path, marker)) {
    // A picture of the program's own texture folder is found in this installation's.
    file = path.substr(path.rfind('\\') + 1);
    if (!paths::isSafeName(file)) throw RuntimeError(53, "File not found: " + path);
    engine.SetSearchFolder(paths::underRoot(g.DataRoot, "3DMedia\\Textures").toStdString());
  } else {
    file = paths::nativePath(path).toStdString();
  }
  state.BackgroundTextureId = engine.LoadTexture(file, "background1");
  if (state.BackgroundTextureId == 0) throw RuntimeError(53, "File not found: " + path);
}

}  // namespace

// Accepts ASCII letters and digits only, whatever the locale. An empty name passes, because there
// is no character to fail the test.
bool IsProfileName(const std::string& name) {
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

std::string FaceProfileText() {
  const ThreeDState& state = threeD();
  std::string text = Line("TextureSet=", state.CurrentTextureSet) +
                     Line("HairColor=", state.CurrentHairColor) +
                     Line("HairModel=", state.CurrentHairModel);
  for (int slider = 1; slider <= 7; ++slider)
    text += Line(kNumberKeys[slider - 1].key, FaceSlider(slider));
  // Slider 8 covers both directions and is split into two keys that are not negative: -30 is
  // written as Thin=30 and Fat=0, 25 as Thin=0 and Fat=25.
  const int shape = FaceSlider(8);
  text += Line("Thin=", shape < 0 ? -shape : 0) + Line("Fat=", shape > 0 ? shape : 0);
  text += Line("Ildara=", FaceSlider(9)) + Line("Teskel=", FaceSlider(10));
  text += Line("Background=", state.BackgroundImagePath) + kCrLf;
  return text;
}

void SaveFaceProfile(const std::string& name) {
  errorreport::run(kWindow, "SaveFaceProfile", [&] {
    const QString file = ProfileFile(name);
    if (const auto failure = files::writeWhole(file, FaceProfileText()))
      throw RuntimeError(failure->number, failure->description);
  });
}

void Save3DSettings() { SaveFaceProfile(kLastRunProfile); }

void Load3DFaceProfile(const std::string& name) {
  if (name.empty()) return;
  ThreeDState& state = threeD();
  const errorreport::Steps steps(kWindow, "Load3DFaceProfile");
  std::string text;
  bool read = false;
  // `read` is set only once the whole file is in, which tells an unreadable profile from one that
  // merely lacks a key.
  steps(2, [&] {
    text = files::readRequired(ProfileFile(name));
    read = true;
  });
  // After Ignore on a profile that cannot be read the rest still runs, on no keys: the head
  // wears its texture set and hair colour, and keeps its hair model.
  if (HasKey(text, "TextureSet=")) state.CurrentTextureSet = KeyValue(text, "TextureSet=");
  if (HasKey(text, "HairColor=")) state.CurrentHairColor = KeyValue(text, "HairColor=");
  const std::string model = read ? KeyValue(text, "HairModel=") : state.CurrentHairModel;
  // A key that is missing or cannot be converted leaves its entry at 0, so that morph and slider
  // go to zero and do not keep their former value.
  std::array<int, 11> values{};
  for (size_t i = 0; i < kNumberKeys.size(); ++i) {
    // Each key has its own step, 10 to 20, so a bad value costs only that key when the user
    // chooses to go on.
    steps(static_cast<int>(10 + i), [&] {
      if (!HasKey(text, kNumberKeys[i].key)) return;
      const std::string value = KeyValue(text, kNumberKeys[i].key);
      const auto number = numbers::textToInteger(value);
      // No result can mean two things: text that is a number but does not fit raises Overflow, and
      // text such as "abc" raises Type mismatch.
      if (!number) {
        if (numbers::parseNumber(value)) throw RuntimeError(6, "Overflow");
        throw RuntimeError(13, "Type mismatch");
      }
      values[i] = *number;
    });
  }
  Engine3D* engine = state.Engine.get();
  if (HasKey(text, "Background=")) {
    const std::string background = KeyValue(text, "Background=");
    steps(30, [&] {
      if (engine)
        LoadBackground(*engine, background);
      else
        state.BackgroundImagePath = background;
    });
  }
  // Sliders count in hundredths of a morph weight, so 35 becomes 0.35. Thin and Fat are separate
  // morphs here and are each given their own weight.
  steps(40, [&] {
    if (!engine) return;
    for (size_t i = 0; i < kNumberKeys.size(); ++i)
      engine->SetMorphWeight(state.HeadActor, kNumberKeys[i].target,
                             static_cast<float>(values[i] / 100.0));
  });
  // Joins the two keys into slider 8 again: Fat=25 sets 25 and Thin=30 sets -30. If both are above
  // zero, Thin is applied last and wins.
  const int thin = values[7], fat = values[8];
  for (int slider = 1; slider <= 7; ++slider) SetFaceSlider(slider, values[slider - 1]);
  if (fat > 0) SetFaceSlider(8, fat);
  if (thin > 0) SetFaceSlider(8, -thin);
  if (fat == 0 && thin == 0) SetFaceSlider(8, 0);
  SetFaceSlider(9, values[9]);
  SetFaceSlider(10, values[10]);
  // A new hair model is loaded (which marks its option); the one already on the head is only
  // marked, so the Avatar Room shows it from its first showing.
  const bool newModel = model != state.CurrentHairModel;
  // The comparison above must come before this assignment, or no model would ever count as new.
  state.CurrentHairModel = model;
  // A model name that is not in the table is stored, but nothing is loaded or marked for it.
  for (size_t i = 0; i < kHairModels.size(); ++i) {
    if (model != kHairModels[i].model) continue;
    if (newModel)
      LoadHairModel(static_cast<int>(i));
    else if (HeadViews* views = headViews())
      views->markHairModel(static_cast<int>(i));
  }
  // Both run on the current values, so a profile without these keys puts the existing colour and
  // texture set on again.
  LoadHairColor(state.CurrentHairColor);
  LoadTextureSet(state.CurrentTextureSet);
}

// An empty name is ignored without a report. A file that is missing and one that cannot be removed
// give the same error, 53.
void DeleteFaceProfile(const std::string& name) {
  if (name.empty()) return;
  errorreport::run(kWindow, "DeleteFaceProfile", [&] {
    const QString file = ProfileFile(name);
    if (!QFile::exists(file) || !QFile::remove(file))
      throw RuntimeError(53, "File not found: " + name + ".3p1");
  });
}

}  // namespace threed
