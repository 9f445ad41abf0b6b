// The "Magic Ball" window's painted pictures. The label places follow the window's control
// places (in pixels of its 561 x 250 client area).
#include "shell/BallPanelPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Paints the fixed-size pictures of one window, each into a new QImage that is returned by value
// with nothing cached. The small helpers share one font and ink colour, and the background is
// built from back to front: gradient first, then translucent panels, then text on top. Every
// coordinate is a literal pixel position, so moving a control in the window means moving its label
// here too.
const QColor kInk(250, 240, 255);
const QColor kSoftInk(215, 200, 235);

// The size is in pixels, not points, so text keeps its fit in the fixed pixel boxes whatever the
// screen's resolution setting.
QFont labelFont(int pixels, bool bold = true) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Sets the painter's font and pen and leaves them set. Without a single-line flag, a newline in
// the text starts a second line, which the two-line title relies on.
void label(QPainter& painter, const QRectF& box, const QString& text, int pixels = 11,
           Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool bold = true) {
  painter.setFont(labelFont(pixels, bold));
  painter.setPen(kInk);
  painter.drawText(box, align, text);
}

// White at alpha 22 of 255 only lightens the gradient beneath, so a panel has to be drawn before
// its labels or it would veil them.
void panel(QPainter& painter, const QRectF& box) {
  painter.setPen(QPen(QColor(190, 150, 230, 150), 1));
  painter.setBrush(QColor(255, 255, 255, 22));
  painter.drawRoundedRect(box, 7, 7);
}

// The gradient runs between the box's own left corners, so the shading is vertical and fits a
// button of any height. The text comes last because the face would cover it.
void buttonFace(QPainter& painter, const QRectF& box, const QString& text) {
  QLinearGradient face(box.topLeft(), box.bottomLeft());
  face.setColorAt(0, QColor(196, 120, 200));
  face.setColorAt(1, QColor(118, 58, 150));
  painter.setPen(QPen(QColor(255, 230, 250, 200), 1));
  painter.setBrush(face);
  painter.drawRoundedRect(box, 6, 6);
  label(painter, box, text, 11, Qt::AlignCenter);
}

}  // namespace

QImage BallPanelBackground() {
  QImage image(560, 250, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(0, 0, 0, 250);
  fill.setColorAt(0, QColor(70, 40, 112));
  fill.setColorAt(1, QColor(34, 20, 64));
  // A new QImage holds uninitialised pixels, so this fill must cover the whole picture before
  // anything translucent is blended onto it.
  painter.fillRect(image.rect(), fill);

  // The motions, the speeds and the swarm, down the left side.
  panel(painter, QRectF(1, 4, 228, 151));
  panel(painter, QRectF(1, 158, 228, 89));
  label(painter, QRectF(20, 7, 80, 20), QStringLiteral("BOUNCE"), 12);
  label(painter, QRectF(131, 7, 60, 20), QStringLiteral("Spiral"));
  const char* sliders[] = {"XSPEED", "YSPEED", "XYInterloper", "YXInterloper", "Refresh Rate"};
  const int sliderTops[] = {33, 60, 87, 113, 135};
  // Names and tops are paired by index: i = 2 writes "XYInterloper" at y = 87. Both arrays must
  // keep five entries in the same order.
  for (int i = 0; i < 5; ++i)
    label(painter, QRectF(125, sliderTops[i], 102, 18), QString::fromLatin1(sliders[i]), 10);
  label(painter, QRectF(20, 160, 90, 20), QStringLiteral("MOOSHOO"), 12);
  label(painter, QRectF(128, 190, 90, 18), QStringLiteral("Speed"), 10);
  label(painter, QRectF(21, 218, 50, 18), QStringLiteral("Leader"), 10);
  label(painter, QRectF(92, 218, 40, 18), QStringLiteral("Tribe"), 10);
  label(painter, QRectF(147, 218, 60, 18), QStringLiteral("Loyalty"), 10);

  // The title with its ball, left of the switch.
  QRadialGradient ball(QPointF(245, 25), 13, QPointF(241, 20));
  // The focal point (241, 20) lies up and left of the gradient's centre, which places the
  // highlight there. The ellipse reaches slightly beyond the gradient's radius at the lower right,
  // where the last colour simply continues.
  ball.setColorAt(0, QColor(255, 200, 200));
  ball.setColorAt(0.4, QColor(230, 40, 50));
  ball.setColorAt(1, QColor(110, 0, 20));
  painter.setPen(Qt::NoPen);
  painter.setBrush(ball);
  painter.drawEllipse(QPointF(247, 30), 13, 13);
  label(painter, QRectF(263, 6, 60, 48), QStringLiteral("Magic\nBall"), 16,
        Qt::AlignLeft | Qt::AlignVCenter);

  // Randomize, the two lists with their Set Ball areas, the number of balls and the sound.
  buttonFace(painter, QRectF(290, 61, 106, 26), QStringLiteral("Randomize"));
  panel(painter, QRectF(234, 96, 141, 152));
  panel(painter, QRectF(378, 96, 147, 152));
  label(painter, QRectF(240, 113, 70, 18), QStringLiteral("Sound"), 12);
  label(painter, QRectF(381, 111, 70, 18), QStringLiteral("Picture"), 12);
  const int soundTops[] = {127, 151, 173, 197, 221};
  const int soundLefts[] = {311, 314, 313, 312, 313};
  const int pictureTops[] = {128, 152, 175, 199, 222};
  const int pictureLefts[] = {455, 455, 454, 455, 453};
  // Each row has its own offsets instead of a fixed step; i = 0 writes "Set Ball1" at (311, 127)
  // and at (455, 128).
  for (int i = 0; i < 5; ++i) {
    const QString text = QStringLiteral("Set Ball%1").arg(i + 1);
    label(painter, QRectF(soundLefts[i], soundTops[i], 65, 23), text, 10, Qt::AlignCenter);
    label(painter, QRectF(pictureLefts[i], pictureTops[i], 65, 23), text, 10, Qt::AlignCenter);
  }
  label(painter, QRectF(405, 6, 140, 18), QStringLiteral("Number of Balls"), 11);
  const int optionLefts[] = {418, 447, 472, 499, 522};
  // The box starts 2 pixels left of the option and is 16 wide, so digit 5 is centred in x = 520 to
  // 536.
  for (int i = 0; i < 5; ++i)
    label(painter, QRectF(optionLefts[i] - 2, 43, 16, 14), QString::number(i + 1), 10,
          Qt::AlignCenter);
  label(painter, QRectF(428, 68, 130, 18), QStringLiteral("Sound fx On/Off"), 10);
  return image;
}

QImage BallSliderRail() {
  QImage image(113, 18, QImage::Format_ARGB32_Premultiplied);
  // Clears the uninitialised pixels, so that whatever lies behind the rail shows around the
  // groove.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient groove(0, 6, 0, 12);
  groove.setColorAt(0, QColor(20, 10, 40));
  groove.setColorAt(1, QColor(120, 90, 170));
  painter.setPen(QPen(QColor(200, 170, 240), 1));
  painter.setBrush(groove);
  // Half-pixel edges let the 1-pixel pen cover whole pixels, keeping the straight sides sharp
  // under antialiasing. A radius of 2.5, half the height of 5, makes the ends round.
  painter.drawRoundedRect(QRectF(1.5, 6.5, 110, 5), 2.5, 2.5);
  return image;
}

QImage BallSliderThumb() {
  QImage image(15, 14, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QRadialGradient knob(QPointF(6, 5), 8);
  knob.setColorAt(0, QColor(255, 220, 240));
  knob.setColorAt(1, QColor(200, 60, 150));
  painter.setPen(QPen(QColor(90, 20, 70), 1));
  painter.setBrush(knob);
  // With half the pen's width added, the outline spans y = 0 to 14, exactly the image's height; a
  // larger knob would be cut off.
  painter.drawEllipse(QRectF(1, 0.5, 13, 13));
  return image;
}

QImage BallSwitchFace(bool on) {
  QImage image(33, 23, QImage::Format_RGB32);
  // This format has no transparency, so the corners outside the rounded face take the background
  // gradient's bottom colour.
  image.fill(QColor(34, 20, 64));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient face(0, 0, 0, 23);
  face.setColorAt(0, on ? QColor(255, 110, 255) : QColor(110, 150, 255));
  face.setColorAt(1, on ? QColor(170, 0, 170) : QColor(20, 50, 170));
  painter.setPen(QPen(QColor(255, 255, 255, 200), 1));
  painter.setBrush(face);
  painter.drawRoundedRect(QRectF(0.5, 0.5, 32, 22), 5, 5);
  painter.setPen(Qt::white);
  painter.setFont(labelFont(11));
  painter.drawText(QRectF(0, 0, 33, 23), Qt::AlignCenter,
                   on ? QStringLiteral("ON") : QStringLiteral("OFF"));
  return image;
}
