// The numbers the controls' mouse and key events carry: button codes (1 left, 2 right,
// 4 middle), the modifier mask (1 Shift, 2 Ctrl, 4 Alt) and the desktop's virtual-key codes.
#pragma once

#include <Qt>

int mouseButtonCode(Qt::MouseButton button);
int mouseButtonsMask(Qt::MouseButtons buttons);
int shiftCode(Qt::KeyboardModifiers modifiers);
int virtualKeyCode(int qtKey);
