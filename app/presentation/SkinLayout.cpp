// The scene window's, the chat window's and the console's skin keys, in the loader's order.
#include "presentation/SkinLayout.h"

#include "core/DataFolder.h"
#include "platform/DataPaths.h"
#include "platform/ErrorReport.h"
#include "platform/Screen.h"
#include "presentation/SkinFile.h"

namespace skinlayout {
namespace {

enum class Edge { Left, Top, Width, Height };

// One property of a control's place; a control refuses a negative width or height.
void setEdge(SkinLayoutWorld& world, SkinControl control, Edge edge, float value) {
  if ((edge == Edge::Width || edge == Edge::Height) && value < 0)
    throw RuntimeError(380, "Invalid property value");
  skin::checkedPixels(value);
  QRectF place = world.place(control);
  switch (edge) {
    case Edge::Left: place.moveLeft(value); break;
    case Edge::Top: place.moveTop(value); break;
    case Edge::Width: place.setWidth(value); break;
    case Edge::Height: place.setHeight(value); break;
  }
  world.setPlace(control, place);
}

// A window's place in twips, each edge within the pixels a window can take.
void checkedTwips(const QRectF& window) {
  for (const double twips : {window.left(), window.top(), window.width(), window.height()})
    skin::checkedPixels(twips / screen::kTwipsPerPixelX);
}

// The keys `prefix` + "X", "Y", "Width", "Height" (as many as `edges` names), one step each,
// numbered from `line`.
void placeFromKeys(const std::string& skinText, SkinLayoutWorld& world,
                   const errorreport::Steps& steps, int line, SkinControl control,
                   const std::string& prefix,
                   std::initializer_list<Edge> edges = {Edge::Left, Edge::Top, Edge::Width,
                                                        Edge::Height}) {
  static const char* const suffixes[] = {"X=", "Y=", "Width=", "Height="};
  for (Edge edge : edges) {
    steps(line++, [&] {
      if (auto value = skin::numberAt(skinText, prefix + suffixes[static_cast<int>(edge)]))
        setEdge(world, control, edge, *value);
    });
  }
}

// A picture of the skins folder named by a skin value: a bare file name, found without
// regard to letter case. An empty or unsafe name, a missing file or no picture is an error.
QImage skinPicture(const std::string& name) {
  if (!paths::isSafeName(name)) throw RuntimeError(52, "Bad file name or number");
  const QImage picture(DataPath("Skins\\" + name));
  if (picture.isNull()) throw RuntimeError(481, "Invalid picture");
  return picture;
}

constexpr float kHiddenSliderTop = 1500;

}  // namespace

void layOutSceneWindow(const std::string& skinText, SkinLayoutWorld& world,
                       const errorreport::Steps& steps) {
  const auto setWindow = [&](auto change) {
    QRectF window = world.windowTwips(SkinWindow::Scene);
    change(window);
    checkedTwips(window);
    world.setWindowTwips(SkinWindow::Scene, window);
  };
  // The size keys are twips.
  steps(101, [&] {
    if (auto width = skin::numberAt(skinText, "SceneWindowWidth=")) {
      setWindow([&](QRectF& window) { window.setWidth(*width); });
      world.refreshOutline(SkinWindow::Scene);
    }
  });
  steps(102, [&] {
    if (auto height = skin::numberAt(skinText, "SceneWindowHeight=")) {
      setWindow([&](QRectF& window) { window.setHeight(*height); });
      world.refreshOutline(SkinWindow::Scene);
    }
  });
  // The start position is whole pixels from the main window's corner.
  steps(103, [&] {
    if (auto x = skin::integerAt(skinText, "SceneWindowStartPositionX=")) {
      const float left = static_cast<float>(*x) * screen::kTwipsPerPixelX +
                         static_cast<float>(world.mainWindowTwips().x());
      setWindow([&](QRectF& window) { window.moveLeft(left); });
    }
  });
  steps(104, [&] {
    if (auto y = skin::integerAt(skinText, "SceneWindowStartPositionY=")) {
      const float top = static_cast<float>(*y) * screen::kTwipsPerPixelY +
                        static_cast<float>(world.mainWindowTwips().y());
      setWindow([&](QRectF& window) { window.moveTop(top); });
    }
  });
  placeFromKeys(skinText, world, steps, 105, SkinControl::SceneMinimize,
                "SceneWindowMinimizeButton");
  placeFromKeys(skinText, world, steps, 109, SkinControl::SceneExit, "SceneWindowExitButton");
  placeFromKeys(skinText, world, steps, 113, SkinControl::SceneProperties,
                "SceneWindowPropertiesButton");
  placeFromKeys(skinText, world, steps, 117, SkinControl::SceneSoundSwitch, "SceneWindowSoundCheck",
                {Edge::Left, Edge::Top});
  placeFromKeys(skinText, world, steps, 119, SkinControl::SceneAlternateSwitch,
                "SceneWindowAltCheck", {Edge::Left, Edge::Top});
  placeFromKeys(skinText, world, steps, 121, SkinControl::SceneTriggerSwitch,
                "SceneWindowTrigCheck", {Edge::Left, Edge::Top});
  // The skin chooser: its own keys, else the older skin-slider keys, else a fixed place; the
  // hidden skin-index slider goes far below the window unless the chooser's own key counts.
  const auto hideIndexSlider = [&] {
    setEdge(world, SkinControl::SceneSkinIndexSlider, Edge::Top, kHiddenSliderTop);
  };
  steps(123, [&] {
    if (auto x = skin::numberAt(skinText, "SceneWindowComboBoxX=")) {
      setEdge(world, SkinControl::SceneSkinChooser, Edge::Left, *x);
    } else if (auto sliderX = skin::integerAt(skinText, "SceneWindowSkinSliderX=")) {
      if (*sliderX > INT16_MAX - 5) throw RuntimeError(6, "Overflow");
      setEdge(world, SkinControl::SceneSkinChooser, Edge::Left, static_cast<float>(*sliderX + 5));
      hideIndexSlider();
    } else {
      hideIndexSlider();
      setEdge(world, SkinControl::SceneSkinChooser, Edge::Left, 41);
    }
  });
  steps(124, [&] {
    if (auto y = skin::numberAt(skinText, "SceneWindowComboBoxY=")) {
      setEdge(world, SkinControl::SceneSkinChooser, Edge::Top, *y);
    } else if (auto sliderY = skin::numberAt(skinText, "SceneWindowSkinSliderY=")) {
      setEdge(world, SkinControl::SceneSkinChooser, Edge::Top, *sliderY);
      hideIndexSlider();
    } else {
      setEdge(world, SkinControl::SceneSkinChooser, Edge::Top, 250);
      hideIndexSlider();
    }
  });
  placeFromKeys(skinText, world, steps, 125, SkinControl::SceneList, "SceneWindowListBox");
  placeFromKeys(skinText, world, steps, 129, SkinControl::SceneVolumeSlider,
                "SceneWindowSoundSlider", {Edge::Left, Edge::Top});
  placeFromKeys(skinText, world, steps, 131, SkinControl::SceneHueSlider, "SceneWindowHueSlider",
                {Edge::Left, Edge::Top});
}

void layOutChatWindow(const std::string& skinText, SkinLayoutWorld& world,
                      const errorreport::Steps& steps) {
  // The size keys are pixels, applied only while the window is neither minimized nor
  // maximized; the value is converted first, so a bad one is reported in any state.
  const auto size = [&](const char* key, auto change) {
    if (auto pixels = skin::integerAt(skinText, key)) {
      if (world.chatWindowNormal()) {
        QRectF window = world.windowTwips(SkinWindow::Chat);
        change(window, static_cast<float>(*pixels));
        checkedTwips(window);
        world.setWindowTwips(SkinWindow::Chat, window);
      }
      if (world.chatWindowNormal()) world.refreshOutline(SkinWindow::Chat);
    }
  };
  steps(201, [&] {
    size("ChatWindowWidth=",
         [](QRectF& window, float pixels) { window.setWidth(pixels * screen::kTwipsPerPixelX); });
  });
  steps(202, [&] {
    size("ChatWindowHeight=",
         [](QRectF& window, float pixels) { window.setHeight(pixels * screen::kTwipsPerPixelY); });
  });
  placeFromKeys(skinText, world, steps, 203, SkinControl::ChatMinimize, "ChatWindowMinimizeButton");
  placeFromKeys(skinText, world, steps, 207, SkinControl::ChatExit, "ChatWindowExitButton");
  placeFromKeys(skinText, world, steps, 211, SkinControl::ChatCorrection, "ChatWindowRButton");
  placeFromKeys(skinText, world, steps, 215, SkinControl::ChatThinking, "ChatWindow!Button");
  placeFromKeys(skinText, world, steps, 219, SkinControl::ChatPause, "ChatWindowPauseButton");
  placeFromKeys(skinText, world, steps, 223, SkinControl::ChatReplyBox, "ChatWindowXaroText");
  placeFromKeys(skinText, world, steps, 227, SkinControl::ChatInputBox, "ChatWindowUserText");
}

void layOutConsole(const std::string& skinText, SkinLayoutWorld& world,
                   const errorreport::Steps& steps, SkinStart start) {
  steps(301, [&] {
    if (auto name = skin::value(skinText, "Console!ButtonActiveImage="))
      world.setActivePicture(ActivePicture::Thinking, skinPicture(*name));
  });
  steps(302, [&] {
    if (auto name = skin::value(skinText, "ConsolePauseButtonActiveImage="))
      world.setActivePicture(ActivePicture::Paused, skinPicture(*name));
  });
  placeFromKeys(skinText, world, steps, 303, SkinControl::ConsoleFrame, "ConsoleBorder");
  placeFromKeys(skinText, world, steps, 307, SkinControl::ConsoleCorrection, "ConsoleRButton");
  placeFromKeys(skinText, world, steps, 311, SkinControl::ConsoleThinking, "Console!Button");
  placeFromKeys(skinText, world, steps, 315, SkinControl::ConsolePause, "ConsolePauseButton");
  placeFromKeys(skinText, world, steps, 319, SkinControl::ConsoleReplyBox, "ConsoleXaroText");
  // No key sizes the input box's height: the box keeps its own, as far as the console frame
  // reaches below it, so the frame never cuts it off.
  placeFromKeys(skinText, world, steps, 323, SkinControl::ConsoleInputBox, "ConsoleUserText",
                {Edge::Left, Edge::Top, Edge::Width});
  steps(325, [&] {
    const QRectF frame = world.place(SkinControl::ConsoleFrame);
    QRectF box = world.place(SkinControl::ConsoleInputBox);
    const double room = frame.height() - box.top();
    if (room <= 0 || box.height() <= room) return;
    box.setHeight(room);
    world.setPlace(SkinControl::ConsoleInputBox, box);
  });
  // During the start-up a screen taller than 1000 pixels gets the chat detached.
  steps(326, [&] {
    if (start.startingUp && static_cast<float>(start.screenHeightPixels) > 1000.0f)
      world.detachChat();
  });
  steps(327, [&] {
    if (skin::contains(skinText, "ForceDetachWindow=True") && !world.chatWindowVisible())
      world.detachChat();
  });
  steps(328, [&] { world.repaintTexts(); });
}

void layOutSkinnedWindows(const std::string& skinText, SkinLayoutWorld& world,
                          const errorreport::Steps& steps, SkinStart start) {
  layOutSceneWindow(skinText, world, steps);
  layOutChatWindow(skinText, world, steps);
  layOutConsole(skinText, world, steps, start);
}

}  // namespace skinlayout
