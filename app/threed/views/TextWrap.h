// Text over the 3D views and the colour conversions of the 3D windows.
//
// WordWrapText breaks a text at its blanks into lines (joined by CR LF) that fit a width in
// pixels in one of the engine's named fonts. Each line keeps the blank after its last word. A
// text that fits comes back as it is; a text without a blank that does not fit comes back empty
// and empties the caller's text box. A word too wide for the width stands alone on its line.
// The last result for each font name is kept and returned again while the text, the width and
// the engine's fonts are unchanged, so a view redrawn every frame measures its text once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "threed/irrlicht/Engine3D.h"

namespace threed {

std::string WordWrapText(ScreenTextInput& engine, const std::string& text,
                         const std::string& fontName, int16_t maximumWidth,
                         const std::function<void()>& emptyTextBox);
// Forgets the kept results (a test or a new engine).
void ForgetWrappedTexts();

}  // namespace threed

// A colour code (red in the lowest byte, then green, then blue) as fractions of 255. The
// remainders keep the code's sign, so a negative code gives zero or negative parts.
void ColorCodeToRGB(int32_t code, float& red, float& green, float& blue);
// A colour value's three bytes 0..255 (of its two's-complement form when negative).
void Dialog2RGB(double value, int32_t& red, int32_t& green, int32_t& blue);
// The same for a value given as text; false, with nothing set, when it holds no number.
bool Dialog2RGB(const std::string& value, int32_t& red, int32_t& green, int32_t& blue);
