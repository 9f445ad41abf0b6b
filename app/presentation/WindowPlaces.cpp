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

// How much of the window the windows placed before it cover, in square pixels.
long long coveredArea(const TitledWindow& window, const std::vector<TitledWindow>& placed) {
  long long area = 0;
  for (const TitledWindow& other : placed) {
    const QRect common = window.frame.intersected(other.frame);
    if (!common.isEmpty()) area += static_cast<long long>(common.width()) * common.height();
  }
  return area;
}

// The step of the scan for a free place, in pixels.
constexpr int kStep = 8;

// The place in `area` where `free` holds that the windows placed before cover the least of,
// the nearest to the window's own of those, if any. The window keeps its own place where
// `free` holds there and nothing covers it.
std::optional<QPoint> nearestPlace(const QRect& area, const TitledWindow& window,
                                   const std::vector<TitledWindow>& placed,
                                   bool (*free)(const TitledWindow&,
                                                const std::vector<TitledWindow>&)) {
  const QPoint from = window.frame.topLeft();
  std::optional<QPoint> best;
  long long bestCovered = std::numeric_limits<long long>::max();
  long long bestDistance = std::numeric_limits<long long>::max();
  const auto consider = [&](QPoint corner) {
    TitledWindow trial = window;
    trial.frame.moveTopLeft(corner);
    if (!area.contains(trial.frame) || !free(trial, placed)) return;
    const long long covered = coveredArea(trial, placed);
    const long long dx = corner.x() - from.x(), dy = corner.y() - from.y();
    const long long distance = dx * dx + dy * dy;
    if (covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
      bestCovered = covered;
      bestDistance = distance;
      best = corner;
    }
  };
  consider(from);
  if (best && bestCovered == 0) return best;
  for (int y = area.top(); y + window.frame.height() - 1 <= area.bottom(); y += kStep)
    for (int x = area.left(); x + window.frame.width() - 1 <= area.right(); x += kStep)
      consider({x, y});
  // The edges themselves, which the scan's step may pass over.
  for (int y = area.top(); y + window.frame.height() - 1 <= area.bottom(); y += kStep)
    consider({area.right() - window.frame.width() + 1, y});
  for (int x = area.left(); x + window.frame.width() - 1 <= area.right(); x += kStep)
    consider({x, area.bottom() - window.frame.height() + 1});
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
