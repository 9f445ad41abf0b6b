// The flexible grid and its model.
#include "editors/windows/FlexGrid.h"

#include <QHeaderView>

#include "platform/Text1252.h"
#include "platform/windows/Controls.h"

// Keeps the grid as a vector of rows and shows it through a table view, where grid row 0 becomes
// the column headings and grid row n becomes view row n - 1. FlexGrid passes sizes and texts to
// its model, which announces each change to the view; clicks travel back with the row raised by
// one. Both sizes are held at one or more, so cell 0,0 always exists, and each row has cols_
// cells.
void FlexGridModel::setRows(int rows) {
  rows = std::max(rows, 1);
  // Counts view rows, one fewer than grid rows: growing from 1 grid row to 4 announces view rows 0
  // to 2, and cutting 4 to 2 announces the removal of view rows 1 to 2.
  const int shown = Rows() - 1;
  if (rows - 1 > shown) {
    beginInsertRows({}, shown, rows - 2);
    cells_.resize(static_cast<size_t>(rows), std::vector<std::string>(static_cast<size_t>(cols_)));
    endInsertRows();
  } else if (rows - 1 < shown) {
    beginRemoveRows({}, rows - 1, shown - 1);
    cells_.resize(static_cast<size_t>(rows));
    endRemoveRows();
  }
}

void FlexGridModel::setCols(int cols) {
  cols = std::max(cols, 1);
  if (cols > cols_)
    beginInsertColumns({}, cols_, cols - 1);
  else if (cols < cols_)
    beginRemoveColumns({}, cols, cols_ - 1);
  else
    return;
  // Taken before cols_ is overwritten, so that the end call matches the begin call above; Qt needs
  // the two paired around the change.
  const bool growing = cols > cols_;
  cols_ = cols;
  for (auto& row : cells_) row.resize(static_cast<size_t>(cols));
  if (growing)
    endInsertColumns();
  else
    endRemoveColumns();
}

// A row or column outside the grid throws std::out_of_range.
const std::string& FlexGridModel::cell(int row, int col) const {
  return cells_.at(static_cast<size_t>(row)).at(static_cast<size_t>(col));
}

void FlexGridModel::setCell(int row, int col, const std::string& text) {
  cells_.at(static_cast<size_t>(row)).at(static_cast<size_t>(col)) = text;
  // The header row has no model index, so the view learns of its change by the header signal.
  if (row == 0) {
    Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
  } else {
    const QModelIndex changed = index(row - 1, col);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
  }
}

// A valid parent is a cell, and cells of a table have no children.
int FlexGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Rows() - 1;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cols_;
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  return text1252::toQString(cell(index.row() + 1, index.column()));
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= cols_) return {};
  return text1252::toQString(cell(0, section));
}

FlexGrid::FlexGrid(QWidget* parent, std::string window, std::string name)
    : QTableView(parent), window_(std::move(window)), name_(std::move(name)) {
  setObjectName(QString::fromStdString(name_));
  setModel(&model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(20);
  horizontalHeader()->setDefaultSectionSize(96);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
    if (!click_) return;
    const int row = index.row() + 1, col = index.column();
    runControlHandler(window_, name_ + "_Click", [this, row, col] { click_(row, col); });
  });
}

void FlexGrid::setTextMatrix(int row, int col, const std::string& text) {
  model_.setCell(row, col, text);
}

std::string FlexGrid::TextMatrix(int row, int col) const { return model_.cell(row, col); }

void FlexGrid::Clear() {
  model_.setRows(1);
  model_.setCols(1);
  // Shrinking keeps the old text of cell 0,0, so it is blanked separately.
  model_.setCell(0, 0, "");
}

// Row 0 has no index in the view and gives an empty rectangle.
QRect FlexGrid::cellRect(int row, int col) const { return visualRect(model_.index(row - 1, col)); }
