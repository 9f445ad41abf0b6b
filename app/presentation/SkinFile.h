// The skin file "Skins\<name>.skn": lines of key=value that name the pictures of the skinned
// windows and place their controls. A key is found case-insensitively at its first occurrence,
// wherever it stands in a line; its value runs to the next CR LF, blanks and all. The main
// window's coordinates are given in a frame of 800 x 630 pixels and scaled to its size.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace skin {

// The text of the skin file `name` (run-time error 53 when there is none, the name included
// when it is not a plain file name).
std::string read(const std::string& name);

// Whether `name` names a skin file that is there. An empty name is no skin.
bool exists(const std::string& name);

// The value of `key` (with its "=") in `skinText`; nothing when the key is absent. A key with
// no CR LF after it has no value that can be cut: run-time error 5.
std::optional<std::string> value(const std::string& skinText, const std::string& key);

// Whether the skin text holds `text` anywhere, letter case ignored.
bool contains(const std::string& skinText, const std::string& text);

// A value read as a whole number, halves to the even neighbour: 13 "Type mismatch" when it is
// no number, 6 "Overflow" outside the type's range.
int32_t wholeNumber(const std::string& value);
int16_t integer(const std::string& value);
// A value read as a single-precision number (13 when it is no number).
float number(const std::string& value);

// The value of `key` read as a single-precision number or as a 16-bit whole number (halves to
// the even neighbour); nothing when the key is absent, the errors of `number` and `integer`
// when its value is no number or out of range.
std::optional<float> numberAt(const std::string& skinText, const std::string& key);
std::optional<int16_t> integerAt(const std::string& skinText, const std::string& key);

// A place or size in pixels taken from a skin, checked before a window takes it: beyond
// kPlaceLimit pixels either way no control or window can stand, and the value is refused with
// 6 "Overflow".
inline constexpr double kPlaceLimit = 32767;
float checkedPixels(double pixels);

// A reference-frame coordinate scaled to a main window of `pixels` across (800 wide frame) or
// down (630 high frame); unrounded, as the controls take it.
float across(double windowWidthPixels, int32_t value);
float down(double windowHeightPixels, int32_t value);

// The place of a main-window button whose keys begin with `prefix` ("MainWindowExitButton"):
// X, Y, Width and Height scaled to a window of width x height pixels; a key that is absent
// leaves its value empty. `wholePixels` rounds each value to the nearest pixel, halves to even.
struct ButtonPlace {
  std::optional<float> left, top, width, height;
};
ButtonPlace mainWindowButton(const std::string& skinText, const std::string& prefix,
                             double windowWidth, double windowHeight, bool wholePixels = false);

// The file of the skin picture `name`: inside the skins folder, or 53 "File not found" for a
// name that would leave it (a separator, "..", an absolute path). An empty name names no
// picture: callers skip it before they get here.
QString picturePath(const std::string& name);

// The hue text of a scene: the raw value of "SkinHue=" (case-sensitive) up to the next ";";
// nothing when the scene has none; 5 when no ";" follows.
std::optional<std::string> sceneHueText(const std::string& sceneText);

}  // namespace skin
