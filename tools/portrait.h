// Mira's portrait for the generated pictures: the figure (head, hair and shoulders) and the
// room behind her, each drawn into a target rectangle.
#pragma once

#include <QPainter>
#include <QRectF>

// The figure, scaled into `target` (designed for 400 x 490).
void PaintFigure(QPainter& painter, const QRectF& target);
// A warm evening room as the scene's background.
void PaintRoom(QPainter& painter, const QRectF& area);
