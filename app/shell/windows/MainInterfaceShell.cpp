// The main window's own handlers: its timers and drag areas connected at construction, the
// minimise button with the windows that go down with it, and the sensor option's timer.
#include <QEvent>
#include <utility>

#include "presentation/windows/SceneManager.h"
#include "shell/windows/BallProps.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"

void MainInterface::connectShellControls() {
  Timer1.onTimer([this] { Timer1_Timer(); });
  Timer9.onTimer([this] { Timer9_Timer(); });
  Timer24.onTimer([this] { Timer24_Timer(); });
  for (QLabel* area : {&NewsImage, &Picture2, &Picture5}) {
    area->installEventFilter(this);
    area->setMouseTracking(false);
  }
  Image3.installEventFilter(this);
  // The scene pictures stay hidden until a scene shows them; the chat panel holds the boxes.
  for (QLabel* picture :
       {static_cast<QLabel*>(&MorvekBlink), static_cast<QLabel*>(&UserBlink),
        static_cast<QLabel*>(&MiscPic), static_cast<QLabel*>(&TriggerPic), &NewsImage})
    picture->hide();
  // The chat panel lies behind the input box; the skin draws it.
  Picture2.setGeometry(40, 478, 621, 46);
  Picture2.lower();
  Picture5.setGeometry(0, 0, 621, 6);
  Picture5.setCursor(Qt::SizeAllCursor);
}

void MainInterface::Image2_Click() {
  showMinimized();
  // A window that has never been opened counts as not visible; testing does not create it.
  minimizedWithMain_.clear();
  const auto goesDown = [this](Form& window) {
    window.showMinimized();
    minimizedWithMain_.emplace_back(&window);
  };
  if (forms::isLoaded<ChatWindow>() && forms::get<ChatWindow>().Visible())
    goesDown(forms::get<ChatWindow>());
  if (forms::isLoaded<SceneManager>() && forms::get<SceneManager>().Visible())
    goesDown(forms::get<SceneManager>());
  if (forms::isLoaded<BallProps>() && forms::get<BallProps>().Visible())
    goesDown(forms::get<BallProps>());
}

void MainInterface::changeEvent(QEvent* event) {
  Form::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || isMinimized()) return;
  const auto windows = std::exchange(minimizedWithMain_, {});
  for (const QPointer<QWidget>& window : windows)
    if (window && window->isVisible() && window->isMinimized()) window->showNormal();
}
