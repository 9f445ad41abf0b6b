// The round button faces of the console and the chat window.
#include "shell/windows/ConsoleButtons.h"

#include <QLinearGradient>
#include <QPainter>

// Builds the face in layers on a transparent pixmap, disc first and mark over it, so whatever lies
// behind the button shows around the disc.
QPixmap ButtonFace(ButtonMark mark) {
  QPixmap face(21, 22);
  face.fill(Qt::transparent);
  QPainter painter(&face);
  painter.setRenderHint(QPainter::Antialiasing);
  // The disc spans x 1 to 20 and y 1.5 to 20.5; the ring reaches 0.6 beyond that, half its pen
  // width, and still fits the pixmap.
  const QRectF disc(1, 1.5, 19, 19);
  const bool lit = mark == ButtonMark::Paused;
  QLinearGradient fill(disc.topLeft(), disc.bottomLeft());
  fill.setColorAt(0, lit ? QColor(255, 226, 140) : QColor(252, 248, 255));
  fill.setColorAt(1, lit ? QColor(240, 156, 48) : QColor(212, 196, 238));
  painter.setPen(QPen(QColor(30, 14, 52), 1.2));
  painter.setBrush(fill);
  painter.drawEllipse(disc);

  const QColor ink = lit ? QColor(110, 36, 0) : QColor(66, 30, 112);
  // Replaces the ring's pen; the letter takes only its colour, as its weight comes from the bold
  // font.
  painter.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
  switch (mark) {
    case ButtonMark::Minimize: painter.drawLine(QPointF(6.5, 14.5), QPointF(14.5, 14.5)); break;
    case ButtonMark::Exit:
      painter.drawLine(QPointF(7, 7.5), QPointF(14, 14.5));
      painter.drawLine(QPointF(14, 7.5), QPointF(7, 14.5));
      break;
    case ButtonMark::Correction:
      painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9, QFont::Bold));
      painter.drawText(QRectF(0, 0.5, 21, 22), Qt::AlignCenter, QStringLiteral("R"));
      break;
    // Both states share the bars; only the colours chosen through lit differ.
    case ButtonMark::Pause:
    case ButtonMark::Paused:
      painter.drawLine(QPointF(8, 7), QPointF(8, 15));
      painter.drawLine(QPointF(13, 7), QPointF(13, 15));
      break;
  }
  return face;
}
