// Border drawing for the controls' bevels and grooves.
#include "controls/EdgeDrawing.h"

#include <QPainter>

#include "platform/ColorValue.h"

namespace {
struct BorderColors {
  uint32_t topLeft;
  uint32_t bottomRight;
};

// One border ring on the outermost pixels of the box: the bottom row and the right column
// take the bottom-right colour in full; the top row and left column stop one short of them.
void drawRing(QPainter& painter, int left, int top, int right, int bottom, BorderColors colors) {
  if (right - left <= 0 || bottom - top <= 0) return;
  painter.setPen(Qt::NoPen);
  QColor light = colorFromValue(colors.topLeft), dark = colorFromValue(colors.bottomRight);
  painter.fillRect(QRect(left, top, right - left - 1, 1), light);
  painter.fillRect(QRect(left, top, 1, bottom - top - 1), light);
  painter.fillRect(QRect(left, bottom - 1, right - left, 1), dark);
  painter.fillRect(QRect(right - 1, top, 1, bottom - top), dark);
}
}  // namespace

void drawEdge(QPainter& painter, int left, int top, int right, int bottom, int edge) {
  int outer = edge & (Edge::RaisedOuter | Edge::SunkenOuter);
  int inner = edge & (Edge::RaisedInner | Edge::SunkenInner);
  if (outer) {
    BorderColors colors = (outer & Edge::RaisedOuter)
                              ? BorderColors{SystemColor::Light3D, SystemColor::DarkShadow3D}
                              : BorderColors{SystemColor::ButtonShadow, SystemColor::Highlight3D};
    drawRing(painter, left, top, right, bottom, colors);
    ++left, ++top, --right, --bottom;
  }
  if (inner) {
    BorderColors colors = (inner & Edge::RaisedInner)
                              ? BorderColors{SystemColor::Highlight3D, SystemColor::ButtonShadow}
                              : BorderColors{SystemColor::DarkShadow3D, SystemColor::Light3D};
    drawRing(painter, left, top, right, bottom, colors);
  }
}

void drawLineExclusive(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& color) {
  // Only horizontal and vertical lines are drawn by the controls.
  if (y1 == y2 && x2 != x1)
    painter.fillRect(QRect(std::min(x1, x2 + 1), y1, std::abs(x2 - x1), 1), color);
  else if (x1 == x2 && y2 != y1)
    painter.fillRect(QRect(x1, std::min(y1, y2 + 1), 1, std::abs(y2 - y1)), color);
}
