// The faces of the small round buttons of the console and the chat window, drawn at run time:
// a pale face with a dark ring and a dark mark, so each button stands out on the dark skin as
// well as on a light one; the paused face is lit amber, so the held self-talk shows at a glance.
#pragma once

#include <QPixmap>

enum class ButtonMark {
  Minimize,    // a bar at the foot
  Exit,        // a cross
  Correction,  // the letter "R"
  Pause,       // two bars: the self-talk runs, a click holds it
  Paused,      // two bars on a lit face: the self-talk is held, a click resumes it
};

// A face of 21 x 22 pixels with its mark.
QPixmap ButtonFace(ButtonMark mark);
