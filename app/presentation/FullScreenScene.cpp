// Reading the full-screen layers and text positions from a scene and writing the positions back.
#include "presentation/FullScreenScene.h"

#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "core/TextFunctions.h"
#include "platform/Numbers.h"
#include "presentation/SceneFile.h"

namespace {

// Turns scene text into a plan of picture files and places, and writes the text positions back to
// the scene file. PlanFullScene reads the background and then the layers in kLayers order, handing
// one Carried from layer to layer, so that order affects the result. Problems are recorded with
// their key, and a refused layer stays off in the plan. The positions are read and written through
// one key table. The placing functions at the end are plain geometry and keep no state.
const char* const kStartMarker = "//StartFullCoords";
const char* const kEndMarker = "//EndFullCoords\r\n";

struct LayerShape {
  const char* key;
  int slots;  // frame slots of a mouth or blink layer; 0 for a sequence
};
// The order must match the values of FullLayer, because an index into this table is cast to that
// type and back.
constexpr std::array<LayerShape, kFullLayerCount> kLayers{
    {{"XM", 7}, {"XB", 4}, {"UM", 7}, {"UB", 4}, {"MP", 0}, {"TP", 0}}};

// What carries from one layer to the next within one reading.
struct Carried {
  // A layer that does not give its own extension, x or y takes the last one read from an earlier
  // layer. A coordinate still empty counts as 0.
  std::string extension;
  std::string x, y;
};

// A sequence's frame count: "MF=" (falling back on what the 2D scene read) or "TF=" (0 when
// missing); above kFullMostFrames only that many are taken.
int FrameCount(const std::string& text, FullLayer which, int16_t mainFrames, FullScenePlan& plan) {
  const std::string key = which == FullLayer::Main ? "MF=" : "TF=";
  int count = which == FullLayer::Main ? mainFrames : 0;
  if (const auto value = SceneValue(text, key)) {
    // An empty value counts as 0, while an unreadable one is recorded as a problem and leaves the
    // fallback count in use.
    const auto parsed = value->empty() ? std::optional<int16_t>(0) : SceneWhole(*value);
    if (!parsed) {
      plan.problems.push_back({13, key});
    } else {
      count = *parsed;
      // The plan gets the number as the scene gives it, before the limit below is applied to the
      // frames taken.
      if (which == FullLayer::Main) plan.mainFrameCount = *parsed;
    }
  }
  if (count > kFullMostFrames) {
    plan.problems.push_back({9, key});
    count = kFullMostFrames;
  }
  return std::max(count, 0);
}

void PlanLayer(const std::string& text, int index, int16_t mainFrames, Carried& carried,
               FullScenePlan& plan) {
  const LayerShape& shape = kLayers[index];
  const auto which = static_cast<FullLayer>(index);
  const std::string key = std::string(shape.key) + "=";
  // A missing key is no problem: the layer is just not in this scene and stays off.
  if (!SceneHasKey(text, key)) return;
  const auto value = SceneValue(text, key);
  // The last "01" marks the frame number, and what stands before it is the stem: "Set01_01.jpg"
  // gives "Set01_".
  const size_t last = value ? value->rfind("01") : std::string::npos;
  if (last == std::string::npos) {
    plan.problems.push_back({5, key});
    return;
  }
  if (!IsSafeSceneFileName(*value)) {
    plan.problems.push_back({52, key});
    return;
  }
  // The extension is looked for anywhere in the value; when both occur, ".bmp" wins because it is
  // tested last.
  if (value->find(".jpg") != std::string::npos) carried.extension = ".jpg";
  if (value->find(".bmp") != std::string::npos) carried.extension = ".bmp";
  const FrameSetName name{value->substr(0, last), carried.extension};

  const std::string xKey = std::string(shape.key) + "x=", yKey = std::string(shape.key) + "y=";
  // A key whose value cannot be read gives "?", which is not a number, so the coordinate of an
  // earlier layer is not used in its place.
  if (SceneHasKey(text, xKey)) carried.x = SceneValue(text, xKey).value_or("?");
  if (SceneHasKey(text, yKey)) carried.y = SceneValue(text, yKey).value_or("?");
  const auto place = [&](const std::string& value, const std::string& placeKey) {
    const auto whole = value.empty() ? std::optional<int32_t>(0) : numbers::textToLong(value);
    if (!whole) plan.problems.push_back({13, placeKey});
    return whole;
  };
  // Both coordinates are parsed before either is tested, so two bad ones are both recorded.
  const auto x = place(carried.x, xKey), y = place(carried.y, yKey);
  if (!x || !y) return;

  FullLayerPlan& layer = plan.layers[index];
  if (shape.slots > 0) {
    for (int slot = 0; slot < shape.slots; ++slot) layer.frameFiles.push_back(name.frame(slot + 1));
  } else {
    const int count = FrameCount(text, which, mainFrames, plan);
    // A sequence holds its first frame twice: a count of 3 gives frames 1, 1, 2, 3, and a count of
    // 0 still gives one.
    layer.frameFiles.push_back(name.frame(1));
    for (int frame = 1; frame <= count; ++frame) layer.frameFiles.push_back(name.frame(frame));
  }
  layer.firstFrame = name.frame(1);
  layer.x = *x;
  layer.y = *y;
  layer.on = true;
}

const std::array<std::pair<const char*, float FullScreenTextPositions::*>, 4> kPositionKeys{{
    {"FullInTextCoordsX=", &FullScreenTextPositions::inX},
    {"FullInTextCoordsY=", &FullScreenTextPositions::inY},
    {"FullOutTextCoordsX=", &FullScreenTextPositions::outX},
    {"FullOutTextCoordsY=", &FullScreenTextPositions::outY},
}};

}  // namespace

std::string FullLayerKey(FullLayer layer) {
  return std::string(kLayers[static_cast<int>(layer)].key) + "=";
}

FullScenePlan PlanFullScene(const std::string& sceneText, int16_t mainFrames) {
  FullScenePlan plan;
  if (SceneHasKey(sceneText, "BG=")) {
    const auto value = SceneValue(sceneText, "BG=");
    // Removing ".jpg" before adding it lets "Room" and "Room.jpg" both give "Room.jpg".
    const std::string name = value ? ReplaceAll(*value, ".jpg", "") + ".jpg" : std::string();
    if (!value)
      plan.problems.push_back({5, "BG="});
    else if (!IsSafeSceneFileName(name))
      plan.problems.push_back({52, "BG="});
    else
      plan.background = name;
  }
  Carried carried;
  for (int index = 0; index < kFullLayerCount; ++index)
    PlanLayer(sceneText, index, mainFrames, carried, plan);
  return plan;
}

FullScreenTextPositions ReadTextPositions(const std::string& sceneText,
                                          FullScreenTextPositions positions,
                                          std::vector<FullSceneProblem>* problems) {
  for (const auto& [key, member] : kPositionKeys) {
    if (!SceneHasKey(sceneText, key)) continue;
    const auto value = SceneValue(sceneText, key);
    const auto number = value ? numbers::textToSingle(*value) : std::nullopt;
    // Each key stands alone: an unreadable or non-finite number leaves that one position as it
    // came in, and the others are still read.
    if (number && std::isfinite(*number))
      positions.*member = *number;
    else if (problems)
      problems->push_back({value ? 13 : 5, key});
  }
  return positions;
}

std::string TextPositionBlock(const FullScreenTextPositions& positions) {
  std::string block = std::string(kStartMarker) + "\r\n";
  for (const auto& [key, member] : kPositionKeys)
    block += key + numbers::formatSingle(positions.*member) + ";\r\n";
  return block + kEndMarker;
}

std::string WithTextPositions(const std::string& sceneText,
                              const FullScreenTextPositions& positions) {
  std::string text = sceneText;
  const size_t start = text.find(kStartMarker);
  if (start != std::string::npos) {
    // The end marker includes its CR LF, so the old block goes together with its line end.
    const size_t end = text.find(kEndMarker);
    if (end != std::string::npos && end >= start) {
      const std::string old = text.substr(start, end + std::string(kEndMarker).size() - start);
      text = ReplaceAll(text, old, "");
    }
  }
  text += TextPositionBlock(positions);
  // SaveTextCoords ends the file with an extra line end, which stays behind when the block is next
  // cut out. Turning three line ends in a row into one keeps them from piling up over many saves;
  // it applies to the whole scene text.
  return ReplaceAll(text, "\r\n\r\n\r\n", "\r\n");
}

std::optional<files::Failure> SaveTextCoords(const FullScreenTextPositions& positions) {
  const auto path = SceneFileOf(g.CurrentScene.text());
  if (!path) return files::Failure{52, "Bad file name or number"};
  // The file is read afresh, so what it holds now is kept and only the block changes; the text in
  // memory serves when it cannot be read.
  std::string text = files::readWhole(*path).value_or(g.SceneText);
  text = WithTextPositions(text, positions);
  if (auto failure = files::writeWhole(*path, text + "\r\n")) return failure;
  // The held text changes only after the write has succeeded, and it lacks the extra line end
  // given to the file.
  g.SceneText = std::move(text);
  return std::nullopt;
}

std::optional<FullScreenPlacement> PlaceFullBackground(QSize screen, QSize picture) {
  if (screen.isEmpty() || picture.isEmpty()) return std::nullopt;
  const double sw = screen.width(), sh = screen.height();
  const double bw = picture.width(), bh = picture.height();
  FullScreenPlacement placement;
  // The height is fitted first, and the width decides only if the result is too wide. A 1000 x 500
  // picture on 1920 x 1080 starts at 2.16, which would be 2160 wide, so the scale becomes 1.92 and
  // the height 960.
  placement.scale = sh / bh;
  if (bw * placement.scale > sw) placement.scale = sw / bw;
  // The second point is the bottom right corner, not a size: 1920 x 960 gives a place from 1 to
  // 1920 and 1 to 960, so 1919 x 959.
  placement.background = QRectF(QPointF(1, 1), QPointF(bw * placement.scale, bh * placement.scale));
  return placement;
}

QRectF PlaceFullLayer(const FullScreenPlacement& placement, const QRect& layer, FullLayer which) {
  const double s = placement.scale;
  // Only the top edge moves down. At scale 2, a layer at y 50 with height 20 spans 100 to 140, but
  // the companion's mouth 102 to 140.
  const double drop = which == FullLayer::CompanionMouth ? 2 : 0;
  return QRectF(QPointF(s * layer.x(), s * layer.y() + drop),
                QPointF(s * (layer.x() + layer.width()), s * (layer.y() + layer.height())));
}

QPointF KeepTextOnScreen(QPointF corner, QSizeF text, QSize screen) {
  const auto keep = [](double at, double length, double edge) {
    // The limit at 0 is applied last, so a text larger than the screen shows its start. With edge
    // 1000, a text at 900 moves to 700 if it is 300 long, and to 0 if it is 1200 long.
    return std::max(std::min(at, edge - length), 0.0);
  };
  return {keep(corner.x(), text.width(), screen.width()),
          keep(corner.y(), text.height(), screen.height())};
}
