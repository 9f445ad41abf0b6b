// The chat window's controls as designed, its load and unload, and its buttons.
#include "shell/windows/ChatWindow.h"

#include <QCloseEvent>
#include <QPainter>
#include <QTimer>

#include "core/Globals.h"
#include "core/turn/TurnDriver.h"
#include "core/turn/TypedTurn.h"
#include "core/windows/MsgReplace.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"
#include "shell/windows/ChatBackground.h"
#include "shell/windows/ConsoleButtons.h"
#include "shell/windows/MainInterface.h"

namespace {

// How often a window closed during a turn looks whether the turn has ended.
constexpr int kUnloadRetryMs = 50;

}  // namespace

ChatWindow::ChatWindow()
    : Form("ChatWindow"),
      Text1(this, "ChatWindow", "Text1", true),
      Text2(this, "ChatWindow", "Text2", true),
      Image1(this, "ChatWindow", "Image1"),
      Image2(this, "ChatWindow", "Image2"),
      Image3(this, "ChatWindow", "Image3"),
      Image4(this),
      Image5(this, "ChatWindow", "Image5"),
      Timer1(this, "ChatWindow", "Timer1", 100, true),
      Timer25(this, "ChatWindow", "Timer25", 1, false) {
  setWindowTitle(QStringLiteral("Chat"));
  resize(420, 392);
  Image1.setGeometry(362, 8, 21, 22);
  Image2.setGeometry(389, 8, 21, 22);
  Text1.setGeometry(12, 38, 396, 222);
  Text2.setGeometry(12, 270, 370, 110);
  Image3.setGeometry(387, 270, 21, 22);
  Image4.setGeometry(387, 298, 21, 22);
  Image5.setGeometry(387, 326, 21, 22);
  Image1.setPicture(ButtonFace(ButtonMark::Minimize));
  Image2.setPicture(ButtonFace(ButtonMark::Exit));
  Image3.setPicture(ButtonFace(ButtonMark::Correction));
  Image1.setToolTip(QStringLiteral("Minimize"));
  Image2.setToolTip(QStringLiteral("Back to the main window"));
  Image3.setToolTip(QStringLiteral("Correct a reply"));
  Image5.setToolTip(QStringLiteral("Pause or resume the self-talk"));
  for (PictureImage* button : {&Image1, &Image2, &Image3, &Image5})
    button->setCursor(Qt::PointingHandCursor);

  Image1.onClick([this] { Image1_Click(); });
  Image2.onClick([this] { Image2_Click(); });
  Image3.onClick([this] { Image3_Click(); });
  Image5.onClick([this] { Image5_Click(); });
  Text2.onChange([this] { Text2_Change(); });
  Text2.onKeyUp([this](int keyCode, int shift) { Text2_KeyUp(keyCode, shift); });
  Timer1.onTimer([this] { Timer1_Timer(); });
  Timer25.onTimer([this] { Timer25_Timer(); });
  Timer25.setPrecise(true);  // its two ticks are the user's wait for a reply
}

// Errors of the load are skipped: a window that cannot be scaled or named still opens.
std::vector<QRect> ChatWindow::keepClear() const { return {frameGeometry()}; }

void ChatWindow::Form_Load() {
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  errorreport::trySilently([this] { showCharacterName(); });
  // A window made anew shows the chat in the fonts the console shows it in; the first one,
  // made while the settings are read, takes them from the settings with the console.
  if (forms::isLoaded<MainInterface>()) errorreport::trySilently([this] { takeConsoleFonts(); });
}

void ChatWindow::showCharacterName() { setWindowTitle(text1252::toQString(g.BotsName.text())); }

void ChatWindow::Form_Unload() {
  // At the program's end the main window has gone first; there is no console to dock into.
  if (!dockedForUnload_ && forms::isLoaded<MainInterface>()) DockIntoConsole();
}

void ChatWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (!TurnRunning()) {
    forms::unload(*this);
    return;
  }
  // A running turn still writes to this window when it returns: the chat docks now, and the
  // window goes once the turn has ended.
  errorreport::run("ChatWindow", "Form_Unload", [this] { Form_Unload(); });
  dockedForUnload_ = true;
  hide();
  unloadAfterTurn();
}

void ChatWindow::unloadAfterTurn() {
  QTimer::singleShot(kUnloadRetryMs, this, [this] {
    if (Visible())
      dockedForUnload_ = false;  // shown again in the meantime: it stays
    else if (TurnRunning())
      unloadAfterTurn();
    else
      forms::unload(*this);
  });
}

void ChatWindow::Image1_Click() { showMinimized(); }

void ChatWindow::Image3_Click() { forms::get<MsgReplace>().Open(); }

void ChatWindow::Image5_Click() {
  if (ToggleChatPause())
    Image5.setPicture(forms::get<MainInterface>().pausedLook());
  else
    Image5.clearPicture();
}

void ChatWindow::Timer1_Timer() {
  if (!Visible()) return;
  if (++Timer1Ticks >= 5) Timer1.setEnabled(false);
}

// The window's own picture: the background, and the pause button's resting face, which shows
// through while the button holds no picture of its own. A skin's picture draws the button's
// resting face itself.
void ChatWindow::paintEvent(QPaintEvent*) {
  // The window's own background shows wherever the skin's picture does not reach.
  PaintChatBackground(*this);
  QPainter painter(this);
  if (!skinPicture_.isNull()) {
    painter.drawImage(0, 0, skinPicture_);
    return;
  }
  painter.drawPixmap(Image5.geometry().topLeft(), ButtonFace(ButtonMark::Pause));
}

void ChatWindow::setSkinPicture(const QImage& picture) {
  skinPicture_ = picture;
  // A skin's picture draws the buttons' faces; without one the window shows its own.
  const bool own = picture.isNull();
  Image1.setPicture(own ? ButtonFace(ButtonMark::Minimize) : QPixmap());
  Image2.setPicture(own ? ButtonFace(ButtonMark::Exit) : QPixmap());
  Image3.setPicture(own ? ButtonFace(ButtonMark::Correction) : QPixmap());
  update();
}
