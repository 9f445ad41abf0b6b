// The start-up's window layout.
#include "shell/StartLayout.h"

#include <algorithm>

namespace {

// The top-left corner that centres `size` in `area`, kept inside it.
QPoint centred(const QRect& area, QSize size) {
  return {area.left() + std::max(0, (area.width() - size.width()) / 2),
          area.top() + std::max(0, (area.height() - size.height()) / 2)};
}

bool fits(const QRect& area, QSize size) {
  return size.width() <= area.width() && size.height() <= area.height();
}

}  // namespace

StartLayout arrangeStartWindows(const QRect& area, QSize main, QSize scene, QSize chat) {
  const int gap = kStartLayoutGap;
  const int beside = main.width() + gap + scene.width();

  const QSize stacked(std::max(beside, chat.width()),
                      std::max(main.height() + gap + chat.height(), scene.height()));
  if (fits(area, stacked)) {
    const QPoint at = centred(area, stacked);
    return {at, at + QPoint(main.width() + gap, 0), at + QPoint(0, main.height() + gap)};
  }

  const QSize inRow(beside + gap + chat.width(),
                    std::max({main.height(), scene.height(), chat.height()}));
  if (fits(area, inRow)) {
    const QPoint at = centred(area, inRow);
    return {at, at + QPoint(main.width() + gap, 0), at + QPoint(beside + gap, 0)};
  }

  // Too small a screen for the three apart: the chat window covers the main window's lower
  // part, which holds no control, and keeps its own input box in sight.
  const QPoint at = centred(area, QSize(beside, 0));
  const QPoint top(at.x(), area.top());
  const int sceneLeft = std::min(top.x() + main.width() + gap, area.right() + 1 - scene.width());
  const int chatTop = std::max(area.top(), area.bottom() + 1 - chat.height());
  return {top, QPoint(std::max(area.left(), sceneLeft), area.top()), QPoint(top.x(), chatTop)};
}
