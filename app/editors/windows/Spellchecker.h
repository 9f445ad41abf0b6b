// The spelling list window "Spellcheker": every pair of the user's spelling list as one row of
// two lists (misspellings on the left, corrections on the right, in file order), two boxes for a
// new pair, and the SAVE, Edit and Delete buttons. Every change is written to the spelling list
// file at once and read back, so the tables that correct typed lines follow it.
#pragma once

#include <QListWidget>
#include <QPixmap>

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class Spellchecker : public Form {
  Q_OBJECT
 public:
  Spellchecker();
  void Form_Load() override;

  QListWidget List1;    // misspellings, one row per pair
  QListWidget List2;    // corrections; row n belongs to row n of List1
  TextBox Text1;        // misspelling of a new pair
  TextBox Text2;        // correction of a new pair
  PictureImage Image1;  // Edit
  PictureImage Image2;  // Delete
  PictureImage Image3;  // SAVE: adds the pair of Text1 and Text2

  void List1_Click();
  void List2_Click();
  void Image1_Click();
  void Image2_Click();
  void Image3_Click();

  // Reads the spelling list file into the program's tables and fills both lists from them.
  void ListSpellCheker();

  // What the add and the edit window's save say when a box is empty.
  static constexpr const char* kBothBoxes =
      "Both textboxes must be filled. One with the incorrect spelling and one with the correct "
      "spelling.";

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPixmap face_;
};
