// Drawing helpers shared by the picture generators: the project's font, soft discs of light and
// the saving of a picture.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>

// DejaVu Sans at `pixelSize`.
QFont Font(int pixelSize, int weight = QFont::Normal, bool italic = false);

// `count` soft discs of light in `area`, at places fixed by `seed`, so that every build paints
// the same picture.
void PaintGlow(QPainter& painter, const QRectF& area, int count, int seed);

// Saves `image` at `path` in `format` (`quality` for the lossy ones), making its folder; when it
// cannot, says so on standard error under the tool's name and returns false.
bool SavePicture(const QImage& image, const QString& path, const char* format, int quality = -1);
