// Selecting across the paired lists.
#include "editors/windows/PairedLists.h"

#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/Controls.h"

namespace pairedlists {

void OnRowClick(QListWidget& list, const char* window, const char* procedure,
                std::function<void()> handler) {
  QObject::connect(&list, &QListWidget::itemSelectionChanged, &list,
                   [&list, window, procedure, handler = std::move(handler)] {
                     if (SelectedRow(list) >= 0) runControlHandler(window, procedure, handler);
                   });
}

// A list view that gains the focus makes its first row current when no current row was ever
// set since its rows were replaced; setting "none" counts as set.
void Unselect(QListWidget& left, QListWidget& right) {
  for (QListWidget* list : {&left, &right}) {
    list->clearSelection();
    list->setCurrentIndex(QModelIndex());
  }
}

void SelectRow(QListWidget& list, int row) {
  if (row < 0) return;
  if (row >= list.count()) throw RuntimeError(380, "Invalid property value");
  if (SelectedRow(list) != row) list.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

int SelectedRow(const QListWidget& list) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  return selected.isEmpty() ? -1 : list.row(selected.front());
}

std::string SelectedText(const QListWidget& list) { return RowText(list, SelectedRow(list)); }

std::string RowText(const QListWidget& list, int row) {
  const QListWidgetItem* item = row >= 0 ? list.item(row) : nullptr;
  return item ? text1252::fromQString(item->text()) : std::string();
}

}  // namespace pairedlists
