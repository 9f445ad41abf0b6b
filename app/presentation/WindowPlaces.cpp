// The placing of windows clear of each other's title bars.
#include "presentation/WindowPlaces.h"

#include <limits>
#include <optional>

namespace {

// Neither window lies over the other's title bar, whichever is on top.
bool apart(const TitledWindow& window, const std::vector<TitledWindow>& others) {
  for (const TitledWindow& other : others)
    if (window.frame.intersects(other.titleBar()) || other.frame.intersects(window.titleBar()))
      return false;
  return true;
}

// The window, on top of the others, lies over none of their title bars.
bool onTop(const TitledWindow& window, const std::vector<TitledWindow>& others) {
  for (const TitledWindow& other : others)
    if (window.frame.intersects(other.titleBar())) return false;
  return true;
}

// The step of the scan for a free place, in pixels.
constexpr int kStep = 8;

// The place in `area` nearest to the window's own where `free` holds, if any.
std::optional<QPoint> nearestPlace(const QRect& area, const TitledWindow& window,
                                   const std::vector<TitledWindow>& placed,
                                   bool (*free)(const TitledWindow&,
                                                const std::vector<TitledWindow>&)) {
  if (area.contains(window.frame) && free(window, placed)) return window.frame.topLeft();
  const QPoint from = window.frame.topLeft();
  std::optional<QPoint> best;
  long long bestDistance = std::numeric_limits<long long>::max();
  for (int y = area.top(); y + window.frame.height() - 1 <= area.bottom(); y += kStep)
    for (int x = area.left(); x + window.frame.width() - 1 <= area.right(); x += kStep) {
      TitledWindow trial = window;
      trial.frame.moveTopLeft({x, y});
      if (!free(trial, placed)) continue;
      const long long dx = x - from.x(), dy = y - from.y();
      if (dx * dx + dy * dy < bestDistance) {
        bestDistance = dx * dx + dy * dy;
        best = QPoint(x, y);
      }
    }
  return best;
}

}  // namespace

std::vector<QPoint> placeClearOfTitleBars(const QRect& area, const TitledWindow& fixed,
                                          const std::vector<TitledWindow>& movable) {
  std::vector<TitledWindow> placed{fixed};
  std::vector<QPoint> corners;
  for (TitledWindow window : movable) {
    auto corner = nearestPlace(area, window, placed, apart);
    if (!corner) corner = nearestPlace(area, window, placed, onTop);
    if (corner) window.frame.moveTopLeft(*corner);
    corners.push_back(window.frame.topLeft());
    placed.push_back(window);
  }
  return corners;
}
