// Input as a person gives it, for window tests on a real X server (scripts/run-x-test):
// xdotool moves the pointer, clicks and types through the server, so the windows get the
// focus, activation and key events in the order a desktop delivers them. Each call returns
// once the server has the input; the program sees it when it next services its events.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QWidget>

namespace xinput {

inline bool xdotool(const QStringList& arguments) {
  return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// A left click at `at` inside `widget` (its centre when not given).
inline bool click(const QWidget& widget, QPoint at = QPoint(-1, -1)) {
  if (at == QPoint(-1, -1)) at = widget.rect().center();
  const QPoint screen = widget.mapToGlobal(at);
  return xdotool({"mousemove", "--sync", QString::number(screen.x()), QString::number(screen.y()),
                  "click", "1"});
}

// Presses `button` at `from` (on the screen) and moves the pointer right `steps` times by
// `step` pixels with the button held. The caller releases it ({"mouseup", button}) once the
// drag has shown.
inline bool pressAndMoveRight(QPoint from, int button, int step, int steps = 5) {
  const auto at = [](QPoint p) {
    return QStringList{"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())};
  };
  if (!xdotool(at(from) + QStringList{"mousedown", QString::number(button)})) return false;
  for (int moved = 1; moved <= steps; ++moved)
    if (!xdotool(at(from + QPoint(step * moved, 0)))) return false;
  return true;
}

// Types `text` into the window that has the keyboard focus.
inline bool type(const QString& text) { return xdotool({"type", "--delay", "30", "--", text}); }

// Presses and releases a key by its X name ("Return", "Tab").
inline bool key(const QString& name) { return xdotool({"key", "--delay", "30", name}); }

// Counts the events of one type that reach a widget, so a test can wait until the input it
// sent has arrived.
class EventCounter : public QObject {
 public:
  EventCounter(QObject& watched, QEvent::Type type) : type_(type) {
    watched.installEventFilter(this);
  }
  int count() const { return count_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count_;
    return false;
  }

 private:
  QEvent::Type type_;
  int count_ = 0;
};

}  // namespace xinput
