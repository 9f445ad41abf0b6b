// Mira's portrait and the room behind her, drawn with paths and gradients in a design space
// of 400 x 490 units that is scaled to the target rectangle.
#include "portrait.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Paints a figure, a round avatar and a room from fixed curves, some of them bent by the numbers
// of a FaceShape. PaintFigure and PaintAvatar each set up their own coordinates, paint from back
// to front so that later shapes cover earlier ones, and restore the painter at the end. Both leave
// the mouth to PaintLips, at different sizes and colours, while only the figure uses PaintEye and
// PaintBrow. PaintRoom works directly in the coordinates of its area. It and the helpers leave pen
// and brush changed, so code that follows them must not count on its earlier settings.
const QColor kSkinLight(255, 224, 206);
const QColor kSkinShade(226, 168, 142);
const QColor kHairDark(74, 30, 24);
const QColor kHairLight(156, 66, 40);

void PaintEye(QPainter& painter, double x, double y, bool left, double closed) {
  const double side = left ? -1 : 1;
  QPainterPath eye;
  eye.moveTo(x - 24, y + 2);
  // The corner at x + 24 lies at y - 4 for the left eye and y + 2 for the right, while the corner
  // at x - 24 is at y + 2 for both.
  eye.cubicTo(x - 12, y - 15, x + 12, y - 15, x + 24, y - 1 + 3 * side);
  eye.cubicTo(x + 12, y + 11, x - 12, y + 11, x - 24, y + 2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(252, 250, 248));
  painter.drawPath(eye);
  painter.save();
  // The iris reaches from y - 13 to y + 11, more than the opening is high, so the clip is what
  // tucks it under the lids. The restore below removes the clip again.
  painter.setClipPath(eye);
  QRadialGradient iris(QPointF(x, y - 1), 12);
  iris.setColorAt(0, QColor(150, 196, 120));
  iris.setColorAt(0.7, QColor(70, 128, 80));
  iris.setColorAt(1, QColor(34, 66, 44));
  painter.setBrush(iris);
  painter.drawEllipse(QPointF(x, y - 1), 12, 12);
  painter.setBrush(QColor(18, 14, 14));
  painter.drawEllipse(QPointF(x, y - 1), 5.5, 5.5);
  painter.setBrush(QColor(255, 255, 255, 230));
  painter.drawEllipse(QPointF(x + 4, y - 5), 3, 3);
  // The upper lid's shadow.
  QLinearGradient lid(x, y - 14, x, y);
  lid.setColorAt(0, QColor(120, 60, 60, 120));
  lid.setColorAt(1, QColor(120, 60, 60, 0));
  painter.setBrush(lid);
  painter.drawRect(QRectF(x - 26, y - 16, 52, 14));
  painter.restore();
  // The lid comes down over the eye as it closes; its edge carries the lashes.
  const double lidEdge = -16 + closed * 27;
  if (closed > 0) {
    QPainterPath lidPath;
    lidPath.moveTo(x - 26, y + 2);
    lidPath.cubicTo(x - 12, y - 18, x + 12, y - 18, x + 26, y - 1 + 3 * side);
    lidPath.cubicTo(x + 12, y + lidEdge, x - 12, y + lidEdge, x - 26, y + 2);
    QLinearGradient lidSkin(x, y - 16, x, y + 10);
    lidSkin.setColorAt(0, kSkinLight.darker(114));
    lidSkin.setColorAt(1, kSkinLight.darker(104));
    painter.save();
    // The lid's outline is a little wider than the eye and is cut to it, so that no lid colour
    // lands on the skin around.
    painter.setClipPath(eye);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lidSkin);
    painter.drawPath(lidPath);
    painter.restore();
  }
  QPainterPath lash;
  lash.moveTo(x - 25, y + 2);
  // Uses the same control heights as the lid's lower edge, so the lashes travel with it. It is
  // drawn outside the clip, which would otherwise cut the thick stroke in half.
  lash.cubicTo(x - 12, y + lidEdge, x + 12, y + lidEdge, x + 25, y - 1 + 3 * side);
  painter.setPen(QPen(QColor(40, 20, 20), 3.2, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(lash);
  const double outer = x + 25 * (left ? -1 : 1);
  // The flick at the outer corner ends 6 units further out. It rises by 6 when the eye is open and
  // drops by 2 when it is shut, since its end moves from y - 4 to y + 4.
  painter.drawLine(QPointF(outer, y + 2), QPointF(outer + 6 * side, y - 4 + closed * 8));
  // Lid crease.
  QPainterPath crease;
  crease.moveTo(x - 20, y - 12);
  crease.cubicTo(x - 8, y - 22, x + 8, y - 22, x + 21, y - 13);
  painter.setPen(QPen(QColor(190, 120, 104, 150), 1.4));
  painter.drawPath(crease);
}

void PaintBrow(QPainter& painter, double x, double y, bool left, double lift) {
  const double side = left ? -1 : 1;
  const double arch = 1 + 0.35 * lift;
  // Lifting moves the brow up and also bends it more. At lift 1 the outer end rises by the full 9
  // units, the inner end by only 7 because of its own 2 * lift, and the arch grows by 35 percent.
  y -= 9 * lift;
  QPainterPath brow;
  // Multiplying by side mirrors the brow, so this starting point is the end next to the nose on
  // both sides.
  brow.moveTo(x - 24 * side, y + 4 + 2 * lift);
  brow.cubicTo(x - 8 * side, y - 8 * arch, x + 10 * side, y - 9 * arch, x + 26 * side, y - 1);
  painter.setPen(QPen(QColor(92, 40, 30), 4.2, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(brow);
}

// Lips around the mouth's middle (cx, cy), `size` times the portrait's, in the shape's
// opening, width and smile: teeth and tongue show in the opening.
void PaintLips(QPainter& painter, double cx, double cy, double size, const FaceShape& shape,
               const QColor& top, const QColor& bottom) {
  // How far the lips are rounded: 0 at rest. A width of 0.6 gives 0.4, which thickens the upper
  // lip from 8 to 12 and the lower from 12 to 16 while the half width shrinks from 28 to 16.8.
  const double round = 1 - shape.mouthWidth;
  const double halfWidth = size * (28 * shape.mouthWidth + 3 * shape.smile);
  // y grows downwards, so subtracting lifts the corners, by 6 units at size 1 and a full smile.
  const double cornerY = cy - size * 6 * shape.smile;
  const double gap = size * 14 * shape.mouthOpen;
  const double upperLine = cy + size * 2;
  const double lowerLine = upperLine + gap;
  const double upperThickness = size * (8 + 10 * round);
  const double lowerThickness = size * (12 + 10 * round);
  const double left = cx - halfWidth, right = cx + halfWidth;
  painter.setPen(Qt::NoPen);
  // The gap is measured after scaling: at size 1 the inside appears once mouthOpen passes about
  // 0.04, at size 0.36 only from about 0.1. Below that the closed line further down is drawn
  // instead, so exactly one of the two shows.
  if (gap > 0.5) {
    QPainterPath opening;
    // The opening starts 3 units inside the corners, leaving the lips to meet beyond it.
    opening.moveTo(left + size * 3, cornerY);
    opening.cubicTo(cx - halfWidth * 0.5, upperLine, cx + halfWidth * 0.5, upperLine,
                    right - size * 3, cornerY);
    opening.cubicTo(cx + halfWidth * 0.5, lowerLine + gap * 0.35, cx - halfWidth * 0.5,
                    lowerLine + gap * 0.35, left + size * 3, cornerY);
    painter.setBrush(QColor(92, 26, 38));
    painter.drawPath(opening);
    painter.save();
    // Teeth and tongue are plain shapes larger than the space they show in; the clip gives them
    // the mouth's outline. The tongue comes second and so lies over the teeth where they meet.
    painter.setClipPath(opening);
    painter.setBrush(QColor(250, 246, 240));
    painter.drawRect(QRectF(left, upperLine - size * 3, 2 * halfWidth, size * 4 + gap * 0.22));
    painter.setBrush(QColor(206, 92, 106));
    painter.drawEllipse(QPointF(cx, lowerLine + gap * 0.4), halfWidth * 0.55, gap * 0.45);
    painter.restore();
  }
  // One gradient runs from the top of the upper lip to the bottom of the lower, so both lips share
  // it and the colour does not jump between them.
  QLinearGradient colour(0, upperLine - upperThickness, 0, lowerLine + lowerThickness);
  colour.setColorAt(0, top);
  colour.setColorAt(1, bottom);
  painter.setBrush(colour);
  QPainterPath upper;
  upper.moveTo(left, cornerY);
  // The middle point sits at 0.6 of the thickness while the control points beside it use all of
  // it, which makes the dip in the upper lip.
  upper.cubicTo(cx - halfWidth * 0.55, upperLine - upperThickness, cx - size * 6,
                upperLine - upperThickness, cx, upperLine - upperThickness * 0.6);
  upper.cubicTo(cx + size * 6, upperLine - upperThickness, cx + halfWidth * 0.55,
                upperLine - upperThickness, right, cornerY);
  upper.cubicTo(cx + halfWidth * 0.5, upperLine + size, cx - halfWidth * 0.5, upperLine + size,
                left, cornerY);
  painter.drawPath(upper);
  QPainterPath lower;
  lower.moveTo(left, cornerY);
  // The lower lip's inner edge has the control heights of the opening's bottom edge, so it follows
  // the gap as the mouth opens. Change the two together.
  lower.cubicTo(cx - halfWidth * 0.5, lowerLine + gap * 0.35, cx + halfWidth * 0.5,
                lowerLine + gap * 0.35, right, cornerY);
  lower.cubicTo(cx + halfWidth * 0.6, lowerLine + lowerThickness + gap * 0.3, cx - halfWidth * 0.6,
                lowerLine + lowerThickness + gap * 0.3, left, cornerY);
  painter.drawPath(lower);
  if (gap <= 0.5) {
    QPainterPath line;
    line.moveTo(left, cornerY);
    // Follows the lower edge of the upper lip, with the same control points, to mark where the
    // closed lips meet.
    line.cubicTo(cx - halfWidth * 0.5, upperLine + size, cx + halfWidth * 0.5, upperLine + size,
                 right, cornerY);
    painter.setPen(QPen(top.darker(130), 1.6 * size, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
    painter.setPen(Qt::NoPen);
  }
  painter.setBrush(QColor(255, 255, 255, 90));
  // The highlight narrows with mouthWidth, so it stays on the lip when the mouth is rounded.
  painter.drawEllipse(QPointF(cx + size * 6, lowerLine + lowerThickness * 0.55 + gap * 0.2),
                      7 * size * shape.mouthWidth, 2.4 * size);
  // Dimples deepen with the smile.
  if (shape.smile > 0) {
    // The smile sets the alpha: 0.5 gives 75 of 255. A smile above 1.7 would leave the range that
    // QColor accepts.
    painter.setPen(QPen(QColor(190, 120, 104, static_cast<int>(150 * shape.smile)), 1.4 * size,
                        Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This arc
    // runs from 90 to 210 degrees and bulges left; the other runs from 330 to 90 and bulges right,
    // so the pair encloses the mouth.
    painter.drawArc(QRectF(left - size * 8, cornerY - size * 6, size * 8, size * 12), 90 * 16,
                    120 * 16);
    painter.drawArc(QRectF(right, cornerY - size * 6, size * 8, size * 12), 330 * 16, 120 * 16);
    painter.setPen(Qt::NoPen);
  }
}

}  // namespace

// Positions and sizes are fractions of the area, so the room fits any proportions, but pen widths
// and the window's corner radius are fixed in the painter's units.
void PaintRoom(QPainter& painter, const QRectF& area) {
  QLinearGradient wall(area.topLeft(), area.bottomLeft());
  wall.setColorAt(0, QColor(92, 60, 140));
  wall.setColorAt(0.65, QColor(170, 96, 150));
  wall.setColorAt(1, QColor(236, 150, 140));
  painter.fillRect(area, wall);
  // A window of evening sky behind her left shoulder.
  const QRectF window(area.left() + area.width() * 0.06, area.top() + area.height() * 0.12,
                      area.width() * 0.22, area.height() * 0.5);
  QLinearGradient sky(window.topLeft(), window.bottomLeft());
  sky.setColorAt(0, QColor(40, 46, 110));
  sky.setColorAt(1, QColor(250, 170, 120));
  painter.setPen(QPen(QColor(255, 230, 240, 200), 5));
  painter.setBrush(sky);
  painter.drawRoundedRect(window, 8, 8);
  // The window bars use the pen already set for the frame, so they have its colour and width.
  painter.drawLine(QPointF(window.center().x(), window.top()),
                   QPointF(window.center().x(), window.bottom()));
  painter.drawLine(QPointF(window.left(), window.center().y()),
                   QPointF(window.right(), window.center().y()));
  // A lamp glow on the right.
  QRadialGradient lamp(
      QPointF(area.right() - area.width() * 0.12, area.top() + area.height() * 0.3),
      area.width() * 0.18);
  lamp.setColorAt(0, QColor(255, 236, 190, 200));
  lamp.setColorAt(1, QColor(255, 236, 190, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(lamp);
  // Filling the whole area is harmless because the gradient keeps its last colour, which is fully
  // transparent, beyond its radius.
  painter.drawRect(area);
}

void PaintFigure(QPainter& painter, const QRectF& target, const FaceShape& shape) {
  painter.save();
  painter.translate(target.topLeft());
  // Width and height are scaled apart, so a target that is not 400 to 490 stretches the figure:
  // 800 x 490 doubles only the widths.
  painter.scale(target.width() / 400.0, target.height() / 490.0);
  painter.setPen(Qt::NoPen);

  // Hair behind the head and shoulders.
  QPainterPath backHair;
  backHair.moveTo(200, 40);
  backHair.cubicTo(300, 36, 330, 130, 322, 220);
  backHair.cubicTo(318, 300, 340, 360, 318, 410);
  backHair.lineTo(82, 410);
  backHair.cubicTo(60, 360, 82, 300, 78, 220);
  backHair.cubicTo(70, 130, 100, 36, 200, 40);
  // The fringe and locks use this same gradient later. It is fixed in design coordinates, so front
  // and back hair take the same shade at the same place.
  QLinearGradient hair(100, 40, 300, 400);
  hair.setColorAt(0, kHairLight);
  hair.setColorAt(1, kHairDark);
  painter.setBrush(hair);
  painter.drawPath(backHair);

  // Shoulders and a soft jumper.
  QPainterPath body;
  body.moveTo(40, 490);
  body.cubicTo(48, 400, 110, 370, 170, 356);
  body.lineTo(230, 356);
  body.cubicTo(290, 370, 352, 400, 360, 490);
  body.closeSubpath();
  QLinearGradient jumper(0, 356, 0, 490);
  jumper.setColorAt(0, QColor(64, 160, 168));
  jumper.setColorAt(1, QColor(26, 96, 112));
  painter.setBrush(jumper);
  painter.drawPath(body);

  // Neck with the chin's shadow.
  QLinearGradient neck(0, 280, 0, 372);
  neck.setColorAt(0, kSkinShade);
  neck.setColorAt(0.35, kSkinLight.darker(108));
  neck.setColorAt(1, kSkinLight);
  painter.setBrush(neck);
  QPainterPath neckPath;
  neckPath.moveTo(170, 280);
  neckPath.lineTo(230, 280);
  neckPath.cubicTo(228, 330, 236, 350, 244, 366);
  neckPath.cubicTo(214, 384, 186, 384, 156, 366);
  neckPath.cubicTo(164, 350, 172, 330, 170, 280);
  painter.drawPath(neckPath);
  // Collar of the jumper.
  QPainterPath collar;
  // The neck reaches down over the jumper's upper edge, and this thick stroke hides the seam, so
  // it has to come after both.
  collar.moveTo(150, 362);
  collar.cubicTo(180, 392, 220, 392, 250, 362);
  painter.setPen(QPen(QColor(40, 124, 134), 10, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(collar);
  painter.setPen(Qt::NoPen);

  // Face.
  QPainterPath face;
  face.moveTo(200, 70);
  face.cubicTo(262, 70, 282, 130, 280, 190);
  face.cubicTo(278, 250, 244, 304, 200, 308);
  face.cubicTo(156, 304, 122, 250, 120, 190);
  face.cubicTo(118, 130, 138, 70, 200, 70);
  // The focal point is up and left of the centre, which puts the lightest skin there and makes the
  // light seem to come from that side.
  QRadialGradient skin(QPointF(192, 170), 150, QPointF(185, 160));
  skin.setColorAt(0, kSkinLight);
  skin.setColorAt(0.7, kSkinLight.darker(104));
  skin.setColorAt(1, kSkinShade);
  painter.setBrush(skin);
  painter.drawPath(face);

  // Cheeks.
  for (double x : {156.0, 244.0}) {
    QRadialGradient blush(QPointF(x, 228), 26);
    blush.setColorAt(0, QColor(240, 120, 130, 90));
    blush.setColorAt(1, QColor(240, 120, 130, 0));
    painter.setBrush(blush);
    painter.drawEllipse(QPointF(x, 228), 26, 18);
  }

  // Brows and eyes stand 36 units either side of the face's middle line, x = 200. They come after
  // the skin and blush, which would cover them.
  PaintBrow(painter, 164, 160, true, shape.browLift);
  PaintBrow(painter, 236, 160, false, shape.browLift);
  PaintEye(painter, 164, 192, true, shape.eyesClosed);
  PaintEye(painter, 236, 192, false, shape.eyesClosed);

  // Nose: a soft shadow line and the tip.
  QPainterPath nose;
  nose.moveTo(204, 200);
  nose.cubicTo(208, 222, 212, 236, 206, 244);
  painter.setPen(QPen(QColor(200, 136, 112, 160), 2.2, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(nose);
  painter.setPen(QPen(QColor(190, 120, 100, 150), 2));
  // From 200 to 340 degrees is the lower part of the ellipse, so only the underside of the tip is
  // drawn.
  painter.drawArc(QRectF(188, 236, 24, 12), 200 * 16, 140 * 16);
  painter.setPen(Qt::NoPen);

  PaintLips(painter, 200, 266, 1.0, shape, QColor(196, 72, 92), QColor(232, 120, 130));

  // Fringe and the side locks that frame the face.
  QPainterPath fringe;
  fringe.moveTo(116, 200);
  fringe.cubicTo(104, 110, 150, 52, 210, 54);
  fringe.cubicTo(270, 56, 300, 110, 286, 200);
  fringe.cubicTo(278, 150, 262, 118, 236, 104);
  fringe.cubicTo(220, 130, 176, 140, 140, 132);
  fringe.cubicTo(128, 150, 122, 172, 116, 200);
  // Only the brush is set, because PaintLips ends with no pen; a pen left on there would outline
  // the hair.
  painter.setBrush(hair);
  painter.drawPath(fringe);
  // The lock's path is left open, and filling joins its end to its start with a straight edge.
  QPainterPath leftLock;
  leftLock.moveTo(124, 170);
  leftLock.cubicTo(110, 240, 120, 300, 104, 360);
  leftLock.cubicTo(96, 300, 92, 230, 112, 160);
  painter.drawPath(leftLock);
  QPainterPath rightLock;
  rightLock.moveTo(276, 170);
  rightLock.cubicTo(290, 240, 280, 300, 296, 360);
  rightLock.cubicTo(304, 300, 308, 230, 288, 160);
  painter.drawPath(rightLock);
  // Shine on the hair.
  painter.setPen(QPen(QColor(230, 140, 100, 110), 3, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  QPainterPath shine;
  shine.moveTo(160, 74);
  shine.cubicTo(190, 62, 230, 62, 258, 80);
  painter.drawPath(shine);
  painter.restore();
}

void PaintAvatar(QPainter& painter, const QPointF& centre, double radius, const FaceShape& shape) {
  painter.save();
  painter.translate(centre);
  // The drawing uses a radius of 64 units. The ring lies at 60 with a pen of 4, so its outer edge
  // is at 62 and stays inside the radius asked for: a radius of 32 puts it at 31.
  painter.scale(radius / 64.0, radius / 64.0);
  QPainterPath frame;
  frame.addEllipse(QPointF(0, 0), 60, 60);
  QLinearGradient backdrop(0, -60, 0, 60);
  backdrop.setColorAt(0, QColor(170, 200, 236));
  backdrop.setColorAt(1, QColor(96, 120, 180));
  painter.setPen(Qt::NoPen);
  painter.setBrush(backdrop);
  painter.drawPath(frame);
  // This inner save exists for the clip alone. The shoulders reach down to y = 96 and must be cut
  // at the frame, but the clip has to be gone before the ring is drawn, or the ring would lose its
  // outer half.
  painter.save();
  painter.setClipPath(frame);
  // Shoulders in a dark shirt, the neck, the face and short hair.
  painter.setBrush(QColor(44, 58, 92));
  painter.drawEllipse(QPointF(0, 66), 52, 30);
  painter.setBrush(kSkinShade);
  painter.drawRect(QRectF(-10, 18, 20, 24));
  QRadialGradient skin(QPointF(-4, -8), 40);
  skin.setColorAt(0, QColor(246, 210, 182));
  skin.setColorAt(1, QColor(214, 160, 130));
  painter.setBrush(skin);
  painter.drawEllipse(QPointF(0, -2), 25, 31);
  QPainterPath hair;
  hair.moveTo(-27, -4);
  hair.cubicTo(-32, -36, -10, -44, 4, -40);
  hair.cubicTo(22, -40, 32, -28, 27, -4);
  hair.cubicTo(24, -18, 14, -24, 0, -22);
  hair.cubicTo(-12, -26, -22, -18, -27, -4);
  painter.setBrush(QColor(60, 42, 30));
  painter.drawPath(hair);
  for (const double side : {-1.0, 1.0}) {
    const double x = 10 * side;
    // The brow, the eye and its lid.
    painter.setPen(QPen(QColor(70, 46, 32), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Raised brows move up by 1.5 units without changing their slope.
    painter.drawLine(QPointF(x - 6, -15 - 1.5 * shape.browLift),
                     QPointF(x + 6, -16 - 1.5 * shape.browLift));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 248, 246));
    painter.drawEllipse(QPointF(x, -7), 5.5, 3.4);
    painter.setBrush(QColor(60, 90, 130));
    painter.drawEllipse(QPointF(x, -7), 2.6, 2.6);
    painter.setBrush(QColor(12, 12, 16));
    painter.drawEllipse(QPointF(x, -7), 1.2, 1.2);
    if (shape.eyesClosed > 0) {
      painter.setBrush(QColor(232, 188, 160));
      // The lid grows down from y = -11 and at 1 reaches -3, just past the eye's lower edge at
      // -3.6, so a shut eye shows no white.
      painter.drawRect(QRectF(x - 6, -11, 12, 0.5 + 7.5 * shape.eyesClosed));
    }
    painter.setPen(QPen(QColor(50, 30, 24), 1.3, Qt::SolidLine, Qt::RoundCap));
    // The lash line goes from -10.5 when open to -3.5 when shut, staying close to the lid's lower
    // edge.
    painter.drawLine(QPointF(x - 6, -8.5 + 7 * shape.eyesClosed - 2),
                     QPointF(x + 6, -8.5 + 7 * shape.eyesClosed - 2));
    painter.setPen(Qt::NoPen);
  }
  painter.setPen(QPen(QColor(186, 128, 100), 1.4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(1, -2), QPointF(2, 6));
  painter.setPen(Qt::NoPen);
  // At this size the resting mouth is about 20 units wide and its widest gap about 5.
  PaintLips(painter, 0, 13, 0.36, shape, QColor(184, 104, 100), QColor(206, 136, 126));
  painter.restore();
  // The ring comes last, over the cut edge of the picture, with the clip already lifted.
  painter.setPen(QPen(QColor(236, 200, 120), 4));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(frame);
  painter.restore();
}
