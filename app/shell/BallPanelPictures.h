// The pictures of the "Magic Ball" window, painted by the program: its background with the
// title and every label at the places of the window's controls, the sliders' rail and thumb,
// and the ON and OFF faces of the switch.
#pragma once

#include <QImage>

QImage BallPanelBackground();    // 560 x 250
QImage BallSliderRail();         // 113 x 18
QImage BallSliderThumb();        // 15 x 14
QImage BallSwitchFace(bool on);  // 33 x 23: a magenta face with ON, a blue one with OFF
