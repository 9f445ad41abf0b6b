// Face profiles written, read and deleted.
#include "threed/head/FaceProfiles.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/Globals.h"
#include "platform/DataPaths.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "threed/head/HeadModel.h"
#include "threed/head/HeadViews.h"
#include "threed/views/ThreeDState.h"

namespace threed {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kWindow = "Options3D";

QString ProfileFolder() { return paths::underRoot(g.DataRoot, "3DMedia\\Data\\Profiles"); }

// A profile name is a file name: the name check, and no quotes (no file system of the
// program's kind holds them).
QString ProfileFile(const std::string& name) {
  const auto file = name.find('"') == std::string::npos
                        ? paths::childPath(ProfileFolder(), name, ".3p1")
                        : std::nullopt;
  if (!file) throw RuntimeError(52, "Bad file name or number: " + name);
  return *file;
}

std::string Line(const char* key, const std::string& value) { return key + value + kCrLf; }
std::string Line(const char* key, int value) { return Line(key, numbers::formatWhole(value)); }

// The number keys in file order: the sliders 1 to 7, then Thin and Fat, then 9 and 10.
struct NumberKey {
  const char* key;
  const char* target;
};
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

// The slider range of number key `i`: Thin and Fat are the two sides of slider 8.
std::pair<int, int> NumberRange(size_t i) {
  const FaceSliderRow& shape = kFaceSliders[7];
  if (i == 7) return {0, -shape.minimum};
  if (i == 8) return {0, shape.maximum};
  const FaceSliderRow& row = kFaceSliders[i < 7 ? i : i - 1];
  return {row.minimum, row.maximum};
}

// The eleven numbers of the look now, in key order.
std::array<int, 11> CurrentNumbers() {
  std::array<int, 11> values{};
  for (int slider = 1; slider <= 7; ++slider) values[slider - 1] = FaceSlider(slider);
  const int shape = FaceSlider(8);
  values[7] = shape < 0 ? -shape : 0;
  values[8] = shape > 0 ? shape : 0;
  values[9] = FaceSlider(9);
  values[10] = FaceSlider(10);
  return values;
}

// Where a profile's key stands, for messages: its line and the key with its value (a long
// value cut short).
std::string Where(const std::string& text, const std::string& file, const char* key) {
  std::string value = KeyValue(text, key);
  if (value.size() > 200) value = value.substr(0, 200) + "...";
  return "line " + std::to_string(KeyLine(text, key)) + " of " + file + ", \"" + key + value + "\"";
}

// The profile's numbers, each brought within its slider (a missing key is 0). A value that is
// no number at all is named, with its line, in the error thrown.
std::array<int, 11> ProfileNumbers(const std::string& text, const std::string& file) {
  std::array<int, 11> values{};
  std::vector<std::string> bad;
  for (size_t i = 0; i < kNumberKeys.size(); ++i) {
    const char* key = kNumberKeys[i].key;
    if (!HasKey(text, key)) continue;
    const std::string value = KeyValue(text, key);
    int number = 0;
    if (const auto whole = numbers::textToInteger(value))
      number = *whole;
    else if (const auto any = numbers::parseNumber(value))
      number = *any < 0 ? -32768 : 32767;
    else
      bad.push_back(Where(text, file, key));
    const auto [low, high] = NumberRange(i);
    values[i] = std::clamp(number, low, high);
  }
  if (bad.empty()) return values;
  std::string said;
  for (const std::string& one : bad) said += (said.empty() ? "" : "; ") + one;
  throw RuntimeError(13, "Type mismatch: " + said +
                             (bad.size() == 1 ? " is no whole number" : " are no whole numbers") +
                             "; the head keeps its look.");
}

// The background picture of a profile; one that cannot be loaded leaves the background (its
// picture and its path) as it was.
void LoadBackground(Engine3D& engine, const std::string& path, const std::string& where) {
  ThreeDState& state = threeD();
  static const std::string marker = "3DMedia\\Textures\\";
  const std::string missing = "File not found: " + where + "; the head keeps its background.";
  std::string file;
  if (HasKey(path, marker)) {
    // A picture of the program's own texture folder is found in this installation's.
    file = path.substr(path.rfind('\\') + 1);
    if (!paths::isSafeName(file)) throw RuntimeError(53, missing);
    engine.SetSearchFolder(paths::underRoot(g.DataRoot, "3DMedia\\Textures").toStdString());
  } else {
    file = paths::nativePath(path).toStdString();
  }
  const Id loaded = engine.LoadTexture(file, "background1");
  if (loaded == 0) throw RuntimeError(53, missing);
  if (state.BackgroundTextureId != 0) engine.DeleteTexture(state.BackgroundTextureId);
  state.BackgroundTextureId = loaded;
  state.BackgroundImagePath = path;
}

}  // namespace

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
  const std::array<int, 11> values = CurrentNumbers();
  for (size_t i = 0; i < kNumberKeys.size(); ++i) text += Line(kNumberKeys[i].key, values[i]);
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
  const std::string file = name + ".3p1";
  std::string text;
  bool read = false;
  // A profile that cannot be read, or holds a number that is none, is said once and taken
  // whole or not at all: after Ignore the rest runs on no keys and the look as it is, so the
  // head wears its texture set, hair and sliders again (a head built anew takes them so).
  std::array<int, 11> values = CurrentNumbers();
  steps(2, [&] {
    const std::string whole = files::readRequired(ProfileFile(name));
    values = ProfileNumbers(whole, file);
    text = whole;
    read = true;
  });
  if (HasKey(text, "TextureSet=")) state.CurrentTextureSet = KeyValue(text, "TextureSet=");
  if (HasKey(text, "HairColor=")) state.CurrentHairColor = KeyValue(text, "HairColor=");
  const std::string model = read ? KeyValue(text, "HairModel=") : state.CurrentHairModel;
  Engine3D* engine = state.HeadEngine();
  if (HasKey(text, "Background=")) {
    const std::string background = KeyValue(text, "Background=");
    steps(30, [&] {
      if (engine)
        LoadBackground(*engine, background, Where(text, file, "Background="));
      else
        state.BackgroundImagePath = background;
    });
  }
  steps(40, [&] {
    if (!engine) return;
    for (size_t i = 0; i < kNumberKeys.size(); ++i)
      engine->SetMorphWeight(state.HeadActor, kNumberKeys[i].target,
                             static_cast<float>(values[i] / 100.0));
  });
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
  state.CurrentHairModel = model;
  for (size_t i = 0; i < kHairModels.size(); ++i) {
    if (model != kHairModels[i].model) continue;
    if (newModel)
      LoadHairModel(static_cast<int>(i));
    else if (HeadViews* views = headViews())
      views->markHairModel(static_cast<int>(i));
  }
  LoadHairColor(state.CurrentHairColor);
  LoadTextureSet(state.CurrentTextureSet);
}

void DeleteFaceProfile(const std::string& name) {
  if (name.empty()) return;
  errorreport::run(kWindow, "DeleteFaceProfile", [&] {
    const QString file = ProfileFile(name);
    if (!QFile::exists(file) || !QFile::remove(file))
      throw RuntimeError(53, "File not found: " + name + ".3p1");
  });
}

}  // namespace threed
