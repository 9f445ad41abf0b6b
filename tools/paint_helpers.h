// Drawing helpers shared by the picture generators: the project's font and soft discs of light.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>

// DejaVu Sans at `pixelSize`.
QFont Font(int pixelSize, int weight = QFont::Normal, bool italic = false);

// `count` soft discs of light in `area`, at places fixed by `seed`, so that every build paints
// the same picture.
void PaintGlow(QPainter& painter, const QRectF& area, int count, int seed);
