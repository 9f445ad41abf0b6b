// The full-screen window: its timers and hidden box wired to the frame logic and the typed
// turn, the mouse gathered between frames, the mode's keys taken from the hidden box.
#include "presentation/windows/Full3D.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/Globals.h"
#include "core/turn/TypedTurn.h"
#include "core/windows/POptions.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "presentation/SceneLoader.h"
#include "presentation/windows/FullScreenInfo.h"
#include "presentation/windows/SceneManager.h"
#include "threed/views/HeadView.h"
#include "threed/views/RenderPass.h"

namespace {

// Runs the full-screen mode as a window redrawn on a timer. An off-screen text box holds the focus
// and receives both the typing and the mode's keys; its change handler copies the line to the
// globals and to the displayed text, into which a second timer puts a blinking bar. Mouse events
// only gather state, which the next frame consumes before it asks for a repaint. showAndStart
// prepares the scaled layout and starts the frames, and leaveFullScreen stops them.
constexpr const char* kWindow = "Full3D";

}  // namespace

Full3D::Full3D()
    : Form(kWindow),
      Timer1(this, kWindow, "Timer1", 10, false),
      TextCursorTimer(this, kWindow, "TextCursorTimer", 300, false),
      Timer25(this, kWindow, "Timer25", 1, false),
      Text1(this, kWindow, "Text1") {
  setWindowTitle(QStringLiteral("Xaro FullScreen"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  // Qt then does not clear the window before a paint, so paintFrame has to cover all of it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, Qt sends moves only while a button is held.
  setMouseTracking(true);
  setCursor(Qt::BlankCursor);
  // Sizes are divided by 15 to give pixels: the box sits 6000 pixels to the right, off an ordinary
  // screen, yet stays shown and able to take the focus.
  Text1.setGeometry(90000 / 15, 2160 / 15, 1215 / 15, 495 / 15);
  Text1.onChange([this] { Text1_Change(); });
  Text1.onKeyUp([this](int keyCode, int shift) { Text1_KeyUp(keyCode, shift); });
  Text1.editor()->installEventFilter(this);
  Timer1.onTimer([this] { Timer1_Timer(); });
  TextCursorTimer.onTimer([this] { TextCursorTimer_Timer(); });
  Timer25.onTimer([this] { Timer25_Timer(); });
}

Full3D::~Full3D() = default;

// One frame: the typed line keeps the focus, the blocks are saved or dragged, and the frame is
// painted (the painting wraps, places and draws).
void Full3D::Timer1_Timer() {
  if (Text1.isEnabled() && !Text1.editor()->hasFocus()) Text1.SetFocus();
  FullScreenMouse mouse = mouse_;
  // Only the movement is cleared, or the next frame would apply it again. The button states stay
  // until another mouse event changes them.
  mouse_.movement = {};
  FullScreenMouseStep(mouse);
  update();
}

void Full3D::paintFrame(QPainter& painter) {
  PaintFullScreenFrame(painter, scaled_, fonts_, CurrentFrameNumbers(), FullTypedText_,
                       g.LastOutMessage, [this] { Text1.setText(""); });
}

void Full3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintFrame(painter);
}

QImage Full3D::currentFrame() {
  // A new QImage holds uninitialised pixels, so here too the painting must fill the whole frame.
  QImage frame(size(), QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&frame);
  paintFrame(painter);
  return frame;
}

void Full3D::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->globalPosition().toPoint();
  // The first event has no earlier position to compare with and is only remembered. Later ones add
  // up until a frame takes them: x going 100, 104, 109 gives 9.
  if (pointerKnown_) mouse_.movement += at - lastPointer_;
  lastPointer_ = at;
  pointerKnown_ = true;
  mouse_.button1 = event->buttons() & Qt::LeftButton;
  mouse_.button2 = event->buttons() & Qt::RightButton;
}

void Full3D::mousePressEvent(QMouseEvent* event) { mouseMoveEvent(event); }

void Full3D::mouseReleaseEvent(QMouseEvent* event) {
  // Brings the button state up to date before saving; on a release, buttons() no longer includes
  // the released button.
  mouseMoveEvent(event);
  Form_MouseUp();
}

void Full3D::Form_MouseUp() {
  errorreport::run(kWindow, "Form_MouseUp", [] {
    // A returned failure is turned into a throw so that errorreport::run handles it under this
    // window and procedure.
    if (const auto failure = SaveTextCoords(fullScreen.text))
      throw RuntimeError(failure->number, failure->description);
  });
}

// The mode's keys reach the window through its hidden box, which has the focus; each press
// (and each repeat of a held key) acts once. The arrows do not move the box's caret.
bool Full3D::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return Form::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  std::optional<FullScreenKey> action;
  if (key == Qt::Key_Escape) action = FullScreenKey::Escape;
  if (key == Qt::Key_F2) action = FullScreenKey::F2;
  if (key == Qt::Key_F3) action = FullScreenKey::F3;
  if (key == Qt::Key_Down) action = FullScreenKey::Down;
  if (key == Qt::Key_Up) action = FullScreenKey::Up;
  if (!action) return Form::eventFilter(watched, event);
  errorreport::trySilently([&] { FullScreenKeyPressed(*action, *this); });
  // The key is consumed even if its action failed. Other keys went to the base filter above.
  return true;
}

void Full3D::Text1_Change() {
  if (Text1.Text().empty()) g.HoldInitiative = false;
  g.TypedText3D = Text1.Text();
  FullTypedText_ = Text1.Text();
  if (!Text1.Text().empty()) {
    g.IdleTicks = 0;
    TextCursorTimer.setEnabled(true);
  }
}

void Full3D::TextCursorTimer_Timer() {
  if (g.CursorShown3D) {
    std::erase(FullTypedText_, '|');
    g.CursorShown3D = false;
    return;
  }
  if (!g.TypedText3D.empty()) {
    // The caret is held between 0 and the text's length, since substr throws past the end. With
    // "hello" and caret 2 the line shows "he|llo".
    const size_t caret =
        std::min(static_cast<size_t>(std::max(Text1.SelStart(), 0)), g.TypedText3D.size());
    FullTypedText_ = g.TypedText3D.substr(0, caret) + "|" + g.TypedText3D.substr(caret);
  } else {
    FullTypedText_.clear();
  }
  g.CursorShown3D = true;
}

void Full3D::Text1_KeyUp(int keyCode, int /*shift*/) {
  // While the options window takes the key, neither the blinking nor the turn is touched.
  if (OptionsWindowTakesKey()) return;
  // Enter stops the blinking; the next change that leaves text in the box starts it again.
  if (keyCode == 13) TextCursorTimer.setEnabled(false);
  ArmTurnOnEnter(keyCode, TurnInput::FullScreen);
}

void Full3D::Timer25_Timer() { FullScreenTurnTick(TurnStep); }

void Full3D::showHint() { forms::get<FullScreenInfo>().Show(); }

void Full3D::coverScreen(QSize screen) { setGeometry(QRect(QPoint(0, 0), screen)); }

void Full3D::makeFonts(const FullScreenFont& out, const FullScreenFont& in) {
  fonts_.out = MakeFullScreenFont(out);
  fonts_.in = MakeFullScreenFont(in);
}

void Full3D::showAndStart() {
  // Done before showing and before the timer starts, because each paint uses it, and repeated when
  // the window is already visible.
  scaled_ = ScaleFullScene(fullScreen);
  if (!isVisible()) {
    setGeometry(QRect(QPoint(0, 0), fullScreen.screen));
    showFullScreen();
  }
  raise();
  activateWindow();
  Text1.SetFocus();
  Timer1.setEnabled(true);
  update();
}

void Full3D::leaveFullScreen() {
  // Stopped first, so that no further frame pulls the focus back to the box.
  Timer1.setEnabled(false);
  Text1.setText("");
  hide();
}

bool Full3D::headViewShown() { return threed::HeadViewShown(); }

void Full3D::enterRenderLoop() { threed::RenderLoop(); }

int Full3D::sceneCount() { return forms::get<SceneManager>().List1.count(); }

std::string Full3D::sceneAt(int index) {
  QListWidgetItem* item = forms::get<SceneManager>().List1.item(index);
  // An index with no item gives an empty string.
  return item ? text1252::fromQString(item->text()) : std::string();
}

void Full3D::loadScene() { LoadScene(); }
