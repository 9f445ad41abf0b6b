// Scaling a window and its controls by the screen's factors.
#include "platform/windows/WindowScaling.h"

#include <QWidget>
#include <cmath>

#include "platform/Screen.h"

// Multiplies a window and its direct child controls by given factors, starting from the sizes they
// have now, so a second call with factors other than 1 scales them again.
ScaleFactors screenScaleFactors() {
  return ScaleFactors{screen::kTwipsPerPixelX / 15.0, screen::kTwipsPerPixelY / 15.0};
}

void scaleWindow(QWidget& window, ScaleFactors factors) {
  if (factors.across == 1.0 && factors.down == 1.0) return;
  const auto scaled = [](int value, double factor) {
    return static_cast<int>(std::lround(value * factor));
  };
  window.resize(scaled(window.width(), factors.across), scaled(window.height(), factors.down));
  for (QObject* child : window.children()) {
    auto* control = qobject_cast<QWidget*>(child);
    // Geometry here is relative to the parent; children that are windows of their own, or no
    // widgets, are left as they are.
    if (!control || control->isWindow()) continue;
    const QRect place = control->geometry();
    control->setGeometry(scaled(place.left(), factors.across), scaled(place.top(), factors.down),
                         scaled(place.width(), factors.across),
                         scaled(place.height(), factors.down));
    QFont font = control->font();
    // A font sized in pixels reports -1 points and keeps its size.
    if (font.pointSizeF() > 0) {
      font.setPointSizeF(font.pointSizeF() * factors.font());
      control->setFont(font);
    }
  }
}
