// The hint window: its picture drawn here, the switch kept in DoNotShowFullscreenInfo (saved
// with the settings at exit), and the continue picture handing over to the full-screen start.
#include "presentation/windows/FullScreenInfo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "core/Globals.h"
#include "platform/windows/WindowScaling.h"
#include "presentation/FullScreenLoad.h"
#include "presentation/windows/Full3D.h"

namespace {

// Shows a one-page hint and then hands over to the full-screen window. The constructor paints the
// page once into a pixmap, with the button and the check box's caption included, and lays it under
// two live controls. Those controls have to sit where the page shows them, so drawing and layout
// use the same unscaled coordinates. The check box only sets a global switch, while the continue
// area starts the mode and then hides the hint.
constexpr const char* kWindow = "FullScreenInfo";
const QSize kSize(440, 300);
// Serves both as the frame of the painted button and as the geometry of Image1, which gets no
// picture here, so a click lands where the button is drawn.
const QRect kContinue(290, 244, 130, 38);

QPixmap hintPicture() {
  QPixmap picture(kSize);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient back(0, 0, 0, kSize.height());
  back.setColorAt(0, QColor(34, 40, 84));
  back.setColorAt(1, QColor(10, 12, 34));
  painter.fillRect(picture.rect(), back);
  QFont title(QStringLiteral("Arial"));
  title.setPointSize(15);
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(Qt::white);
  painter.drawText(QRect(20, 14, 400, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Fullscreen mode"));
  QFont body(QStringLiteral("Arial"));
  body.setPointSize(10);
  painter.setFont(body);
  painter.setPen(QColor(215, 222, 255));
  painter.drawText(QRect(20, 52, 400, 180), Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("The scene fills the whole screen. Just type and press Enter "
                                  "to talk with her.\n\n"
                                  "Drag with the left mouse button to move her words, with the "
                                  "right button to move yours.\n"
                                  "Up and Down step through the scenes, F2 and F3 show and hide "
                                  "her blinking.\n"
                                  "Esc leaves the fullscreen mode."));
  painter.setPen(QColor(200, 208, 240));
  // The caption is part of the picture, so a click on it does not reach Check1. It starts 4 pixels
  // right of the box, which ends at 20 + 16 = 36, and both are centred on y 262.
  painter.drawText(QRect(40, 250, 240, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Do not show this again"));
  QPainterPath button;
  // The inset of 1.5 pixels keeps the 1-pixel outline inside kContinue: its sides lie at x 291.5
  // and 418.5, within 290 to 420.
  button.addRoundedRect(QRectF(kContinue).adjusted(1.5, 1.5, -1.5, -1.5), 9, 9);
  QLinearGradient face(kContinue.topLeft(), kContinue.bottomLeft());
  face.setColorAt(0, QColor(110, 150, 240));
  face.setColorAt(1, QColor(50, 80, 170));
  painter.fillPath(button, face);
  painter.setPen(QPen(QColor(200, 215, 255), 1));
  painter.drawPath(button);
  title.setPointSize(11);
  painter.setFont(title);
  painter.setPen(Qt::white);
  painter.drawText(kContinue, Qt::AlignCenter, QStringLiteral("Continue"));
  return picture;
}

}  // namespace

FullScreenInfo::FullScreenInfo()
    : Form(kWindow),
      Background(this, kWindow, "Background"),
      Check1(this, kWindow, "Check1"),
      Image1(this, kWindow, "Image1") {
  setWindowTitle(QStringLiteral("Fullscreen Info"));
  setFixedSize(kSize);
  Background.setGeometry(rect());
  Background.setPicture(hintPicture());
  Background.lower();
  Check1.setGeometry(20, 254, 16, 16);
  Image1.setGeometry(kContinue);
  Image1.setCursor(Qt::PointingHandCursor);
  Check1.onClick([this] { Check1_Click(); });
  Image1.onClick([this] { Image1_Click(); });
}

void FullScreenInfo::Form_Load() { scaleWindow(*this, screenScaleFactors()); }

void FullScreenInfo::Check1_Click() {
  // Both values are tested, so a state other than 0 or 1 leaves the switch as it was.
  if (Check1.Value() == 1) g.DoNotShowFullscreenInfo = true;
  if (Check1.Value() == 0) g.DoNotShowFullscreenInfo = false;
}

void FullScreenInfo::Image1_Click() {
  ContinueFullScreen(forms::get<Full3D>());
  Hide();
}
