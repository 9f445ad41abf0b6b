// The main window's controls as designed, its skin picture, dragging, voice set-up, exit and
// picture handling.
#include "shell/windows/MainInterface.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "core/Globals.h"
#include "core/SystemHelpers.h"
#include "core/personality/PersonalityFiles.h"
#include "core/settings/SettingsWriter.h"
#include "core/turn/IntimacyCheck.h"
#include "core/windows/PersonalityArtwork.h"
#include "generation/Dreamer.h"
#include "platform/ErrorReport.h"
#include "presentation/SoundChannels.h"
#include "shell/windows/ConsoleButtons.h"

namespace {

// The "thinking" picture: three dots.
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

}  // namespace

MainInterface::MainInterface()
    : Form("MainInterface"),
      Text1(this, "MainInterface", "Text1", true),
      Text2(this, "MainInterface", "Text2", true),
      MainPic(this, "MainInterface", "MainPic"),
      Image1(this, "MainInterface", "Image1"),
      Image2(this, "MainInterface", "Image2"),
      Image3(this, "MainInterface", "Image3"),
      EasyButton1(this),
      EasyButton2(this),
      EasyButton3(this),
      EasyButton4(this),
      EasyButton5(this),
      Image6(this, "MainInterface", "Image6"),
      Image5(this, "MainInterface", "Image5"),
      Image7(this, "MainInterface", "Image7"),
      Picture6(ButtonFace(ButtonMark::Paused)),
      Picture7(thinkingPicture()),
      Timer3(this, "MainInterface", "Timer3", 1000, false),
      Timer16(this, "MainInterface", "Timer16", 1, false),
      Timer18(this, "MainInterface", "Timer18", 1, false),
      Timer14(this, "MainInterface", "Timer14", 100, false),
      Timer25(this, "MainInterface", "Timer25", 1, false),
      ResponseTimeTimer(this, "MainInterface", "ResponseTimeTimer", 1000, false),
      Timer26(this, "MainInterface", "Timer26", 1, false),
      Timer11(this, "MainInterface", "Timer11", 100, true),
      Timer13(this, "MainInterface", "Timer13", 0, false),
      MorvekBlink(this),
      UserBlink(this),
      MiscPic(this),
      TriggerPic(this),
      NewsImage(this),
      Picture2(this),
      Picture5(&Picture2),
      Timer1(this, "MainInterface", "Timer1", 100, true),
      Timer2(this, "MainInterface", "Timer2", 80, false),
      Timer4(this, "MainInterface", "Timer4", 80, false),
      Timer5(this, "MainInterface", "Timer5", 1000, false),
      Timer6(this, "MainInterface", "Timer6", 1000, false),
      Timer7(this, "MainInterface", "Timer7", 0, false),
      Timer9(this, "MainInterface", "Timer9", 600, false),
      Timer10(this, "MainInterface", "Timer10", 1000, false),
      Timer15(this, "MainInterface", "Timer15", 1000, false),
      Timer17(this, "MainInterface", "Timer17", 1, false),
      Timer19(this, "MainInterface", "Timer19", 1, false),
      Timer20(this, "MainInterface", "Timer20", 1, false),
      Timer21(this, "MainInterface", "Timer21", 1, false),
      Timer22(this, "MainInterface", "Timer22", 1, false),
      Timer24(this, "MainInterface", "Timer24", 1, false),
      BrowTimer1(this, "MainInterface", "BrowTimer1", 80, false) {
  setWindowTitle(QStringLiteral("Morvek4Pro"));
  forms::setMainWindow(this);  // the tool windows open beside it
  // A plain frame until a skin's picture cuts the window's outline; the size slider sizes it.
  setWindowFlags(Qt::Window);
  setSizedByProgram();
  setAttribute(Qt::WA_OpaquePaintEvent);  // the paint handler covers every pixel it is given
  resize(700, 528);
  MainPic.setGeometry(47, 44, 607, 433);
  // The console's reply box lies over the foot of the scene, above the input box; it shows
  // while the chat is docked and hides with the rest of the console when it is detached.
  Text1.setGeometry(47, 405, 607, 72);
  Text1.setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 215);"));
  Text2.setGeometry(47, 486, 607, 30);
  Image1.setGeometry(673, 9, 25, 23);
  Image2.setGeometry(643, 8, 26, 23);
  Image3.setGeometry(551, 7, 84, 30);
  for (PictureImage* area : {&Image1, &Image2, &Image3}) area->setCursor(Qt::PointingHandCursor);
  showOwnButtonFaces(true);
  // The balls move every frame while they bounce: they keep no window shape, which the window
  // system would have to redo at every step.
  for (EasyButton* ball : {&EasyButton1, &EasyButton2, &EasyButton3, &EasyButton4, &EasyButton5}) {
    ball->setUnmasked(true);
    ball->hide();
  }
  Image1.onClick([this] { Image1_Click(); });
  Image2.onClick([this] { Image2_Click(); });
  Timer14.onTimer([this] { Timer14_Timer(); });
  Image6.setGeometry(656, 490, 21, 22);
  Image5.setGeometry(20, 490, 21, 22);
  Image5.setPicture(ButtonFace(ButtonMark::Correction));
  Image5.setToolTip(QStringLiteral("Correct a reply"));
  Image7.setGeometry(20, 460, 21, 22);
  Image7.setToolTip(QStringLiteral("Pause or resume the self-talk"));

  Timer25.onTimer([this] { Timer25_Timer(); });
  Timer25.setPrecise(true);  // its two ticks are the user's wait for a reply
  ResponseTimeTimer.onTimer([this] { ResponseTimeTimer_Timer(); });
  Timer3.onTimer([this] { Timer3_Timer(); });
  Timer26.onTimer([this] { Timer26_Timer(); });
  Timer11.onTimer([this] { Timer11_Timer(); });
  DreamlandTimer.onTimer([] { DreamlandTimer_Timer(); });
  Text11.setGeometry(-4000, -4000, 200, 40);
  Text2.onChange([this] { Text2_Change(); });
  Text2.onKeyUp([this](int keyCode, int shift) { Text2_KeyUp(keyCode, shift); });
  Image5.onClick(
      [this] { runControlHandler("MainInterface", "Image5_Click", [this] { Image5_Click(); }); });
  Image7.onClick(
      [this] { runControlHandler("MainInterface", "Image7_Click", [this] { Image7_Click(); }); });
  connectShellControls();
  connectFace();
  connectBalls();
}

// Polls the channels marked playing once, then stops; the marks stay as they are.
void MainInterface::Timer14_Timer() {
  for (int channel = 0; channel < SoundChannels::kChannelCount; ++channel)
    if (ProgramSounds().SoundPlaying[channel]) IsSoundDone(channel);
  Timer14.setEnabled(false);
}

// Without a skin's picture, which draws them, the menu, minimise and exit areas show faces of
// their own.
void MainInterface::showOwnButtonFaces(bool own) {
  if (!own) {
    for (PictureImage* area : {&Image1, &Image2, &Image3}) area->clearPicture();
    return;
  }
  Image1.setPicture(ButtonFace(ButtonMark::Exit).scaled(Image1.size()));
  Image2.setPicture(ButtonFace(ButtonMark::Minimize).scaled(Image2.size()));
  Image3.setPicture(artwork::buttonPicture(Image3.size(), QStringLiteral("MENU"), 9));
}

void MainInterface::setSkinPicture(const QImage& picture) {
  showOwnButtonFaces(picture.isNull());
  skinPicture_ = picture;
  skinPixmap_ = QPixmap::fromImage(picture);
  update();
}

void MainInterface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Only the parts that need it, one rectangle at a time: the magic balls repaint a few
  // small patches at every frame, and the box around them all can be most of the window.
  paintEachPart(painter, event->region(), [&](const QRect& part) {
    painter.fillRect(part, QColor(46, 28, 82));
    if (!skinPixmap_.isNull()) painter.drawPixmap(part, skinPixmap_, part);
  });
  // The pause button's running face, which shows through while the button holds no picture;
  // the console border of a skin draws its own.
  if (Image7.isVisibleTo(this) && Picture2.pixmap().isNull())
    painter.drawPixmap(Image7.geometry().topLeft(), ButtonFace(ButtonMark::Pause));
}

// The frameless window is dragged by its skin. A press on the background itself (not one
// passed on by a control) is the window's own mouse-down.
void MainInterface::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
  const QPointF point = event->position();
  if (childAt(point.toPoint())) return;
  errorreport::run("MainInterface", "Form_MouseDown",
                   [&] { Form_MouseDown(buttonMask(event->button()), point.x(), point.y()); });
}

void MainInterface::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - dragOffset_);
}

void MainInterface::ShowStillTriggerPicture() {
  const PictureSize size = FitToWidth({NudyMap.width(), NudyMap.height()}, MainPic.width());
  // A scene without a still trigger picture has nothing to show.
  if (NudyMap.isNull() || size.width <= 0 || size.height <= 0) return;
  NudyMap =
      NudyMap.scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  MainPic.setPicture(QPixmap::fromImage(NudyMap));
}
