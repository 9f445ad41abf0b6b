// The main window's and its scene picture's proportions.
#include "presentation/SkinSizes.h"

#include <algorithm>
#include <cmath>

namespace skinsizes {

QSizeF mainWindowForSlider(int value) { return {double(value), value / 1.325}; }

QSize mainWindowWithin(int value, QSize area, QSize frame) {
  const QSizeF wanted = mainWindowForSlider(value);
  const double room = std::min((area.width() - frame.width()) / wanted.width(),
                               (area.height() - frame.height()) / wanted.height());
  const double scale = std::clamp(room, 0.0, 1.0);
  return {static_cast<int>(std::lround(wanted.width() * scale)),
          static_cast<int>(std::lround(wanted.height() * scale))};
}

QRectF scenePicturePlace(QSizeF window, double clientWidth) {
  const double width = clientWidth - (clientWidth / 15) * 2;
  return {window.width() / 15, window.height() / 12, width, width / 1.4};
}

namespace {

// How far the outline's rounded corners reach in from the window's edges in the skin's frame
// of 800 pixels' width: its border of 2 and its corners' radius 34 (34 less 34 / sqrt 2).
constexpr double kInsetPer800 = 12.0;

int inset(QSize window) {
  return static_cast<int>(std::ceil(window.width() * kInsetPer800 / 800.0)) + 1;
}

}  // namespace

QPoint consoleInside(const QRect& console, QSize window,
                     const std::function<bool(QPoint)>& inOutline) {
  QRect at = console;
  at.moveLeft(std::max(0, std::min(at.left(), window.width() - at.width())));
  at.moveTop(std::max(0, std::min(at.top(), window.height() - at.height())));
  const auto whole = [&] {
    return inOutline(at.topLeft()) && inOutline(at.topRight()) && inOutline(at.bottomLeft()) &&
           inOutline(at.bottomRight());
  };
  // Toward the window's middle, a pixel at a time, until the outline holds every corner.
  const QPoint middle(window.width() / 2, window.height() / 2);
  for (int steps = std::max(window.width(), window.height()); steps > 0 && !whole(); --steps) {
    const QPoint towards = middle - at.center();
    at.translate((towards.x() > 0) - (towards.x() < 0), (towards.y() > 0) - (towards.y() < 0));
  }
  return whole() ? at.topLeft() : QPoint(std::max(0, at.left()), std::max(0, at.top()));
}

int smallestMainWindowFor(QSize console) {
  constexpr int kWidest = 20000;  // past any screen
  for (int value = 1; value < kWidest; ++value) {
    const QSizeF window = mainWindowForSlider(value);
    const QSize whole(static_cast<int>(std::lround(window.width())),
                      static_cast<int>(std::lround(window.height())));
    const int by = inset(whole);
    const QRect inside = QRect(QPoint(0, 0), whole).adjusted(by, by, -by, -by);
    if (inside.width() >= console.width() && inside.height() >= console.height()) return value;
  }
  return kWidest;
}

}  // namespace skinsizes
