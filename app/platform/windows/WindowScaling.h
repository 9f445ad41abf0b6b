// The load-time scaling every window of the program applies: its size and every control's
// place and size multiplied by the screen's twips per pixel / 15 (across and down), fonts by
// the smaller of the two factors. On this platform both factors are 1; other factors serve
// screens whose density differs.
#pragma once

class QWidget;

struct ScaleFactors {
  double across = 1.0;
  double down = 1.0;
  double font() const { return across < down ? across : down; }
};

// The factors of the screen the program runs on.
ScaleFactors screenScaleFactors();
// Scales `window` and each of its direct child controls, in their order.
void scaleWindow(QWidget& window, ScaleFactors factors);
