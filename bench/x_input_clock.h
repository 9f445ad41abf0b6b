// For the benchmarks that run the program on a real X server (scripts/run-x): input sent
// through the server as a person's keyboard and mouse give it (the XTEST extension, on a
// connection of our own, timed from the moment it is sent), and a watch that notes when a
// widget has been painted and its picture handed to the server.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// Xlib's names that Qt uses for its own.
#undef KeyPress
#undef KeyRelease
#undef FocusIn
#undef FocusOut
#undef None

#include <QCoreApplication>
#include <QEvent>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// A connection to the X server of $DISPLAY that presses keys and clicks.
class XInput {
 public:
  XInput() : display_(XOpenDisplay(nullptr)) {}
  ~XInput() {
    if (display_) XCloseDisplay(display_);
  }
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;
  bool ready() const { return display_ != nullptr; }

  // Presses and releases `key`; returns when the press was sent. The server is idle and
  // through everything sent before (a key map another client changed is read beforehand), so
  // the clock starts where a keyboard's press would reach it.
  Clock::time_point Key(KeySym key) {
    const unsigned code = XKeysymToKeycode(display_, key);
    XSync(display_, False);
    const Clock::time_point sent = Clock::now();
    XTestFakeKeyEvent(display_, code, True, 0);
    XTestFakeKeyEvent(display_, code, False, 0);
    deliver();
    return sent;
  }
  // Moves the pointer to `screen` (unsent until the click).
  void MoveTo(QPoint screen) {
    XTestFakeMotionEvent(display_, -1, screen.x(), screen.y(), 0);
    XSync(display_, False);
  }
  // A left click where the pointer is; returns when the press was sent.
  Clock::time_point Click() {
    const Clock::time_point sent = Clock::now();
    XTestFakeButtonEvent(display_, 1, True, 0);
    XTestFakeButtonEvent(display_, 1, False, 0);
    deliver();
    return sent;
  }
  // Waits until the server has handled everything sent to it, by anyone before this call.
  void Sync() { XSync(display_, False); }

 private:
  // Sends the input made up and waits for the server's answer to a request behind it. The
  // server queues made-up input and hands it out on its next pass, which a flush alone leaves
  // to whatever wakes the server next (0-7 ms later on an idle server): a keyboard's or a
  // mouse's input is handed out at once.
  void deliver() { XSync(display_, False); }

  Display* display_;
};

// Notes the first paint of `widget` (or a widget inside it) once `ready()` holds, and then
// the end of that pass of the event loop, when the painted picture has gone to the server and
// the server has taken it: the moment it is on the screen.
class PaintWatch : public QObject {
 public:
  PaintWatch(XInput& x, std::function<bool(const QWidget&)> isWatched, std::function<bool()> ready)
      : x_(x), isWatched_(std::move(isWatched)), ready_(std::move(ready)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

  void Arm() {
    armed_ = true;
    painting_.reset();
    shown_.reset();
  }
  const std::optional<Clock::time_point>& shown() const { return shown_; }
  // When the watched paint began.
  const std::optional<Clock::time_point>& painting() const { return painting_; }
  // Services events until the watched paint is on the screen or `limitMs` have passed, or
  // shortly after `over()` holds (what would have painted is done, and nothing did).
  bool Wait(
      int limitMs, const std::function<bool()>& over = [] { return false; }) {
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(limitMs);
    bool ending = false;
    while (!shown_ && Clock::now() < end) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
      if (!ending && over()) {
        ending = true;
        end = std::min(end, Clock::now() + std::chrono::milliseconds(200));
      }
    }
    return shown_.has_value();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!armed_ || event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    if (!isWatched_(*static_cast<QWidget*>(watched)) || !ready_()) return false;
    armed_ = false;
    painting_ = Clock::now();
    // The paint runs after this filter, and the picture goes to the server at the end of the
    // same repaint; the next pass of the event loop comes after both.
    QTimer::singleShot(0, this, [this] {
      x_.Sync();
      shown_ = Clock::now();
    });
    return false;
  }

 private:
  XInput& x_;
  std::function<bool(const QWidget&)> isWatched_;
  std::function<bool()> ready_;
  bool armed_ = false;
  std::optional<Clock::time_point> painting_, shown_;
};

// Whether `widget` is `ancestor` or lies inside it.
inline bool Within(const QWidget& widget, const QWidget& ancestor) {
  for (const QWidget* w = &widget; w; w = w->parentWidget())
    if (w == &ancestor) return true;
  return false;
}

}  // namespace bench
