// The program's 32-bit colour values: 0x80000000 + n names system colour n and is resolved
// when drawn; any other value is 0x00BBGGRR.
#pragma once

#include <QColor>
#include <cstdint>

namespace SystemColor {
inline constexpr uint32_t WindowText = 0x80000008;
inline constexpr uint32_t ButtonFace = 0x8000000F;
inline constexpr uint32_t ButtonShadow = 0x80000010;
inline constexpr uint32_t GrayText = 0x80000011;
inline constexpr uint32_t ButtonText = 0x80000012;
inline constexpr uint32_t Highlight3D = 0x80000014;
inline constexpr uint32_t DarkShadow3D = 0x80000015;
inline constexpr uint32_t Light3D = 0x80000016;
}  // namespace SystemColor

// The colour a value stands for; an unknown system colour number resolves to black.
QColor colorFromValue(uint32_t value);

// A fixed colour as the program writes it (0x00BBGGRR).
uint32_t valueFromColor(const QColor& color);
