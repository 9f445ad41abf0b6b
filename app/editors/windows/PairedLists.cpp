// Selecting across the paired lists.
#include "editors/windows/PairedLists.h"

#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/Controls.h"

namespace pairedlists {

void OnRowClick(QListWidget& list, const char* window, const char* procedure,
                std::function<void()> handler) {
  QObject::connect(&list, &QListWidget::currentRowChanged, &list,
                   [window, procedure, handler = std::move(handler)](int row) {
                     if (row >= 0) runControlHandler(window, procedure, handler);
                   });
}

void SelectRow(QListWidget& list, int row) {
  if (row < 0) return;
  if (row >= list.count()) throw RuntimeError(380, "Invalid property value");
  if (list.currentRow() != row) list.setCurrentRow(row);
}

std::string SelectedText(const QListWidget& list) { return RowText(list, list.currentRow()); }

std::string RowText(const QListWidget& list, int row) {
  const QListWidgetItem* item = row >= 0 ? list.item(row) : nullptr;
  return item ? text1252::fromQString(item->text()) : std::string();
}

}  // namespace pairedlists
