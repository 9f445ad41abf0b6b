// The skin loader of the scene window: applies the skin file "Skins\<name>.skn" to the main,
// chat and scene windows and the console border, at the hue of the current scene, and lays
// the main window out again from the active skin after its size changed.
//
// Every skin picture keeps its key colour (magenta) exact through hue shifts and resampling,
// so each window's outline is cut with magenta, whatever hue its picture carries.
#include <QImage>
#include <QLabel>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "presentation/SkinFile.h"
#include "presentation/windows/PresentationNeighbours.h"
#include "presentation/windows/SceneManager.h"
#include "presentation/windows/SkinLayoutWindows.h"

namespace {

// The main window's size in whole pixels, as its picture is resampled to it.
QSize mainWindowPixels() { return mainWindowParts().window().size(); }

// Places the main window's menu, minimize and exit click areas from the skin's keys, scaled
// from the reference frame to the window's size; `wholeMenu` rounds the menu button's values.
void placeButtons(const std::string& skinText, bool wholeMenu) {
  SkinnedMainWindow& main = mainWindowParts();
  struct Area {
    PictureImage& control;
    const char* prefix;
    bool whole;
  };
  const Area areas[] = {{main.menuButton(), "MainWindowMenu", wholeMenu},
                        {main.minimizeButton(), "MainWindowMinimizeButton", false},
                        {main.exitButton(), "MainWindowExitButton", false}};
  const QSize window = mainWindowPixels();
  for (const Area& area : areas) {
    const skin::ButtonPlace place =
        skin::mainWindowButton(skinText, area.prefix, window.width(), window.height(), area.whole);
    QRectF rect = area.control.geometry();
    if (place.left) rect.moveLeft(*place.left);
    if (place.top) rect.moveTop(*place.top);
    if (place.width) rect.setWidth(*place.width);
    if (place.height) rect.setHeight(*place.height);
    area.control.setGeometry(rect.toRect());
  }
}

// The main window's picture from `name` at `hue`, resampled to the window, and its outline.
void paintMainWindow(PictureControl& work, const std::string& name, std::optional<int> hue) {
  work.LoadFile(skin::picturePath(name));
  if (hue) work.ShiftHue(static_cast<int16_t>(*hue), 0, 0);
  const QSize window = mainWindowPixels();
  work.Resize(2, window.width(), window.height());
  SkinnedMainWindow& main = mainWindowParts();
  main.setSkinPicture(work.Picture());
  main.outline().setMaskColor(picture::kMagenta);
  main.outline().Apply();
}

// A window picture shown at its own size, at `hue`, and the window's outline.
void paintWindow(PictureControl& work, SkinnedWindow& window, const std::string& name,
                 std::optional<int> hue) {
  work.LoadFile(skin::picturePath(name));
  if (hue) work.ShiftHue(static_cast<int16_t>(*hue), 0, 0);
  window.setSkinPicture(work.Picture());
  window.outline().setMaskColor(picture::kMagenta);
  window.outline().Apply();
}

}  // namespace

void SceneManager::ChooseSkin(const std::string& name) {
  const errorreport::Steps step("SceneManager", "ChooseSkin");
  std::string skinText;
  std::optional<std::string> hueText;
  step(1, [this] { ucSlider1.setValue(1); });
  step(3, [&] { skinText = skin::read(name); });
  step(4, [] {
    const std::string scene = g.CurrentScene.text();
    g.SceneText = files::readRequired(DataPath("Scenes"), scene, ".scn");
  });
  // The skin's own name, else (none, or an empty one, which names no skin) the name it was
  // chosen by: the settings keep a skin that is there.
  step(5, [&] {
    const auto own = skin::value(skinText, "Skin=");
    g.CurrentSkin = own && !own->empty() ? *own : name;
  });
  step(6, [this] { ucSlider2.setValue(0); });
  step(7, [&] {
    const auto text = skin::sceneHueText(g.SceneText);
    // Without a hue of the scene the pictures come unshifted from their files: the hue they
    // carry is 0, and a later hue change starts from there.
    if (!text) {
      g.SkinHue = 0;
      return;
    }
    ucSlider2.setValue(skin::integer(*text));
    g.SkinHue = static_cast<int16_t>(ucSlider2.Value());
    hueText = text;
  });
  const auto hue = [&]() -> std::optional<int> {
    if (!hueText) return std::nullopt;
    return ucSlider2.Value();
  };
  step(8, [&] {
    g.MainWindowSkinImage = skin::value(skinText, "MainWindowImage=").value_or("");
    g.ChatWindowSkinImage = skin::value(skinText, "ChatWindowImage=").value_or("");
    g.SceneWindowSkinImage = skin::value(skinText, "SceneWindowImage=").value_or("");
    if (auto border = skin::value(skinText, "ConsoleBorderImage="))
      g.ConsoleBorderSkinImage = *border;
  });
  // An empty picture name names no picture: that surface is skipped.
  step(9, [&] {
    if (!g.MainWindowSkinImage.empty()) paintMainWindow(Xpress1, g.MainWindowSkinImage, hue());
  });
  step(10, [&] {
    if (!g.ChatWindowSkinImage.empty())
      paintWindow(Xpress1, chatWindowParts(), g.ChatWindowSkinImage, hue());
  });
  step(11, [&] {
    SkinnedForm<SceneManager> scene;
    if (!g.SceneWindowSkinImage.empty()) paintWindow(Xpress1, scene, g.SceneWindowSkinImage, hue());
  });
  step(12, [&] {
    if (g.ConsoleBorderSkinImage.empty()) return;
    if (!hueText) ucSlider2.setValue(0);
    Xpress2.LoadFile(skin::picturePath(g.ConsoleBorderSkinImage));
    if (auto shift = hue()) Xpress2.ShiftHue(static_cast<int16_t>(*shift), 0, 0);
    mainWindowParts().console().setPixmap(QPixmap::fromImage(Xpress2.Picture()));
  });
  step(13, [&] { placeButtons(skinText, false); });
  // The scene window, the chat window and the console, each key a step of this procedure.
  LayOutSkinnedWindows(skinText, step);
  // Windows of the new sizes clear of each other's title bars.
  KeepTitleBarsClear();
}

// The main window's part of the active skin at the window's new size. The picture is shifted
// to the hue the other skinned surfaces carry, so a resize never loses the hue, and the
// outline is cut again with the mask colour the window holds.
void SceneManager::ResetSkinForResize() {
  const errorreport::Steps step("SceneManager", "ResetSkinForResize");
  std::string skinText;
  step(2, [&] { skinText = skin::read(g.ActiveSkin.empty() ? g.CurrentSkin : g.ActiveSkin); });
  step(3, [&] {
    if (auto image = skin::value(skinText, "MainWindowImage=")) g.MainWindowSkinImage = *image;
  });
  step(4, [&] { placeButtons(skinText, true); });
  step(5, [this] {
    if (g.MainWindowSkinImage.empty()) return;
    Xpress1.LoadFile(skin::picturePath(g.MainWindowSkinImage));
    if (g.SkinHue != 0) Xpress1.ShiftHue(g.SkinHue, 0, 0);
    const QSize window = mainWindowPixels();
    Xpress1.Resize(2, window.width(), window.height());
    SkinnedMainWindow& main = mainWindowParts();
    main.setSkinPicture(Xpress1.Picture());
    main.outline().Apply();
  });
  step(6, [this] { KeepConsoleInside(); });
}

// Nearest-pixel scaling keeps the key colour exact, so the outline is cut as at full quality.
void SceneManager::ResetSkinWhileDragging() {
  const errorreport::Steps step("SceneManager", "ResetSkinForResize");
  std::string skinText;
  step(2, [&] { skinText = skin::read(g.ActiveSkin.empty() ? g.CurrentSkin : g.ActiveSkin); });
  step(4, [&] { placeButtons(skinText, true); });
  step(5, [this] {
    if (g.MainWindowSkinImage.empty()) return;
    if (draggedSkin_.isNull()) {
      Xpress1.LoadFile(skin::picturePath(g.MainWindowSkinImage));
      if (g.SkinHue != 0) Xpress1.ShiftHue(g.SkinHue, 0, 0);
      draggedSkin_ = Xpress1.Picture();
    }
    SkinnedMainWindow& main = mainWindowParts();
    main.setSkinPicture(
        draggedSkin_.scaled(mainWindowPixels(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    main.outline().Apply();
  });
  step(6, [this] { KeepConsoleInside(); });
}
