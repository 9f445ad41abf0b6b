// The head window.
#include "threed/head/windows/Main3d.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "core/Globals.h"
#include "core/SystemHelpers.h"
#include "core/windows/LoadPersonality.h"
#include "core/windows/POptions.h"
#include "platform/DataPaths.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "threed/head/FaceProfiles.h"
#include "threed/head/windows/Options3D.h"
#include "threed/views/HeadView.h"
#include "threed/views/RenderPass.h"
#include "threed/views/ThreeDState.h"
#include "threed/views/windows/ThreeDNeighbours.h"

namespace {

// The client area as designed.
constexpr int kClientWidth = 465, kClientHeight = 321;
// Above this screen height (pixels) the chat stays in its own window when the head window
// closes; at or below it the chat goes back into the main window's console.
constexpr int kTallScreen = 1000;

void showBeside(Form& window, const QWidget& owner) { window.ShowBeside(owner); }

template <typename Window>
void showBeside(const QWidget& owner) {
  showBeside(forms::get<Window>(), owner);
}

// The windows above the 3D windows.
ThreeDNeighbours& above() { return neighbours::of<ThreeDNeighbours>(); }

// A window never opened counts as not shown, and is not made by asking.
template <typename Window>
bool shown() {
  return forms::isLoaded<Window>() && forms::get<Window>().Visible();
}

// Places `window` beside `head` where it covers neither `head` nor `room`: to the left of the
// head, below, above or to the right of it, the first that fits on the screen; where none
// does, beside the head as the window system allows.
void placeClearOf(Form& window, const QWidget& head, const QWidget& room) {
  const QRect area = freeScreenArea();
  const QRect h(head.pos(), windowFrameSize(head));
  const QRect r(room.pos(), windowFrameSize(room));
  const QSize size = windowFrameSize(window);
  const QPoint places[] = {{h.left() - size.width(), h.top()},
                           {h.left(), h.bottom() + 1},
                           {h.left(), h.top() - size.height()},
                           {h.right() + 1, h.top()}};
  for (const QPoint& place : places) {
    const QRect there(place, size);
    if (area.contains(there) && !there.intersects(h) && !there.intersects(r)) {
      window.placeAt(place);
      return;
    }
  }
  window.placeBeside(head);
}

void restoreMinimized(QWidget& window) {
  if (window.isMinimized()) window.showNormal();
}

}  // namespace

HeadPictureBox::HeadPictureBox(QWidget* parent) : ViewPictureBox(parent, threed::kHeadView) {
  setObjectName(QStringLiteral("Picture1"));
}

void HeadPictureBox::beforePaint() {
  if (g.Engine3DStarted) threed::RenderPass();
}

Main3d::Main3d()
    : Form("Main3d"), Picture1(this), MenuBar(this), menu3d(QStringLiteral("Menu"), this) {
  setWindowTitle(QString::fromLatin1(kLoadingCaption));
  menu3d.setObjectName(QStringLiteral("menu3d"));
  ARoom = addItem("ARoom", "Avatar Room", &Main3d::ARoom_Click);
  MainOptions = addItem("MainOptions", "Main Options", &Main3d::MainOptions_Click);
  Aware = addItem("Aware", "Awareness", &Main3d::Aware_Click);
  pro = addItem("pro", "PRO", &Main3d::pro_Click);
  mnuDizevirEdod = addItem("mnuDizevirEdod", "Dizevir Edod", &Main3d::mnuDizevirEdod_Click);
  Pers = addItem("Pers", "Choose Personality", &Main3d::Pers_Click);
  chatlog1 = addItem("chatlog1", "Chat Log", &Main3d::chatlog1_Click);
  help = addItem("help", "Help", &Main3d::help_Click);
  MenuBar.addMenu(&menu3d);
  setSizedByProgram();  // the user sizes it; the picture follows
  resize(kClientWidth, kClientHeight + MenuBar.sizeHint().height());
  above().followSpeech();
}

QAction* Main3d::addItem(const char* name, const char* caption, void (Main3d::*handler)()) {
  QAction* item = menu3d.addAction(QString::fromLatin1(caption));
  item->setObjectName(QString::fromLatin1(name));
  const std::string procedure = std::string(name) + "_Click";
  connect(item, &QAction::triggered, this, [this, procedure, handler] {
    errorreport::run("Main3d", procedure, [&] { (this->*handler)(); });
  });
  return item;
}

void Main3d::Form_Load() {}

void Main3d::ARoom_Click() { showBeside<Options3D>(*this); }
void Main3d::MainOptions_Click() { showBeside<POptions>(*this); }
void Main3d::Aware_Click() { showBeside(above().drivesEditor(), *this); }
void Main3d::pro_Click() { showBeside(above().tuningWindow(), *this); }
void Main3d::mnuDizevirEdod_Click() { above().libraryWindow().Show(); }
void Main3d::Pers_Click() { showBeside<LoadPersonality>(*this); }
void Main3d::chatlog1_Click() { above().chatLog().Show(); }

// The help page of the data root, opened by the desktop's handler for it.
void Main3d::help_Click() {
  OpenBrowser(
      text1252::fromQString(paths::underRoot(paths::folderText(g.DataRoot), "Docs\\Docs.html")));
}

// The picture covers the window below the menu, so the head is never drawn under the menu.
void Main3d::Form_Resize() {
  const int menu = MenuBar.sizeHint().height();
  MenuBar.setGeometry(0, 0, width(), menu);
  Picture1.setGeometry(0, menu, width(), std::max(0, height() - menu));
}

void Main3d::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  errorreport::run("Main3d", "Form_Resize", [this] { Form_Resize(); });
}

void Main3d::closeEvent(QCloseEvent* event) {
  event->ignore();
  Form_QueryUnload();
}

void Main3d::Form_QueryUnload() {
  // Each step reports its own failure and the next one runs, so "LastRun" is always saved.
  const errorreport::Steps steps("Main3d", "Form_QueryUnload");
  steps(1, [] { threed::HeadWindowClosing(above().dreamWindowShown()); });
  steps(2, [this] { Hide(); });
  Form& chat = above().chatWindow();
  Form& main = above().mainWindow();
  steps(3, [&] {
    chat.Show();
    chat.Hide();
  });
  steps(4, [&] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->geometry().height() > kTallScreen)
      chat.Show();
    else
      above().dockChatIntoConsole();
  });
  steps(5, [&] { restoreMinimized(main); });
  steps(6, [] {
    if (Form* scenes = above().madeSceneWindow()) restoreMinimized(*scenes);
  });
  steps(7, [] { threed::Save3DSettings(); });
}

void ShowHeadWindows() {
  Main3d& head = forms::get<Main3d>();
  Options3D& room = forms::get<Options3D>();
  Form& chat = above().chatWindow();
  const QRect area = freeScreenArea();
  if (!head.isVisible()) {
    const QSize frame = windowFrameSize(head);
    head.placeAt(area.topLeft() + QPoint(std::max(0, (area.width() - frame.width()) / 2),
                                         std::max(0, (area.height() - frame.height()) / 2)));
  }
  if (!room.isVisible()) room.placeBeside(head);
  room.Show();
  head.Show();
  if (!chat.isVisible()) placeClearOf(chat, head, room);
  chat.Show();
}

void MenuPictureDown() {
  if (shown<Main3d>()) g.Engine3DStarted = false;
  if (above().dreamWindowShown()) g.Engine3DStarted = false;
}

void MenuPictureUp() {
  for (const bool viewShown : {shown<Main3d>(), above().dreamWindowShown()})
    if (viewShown && !g.FullscreenActive) {
      g.Engine3DStarted = true;
      threed::RenderLoop();
    }
}
