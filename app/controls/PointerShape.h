// The controls' pointer-shape numbers (0 the default pointer, 99 the custom picture) as
// Qt cursors.
#pragma once

#include <QImage>

class QWidget;

void applyPointerShape(QWidget* widget, int shape, const QImage& customPointer);
