// The related-words editor "Related": the personality's related words as a grid, one row per
// entry, with CHANGE and DELETE for the clicked cell, an entry box that teaches a relation typed
// as x=y, and Load Excel and Save Excel for the CSV exchange. The window is thin: what its
// controls do lives in editors/RelatedWordsEditor. The reply-tuning window opens it; closing it
// unloads it, and the next opening fills the grid afresh.
#pragma once

#include <QPixmap>

#include "editors/windows/FlexGrid.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class Related : public Form {
  Q_OBJECT
 public:
  Related();
  void Form_Load() override;

  FlexGrid Flex1;       // the related words
  TextBox Text2;        // the clicked cell's text, or "Empty"
  TextBox Text1;        // the new text for the clicked cell
  PictureImage Image1;  // CHANGE
  PictureImage Image2;  // DELETE
  PictureImage Image3;  // Load Excel
  PictureImage Image4;  // Save Excel
  TextBox Text3;        // a new relation x=y, applied with Enter

  void Flex1_Click(int row, int col);
  void Image1_Click();
  void Image2_Click();
  void Image3_Click();
  void Image4_Click();
  void Text3_KeyUp(int keyCode, int shift);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPixmap face_;
};
