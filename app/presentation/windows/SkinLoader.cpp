// The skin loader of the scene window: the skin file "Skins/<name>.skn" names the pictures of
// the skinned windows and places the main window's click areas in a reference frame of
// 800 x 630 pixels. Keys are found case-insensitively at their first occurrence; a value runs
// to the next CR LF.
#include <QImage>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "platform/DataPaths.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "presentation/SkinText.h"
#include "presentation/windows/SceneManager.h"
#include "presentation/windows/SkinLayoutWindows.h"
#include "shell/windows/MainInterface.h"

namespace {

using skintext::skinValue;

std::string readSkin(const std::string& name) {
  return files::readRequired(DataPath("Skins"), name, ".skn");
}

// Places the main window's click areas from the skin's keys, scaled from the reference frame.
void placeButtons(const std::string& skin) {
  auto& main = forms::get<MainInterface>();
  const double across = main.width() / 800.0;
  const double down = main.height() / 630.0;
  struct Area {
    PictureImage& control;
    const char* prefix;
  };
  const Area areas[] = {{main.menuButton(), "MainWindowMenu"},
                        {main.minimizeButton(), "MainWindowMinimizeButton"},
                        {main.exitButton(), "MainWindowExitButton"}};
  for (const Area& area : areas) {
    QRectF place = area.control.geometry();
    const auto number = [&](const char* key) -> std::optional<double> {
      const auto value = skinValue(skin, std::string(area.prefix) + key + "=");
      if (!value) return std::nullopt;
      const auto whole = numbers::textToLong(*value);
      if (!whole) throw RuntimeError(13, "Type mismatch");
      return *whole;
    };
    if (auto x = number("X")) place.moveLeft(*x * across);
    if (auto y = number("Y")) place.moveTop(*y * down);
    if (auto w = number("Width")) place.setWidth(*w * across);
    if (auto h = number("Height")) place.setHeight(*h * down);
    area.control.setGeometry(place.toRect());
  }
}

}  // namespace

void SceneManager::ChooseSkin(const std::string& name) {
  const errorreport::Steps step("SceneManager", "ChooseSkin");
  std::string skin;
  step(3, [&] { skin = readSkin(name); });
  step(4, [] {
    const std::string scene = g.CurrentScene.text();
    g.SceneText = files::readRequired(DataPath("Scenes"), scene, ".scn");
  });
  step(5, [&] {
    if (auto value = skinValue(skin, "Skin=")) g.CurrentSkin = *value;
  });
  step(6, [this] { ucSlider2.setValue(0); });
  step(7, [this] {
    const size_t at = g.SceneText.find("SkinHue=");
    if (at == std::string::npos) return;
    const size_t end = g.SceneText.find(';', at);
    if (end == std::string::npos) throw RuntimeError(5, "Invalid procedure call or argument");
    const auto hue = numbers::textToInteger(g.SceneText.substr(at + 8, end - at - 8));
    if (!hue) throw RuntimeError(13, "Type mismatch");
    ucSlider2.setValue(*hue);
    g.SkinHue = static_cast<int16_t>(ucSlider2.Value());
  });
  step(8, [&] {
    g.MainWindowSkinImage = skinValue(skin, "MainWindowImage=").value_or("");
    g.ChatWindowSkinImage = skinValue(skin, "ChatWindowImage=").value_or("");
    g.SceneWindowSkinImage = skinValue(skin, "SceneWindowImage=").value_or("");
    if (auto border = skinValue(skin, "ConsoleBorderImage=")) g.ConsoleBorderSkinImage = *border;
  });
  step(9, [] {
    if (g.MainWindowSkinImage.empty()) return;
    const auto path = paths::childPath(DataPath("Skins"), g.MainWindowSkinImage);
    const QImage picture = path ? QImage(*path) : QImage();
    if (picture.isNull()) throw RuntimeError(481, "Invalid picture");
    forms::get<MainInterface>().setSkinPicture(picture);
  });
  step(13, [&] { placeButtons(skin); });
  // The scene window, the chat window and the console, each key a step of this procedure.
  LayOutSkinnedWindows(skin, step);
}

void SceneManager::ResetSkinForResize() {
  errorreport::run("SceneManager", "ResetSkinForResize", [] {
    const std::string skin = readSkin(g.ActiveSkin.empty() ? g.CurrentSkin : g.ActiveSkin);
    placeButtons(skin);
  });
}
