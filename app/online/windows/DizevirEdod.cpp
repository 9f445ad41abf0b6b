// The library window: controls placed from the window's layout in twips, a background drawn
// with the captions of its controls, and the handlers that hand each event to the logic.
#include "online/windows/DizevirEdod.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "online/windows/WindowLayout.h"
#include "platform/ErrorReport.h"

namespace {

using onlinewindows::arial;
using onlinewindows::twips;

// A web of linked words on the right: what the library is.
void drawWordWeb(QPainter& painter, const QRect& area) {
  // Must hold at least `count` entries, because the last loop reads words[i] for each point.
  static const char* words[] = {"idea",  "feeling", "word", "concept", "sky",
                                "dream", "friend",  "blue", "light",   "mind"};
  const int count = 10;
  QPointF points[count];
  const QPointF centre = QRectF(area).center();
  for (int i = 0; i < count; ++i) {
    const double angle = i * 2 * M_PI / count + 0.3;
    // Odd words sit on an inner ring and even ones on an outer ring. For the 190 x 190 area the
    // half side is 95, so the radii are 58.9 and 87.4 before x is stretched by 1.15.
    const double radius = (i % 2 ? 0.62 : 0.92) * std::min(area.width(), area.height()) / 2.0;
    points[i] = centre + QPointF(std::cos(angle) * radius * 1.15, std::sin(angle) * radius);
  }
  painter.setPen(QPen(QColor(120, 190, 255, 110), 1));
  // Each pair is visited once, since j starts above i. The test leaves out pairs whose indices add
  // up to a multiple of 4: 0 and 4 give 12 % 4 = 0 and get no line, 0 and 1 give 3 and get one.
  // The lines come before the dots so that the dots cover their ends.
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if ((i * 7 + j * 3) % 4 != 0) painter.drawLine(points[i], points[j]);
  painter.setFont(arial(7.5));
  for (int i = 0; i < count; ++i) {
    // The gradient ends at radius 6, fully transparent, which is also the ellipse's radius, so the
    // dot fades out without a hard rim.
    QRadialGradient glow(points[i], 6);
    glow.setColorAt(0, QColor(255, 255, 255));
    glow.setColorAt(1, QColor(90, 170, 255, 0));
    painter.setBrush(glow);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(points[i], 6, 6);
    painter.setPen(QColor(200, 230, 255));
    painter.drawText(points[i] + QPointF(8, 4), QString::fromLatin1(words[i]));
  }
}

// Paints what the controls themselves do not show: the title, the captions beside the switch and
// the slider, and the face of the update button. The coordinates repeat those in the constructor,
// so a control that moves needs its drawing moved too.
QPixmap background(QSize size) {
  QPixmap picture(size);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(18, 34, 74));
  sky.setColorAt(1, QColor(6, 12, 30));
  painter.fillRect(picture.rect(), sky);
  drawWordWeb(painter, QRect(235, 14, 190, 190));

  painter.setPen(QColor(255, 255, 255));
  painter.setFont(arial(16, true));
  painter.drawText(QRect(14, 10, 240, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Dizevir Edod"));
  painter.setPen(QColor(170, 200, 240));
  painter.setFont(arial(9));
  painter.drawText(QRect(14, 42, 236, 100), Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("A vast library of words and the relations between them. "
                                  "Switch it on to let the engine use it; the multiplier "
                                  "weights what it adds."));

  painter.setPen(Qt::white);
  painter.setFont(arial(9, true));
  // Centred on y = 192, like the 12-pixel check box at y = 186, and starting 6 pixels right of it.
  painter.drawText(QRect(30, 181, 70, 22), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("On / Off"));
  // Shares the slider's left edge and width and starts where the slider ends, at 2640 + 495 = 3135
  // twips.
  painter.drawText(twips(1605, 3135, 1755, 255), Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("Multiplier"));

  // The update button, drawn into the picture under its image area.
  const QRect button = twips(195, 3450, 3150, 585).adjusted(2, 2, -2, -2);
  QLinearGradient face(button.topLeft(), button.bottomLeft());
  face.setColorAt(0, QColor(96, 150, 230));
  face.setColorAt(1, QColor(36, 70, 150));
  QPainterPath rounded;
  rounded.addRoundedRect(button, 8, 8);
  painter.fillPath(rounded, face);
  painter.setPen(QPen(QColor(190, 215, 255), 1));
  painter.drawPath(rounded);
  painter.setPen(Qt::white);
  painter.setFont(arial(10, true));
  painter.drawText(button, Qt::AlignCenter, QStringLiteral("Check For Update"));
  return picture;
}

// The circle takes its height from the width, so it stays round although the control is taller
// than it is wide (390 x 420 twips).
QPixmap informationButton(QSize size) {
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(70, 130, 220));
  painter.setPen(QPen(QColor(200, 225, 255), 1.5));
  painter.drawEllipse(QRectF(1.5, 2.5, size.width() - 3, size.width() - 3));
  painter.setPen(Qt::white);
  painter.setFont(arial(11, true));
  painter.drawText(QRect(0, 2, size.width(), size.width()), Qt::AlignCenter, QStringLiteral("i"));
  return picture;
}

}  // namespace

// `library_` receives this window as its LibraryWindow. It is declared after the controls, so they
// exist before it is built and outlive it on destruction.
DizevirEdod::DizevirEdod()
    : Form("DizevirEdod"),
      Background(this, "DizevirEdod", "Background"),
      Label1(this),
      Check1(this, "DizevirEdod", "Check1"),
      ucSlider4(this),
      Image1(this, "DizevirEdod", "Image1"),
      Picture2(this, "DizevirEdod", "Picture2"),
      library_(*this) {
  setWindowTitle(QStringLiteral("DizevirEdod"));
  // 479 x 271 pixels at 15 twips to the pixel. This must come before the background, whose
  // geometry and picture are taken from the window's size.
  setFixedSize(7185 / 15, 4065 / 15);
  Background.setGeometry(rect());
  Background.setPicture(background(size()));
  // The background fills the whole window, so it has to lie beneath its sibling controls.
  Background.lower();

  Label1.setGeometry(twips(75, 2355, 3090, 300));
  Label1.setFont(arial(9));
  Label1.setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  Check1.setGeometry(12, 186, 12, 12);
  ucSlider4.setGeometry(twips(1605, 2640, 1755, 495));
  ucSlider4.setOrientation(0);
  ucSlider4.setMin(0);
  ucSlider4.setMax(10);
  // The same rectangle as the button drawn in background(). No picture is set here; this control
  // supplies the click area and the hand cursor over the drawn face.
  Image1.setGeometry(twips(195, 3450, 3150, 585));
  Image1.setCursor(Qt::PointingHandCursor);
  Picture2.setGeometry(twips(3510, 3510, 390, 420));
  // The geometry must be set first, because the picture is drawn at the control's current size.
  Picture2.setPicture(informationButton(Picture2.size()));
  Picture2.setCursor(Qt::PointingHandCursor);

  Check1.onClick([this] { Check1_Click(); });
  // The slider reports through a Qt signal rather than onClick, so its handler is wrapped in
  // errorreport::run here, under the window's and handler's names.
  connect(&ucSlider4, &ucSlider::Click, this, [this] {
    errorreport::run("DizevirEdod", "ucSlider4_Click", [this] { ucSlider4_Click(); });
  });
  Image1.onClick([this] { Image1_Click(); });
  Picture2.onClick([this] { Picture2_Click(); });
}

// Only the value 1 counts as on, matching the 1 or 0 that setSwitch writes.
void DizevirEdod::Check1_Click() { library_.switchChanged(Check1.Value() == 1); }
void DizevirEdod::ucSlider4_Click() { library_.multiplierClicked(ucSlider4.Value()); }
void DizevirEdod::Picture2_Click() { library_.showInformation(); }
void DizevirEdod::Image1_Click() { library_.updatePressed(); }

// With the two methods below, this is the way back from the logic: they are private here, but
// reachable through the LibraryWindow interface that `library_` was given.
void DizevirEdod::setStatus(const std::string& text) { Label1.setCaption(text); }
void DizevirEdod::setSwitch(bool checked) { Check1.setValue(checked ? 1 : 0); }
void DizevirEdod::enableSwitch(bool enabled) { Check1.setEnabled(enabled); }
