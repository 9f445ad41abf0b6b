// make_pictures: paints the pictures of the default data root with QPainter, so that the
// repository holds the drawing code rather than picture files.
//   Images/Splash/Splash.png     the splash window's background, 770 x 550, magenta outside
//   Images/Splash/Start.png      the splash window's highlighted start picture, 312 x 118
//   Images/Mira/MiraBG.jpg       the default scene's picture: Mira's portrait and the user's
//                                avatar
//   Images/Mira/*.bmp            the default scene's frames (scene_frames.h)
//   Images/FullAlpha1.jpg        the full-screen mode's alpha mask, 128 x 128: white (opaque)
//                                inside, fading to black at the edges, so that each scene frame
//                                drawn over the background blends in without a seam
//   Images/MagicBall/Beany*.bmp  the magic balls (BeanyRed is the default), 32 x 128: the
//                                normal, hover and pressed faces and the mask, top to bottom
//   3DMedia/Textures/MorvekLand/DreamBackground*.jpg
//                                the dream window's backgrounds (dream_backgrounds.h)
//
// Usage: make_pictures <data root folder>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dream_backgrounds.h"
#include "paint_helpers.h"
#include "portrait.h"
#include "scene_frames.h"

namespace {

const QColor kMask(255, 0, 255);  // the key colour that window outlines cut away
const QColor kInk(248, 244, 255);
const QColor kDeep(34, 22, 66);

// A rounded start button; `hot` paints it lit, as under the pointer.
void PaintStartButton(QPainter& painter, const QRectF& box, bool hot) {
  const QRectF face = box.adjusted(10, 14, -10, -14);
  QLinearGradient fill(face.topLeft(), face.bottomLeft());
  fill.setColorAt(0, hot ? QColor(255, 176, 214) : QColor(196, 120, 200));
  fill.setColorAt(1, hot ? QColor(214, 70, 150) : QColor(118, 58, 150));
  if (hot) {
    QRadialGradient halo(face.center(), face.width() * 0.62);
    halo.setColorAt(0.6, QColor(255, 150, 220, 150));
    halo.setColorAt(1, QColor(255, 150, 220, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawRoundedRect(box, 40, 40);
  }
  painter.setBrush(fill);
  painter.setPen(QPen(QColor(255, 236, 250, hot ? 255 : 170), 2.5));
  painter.drawRoundedRect(face, face.height() / 2, face.height() / 2);
  QLinearGradient gloss(face.topLeft(), face.center());
  gloss.setColorAt(0, QColor(255, 255, 255, 110));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gloss);
  painter.drawRoundedRect(face.adjusted(6, 4, -6, -face.height() / 2), 20, 20);
  painter.setPen(kInk);
  painter.setFont(Font(38, QFont::Bold));
  painter.drawText(face, Qt::AlignCenter, QStringLiteral("Start"));
}

QImage Splash() {
  QImage image(770, 550, QImage::Format_RGB32);
  image.fill(kMask);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF card(4, 4, 762, 542);
  QPainterPath outline;
  outline.addRoundedRect(card, 46, 46);
  QLinearGradient sky(card.topLeft(), card.bottomRight());
  sky.setColorAt(0, QColor(58, 32, 104));
  sky.setColorAt(0.55, QColor(112, 52, 138));
  sky.setColorAt(1, QColor(238, 128, 150));
  painter.fillPath(outline, sky);
  painter.setClipPath(outline);
  PaintGlow(painter, card, 40, 11);
  // Mira looks on from the right, fading into the card.
  const QRectF portrait(380, 40, 420, 510);
  QImage face(portrait.size().toSize(), QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::transparent);
  {
    QPainter facePainter(&face);
    facePainter.setRenderHint(QPainter::Antialiasing);
    PaintFigure(facePainter, QRectF(QPointF(0, 0), portrait.size()));
    facePainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient fade(0, 0, portrait.width(), 0);
    fade.setColorAt(0, QColor(0, 0, 0, 0));
    fade.setColorAt(0.3, QColor(0, 0, 0, 255));
    facePainter.fillRect(face.rect(), fade);
  }
  painter.drawImage(portrait.topLeft(), face);
  painter.setClipping(false);
  painter.setPen(QPen(QColor(255, 220, 245, 200), 3));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(outline);

  painter.setPen(kInk);
  painter.setFont(Font(64, QFont::Bold));
  painter.drawText(QRectF(40, 60, 460, 80), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Morvek4Pro"));
  painter.setFont(Font(22, QFont::Normal, true));
  painter.setPen(QColor(255, 214, 236));
  painter.drawText(QRectF(44, 140, 460, 34), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("a companion who remembers you"));
  painter.setFont(Font(16));
  painter.setPen(QColor(236, 222, 250));
  painter.drawText(
      QRectF(44, 180, 330, 50), Qt::AlignLeft | Qt::TextWordWrap,
      QStringLiteral("Talk with Mira. She listens, learns and answers in her own voice."));
  // The plain start button under the highlighted start picture (left 210, top 3525 twips).
  PaintStartButton(painter, QRectF(14, 235, 312, 118), false);
  // The close area (left 10605, top 285 twips, 645 x 600).
  const QRectF close(707 + 6, 19 + 5, 31, 31);
  painter.setPen(QPen(kInk, 2));
  painter.setBrush(QColor(255, 255, 255, 40));
  painter.drawEllipse(close);
  painter.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(close.center() + QPointF(-7, -7), close.center() + QPointF(7, 7));
  painter.drawLine(close.center() + QPointF(7, -7), close.center() + QPointF(-7, 7));
  return image;
}

QImage StartPicture() {
  QImage image(312, 118, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintStartButton(painter, QRectF(0, 0, 312, 118), true);
  return image;
}

// The scene: Mira in her room, the user's avatar in a round frame at the lower left.
QImage ScenePicture(const FaceShape& mira = {}, const FaceShape& avatar = {}) {
  QImage image(700, 500, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintRoom(painter, QRectF(image.rect()));
  PaintGlow(painter, QRectF(0, 0, 700, 260), 18, 5);
  PaintFigure(painter, QRectF(150, 10, 400, 490), mira);
  PaintAvatar(painter, QPointF(92, 410), 64, avatar);
  return image;
}

// A ball button's picture: four 32 x 32 strips stacked top to bottom, the normal, hover and
// pressed faces of the ball and its mask (black: the ball, white: not part of the button).
QImage MagicBall(QColor colour) {
  constexpr int kSize = 32;
  QImage image(kSize, 4 * kSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const QRectF disc(1, 1, kSize - 2, kSize - 2);
  const double light[3] = {1.0, 1.25, 0.8};  // normal, hover (brighter), pressed (darker)
  for (int strip = 0; strip < 3; ++strip) {
    const QPointF offset(0, strip * kSize);
    const QColor base = colour.lighter(int(100 * light[strip]));
    QRadialGradient ball(offset + QPointF(12, 11), 20, offset + QPointF(10, 9));
    ball.setColorAt(0, base.lighter(180));
    ball.setColorAt(0.4, base);
    ball.setColorAt(1, base.darker(260));
    painter.setBrush(ball);
    painter.drawEllipse(disc.translated(offset));
  }
  // The mask is drawn without smoothing, so its edge is black or white only.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::black);
  painter.drawEllipse(disc.translated(0, 3 * kSize));
  return image;
}

// The full-screen mode's alpha mask: each layer frame takes its brightness as opacity.
QImage FullScreenMask() {
  constexpr int kSize = 128;
  constexpr double kFeather = 0.12;  // of the side, on each edge
  QImage image(kSize, kSize, QImage::Format_RGB32);
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column) {
      const auto edge = [](int pixel) {
        const double distance = std::min(pixel + 0.5, kSize - pixel - 0.5) / kSize;
        const double t = std::clamp(distance / kFeather, 0.0, 1.0);
        return t * t * (3 - 2 * t);
      };
      const int grey = int(std::lround(255 * edge(row) * edge(column)));
      image.setPixel(column, row, qRgb(grey, grey, grey));
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures <data root folder>\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  const bool saved =
      SavePicture(Splash(), root + "/Images/Splash/Splash.png", "PNG") &&
      SavePicture(StartPicture(), root + "/Images/Splash/Start.png", "PNG") &&
      SavePicture(ScenePicture(), root + "/Images/Mira/MiraBG.jpg", "JPG", 95) &&
      SavePicture(FullScreenMask(), root + "/Images/FullAlpha1.jpg", "JPG", 95) &&
      SaveSceneFrames(root, [](const FaceShape& mira,
                               const FaceShape& avatar) { return ScenePicture(mira, avatar); }) &&
      SavePicture(MagicBall(QColor(220, 30, 40)), root + "/Images/MagicBall/BeanyRed.bmp", "BMP") &&
      SavePicture(MagicBall(QColor(40, 90, 230)), root + "/Images/MagicBall/BeanyBlue.bmp",
                  "BMP") &&
      SavePicture(MagicBall(QColor(40, 170, 60)), root + "/Images/MagicBall/BeanyGreen.bmp",
                  "BMP") &&
      SavePicture(MagicBall(QColor(230, 170, 20)), root + "/Images/MagicBall/BeanyGold.bmp",
                  "BMP") &&
      SavePicture(MagicBall(QColor(150, 50, 200)), root + "/Images/MagicBall/BeanyPurple.bmp",
                  "BMP") &&
      SaveDreamBackgrounds(root);
  return saved ? 0 : 1;
}
