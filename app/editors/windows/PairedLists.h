// The two side-by-side lists of the rule and spelling list windows, which show one record per
// row across both: a click in either selects the same row in the other. Only a row the user
// selected counts: a list that gains the focus may mark a row as current, but that row is not
// selected, raises no click and is not acted on.
#pragma once

#include <QListWidget>
#include <functional>
#include <string>

namespace pairedlists {

// Wires `list`'s click handler, run under the error report as window.procedure whenever the
// user or the program selects a row.
void OnRowClick(QListWidget& list, const char* window, const char* procedure,
                std::function<void()> handler);
// Leaves the lists, just filled, with no row selected or current, also once a list takes the
// focus.
void Unselect(QListWidget& left, QListWidget& right);
// Selects `row` in `list`, as a click on the other list asks; a row the list does not have is
// the system's invalid-property error (380), for the caller's error report.
void SelectRow(QListWidget& list, int row);
// The selected row, -1 when none is selected.
int SelectedRow(const QListWidget& list);
// The text of the selected row, empty when none is selected.
std::string SelectedText(const QListWidget& list);
// The text of `row`, empty when the list has no such row.
std::string RowText(const QListWidget& list, int row);

}  // namespace pairedlists
