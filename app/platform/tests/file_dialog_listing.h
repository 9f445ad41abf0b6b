// What the real file dialog lists: opens it through the widget dialogs as the program does and,
// once it has read its folder, takes the names its file list shows and cancels it.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QListView>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/windows/WidgetDialogs.h"

namespace filedialoglisting {

// The names the file list of the open dialog shows, sorted; waits until the folder is read.
inline QStringList shownNames(QFileDialog& dialog) {
  auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
  if (!list || !list->model()) return {};
  const auto names = [&] {
    QStringList shown;
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row)
      shown << list->model()->index(row, 0, root).data().toString();
    shown.sort();
    return shown;
  };
  // The folder is read on a thread of the dialog's model: the list fills once it is done.
  (void)QTest::qWaitFor([&] { return !names().isEmpty(); }, 3000);
  return names();
}

// Runs `open` (which shows a file dialog through the dialog service) and returns what the
// dialog listed; the dialog is cancelled.
inline QStringList listedBy(const std::function<void()>& open, QString* folder = nullptr) {
  QStringList listed;
  bool seen = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || seen) return;
    seen = true;
    poll.stop();
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    listed = shownNames(*dialog);
    if (folder) *folder = dialog->directory().absolutePath();
    dialog->reject();
  });
  poll.start();
  open();
  return listed;
}

}  // namespace filedialoglisting
