// Cutting the default scene's frames out of the scene picture.
#include "scene_frames.h"

#include <QDir>
#include <cstdlib>
#include <vector>

#include "paint_helpers.h"

namespace {

const QRgb kMask = qRgb(192, 192, 192);

// Where each set lies in the scene picture (700 x 500); the scene file gives the same places.
const QRect kMouthArea(310, 258, 80, 54);
const QRect kEyesArea(280, 142, 140, 80);
const QRect kAvatarMouthArea(74, 415, 36, 22);
const QRect kAvatarEyesArea(68, 388, 48, 22);

// The mouth shapes of frames 01 to 07: at rest, slightly open, half open, wide, widest,
// rounded, pursed.
FaceShape MouthShape(int frame, double smile = 0) {
  static const double open[] = {0, 0.25, 0.5, 0.75, 1.0, 0.45, 0.2};
  static const double width[] = {1, 0.97, 0.95, 1.0, 0.96, 0.72, 0.6};
  FaceShape shape;
  shape.mouthOpen = open[frame - 1];
  shape.mouthWidth = width[frame - 1];
  shape.smile = smile;
  return shape;
}

// The smile: frames 01 to 08 grow from the mouth at rest to the full smile; 09 to 14 are the
// smiling mouths slightly open, half open, wide, widest, rounded and pursed.
FaceShape SmileShape(int frame) {
  if (frame <= 8) return MouthShape(1, (frame - 1) / 7.0);
  return MouthShape(frame - 7, 1.0);
}

FaceShape BlinkShape(int frame) {
  static const double closed[] = {0, 0.45, 0.8, 1.0};
  FaceShape shape;
  shape.eyesClosed = closed[frame - 1];
  return shape;
}

// The brows rise over frames 01 to 06; 07 to 09 blink with the brows up.
FaceShape BrowShape(int frame) {
  FaceShape shape;
  shape.browLift = frame <= 6 ? (frame - 1) / 5.0 : 1.0;
  shape.eyesClosed = frame == 8 ? 0.6 : frame == 9 ? 1.0 : 0;
  return shape;
}

QImage Cut(const QImage& picture, const QImage& rest, const QRect& area) {
  QImage frame(area.size(), QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y)
    for (int x = 0; x < area.width(); ++x) {
      const QRgb moved = picture.pixel(area.x() + x, area.y() + y);
      const QRgb still = rest.pixel(area.x() + x, area.y() + y);
      const bool same = std::abs(qRed(moved) - qRed(still)) <= 2 &&
                        std::abs(qGreen(moved) - qGreen(still)) <= 2 &&
                        std::abs(qBlue(moved) - qBlue(still)) <= 2;
      // A moving pixel that happens to be the mask colour is nudged off it.
      frame.setPixel(x, y, same ? kMask : moved == kMask ? qRgb(193, 192, 192) : moved);
    }
  return frame;
}

bool SaveSet(const QString& folder, const char* name, int count, const QRect& area,
             const std::function<QImage(int)>& paintFrame, const QImage& rest) {
  for (int n = 1; n <= count; ++n) {
    const QString file =
        QStringLiteral("%1/%2%3.bmp")
            .arg(folder, QString::fromLatin1(name), QStringLiteral("%1").arg(n, 2, 10, QChar('0')));
    if (!SavePicture(Cut(paintFrame(n), rest, area), file, "BMP")) return false;
  }
  return true;
}

}  // namespace

bool SaveSceneFrames(const QString& root, const ScenePainter& paint) {
  const QString folder = root + "/Images/Mira";
  QDir().mkpath(folder);
  const QImage rest = paint({}, {});
  const auto mira = [&](FaceShape (*shape)(int)) {
    return [&paint, shape](int n) { return paint(shape(n), {}); };
  };
  const auto avatar = [&](FaceShape (*shape)(int)) {
    return [&paint, shape](int n) { return paint({}, shape(n)); };
  };
  static const auto mouth = [](int n) { return MouthShape(n); };
  return SaveSet(folder, "Mouth", 7, kMouthArea, mira(+mouth), rest) &&
         SaveSet(folder, "Smile", 14, kMouthArea, mira(SmileShape), rest) &&
         SaveSet(folder, "Blink", 4, kEyesArea, mira(BlinkShape), rest) &&
         SaveSet(folder, "Brow", 9, kEyesArea, mira(BrowShape), rest) &&
         SaveSet(folder, "UserMouth", 7, kAvatarMouthArea, avatar(+mouth), rest) &&
         SaveSet(folder, "UserBlink", 4, kAvatarEyesArea, avatar(BlinkShape), rest);
}
