// make_skin: paints the default skin "Mira" and writes its skin file, both from the layout
// table of skin_layout.h:
//   Skins/Mira.skn          the picture names and the places of the buttons and boxes
//   Skins/MiraMain.png      the main window, 800 x 630, on magenta
//   Skins/MiraConsole.png   the console frame, 285 x 91
//   Skins/MiraScene.png     the scene window, 198 x 605, on magenta
//   Skins/MiraChat.png      the chat window, 525 x 289, on magenta
//   Skins/MiraBusy.png, Skins/MiraPaused.png   the lit busy indicator and pause button
//
// Usage: make_skin <data root folder>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>
#include <string>

#include "paint_helpers.h"
#include "skin_layout.h"

namespace {

using namespace skinlayout;

const QColor kMask(255, 0, 255);  // the key colour that window outlines cut away
const QColor kInk(248, 244, 255);
const QColor kEdge(255, 210, 240, 180);

// A rounded panel filling `image` but for a margin of magenta, in the skin's plum colours.
QPainterPath PaintPanel(QPainter& painter, const QRectF& panel, double radius, int seed) {
  QPainterPath outline;
  outline.addRoundedRect(panel, radius, radius);
  QLinearGradient fill(panel.topLeft(), panel.bottomLeft());
  fill.setColorAt(0, QColor(78, 44, 120));
  fill.setColorAt(1, QColor(38, 22, 70));
  painter.fillPath(outline, fill);
  painter.save();
  painter.setClipPath(outline);
  PaintGlow(painter, panel, int(panel.width() * panel.height() / 20000) + 4, seed);
  painter.restore();
  painter.setPen(QPen(kEdge, 3));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(outline);
  return outline;
}

// The sign of a button: a word of the table is drawn as a symbol, anything else as text.
void PaintSign(QPainter& painter, const QRectF& box, const QString& label, const QColor& ink) {
  const QPointF c = box.center();
  const double s = std::min(box.width(), box.height()) * 0.22;
  painter.setPen(QPen(ink, std::max(2.0, s * 0.45), Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(ink);
  if (label == QLatin1String("minimize")) {
    painter.drawLine(c + QPointF(-s, s * 0.8), c + QPointF(s, s * 0.8));
  } else if (label == QLatin1String("exit")) {
    painter.drawLine(c + QPointF(-s, -s), c + QPointF(s, s));
    painter.drawLine(c + QPointF(s, -s), c + QPointF(-s, s));
  } else if (label == QLatin1String("pause")) {
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(c.x() - s, c.y() - s, s * 0.7, 2 * s), 1, 1);
    painter.drawRoundedRect(QRectF(c.x() + s * 0.3, c.y() - s, s * 0.7, 2 * s), 1, 1);
  } else {
    painter.setPen(ink);
    painter.setFont(
        Font(std::max(9, int(std::min(box.height() * 0.5, box.width() * 0.32))), QFont::Bold));
    painter.drawText(box, Qt::AlignCenter, label);
  }
}

void PaintButton(QPainter& painter, const QRectF& box, const QString& label) {
  QLinearGradient face(box.topLeft(), box.bottomLeft());
  face.setColorAt(0, QColor(206, 132, 208));
  face.setColorAt(1, QColor(118, 58, 150));
  painter.setPen(QPen(QColor(255, 230, 250, 210), 1.5));
  painter.setBrush(face);
  const double radius = std::min(box.width(), box.height()) * 0.3;
  painter.drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
  QLinearGradient gloss(box.topLeft(), box.center());
  gloss.setColorAt(0, QColor(255, 255, 255, 90));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gloss);
  painter.drawRoundedRect(box.adjusted(3, 2, -3, -box.height() / 2), radius / 2, radius / 2);
  PaintSign(painter, box, label, kInk);
}

// An unlit lamp; the lit picture of make_skin's busy indicator shows over it during a turn.
void PaintIndicator(QPainter& painter, const QRectF& box, const QString& label) {
  const double d = std::min(box.width(), box.height()) - 2;
  const QRectF lamp(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
  QRadialGradient glass(lamp.center(), d / 2, lamp.center() - QPointF(d / 6, d / 6));
  glass.setColorAt(0, QColor(110, 80, 140));
  glass.setColorAt(1, QColor(44, 26, 70));
  painter.setPen(QPen(QColor(255, 230, 250, 150), 1.5));
  painter.setBrush(glass);
  painter.drawEllipse(lamp);
  PaintSign(painter, box, label, QColor(200, 180, 220, 160));
}

// The frame around a text box or list: dark inside, a thin light edge just outside the box.
void PaintWell(QPainter& painter, const QRectF& box) {
  painter.setPen(QPen(QColor(255, 210, 240, 150), 1.5));
  painter.setBrush(QColor(20, 10, 40));
  painter.drawRoundedRect(box.adjusted(-2.5, -2.5, 2.5, 2.5), 6, 6);
}

void PaintGroove(QPainter& painter, const QRectF& box, const QString& label) {
  painter.setPen(QPen(QColor(255, 210, 240, 110), 1));
  painter.setBrush(QColor(24, 12, 46, 200));
  painter.drawRoundedRect(box.adjusted(-2.5, -2.5, 2.5, 2.5), 4, 4);
  if (label.isEmpty()) return;
  // A check box's caption stands to its right.
  painter.setPen(kInk);
  painter.setFont(Font(12));
  painter.drawText(QRectF(box.right() + 8, box.top() - 4, 150, box.height() + 8),
                   Qt::AlignLeft | Qt::AlignVCenter, label);
}

void PaintCaption(QPainter& painter, const QRectF& box, const QString& label) {
  const bool title = box.height() >= 24;
  painter.setPen(title ? kInk : QColor(255, 214, 236));
  painter.setFont(Font(title ? 18 : 12, title ? QFont::Bold : QFont::DemiBold));
  painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, label);
}

void PaintElements(QPainter& painter, const Surface& surface) {
  for (int i = 0; i < surface.count; ++i) {
    const Element& element = surface.elements[i];
    const QRectF box(element.place);
    const QString label = QString::fromLatin1(element.label);
    switch (element.look) {
      case Look::Button: PaintButton(painter, box, label); break;
      case Look::Indicator: PaintIndicator(painter, box, label); break;
      case Look::Well: PaintWell(painter, box); break;
      case Look::Groove: PaintGroove(painter, box, label); break;
      case Look::Caption: PaintCaption(painter, box, label); break;
    }
  }
}

// A transparent picture to paint a window on; KeyedPicture turns it into the skin's form.
QImage Canvas(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// The painted window on magenta with a crisp edge: a pixel the painting covers at least half
// is the painting, laid over the panel's dark colour; any other pixel is exactly the key
// colour. No pixel of the outline is a blend with magenta, so no pink fringe shows.
QImage KeyedPicture(const QImage& painted) {
  QImage image(painted.size(), QImage::Format_RGB32);
  const QColor under(38, 22, 70);
  for (int y = 0; y < painted.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
    for (int x = 0; x < painted.width(); ++x) {
      const QRgb pixel = line[x];  // premultiplied
      const int alpha = qAlpha(pixel);
      const auto mix = [&](int channel, int back) { return channel + back * (255 - alpha) / 255; };
      image.setPixel(x, y,
                     alpha < 128
                         ? kMask.rgb()
                         : qRgb(mix(qRed(pixel), under.red()), mix(qGreen(pixel), under.green()),
                                mix(qBlue(pixel), under.blue())));
    }
  }
  return image;
}

// The main window: the title, the buttons, and the frame of the scene picture. The main window
// is sized 1.325 times as wide as high and the picture placed at 1/15 of its width from the
// sides and 1/12 of its height from the top, 1.4 times as wide as high; this picture is
// stretched to that window, so the picture's height in this picture's pixels is its
// width / 1.4 * 1.325 * 630 / 800.
QImage MainPicture(const Surface& surface) {
  QImage image = Canvas(surface.size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintPanel(painter, QRectF(2, 2, 796, 626), 34, 3);
  painter.setPen(kInk);
  painter.setFont(Font(22, QFont::Bold));
  painter.drawText(QRectF(34, 8, 400, 36), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Morvek4Pro"));
  const double sceneWidth = 800 - 2 * 800.0 / 15;
  const double sceneHeight = sceneWidth / 1.4 * 1.325 * 630 / 800;
  const QRectF scene(800.0 / 15 - 4, 630.0 / 12 - 4, sceneWidth + 8, sceneHeight + 8);
  painter.setPen(QPen(QColor(255, 210, 240, 160), 2));
  painter.setBrush(QColor(20, 10, 40));
  painter.drawRoundedRect(scene, 10, 10);
  PaintElements(painter, surface);
  painter.end();
  return KeyedPicture(image);
}

// The console frame lies over the scene: no key colour, a full plum plate.
QImage ConsolePicture(const Surface& surface) {
  QImage image(surface.size, QImage::Format_RGB32);
  image.fill(QColor(38, 22, 70));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintPanel(painter, QRectF(1.5, 1.5, surface.size.width() - 3, surface.size.height() - 3), 8, 7);
  PaintElements(painter, surface);
  return image;
}

QImage WindowPicture(const Surface& surface, int seed) {
  QImage image = Canvas(surface.size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintPanel(painter, QRectF(2, 2, surface.size.width() - 4, surface.size.height() - 4), 22, seed);
  PaintElements(painter, surface);
  painter.end();
  return KeyedPicture(image);
}

// A lit lamp of 21 x 22 pixels: the busy indicator ("!") or the paused pause button.
QImage LitPicture(const QColor& light, const QString& sign) {
  QImage image(21, 22, QImage::Format_RGB32);
  image.fill(QColor(38, 22, 70));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF lamp(0.5, 1, 20, 20);
  QRadialGradient glow(lamp.center(), 10, lamp.center() - QPointF(3, 3));
  glow.setColorAt(0, light.lighter(160));
  glow.setColorAt(1, light.darker(140));
  painter.setPen(QPen(QColor(255, 240, 250), 1));
  painter.setBrush(glow);
  painter.drawEllipse(lamp);
  PaintSign(painter, lamp, sign, QColor(60, 20, 40));
  return image;
}

// The skin file: every key of the table, CR LF after each line.
std::string SkinText() {
  std::string text = "Skin=Mira\r\n";
  const auto line = [&](const std::string& key, long value) {
    text += key + "=" + std::to_string(value) + "\r\n";
  };
  for (const Surface& surface : kSurfaces)
    text += std::string(surface.imageKey) + "=" + surface.file + "\r\n";
  text += std::string("Console!ButtonActiveImage=") + kBusyPicture + "\r\n";
  text += std::string("ConsolePauseButtonActiveImage=") + kPausedPicture + "\r\n";
  // The chat opens in its own window beside the main window, the console hidden.
  text += "ForceDetachWindow=True\r\n";
  // The scene window's size keys are twips (15 a pixel), the chat window's pixels.
  line("SceneWindowWidth", 198 * 15);
  line("SceneWindowHeight", 605 * 15);
  line("ChatWindowWidth", 525);
  line("ChatWindowHeight", 289);
  line("ConsoleBorderX", kConsoleBorder.x());
  line("ConsoleBorderY", kConsoleBorder.y());
  line("ConsoleBorderWidth", kConsoleBorder.width());
  line("ConsoleBorderHeight", kConsoleBorder.height());
  for (const Surface& surface : kSurfaces) {
    for (int i = 0; i < surface.count; ++i) {
      const Element& element = surface.elements[i];
      if (element.keys == Keys::None) continue;
      const std::string key = element.key;
      line(key + "X", element.place.x());
      line(key + "Y", element.place.y());
      if (element.keys == Keys::XY) continue;
      line(key + "Width", element.place.width());
      if (element.keys == Keys::XYWH) line(key + "Height", element.place.height());
    }
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_skin <data root folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]) + "/Skins/";
  QDir().mkpath(folder);
  bool saved = SavePicture(MainPicture(kSurfaces[0]), folder + kSurfaces[0].file, "PNG") &&
               SavePicture(ConsolePicture(kSurfaces[1]), folder + kSurfaces[1].file, "PNG") &&
               SavePicture(WindowPicture(kSurfaces[2], 17), folder + kSurfaces[2].file, "PNG") &&
               SavePicture(WindowPicture(kSurfaces[3], 29), folder + kSurfaces[3].file, "PNG") &&
               SavePicture(LitPicture(QColor(255, 170, 60), QStringLiteral("!")),
                           folder + kBusyPicture, "PNG") &&
               SavePicture(LitPicture(QColor(255, 120, 200), QStringLiteral("pause")),
                           folder + kPausedPicture, "PNG");
  QFile skin(folder + "Mira.skn");
  const std::string text = SkinText();
  saved = saved && skin.open(QIODevice::WriteOnly) &&
          skin.write(text.data(), qint64(text.size())) == qint64(text.size());
  if (!saved) std::fprintf(stderr, "make_skin: cannot write the skin\n");
  return saved ? 0 : 1;
}
