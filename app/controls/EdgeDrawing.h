// The three-dimensional borders the controls draw around rails, thumbs and faces: the outer
// and inner border pairs of the classic desktop look, each one pixel wide.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace Edge {
inline constexpr int RaisedOuter = 1;
inline constexpr int SunkenOuter = 2;
inline constexpr int RaisedInner = 4;
inline constexpr int SunkenInner = 8;
inline constexpr int Raised = RaisedOuter | RaisedInner;  // 5
inline constexpr int Sunken = SunkenOuter | SunkenInner;  // 10
}  // namespace Edge

// Draws the borders named by `edge` on all four sides of the box from (left, top) to
// (right - 1, bottom - 1); the right and bottom coordinates are exclusive. The inside of the
// box is left as it is.
void drawEdge(QPainter& painter, int left, int top, int right, int bottom, int edge);

// A one-pixel line between two points, the end point excluded, as the program's line drawing does.
void drawLineExclusive(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& color);
