// The trivial-word editor "ZereRevaz": three columns, one per category of trivial words, each
// with its weight slider, its list of words, an entry box with ADD WORD and a DELETE SELECTED
// button. Every edit is written to the list's file at once; what the buttons do lives in
// editors/TrivialLists. The window is opened by no command of the program.
#pragma once

#include <QListWidget>
#include <QPixmap>
#include <array>

#include "controls/ucSlider.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class Trivials : public Form {
  Q_OBJECT
 public:
  Trivials();
  void Form_Load() override;

  ucSlider ucSlider1, ucSlider2, ucSlider3;   // the category weights, 0 to 10
  QListWidget List1, List2, List3;            // the words of categories 1 to 3
  TextBox Text1, Text2, Text3;                // the word to add
  PictureImage Picture1, Picture2, Picture3;  // ADD WORD
  PictureImage Picture4, Picture5, Picture6;  // DELETE SELECTED
  PictureImage Picture7, Picture8;            // between lists 1 and 2: left, right
  PictureImage Picture9, Picture10;           // between lists 2 and 3: left, right

  // Picture1_Click .. Picture3_Click and Picture4_Click .. Picture6_Click for list 1 to 3.
  void AddWord_Click(int list);
  void DeleteSelected_Click(int list);
  // Picture7_Click (2 to 1), Picture8_Click (1 to 2), Picture9_Click (3 to 2), Picture10_Click
  // (2 to 3).
  void Move_Click(int source, int target);

  QListWidget& ListOf(int list) { return *lists_.at(static_cast<size_t>(list - 1)); }
  TextBox& EntryOf(int list) { return *entries_.at(static_cast<size_t>(list - 1)); }
  ucSlider& SliderOf(int list) { return *sliders_.at(static_cast<size_t>(list - 1)); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void fill(int list);
  std::string selected(int list);
  std::array<QListWidget*, 3> lists_;
  std::array<TextBox*, 3> entries_;
  std::array<ucSlider*, 3> sliders_;
  QPixmap face_;
};
