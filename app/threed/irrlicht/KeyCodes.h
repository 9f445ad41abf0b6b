// The DirectInput key codes that the 3D windows ask the layer's input about, from Qt's keys.
#pragma once

namespace threed {

// The DirectInput code of a Qt key (Qt::Key); 0 for a key without one here.
int DirectInputKeyCode(int qtKey);

}  // namespace threed
