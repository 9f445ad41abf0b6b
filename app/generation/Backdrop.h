// The painted backdrop that the generation windows and the dream view share: a top-to-bottom
// colour blend over an area.
#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QRect>

inline void PaintBackdrop(QPainter& painter, const QRect& area, const QColor& top,
                          const QColor& bottom) {
  QLinearGradient blend(area.topLeft(), area.bottomLeft());
  blend.setColorAt(0, top);
  blend.setColorAt(1, bottom);
  painter.fillRect(area, blend);
}
