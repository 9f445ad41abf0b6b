// The main window's controls as designed, and its picture handling.
#include "shell/MainInterface.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "core/IntimacyCheck.h"
#include "presentation/SoundChannels.h"

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && click_)
    click_();
}

namespace {

// The small pictures of the window: three dots for "thinking", two bars for "paused",
// a pencil-like mark for the reply correction.
QPixmap thinkingPicture() {
  QPixmap picture(21, 22);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(80, 120, 200));
  for (int dot = 0; dot < 3; ++dot) painter.drawEllipse(QPointF(4.0 + dot * 6.5, 11.0), 2.6, 2.6);
  return picture;
}

QPixmap pausePicture() {
  QPixmap picture(21, 22);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 80, 60));
  painter.drawRect(5, 4, 4, 14);
  painter.drawRect(12, 4, 4, 14);
  return picture;
}

QPixmap correctionPicture() {
  QPixmap picture(21, 22);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(90, 90, 90), 2));
  painter.drawLine(4, 18, 16, 5);
  painter.drawLine(3, 19, 8, 19);
  return picture;
}

}  // namespace

MainInterface::MainInterface()
    : Form("MainInterface"),
      MainPic(this),
      Text1(this, "MainInterface", "Text1", true),
      Text2(this, "MainInterface", "Text2", true),
      Image6(this),
      Image5(this),
      Image7(this),
      Picture6(pausePicture()),
      Picture7(thinkingPicture()),
      Timer3(this, "MainInterface", "Timer3", 1000, false),
      Timer16(this, "MainInterface", "Timer16", 0, false),
      Timer18(this, "MainInterface", "Timer18", 0, false),
      Timer14(this, "MainInterface", "Timer14", 100, false),
      Timer25(this, "MainInterface", "Timer25", 1, false),
      ResponseTimeTimer(this, "MainInterface", "ResponseTimeTimer", 1000, false),
      Timer26(this, "MainInterface", "Timer26", 1, false),
      Timer11(this, "MainInterface", "Timer11", 100, true),
      Timer13(this, "MainInterface", "Timer13", 0, false) {
  setWindowTitle(QStringLiteral("Morvek4Pro"));
  resize(700, 528);
  setStyleSheet(QStringLiteral("MainInterface { background: #e9edf3; }"));
  MainPic.setGeometry(10, 10, 680, 310);
  MainPic.setAlignment(Qt::AlignCenter);
  MainPic.setStyleSheet(QStringLiteral(
      "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #35486b, stop:1 #1b2233);"
      "color: #dfe6f3; border-radius: 6px; font-size: 22pt;"));
  Text1.setGeometry(10, 330, 680, 90);
  Text1.setLocked(true);
  Text2.setGeometry(10, 430, 650, 60);
  Image6.setGeometry(666, 430, 21, 22);
  Image5.setGeometry(666, 468, 21, 22);
  Image5.setPixmap(correctionPicture());
  Image5.setToolTip(QStringLiteral("Correct a reply"));
  Image7.setGeometry(10, 496, 21, 22);
  Image7.setToolTip(QStringLiteral("Pause or resume the self-talk"));
  Image7.setStyleSheet(QStringLiteral("border: 1px solid #b8c0cc; border-radius: 3px;"));

  Timer14.onTimer([this] { Timer14_Timer(); });
  Timer25.onTimer([this] { Timer25_Timer(); });
  ResponseTimeTimer.onTimer([this] { ResponseTimeTimer_Timer(); });
  Timer3.onTimer([this] { Timer3_Timer(); });
  Timer26.onTimer([this] { Timer26_Timer(); });
  Timer11.onTimer([this] { Timer11_Timer(); });
  Text2.onChange([this] { Text2_Change(); });
  Text2.onKeyUp([this](int keyCode, int shift) { Text2_KeyUp(keyCode, shift); });
  Image5.onClick([this] { runControlHandler("MainInterface", "Image5_Click", [this] { Image5_Click(); }); });
  Image7.onClick([this] { runControlHandler("MainInterface", "Image7_Click", [this] { Image7_Click(); }); });
}

// Polls the channels marked playing once, then stops; the marks stay as they are.
void MainInterface::Timer14_Timer() {
  for (int channel = 0; channel < SoundChannels::kChannelCount; ++channel)
    if (ProgramSounds().SoundPlaying[channel]) IsSoundDone(channel);
  Timer14.setEnabled(false);
}

void MainInterface::Form_Load() {}

void MainInterface::ShowStillTriggerPicture() {
  const PictureSize size = FitToWidth({NudyMap.width(), NudyMap.height()}, MainPic.width());
  // A scene without a still trigger picture has nothing to show.
  if (NudyMap.isNull() || size.width <= 0 || size.height <= 0) return;
  NudyMap = NudyMap.scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  MainPic.setPixmap(QPixmap::fromImage(NudyMap));
}

void MainInterface::closeEvent(QCloseEvent* event) {
  Timer3.setEnabled(false);
  event->accept();
  QCoreApplication::quit();
}
