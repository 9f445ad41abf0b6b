// make_head_pictures: paints the flat pictures of the 3D head's views with QPainter.
//   3DMedia/Textures/Beach1.jpg                       the picture behind the head, 640 x 480
//   3DMedia/Textures/MorvekLand/DreamBackground7.jpg  the dream view's background, 640 x 480
//   3DMedia/Interface/AvatarRoom.bmp                  the Avatar Room's background, 650 x 343,
//                                                     24-bit, with the labels, swatches and
//                                                     captions under its click areas
//   3DMedia/Interface/SliderRail.bmp                  the face sliders' rail, 113 x 18
//   3DMedia/Interface/SliderThumb.bmp                 the face sliders' thumb, 15 x 14
//
// Usage: make_head_pictures <data root folder>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cstdio>

#include "../paint_helpers.h"

namespace {

// The sliders' back colour; the room's paper is the same warm beige.
const QColor kPaper(227, 209, 196);
const QColor kInk(92, 52, 44);

// A new QImage holds undefined pixels, so the fills must reach every point: the sky covers rows 0
// to 289, the sea 290 to 389, and the sand everything below its curve, which dips no lower than
// about row 377. Each layer is painted over the farther one before it.
QImage Beach() {
  QImage image(640, 480, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 290);
  sky.setColorAt(0, QColor(92, 156, 220));
  sky.setColorAt(1, QColor(206, 228, 240));
  painter.fillRect(QRectF(0, 0, 640, 290), sky);
  // The gradient's centre and radius match the ellipse, so the alpha reaches 0 just at the rim and
  // the glow has no edge. NoPen keeps outlines off the sun and the clouds after it.
  QRadialGradient sun(QPointF(470, 90), 90);
  sun.setColorAt(0, QColor(255, 252, 230));
  sun.setColorAt(0.25, QColor(255, 244, 200, 230));
  sun.setColorAt(1, QColor(255, 244, 200, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sun);
  painter.drawEllipse(QPointF(470, 90), 90, 90);
  // Soft clouds.
  QRandomGenerator random(7);
  // The seed is fixed, so the clouds and wave lines come out alike in each run. Both loops draw
  // from one generator: another number of clouds also moves the waves.
  for (int i = 0; i < 7; ++i) {
    QPointF centre(random.bounded(640), 40 + random.bounded(150));
    for (int j = 0; j < 4; ++j) {
      // Four puffs overlap at x offsets -40, -14, 12 and 38. The centre's y is at most 189, so the
      // lowest puff ends at 189 + 8 + 20 = 217, above the horizon at 290.
      QRadialGradient puff(centre + QPointF(j * 26 - 40, (j % 2) * 8), 34);
      puff.setColorAt(0, QColor(255, 255, 255, 150));
      puff.setColorAt(1, QColor(255, 255, 255, 0));
      painter.setBrush(puff);
      painter.drawEllipse(centre + QPointF(j * 26 - 40, (j % 2) * 8), 34, 20);
    }
  }
  QLinearGradient sea(0, 290, 0, 380);
  sea.setColorAt(0, QColor(30, 110, 160));
  sea.setColorAt(1, QColor(60, 170, 180));
  painter.fillRect(QRectF(0, 290, 640, 100), sea);
  painter.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
  for (int i = 0; i < 40; ++i) {
    double x = random.bounded(640), y = 296 + random.bounded(80);
    painter.drawLine(QPointF(x, y), QPointF(x + 10 + random.bounded(20), y));
  }
  QPainterPath shore;
  shore.moveTo(0, 372);
  shore.cubicTo(200, 360, 420, 392, 640, 366);
  shore.lineTo(640, 480);
  shore.lineTo(0, 480);
  shore.closeSubpath();
  QLinearGradient sand(0, 360, 0, 480);
  sand.setColorAt(0, QColor(246, 226, 180));
  sand.setColorAt(1, QColor(226, 196, 140));
  painter.setPen(QPen(QColor(255, 255, 255, 200), 4));
  painter.setBrush(sand);
  painter.drawPath(shore);
  return image;
}

QImage DreamBackground() {
  QImage image(640, 480, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 480);
  sky.setColorAt(0, QColor(16, 10, 48));
  sky.setColorAt(0.6, QColor(70, 34, 110));
  sky.setColorAt(1, QColor(150, 70, 130));
  painter.fillRect(image.rect(), sky);
  QRandomGenerator random(77);
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 160; ++i) {
    // The double argument picks the overload that returns fractions, so r runs from 0.5 to just
    // under 2 instead of in whole steps.
    double r = 0.5 + random.bounded(1.5);
    painter.setBrush(QColor(255, 250, 230, 120 + random.bounded(130)));
    painter.drawEllipse(QPointF(random.bounded(640), random.bounded(330)), r, r);
  }
  PaintGlow(painter, QRectF(0, 260, 640, 220), 9, 5);
  QRadialGradient moon(QPointF(140, 110), 46);
  moon.setColorAt(0, QColor(255, 248, 220));
  moon.setColorAt(0.8, QColor(240, 226, 200));
  moon.setColorAt(1, QColor(240, 226, 200, 0));
  painter.setBrush(moon);
  painter.drawEllipse(QPointF(140, 110), 46, 46);
  // Hills of the dream land.
  for (int layer = 0; layer < 3; ++layer) {
    // The bases lie at 360, 400 and 440, the nearer hills painted over the farther. A control
    // point is 30 to 59 above the base, and a quadratic curve rises half as far, so the humps are
    // about 15 to 30 high. The last hump starts at x = 640, outside the picture.
    QPainterPath hill;
    double base = 360 + layer * 40;
    hill.moveTo(0, base);
    for (int x = 0; x <= 640; x += 80)
      hill.quadTo(x + 40, base - 30 - random.bounded(30), x + 80, base);
    hill.lineTo(640, 480);
    hill.lineTo(0, 480);
    painter.setBrush(QColor(40 + layer * 10, 20 + layer * 6, 70 - layer * 14));
    painter.drawPath(hill);
  }
  return image;
}

// Leaves its pen and font set on the painter, so a caller that draws shapes afterwards has to
// choose its own pen again, as AvatarRoom does before the list boxes and swatches.
void Label(QPainter& painter, const QRectF& box, const QString& text, int size = 13,
           int flags = Qt::AlignLeft | Qt::AlignVCenter) {
  painter.setPen(kInk);
  painter.setFont(Font(size, QFont::Bold));
  painter.drawText(box, flags, text);
}

// A caption under an invisible click area: a soft rounded plate with its text.
void Caption(QPainter& painter, const QRectF& area, const QString& text) {
  // Two pixels in from the area on each side, which keeps the outline inside it and leaves a gap
  // of 4 between touching areas: Load ends at y = 90, where Delete begins.
  QRectF plate = area.adjusted(2, 2, -2, -2);
  QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
  fill.setColorAt(0, QColor(250, 236, 226));
  fill.setColorAt(1, QColor(214, 180, 164));
  painter.setPen(QPen(QColor(150, 100, 88), 1.2));
  painter.setBrush(fill);
  painter.drawRoundedRect(plate, 7, 7);
  painter.setPen(kInk);
  painter.setFont(Font(12, QFont::Bold));
  painter.drawText(plate, Qt::AlignCenter | Qt::TextWordWrap, text);
}

// The three-byte format without alpha is what makes the saved bitmap 24-bit. Paper and panels go
// down first, since labels, boxes and captions are painted on top of them at fixed pixel
// positions.
QImage AvatarRoom() {
  QImage image(650, 343, QImage::Format_RGB888);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient paper(0, 0, 650, 343);
  paper.setColorAt(0, kPaper.lighter(104));
  paper.setColorAt(1, kPaper.darker(104));
  painter.fillRect(image.rect(), paper);
  // Panels behind the two slider columns and the lists.
  painter.setPen(QPen(QColor(196, 160, 146), 1.5));
  painter.setBrush(QColor(236, 222, 212));
  painter.drawRoundedRect(QRectF(16, 10, 286, 296), 10, 10);
  painter.drawRoundedRect(QRectF(312, 10, 330, 290), 10, 10);

  // Slider labels: the left column holds the moods and the build, the right one the types.
  const struct {
    int x, y;
    const char* text;
  } labels[] = {
      {28, 42, "Happy"},   {28, 94, "Sad"},      {28, 145, "Mad"},     {30, 200, "Thin - Full"},
      {30, 259, "Teskel"}, {177, 42, "Asian"},   {178, 94, "African"}, {178, 145, "Arabic"},
      {178, 200, "Age"},   {176, 259, "Ildara"},
  };
  // The table holds a point below each label: Happy at (28, 42) gets the box from (30, 22) to
  // (147, 40), which ends 2 above the table's y.
  for (const auto& label : labels)
    Label(painter, QRectF(label.x + 2, label.y - 20, 117, 18), QString::fromLatin1(label.text));
  Label(painter, QRectF(16, 308, 286, 30), QStringLiteral("Avatar Room"), 20, Qt::AlignCenter);

  // Lists: texture sets and profiles.
  Label(painter, QRectF(337, 24, 130, 18), QStringLiteral("Looks"));
  Label(painter, QRectF(482, 35, 97, 18), QStringLiteral("Profiles"));
  painter.setPen(QPen(QColor(150, 100, 88), 1));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(336.5, 43.5, 105, 122));
  painter.drawRect(QRectF(481.5, 54.5, 98, 122));
  painter.drawRect(QRectF(530.5, 180.5, 71, 19));

  // Hair models beside their option circles.
  Label(painter, QRectF(318, 172, 46, 18), QStringLiteral("Hair"));
  Label(painter, QRectF(384, 172, 70, 18), QStringLiteral("Natural"), 12);
  Label(painter, QRectF(384, 197, 70, 18), QStringLiteral("Bobbed"), 12);
  Label(painter, QRectF(385, 222, 70, 18), QStringLiteral("Curly"), 12);

  // The five hair colours, left to right: black, brown, red, blond, pink.
  const QColor swatches[][2] = {
      {QColor(18, 16, 18), QColor(74, 66, 70)},      {QColor(48, 28, 18), QColor(132, 88, 56)},
      {QColor(70, 26, 18), QColor(176, 76, 44)},     {QColor(150, 112, 62), QColor(244, 214, 156)},
      {QColor(150, 48, 100), QColor(252, 156, 204)},
  };
  // One left edge for each row of swatches, in the same order; the loop's 5 has to match both
  // arrays. The steps are uneven: 32, 33, 33 and 32.
  const int lefts[] = {325, 357, 390, 423, 455};
  for (int i = 0; i < 5; ++i) {
    QRectF swatch(lefts[i] + 1.5, (i == 1 ? 248 : 249) + 1.5, 26, 24);
    QLinearGradient fill(swatch.topLeft(), swatch.bottomRight());
    fill.setColorAt(0, swatches[i][1]);
    fill.setColorAt(1, swatches[i][0]);
    painter.setPen(QPen(QColor(120, 80, 70), 1.2));
    painter.setBrush(fill);
    painter.drawRoundedRect(swatch, 5, 5);
  }
  Label(painter, QRectF(325, 278, 160, 18), QStringLiteral("Hair colour"), 12);

  Caption(painter, QRectF(455, 176, 72, 26), QStringLiteral("Save as"));
  Caption(painter, QRectF(580, 64, 68, 26), QStringLiteral("Load"));
  Caption(painter, QRectF(581, 90, 67, 26), QStringLiteral("Delete"));
  Caption(painter, QRectF(533, 237, 109, 45), QStringLiteral("Load background"));
  return image;
}

QImage SliderRail() {
  QImage image(113, 18, QImage::Format_RGB888);
  // The bitmap has no transparency, so the area around the groove takes the sliders' back colour
  // and blends into it.
  image.fill(kPaper);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient groove(0, 6, 0, 12);
  groove.setColorAt(0, QColor(150, 100, 88));
  groove.setColorAt(1, QColor(240, 220, 210));
  painter.setPen(QPen(QColor(120, 80, 70), 1));
  painter.setBrush(groove);
  painter.drawRoundedRect(QRectF(1.5, 6.5, 110, 5), 2.5, 2.5);
  return image;
}

QImage SliderThumb() {
  QImage image(15, 14, QImage::Format_RGB888);
  image.fill(kPaper);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The bright spot lies up and left of the ellipse's centre at (7.5, 7). The far rim is about 9
  // away from it, beyond the radius of 8, and so gets the plain dark end colour.
  QRadialGradient knob(QPointF(6, 5), 8);
  knob.setColorAt(0, QColor(255, 236, 226));
  knob.setColorAt(1, QColor(192, 96, 84));
  painter.setPen(QPen(QColor(110, 50, 44), 1));
  painter.setBrush(knob);
  painter.drawEllipse(QRectF(1, 0.5, 13, 13));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs the application object before any font is used to draw text. It also takes its own
  // options out of argc and argv, so the count is checked after it.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_head_pictures <data root folder>\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]) + "/3DMedia/";
  bool ok = SavePicture(Beach(), root + "Textures/Beach1.jpg", "JPG", 88);
  // SavePicture stands left of && here and below, so each picture is still attempted after one has
  // failed, while a single failure keeps ok false and makes the exit code 1.
  ok = SavePicture(DreamBackground(), root + "Textures/MorvekLand/DreamBackground7.jpg", "JPG",
                   88) &&
       ok;
  ok = SavePicture(AvatarRoom(), root + "Interface/AvatarRoom.bmp", "BMP") && ok;
  ok = SavePicture(SliderRail(), root + "Interface/SliderRail.bmp", "BMP") && ok;
  ok = SavePicture(SliderThumb(), root + "Interface/SliderThumb.bmp", "BMP") && ok;
  return ok ? 0 : 1;
}
