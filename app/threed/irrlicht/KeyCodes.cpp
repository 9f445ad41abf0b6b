// Qt's keys as DirectInput key codes: the letters, digits, function keys, arrows and the few
// others the 3D windows read.
#include "threed/irrlicht/KeyCodes.h"

#include <Qt>
#include <array>
#include <utility>

namespace threed {

int DirectInputKeyCode(int qtKey) {
  // The letter rows of the keyboard, in DirectInput's order.
  static constexpr const char* kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  static constexpr int kRowStarts[] = {0x10, 0x1E, 0x2C};
  for (int row = 0; row < 3; ++row)
    for (int i = 0; kRows[row][i]; ++i)
      if (qtKey == kRows[row][i]) return kRowStarts[row] + i;
  if (qtKey >= Qt::Key_1 && qtKey <= Qt::Key_9) return 0x02 + (qtKey - Qt::Key_1);
  if (qtKey == Qt::Key_0) return 0x0B;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F10) return 0x3B + (qtKey - Qt::Key_F1);
  static constexpr std::array<std::pair<int, int>, 14> kOthers{{
      {Qt::Key_F11, 0x57},
      {Qt::Key_F12, 0x58},
      {Qt::Key_Escape, 0x01},
      {Qt::Key_Return, 0x1C},
      {Qt::Key_Enter, 0x1C},
      {Qt::Key_Space, 0x39},
      {Qt::Key_Tab, 0x0F},
      {Qt::Key_Backspace, 0x0E},
      {Qt::Key_Shift, 0x2A},
      {Qt::Key_Control, 0x1D},
      {Qt::Key_Up, 0xC8},
      {Qt::Key_Left, 0xCB},
      {Qt::Key_Right, 0xCD},
      {Qt::Key_Down, 0xD0},
  }};
  for (const auto& [key, code] : kOthers)
    if (qtKey == key) return code;
  return 0;
}

}  // namespace threed
