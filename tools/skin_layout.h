// The layout of the default skin "Mira": one table from which make_skin both paints the skin's
// pictures and writes the keys of Skins/Mira.skn, so a button drawn in a picture and the click
// area the skin places over it are always in the same place.
#pragma once

#include <QRect>
#include <QSize>
#include <iterator>

namespace skinlayout {

// What is drawn at a place of a picture.
enum class Look {
  Button,     // a raised button face with a label or a sign
  Well,       // a recessed box for a text box or a list
  Groove,     // a shallow groove under a slider or a combo box
  Caption,    // a label only
  Indicator,  // an unlit round lamp (the busy indicator)
};

// Which of the key's values the skin file carries: its X and Y, also its Width, or all four.
// None: the place is painted only.
enum class Keys { None, XY, XYW, XYWH };

struct Element {
  const char* key;  // the key's prefix, "MainWindowMenu" gives "MainWindowMenuX=" and so on
  QRect place;      // in the picture's pixels
  Look look;
  const char* label;
  Keys keys;
};

struct Surface {
  const char* imageKey;  // the picture's key
  const char* file;      // its file in Skins/
  QSize size;
  const Element* elements;
  int count;
};

// The main window, in the skin's reference frame of 800 x 630 pixels.
inline constexpr Element kMain[] = {
    {"MainWindowMenu", {612, 10, 94, 30}, Look::Button, "MENU", Keys::XYWH},
    {"MainWindowMinimizeButton", {714, 11, 28, 28}, Look::Button, "minimize", Keys::XYWH},
    {"MainWindowExitButton", {748, 11, 28, 28}, Look::Button, "exit", Keys::XYWH},
};

// The console frame: 285 x 91 pixels, placed in the main window at the border keys.
inline constexpr QRect kConsoleBorder{207, 430, 285, 91};
inline constexpr Element kConsole[] = {
    {"ConsoleRButton", {8, 8, 26, 24}, Look::Button, "R", Keys::XYWH},
    {"Console!Button", {8, 35, 26, 24}, Look::Indicator, "!", Keys::XYWH},
    {"ConsolePauseButton", {8, 62, 26, 24}, Look::Button, "pause", Keys::XYWH},
    {"ConsoleXaroText", {40, 7, 238, 52}, Look::Well, "", Keys::XYWH},
    {"ConsoleUserText", {40, 63, 238, 23}, Look::Well, "", Keys::XYW},
};

// The scene window, 198 x 605 pixels. The size slider and the resize button are not placed by
// skins: their captions are painted where the window puts them.
inline constexpr Element kScene[] = {
    {"", {14, 8, 110, 26}, Look::Caption, "Scenes", Keys::None},
    {"SceneWindowMinimizeButton", {138, 10, 24, 24}, Look::Button, "minimize", Keys::XYWH},
    {"SceneWindowExitButton", {164, 10, 24, 24}, Look::Button, "exit", Keys::XYWH},
    {"SceneWindowListBox", {12, 42, 174, 186}, Look::Well, "", Keys::XYWH},
    {"", {12, 238, 174, 16}, Look::Caption, "Skin", Keys::None},
    {"SceneWindowComboBox", {12, 256, 110, 21}, Look::Groove, "", Keys::XY},
    {"", {12, 288, 174, 16}, Look::Caption, "Hue", Keys::None},
    {"SceneWindowHueSlider", {12, 306, 117, 18}, Look::Groove, "", Keys::XY},
    {"", {12, 332, 174, 16}, Look::Caption, "Volume", Keys::None},
    {"SceneWindowSoundSlider", {12, 350, 117, 18}, Look::Groove, "", Keys::XY},
    {"SceneWindowSoundCheck", {14, 384, 13, 13}, Look::Groove, "Scene sound", Keys::XY},
    {"SceneWindowAltCheck", {14, 408, 13, 13}, Look::Groove, "Alternate picture", Keys::XY},
    {"SceneWindowTrigCheck", {14, 432, 13, 13}, Look::Groove, "Triggers", Keys::XY},
    {"SceneWindowPropertiesButton", {12, 458, 110, 28}, Look::Button, "Properties", Keys::XYWH},
    {"", {38, 502, 117, 16}, Look::Caption, "Size", Keys::None},
    {"", {38, 520, 117, 18}, Look::Groove, "", Keys::None},
};

// The chat window, 525 x 289 pixels.
inline constexpr Element kChat[] = {
    {"", {22, 10, 300, 28}, Look::Caption, "Chat", Keys::None},
    {"ChatWindowMinimizeButton", {455, 11, 28, 28}, Look::Button, "minimize", Keys::XYWH},
    {"ChatWindowExitButton", {487, 11, 28, 28}, Look::Button, "exit", Keys::XYWH},
    {"ChatWindowXaroText", {18, 46, 489, 148}, Look::Well, "", Keys::XYWH},
    {"ChatWindowUserText", {18, 204, 489, 28}, Look::Well, "", Keys::XYWH},
    {"ChatWindowRButton", {18, 244, 32, 30}, Look::Button, "R", Keys::XYWH},
    {"ChatWindow!Button", {58, 244, 32, 30}, Look::Indicator, "!", Keys::XYWH},
    {"ChatWindowPauseButton", {98, 244, 32, 30}, Look::Button, "pause", Keys::XYWH},
};

inline constexpr Surface kSurfaces[] = {
    {"MainWindowImage", "MiraMain.png", {800, 630}, kMain, int(std::size(kMain))},
    {"ConsoleBorderImage", "MiraConsole.png", {285, 91}, kConsole, int(std::size(kConsole))},
    {"SceneWindowImage", "MiraScene.png", {198, 605}, kScene, int(std::size(kScene))},
    {"ChatWindowImage", "MiraChat.png", {525, 289}, kChat, int(std::size(kChat))},
};

// The active pictures of the busy indicator and the pause buttons, 21 x 22 pixels.
inline constexpr const char* kBusyPicture = "MiraBusy.png";
inline constexpr const char* kPausedPicture = "MiraPaused.png";

}  // namespace skinlayout
