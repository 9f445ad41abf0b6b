// Helpers shared by the control tests: a recorder of control events in order, a scripted
// error report, and saving a rendered control for a look.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

#include "controls/ControlError.h"

// Records the watched signals, by the names given, in the order they arrive.
class EventLog : public QObject {
 public:
  template <typename Object, typename... Args>
  void watch(Object* source, void (Object::*signal)(Args...), const QString& name) {
    QObject::connect(source, signal, this, [this, name](Args...) { events << name; });
  }
  QStringList events;
  void clear() { events.clear(); }
};

// Answers every control error with the given choice and keeps what was reported.
class ScriptedErrorReport {
 public:
  explicit ScriptedErrorReport(controls::ErrorChoice answer);
  ~ScriptedErrorReport();
  std::vector<controls::ControlError> reported;
  controls::ErrorChoice answer;

 private:
  controls::ErrorHandler previous_;
};

// Saves a rendered control under /tmp for looking at it; returns the path.
QString saveRendering(const QImage& image, const QString& name);

// Readable failure messages for Qt texts.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& list, std::ostream* out);
