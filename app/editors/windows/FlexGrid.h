// The flexible grid of the related-words editor: a table of texts addressed by row and column,
// row 0 its fixed header row, shown by a table view over a model of the cells. Its cells are
// display only; a click on a cell runs the grid's Click handler with the cell's row and column.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <string>
#include <vector>

#include "editors/RelatedWordsEditor.h"

// The cells: the header row as the view's column headings, rows 1 and on as its rows.
class FlexGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  int Rows() const { return static_cast<int>(cells_.size()); }
  int Cols() const { return cols_; }
  void setRows(int rows);
  void setCols(int cols);
  const std::string& cell(int row, int col) const;
  void setCell(int row, int col, const std::string& text);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<std::vector<std::string>> cells_{std::vector<std::string>(1)};
  int cols_ = 1;
};

class FlexGrid : public QTableView, public relatededitor::EditorGrid {
  Q_OBJECT
 public:
  FlexGrid(QWidget* parent, std::string window, std::string name);

  int Rows() const override { return model_.Rows(); }
  void setRows(int rows) override { model_.setRows(rows); }
  int Cols() const override { return model_.Cols(); }
  void setCols(int cols) override { model_.setCols(cols); }
  void setTextMatrix(int row, int col, const std::string& text) override;
  std::string TextMatrix(int row, int col) const override;
  void Clear() override;

  // The click handler, given the clicked cell's grid row (1 and on) and column.
  void onClick(std::function<void(int row, int col)> handler) { click_ = std::move(handler); }
  // Where the cell at grid row `row` (1 and on), column `col` is drawn, in viewport pixels.
  QRect cellRect(int row, int col) const;

 private:
  std::string window_;
  std::string name_;
  FlexGridModel model_;
  std::function<void(int, int)> click_;
};
