// The land window.
#include "threed/land/windows/Morvek3D.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCursor>
#include <QKeyEvent>
#include <QTabBar>
#include <algorithm>

#include "core/Globals.h"
#include "core/turn/TypedTurn.h"
#include "platform/ErrorReport.h"
#include "platform/Random.h"
#include "threed/land/CompanionFace.h"
#include "threed/land/LandLevel.h"
#include "threed/land/LandState.h"
#include "threed/land/windows/LandNeighbours.h"
#include "threed/views/ThreeDState.h"

namespace {

constexpr const char* kWindow = "Morvek3D";
// The client area as designed: 14490 x 10965 twips.
constexpr int kClientWidth = 966, kClientHeight = 731;

// Looked up at each call, so the program's wiring has to be installed before a menu item or
// ShowLandWindow reaches it.
LandNeighbours& above() { return neighbours::of<LandNeighbours>(); }

}  // namespace

Morvek3D::Morvek3D()
    : Form(kWindow),
      MenuBar(this),
      mnuMenu(QStringLiteral("Menu"), this),
      Picture(this, threed::kLandView),
      SSTab1(this),
      Text1(this, kWindow, "Text1", true),
      CharAActivityTimer(this, kWindow, "CharAActivityTimer", 1000, false),
      MainTimer(this, kWindow, "MainTimer", 100, false),
      CharABlinkTimer(this, kWindow, "CharABlinkTimer", 20, false),
      Timer25(this, kWindow, "Timer25", 1, false),
      Text2DTickerTimer1(this, kWindow, "Text2DTickerTimer1", 75, false),
      TextCursorTimer(this, kWindow, "TextCursorTimer", 500, false) {
  setWindowTitle(QStringLiteral("Morvek 3D"));
  mnuMenu.setObjectName(QStringLiteral("mnuMenu"));
  // Makes one menu entry. The object name also gives the procedure name for error reports:
  // "mnuDressingRoom" reports as "mnuDressingRoom_Click".
  const auto item = [this](const char* name, const char* caption, void (Morvek3D::*handler)()) {
    QAction* action = mnuMenu.addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    const std::string procedure = std::string(name) + "_Click";
    // `procedure` and `handler` are captured by value because the action fires long after this
    // call has returned.
    connect(action, &QAction::triggered, this, [this, procedure, handler] {
      errorreport::run(kWindow, procedure, [&] { (this->*handler)(); });
    });
    return action;
  };
  mnuDressingRoom = item("mnuDressingRoom", "Dressing Room Xaro", &Morvek3D::mnuDressingRoom_Click);
  mnuDressingRoomUser =
      item("mnuDressingRoomUser", "Dressing Room User", &Morvek3D::mnuDressingRoomUser_Click);
  MenuBar.addMenu(&mnuMenu);
  setSizedByProgram();
  // The menu's height is added here and taken off again in resizeEvent by the same size hint,
  // which leaves the picture the full 966 x 731.
  resize(kClientWidth, kClientHeight + MenuBar.sizeHint().height());
  Picture.setObjectName(QStringLiteral("Picture"));
  // The keys go to the chat line, never to the picture.
  Picture.setFocusPolicy(Qt::NoFocus);
  // Outside the client area, so never seen (left 50000 twips).
  Text1.setGeometry(50000 / 15, 4755 / 15, 2685 / 15, 495 / 15);
  Text1.onChange([this] { Text1_Change(); });
  Text1.onKeyUp([this](int keyCode, int shift) { Text1_KeyUp(keyCode, shift); });
  // Key events reach the inner editor, so the filter sits there and not on Text1 itself.
  Text1.editor()->installEventFilter(this);
  SSTab1.hide();
  // The panel's clicks leave the keys with the chat line: its buttons, lists and tabs are
  // worked with the mouse; only its number boxes take the keys, when clicked. The builder keys
  // count wherever in the window the keys are.
  SSTab1.setFocusPolicy(Qt::NoFocus);
  // The search goes through all levels of the panel but finds only the widgets that exist now; a
  // control added to the panel later would get neither the focus rule nor the key filter.
  for (QWidget* part : SSTab1.findChildren<QWidget*>()) {
    if (qobject_cast<QAbstractButton*>(part) || qobject_cast<QAbstractItemView*>(part) ||
        qobject_cast<QTabBar*>(part))
      part->setFocusPolicy(Qt::NoFocus);
    part->installEventFilter(this);
  }
  // The land's state keeps its own copy of the selection kind, brought level with the builder's
  // whenever the panel reports a change.
  SSTab1.onSelectionChanged = [] {
    threed::land().SelectedObjectKind = threed::builder().SelectionKind;
  };
  Picture.installEventFilter(this);
  Timer25.setPrecise(true);
  CharAActivityTimer.onTimer([this] { CharAActivityTimer_Timer(); });
  MainTimer.onTimer([this] { MainTimer_Timer(); });
  CharABlinkTimer.onTimer([this] { CharABlinkTimer_Timer(); });
  Timer25.onTimer([this] { Timer25_Timer(); });
  Text2DTickerTimer1.onTimer([this] { Text2DTickerTimer1_Timer(); });
  TextCursorTimer.onTimer([this] { TextCursorTimer_Timer(); });
  // Registered last, when the controls and handlers that the view's calls use are in place.
  threed::setLandWindowView(this);
}

// The body runs before the members are destroyed, so the land drops its pointer while the controls
// still exist.
Morvek3D::~Morvek3D() { threed::setLandWindowView(nullptr); }

void Morvek3D::Form_Load() { BlinkClosing = 1; }

// In screen coordinates. The second rectangle is the middle half of the picture each way: at 966 x
// 731 it starts 241 right and 182 down and measures 483 x 365.
std::vector<QRect> Morvek3D::keepClear() const {
  const QRect view(Picture.mapToGlobal(QPoint(0, 0)), Picture.size());
  return {titleStrip(*this, {&MenuBar}),
          QRect(view.left() + view.width() / 4, view.top() + view.height() / 4, view.width() / 2,
                view.height() / 2)};
}

// The picture covers the window below the menu; the builder panel lies over its left edge.
void Morvek3D::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  const int menu = MenuBar.sizeHint().height();
  MenuBar.setGeometry(0, 0, width(), menu);
  // A window lower than its menu gives the picture height 0, not a negative one.
  Picture.setGeometry(0, menu, width(), std::max(0, height() - menu));
  SSTab1.move(0, menu);
}

void Morvek3D::mnuDressingRoom_Click() { above().showDressingRoom(); }
void Morvek3D::mnuDressingRoomUser_Click() { above().showDressingRoomUser(); }

void Morvek3D::Form_GotFocus() { Text1.SetFocus(); }

bool Morvek3D::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate)
    errorreport::run(kWindow, "Form_GotFocus", [this] { Form_GotFocus(); });
  // Keys let go while another window is active send no release here. Without the clearing, F12
  // held during a switch would still count as held, and F5 alone would then show the panel.
  if (event->type() == QEvent::WindowDeactivate) keysHeld_.clear();
  return Form::event(event);
}

// The builder keys, as the frame polled them: F5 with F12 held, and F6, from the chat line or
// any part of the builder panel.
bool Morvek3D::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == &Picture) {
    // A click on the view gives the keys back to her chat line (from a box of the panel).
    if (type == QEvent::MouseButtonPress) Text1.SetFocus();
    // Qt sends the release to the widget that took the press, so a drag begun on the view and let
    // go outside it still ends here.
    if (type == QEvent::MouseButtonRelease)
      errorreport::run(kWindow, "Form_MouseUp", [this] { SSTab1.mouseReleased(); });
    return Form::eventFilter(watched, event);
  }
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The set is updated before the test below, so the key just pressed counts. Auto-repeat
    // releases are skipped, as the key is still down.
    if (type == QEvent::KeyPress)
      keysHeld_.insert(key->key());
    else if (!key->isAutoRepeat())
      keysHeld_.remove(key->key());
    // F12 is tested too, so the pair works in either order: F5 held and then F12 pressed also
    // passes both as true.
    if (type == QEvent::KeyPress &&
        (key->key() == Qt::Key_F5 || key->key() == Qt::Key_F6 || key->key() == Qt::Key_F12))
      errorreport::run(kWindow, "RenderLoopMorvek3D", [this] {
        threed::LandKeys(keysHeld_.contains(Qt::Key_F5), keysHeld_.contains(Qt::Key_F12),
                         keysHeld_.contains(Qt::Key_F6));
      });
  }
  // The keys are only watched; the event goes on to the control, so typing is unaffected.
  return Form::eventFilter(watched, event);
}

void Morvek3D::showBuilderPanel(bool shown) {
  SSTab1.setShown(shown);
  if (shown) SSTab1.raise();
}

void Morvek3D::builderStarted() {
  // The panel gets a bare pointer; the engine stays owned by the 3D state and must outlive the
  // panel's use of it.
  SSTab1.landStarted(threed::threeD().Engine.get(), threed::LevelsFolder());
  SSTab1.raise();
}

void Morvek3D::builderFrame(float heading, const threed::BuilderMouse& mouse) {
  SSTab1.frame(heading, mouse);
}

// The blink timer is left out: MainTimer_Timer starts it when a blink is due.
void Morvek3D::startCompanionTimers() {
  MainTimer.setEnabled(true);
  CharAActivityTimer.setEnabled(true);
}

QPoint Morvek3D::cursorPosition() { return QCursor::pos(); }

void Morvek3D::Text1_Change() { threed::ChatTextChanged(*this); }

void Morvek3D::Text1_KeyUp(int keyCode, int) {
  // A turn is armed only when the chat line accepts the released key; otherwise the key has no
  // effect on the turn.
  if (threed::ChatKeyReleased(*this, keyCode)) ArmTurnOnEnter(keyCode, TurnInput::Land);
}

void Morvek3D::TextCursorTimer_Timer() { threed::ChatCaretBlink(*this); }
void Morvek3D::Text2DTickerTimer1_Timer() { threed::ChatTickerTick(*this); }
void Morvek3D::Timer25_Timer() { LandTurnTick(TurnTimerTicks); }

void Morvek3D::MainTimer_Timer() {
  // The tick is told whether a blink is already running. A true result starts the 20 ms timer,
  // which runs until CharABlinkTick returns false and is then free to be started again.
  if (threed::MainTimerTick(programRandom(), CharABlinkTimer.Enabled()))
    CharABlinkTimer.setEnabled(true);
}

void Morvek3D::CharAActivityTimer_Timer() { threed::CharAActivityTick(); }

void Morvek3D::CharABlinkTimer_Timer() {
  if (!threed::CharABlinkTick(threed::threeD().Engine.get(), BlinkStep, BlinkClosing))
    CharABlinkTimer.setEnabled(false);
}

void ShowBesideLandWindow(Form& window) {
  // The loaded test comes first, so forms::get is reached only for a land window that already
  // exists.
  if (forms::isLoaded<Morvek3D>() && forms::get<Morvek3D>().isVisible())
    window.ShowBeside(forms::get<Morvek3D>());
  else
    window.Show();
}

void ShowLandWindow() {
  Morvek3D& window = forms::get<Morvek3D>();
  window.Show();
  window.raise();
  window.activateWindow();
  window.Text1.SetFocus();
  // The mode must be set before load3DScene below, which starts the views in the mode it finds
  // here.
  g.Scene3DMode = "Morvek3d";
  g.Engine3DStarted = true;
  // Whatever Scene3DLoaded holds: the land starts once, the head is built once.
  above().load3DScene();
}
