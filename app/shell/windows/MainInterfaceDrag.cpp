// Dragging on the main window: the news picture, whose place is written into the current
// scene file when the user lets go, and the chat panel (also by its handle), whose place is
// not kept. Only the left button alone drags; positions are in pixels.
#include <QMouseEvent>
#include <cmath>

#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "presentation/SceneEntries.h"
#include "shell/NewsPosition.h"
#include "shell/windows/MainInterface.h"
#include "threed/head/windows/Main3d.h"

namespace {

constexpr int kLeftButton = 1;

int16_t rounded(double value) {
  if (auto whole = numbers::toInteger(value)) return *whole;
  throw RuntimeError(6, "Overflow");
}

}  // namespace

int MainInterface::buttonMask(Qt::MouseButtons buttons) {
  int mask = 0;
  if (buttons & Qt::LeftButton) mask |= 1;
  if (buttons & Qt::RightButton) mask |= 2;
  if (buttons & Qt::MiddleButton) mask |= 4;
  return mask;
}

namespace {

// Moves `control` so that the grabbed point follows the pointer at `x`, `y`.
void follow(QWidget& control, double x, double y, int16_t grabX, int16_t grabY) {
  control.move(static_cast<int>(std::lround(control.x() + x - grabX)), control.y());
  control.move(control.x(), static_cast<int>(std::lround(control.y() + y - grabY)));
}

}  // namespace

// The chat panel carries the console: the reply box, the input box, the thinking indicator and
// the R and pause buttons move and come to the front with it.
std::vector<QWidget*> MainInterface::chatPanelControls() {
  return {&Text1, &Text2, &Image5, &Image6, &Image7};
}

void MainInterface::raiseChatPanel() {
  Picture2.raise();
  for (QWidget* control : chatPanelControls()) control->raise();
}

void MainInterface::NewsImage_MouseDown(int button, double x, double y) {
  if (button != kLeftButton) return;
  NewsGrabX = rounded(x);
  NewsGrabY = rounded(y);
  raiseChatPanel();
}

void MainInterface::NewsImage_MouseMove(int button, double x, double y) {
  if (button != kLeftButton) return;
  follow(NewsImage, x, y, NewsGrabX, NewsGrabY);
}

void MainInterface::NewsImage_MouseUp(int button) {
  if (button != kLeftButton) return;
  g.SceneText = WithNewsPosition(sceneentries::ReadCurrentScene(), NewsImage.x(), NewsImage.y());
  g.NewsX = rounded(NewsImage.x());
  g.NewsY = rounded(NewsImage.y());
  sceneentries::WriteCurrentScene();
}

void MainInterface::Picture2_MouseDown(int button, double x, double y) {
  if (button != kLeftButton) return;
  PanelGrabX = rounded(x);
  PanelGrabY = rounded(y);
  raiseChatPanel();
}

void MainInterface::Picture2_MouseMove(int button, double x, double y) {
  if (button != kLeftButton) return;
  const QPoint before = Picture2.pos();
  follow(Picture2, x, y, PanelGrabX, PanelGrabY);
  const QPoint moved = Picture2.pos() - before;
  for (QWidget* control : chatPanelControls()) control->move(control->pos() + moved);
}

// The handle moves the panel with the grab point of the last press on the panel itself.
void MainInterface::Picture5_MouseMove(int button, double x, double y) {
  Picture2_MouseMove(button, x, y);
}

bool MainInterface::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease)
    return Form::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  // A press or a release reports the button that changed; a move the buttons held.
  const int button =
      type == QEvent::MouseMove ? buttonMask(mouse->buttons()) : buttonMask(mouse->button());
  const double x = mouse->position().x(), y = mouse->position().y();
  const auto run = [](const char* procedure, const std::function<void()>& body) {
    errorreport::run("MainInterface", procedure, body);
  };
  if (watched == &NewsImage) {
    if (type == QEvent::MouseButtonPress)
      run("NewsImage_MouseDown", [&] { NewsImage_MouseDown(button, x, y); });
    else if (type == QEvent::MouseMove)
      run("NewsImage_MouseMove", [&] { NewsImage_MouseMove(button, x, y); });
    else
      run("NewsImage_MouseUp", [&] { NewsImage_MouseUp(button); });
    return true;
  }
  if (watched == &Picture2) {
    if (type == QEvent::MouseButtonPress)
      run("Picture2_MouseDown", [&] { Picture2_MouseDown(button, x, y); });
    else if (type == QEvent::MouseMove)
      run("Picture2_MouseMove", [&] { Picture2_MouseMove(button, x, y); });
    return true;
  }
  if (watched == &Image3) {
    if (type == QEvent::MouseButtonPress)
      run("Image3_MouseDown", [] { MenuPictureDown(); });
    else if (type == QEvent::MouseButtonRelease)
      run("Image3_MouseUp", [&] { Image3_MouseUp(button, x, y); });
    return true;
  }
  if (watched == &Picture5) {
    if (type == QEvent::MouseMove)
      run("Picture5_MouseMove", [&] { Picture5_MouseMove(button, x, y); });
    return true;
  }
  return Form::eventFilter(watched, event);
}
