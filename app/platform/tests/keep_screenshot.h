// Window tests save what a window looks like beside the build (build/screenshots/), for a
// person to look at; outside CTest nothing is saved.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QWidget>

inline void keepScreenshot(QWidget& window, const char* name) {
  const QByteArray folder = qgetenv("MORVEK_BINARY_DIR");
  if (folder.isEmpty()) return;
  QDir().mkpath(QString::fromLocal8Bit(folder) + "/screenshots");
  window.grab().save(QString::fromLocal8Bit(folder) + "/screenshots/" + name + ".png");
}
