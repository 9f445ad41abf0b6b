// Mira's portrait for the generated pictures: the figure (head, hair and shoulders) and the
// room behind her, each drawn into a target rectangle.
#pragma once

#include <QPainter>
#include <QRectF>

// What moves in a face: the mouth's opening (0 closed to 1 widest) and width (1 as at rest,
// less for rounded lips), the smile (0 to 1), the eyelids (0 open to 1 shut) and the brows
// (0 at rest to 1 raised). The default is the face at rest.
struct FaceShape {
  double mouthOpen = 0;
  double mouthWidth = 1;
  double smile = 0;
  double eyesClosed = 0;
  double browLift = 0;
};

// The figure, scaled into `target` (designed for 400 x 490).
void PaintFigure(QPainter& painter, const QRectF& target, const FaceShape& shape = {});
// The user's avatar: a young man's face in a round frame of `radius` around `centre`.
void PaintAvatar(QPainter& painter, const QPointF& centre, double radius,
                 const FaceShape& shape = {});
// A warm evening room as the scene's background.
void PaintRoom(QPainter& painter, const QRectF& area);
