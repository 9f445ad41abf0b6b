// Drawing helpers shared by the picture generators.
#include "paint_helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QRadialGradient>
#include <cstdio>

QFont Font(int pixelSize, int weight, bool italic) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(italic);
  return font;
}

void PaintGlow(QPainter& painter, const QRectF& area, int count, int seed) {
  for (int i = 0; i < count; ++i) {
    // The unsigned factor makes the product wrap modulo 2^32, so h lies in 0 to 99999 even for a
    // negative seed; seed 0 gives h = 0 for the first disc.
    const int h = (seed + i * 7919) * 2654435761u % 100000;
    const QPointF centre(area.left() + area.width() * ((h % 997) / 997.0),
                         area.top() + area.height() * ((h / 997 % 991) / 991.0));
    // Runs from 10 to 62, so a disc centred near an edge reaches past `area`.
    const double radius = 10 + (h % 53);
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, QColor(255, 220, 255, 70));
    // The same colour at zero alpha, so the tint fades out without a visible rim.
    glow.setColorAt(1, QColor(255, 220, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
  }
}

bool SavePicture(const QImage& image, const QString& path, const char* format, int quality) {
  // The result goes unchecked: without the folder the save below fails and reports it.
  QDir().mkpath(path.left(path.lastIndexOf('/')));
  if (image.save(path, format, quality)) return true;
  std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(QCoreApplication::applicationName()),
               qPrintable(path));
  return false;
}
