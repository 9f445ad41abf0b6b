// Drawing the personality windows' faces.
#include "core/windows/PersonalityArtwork.h"

#include <QBrush>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace artwork {

// Each value is divided on its own and the remainder dropped, so a right edge can fall a pixel
// short: left 20 and width 25 give 1 + 1 = 2, while 45 twips from the origin would give 3.
QRect Twips(int left, int top, int width, int height) {
  return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The size goes in as a floating-point value because the designs use fractions of a point, such as
// 8.5.
QFont Font(const char* family, double points, bool bold) {
  QFont font(QString::fromLatin1(family));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QPixmap paleFace(QSize size) {
  QPixmap face(size);
  QPainter painter(&face);
  QLinearGradient gradient(0, 0, 0, size.height());
  gradient.setColorAt(0, QColor(250, 244, 252));
  gradient.setColorAt(1, QColor(232, 220, 240));
  painter.fillRect(face.rect(), gradient);
  // Thin rising diagonals 6 pixels apart: every pixel whose coordinates add up to a multiple of
  // 6, laid as one repeated tile rather than drawn line by line (a window's face is made when
  // the window is, several of them while the program starts).
  QImage stripes(6, 6, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels; clearing them to transparent lets the gradient show
  // between the stripes.
  stripes.fill(Qt::transparent);
  // Row 0 sets x 0, row 1 sets x 5 and row 5 sets x 1. The modulo brings row 0 back from x 6,
  // which lies outside the tile.
  for (int y = 0; y < 6; ++y) stripes.setPixel((6 - y) % 6, y, QColor(222, 206, 234).rgba());
  painter.fillRect(face.rect(), QBrush(stripes));
  painter.setPen(QColor(180, 150, 200));
  // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so without the
  // reduction the right and bottom edges would fall off the pixmap.
  painter.drawRect(face.rect().adjusted(0, 0, -1, -1));
  return face;
}

// The painter keeps the font and white pen set here, so a caller that goes on drawing must choose
// its own.
void drawBand(QPainter& painter, const QRect& area, const QString& text, int pointSize) {
  QLinearGradient gradient(area.topLeft(), area.bottomLeft());
  gradient.setColorAt(0, kBand.lighter(120));
  gradient.setColorAt(1, kBand.darker(130));
  painter.fillRect(area, gradient);
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(pointSize);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(area.adjusted(6, 2, -6, -2), Qt::AlignCenter | Qt::TextWordWrap, text);
}

// Flags passed by a caller replace the default centring instead of adding to it, while word wrap
// is always added. The font and pen stay changed afterwards.
void drawLettering(QPainter& painter, const QRect& area, const QString& text, int pointSize,
                   bool bold, int flags) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(pointSize);
  font.setBold(bold);
  painter.setFont(font);
  painter.setPen(kPurple);
  painter.drawText(area, flags | Qt::TextWordWrap, text);
}

void drawButtonFace(QPainter& painter, const QRect& area, const QString& caption, int pointSize) {
  // Saved and restored so that the antialiasing, pen and font set here do not leak into the
  // caller's later drawing.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(area.topLeft(), area.bottomLeft());
  gradient.setColorAt(0, QColor(196, 160, 222));
  gradient.setColorAt(0.5, kBand);
  gradient.setColorAt(1, kPurple);
  QPainterPath path;
  // The half-pixel inset puts the one-pixel outline on pixel centres, which keeps it sharp under
  // antialiasing and inside the area.
  path.addRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  painter.fillPath(path, gradient);
  painter.setPen(QPen(kPurple.darker(150), 1));
  painter.drawPath(path);
  painter.setPen(QColor(255, 255, 255, 110));
  // The highlight stops 5 pixels short of either side to keep clear of the rounded corners.
  painter.drawLine(area.left() + 5, area.top() + 2, area.right() - 5, area.top() + 2);
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(pointSize);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(area, Qt::AlignCenter, caption);
  painter.restore();
}

QPixmap buttonPicture(QSize size, const QString& caption, int pointSize) {
  QPixmap face(size);
  // The button face leaves the corners outside its rounding unpainted, so they must start out
  // transparent.
  face.fill(Qt::transparent);
  QPainter painter(&face);
  drawButtonFace(painter, face.rect(), caption, pointSize);
  return face;
}

QPixmap namingFace(QSize size, const QString& prompt) {
  QPixmap face = paleFace(size);
  QPainter painter(&face);
  drawLettering(painter, QRect(6, 6, size.width() - 12, 18), prompt, 9);
  drawLettering(painter, QRect(6, 24, size.width() - 12, 16),
                QStringLiteral("(Do not use special characters)"), 7, false);
  return face;
}

void drawPanel(QPainter& painter, const QRect& area) {
  painter.save();
  // The fill is translucent, so the face's pattern stays faintly visible through the panel.
  painter.fillRect(area, QColor(255, 255, 255, 150));
  painter.setPen(QColor(150, 120, 170));
  painter.drawLine(area.topLeft(), area.topRight());
  painter.drawLine(area.topLeft(), area.bottomLeft());
  // Dark edges above and left with white ones below and right make the panel look sunken. The
  // white lines come last and so own the two corners they share with the dark ones.
  painter.setPen(Qt::white);
  painter.drawLine(area.bottomLeft(), area.bottomRight());
  painter.drawLine(area.topRight(), area.bottomRight());
  painter.restore();
}

QPixmap framedWord(QSize size, const QString& word, bool arrowUnderRight) {
  QPixmap picture(size);
  picture.fill(QColor(246, 238, 250));
  QPainter painter(&picture);
  // With an arrow the frame gets the upper two thirds: a height of 24 gives a frame of 16 and
  // leaves rows 16 to 23 for the arrow.
  const int frameHeight = arrowUnderRight ? size.height() * 2 / 3 : size.height();
  const QRect frame(0, 0, size.width() - 1, frameHeight - 1);
  painter.setPen(kPurple);
  painter.drawRect(frame);
  QFont font(QStringLiteral("Arial"));
  // The lettering follows the frame, 11 pixels for a frame of 16, so the frame must be more than 5
  // pixels high.
  font.setPixelSize(frameHeight - 5);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(frame, Qt::AlignCenter, word);
  if (arrowUnderRight) {
    const int x = size.width() - 7;
    painter.drawLine(x, frameHeight, x, size.height() - 1);
    painter.drawLine(x - 3, size.height() - 4, x, size.height() - 1);
    painter.drawLine(x + 3, size.height() - 4, x, size.height() - 1);
  }
  return picture;
}

}  // namespace artwork
