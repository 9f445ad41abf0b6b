// The primary screen through Qt.
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace screen {
namespace {
// A size set here with both sides above zero wins over the primary screen; when neither exists,
// 1024 x 768 is the answer.
QSize& override() {
  static QSize size;
  return size;
}
}  // namespace

QSize sizeInPixels() {
  if (!override().isEmpty()) return override();
  if (QGuiApplication::primaryScreen()) return QGuiApplication::primaryScreen()->size();
  return QSize(1024, 768);
}

void setSizeForTests(QSize size) { override() = size; }

}  // namespace screen
