// The rule list window "I Say You Say": every I-say/you-say rule as a row of two lists (the
// triggers on the left, in alphabetical order, the replies of the same rule beside them), six
// boxes for a new rule, and the Save, Edit and Delete buttons. The rules themselves live in the
// program's rule tables and rules text; this window only shows and changes them.
#pragma once

#include <QListWidget>
#include <QPixmap>
#include <vector>

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class ISay : public Form {
  Q_OBJECT
 public:
  ISay();
  void Form_Load() override;

  QListWidget List1;    // the triggers of each rule, joined by " - ", sorted
  QListWidget List2;    // the replies of the rule in the same row of List1
  TextBox Text1;        // first I-say box
  TextBox Text2;        // first you-say box
  TextBox Text3;        // second you-say box
  TextBox Text4;        // second I-say box
  TextBox Text5;        // third you-say box
  TextBox Text6;        // third I-say box
  PictureImage Image1;  // Save
  PictureImage Image2;  // Edit
  PictureImage Image3;  // Delete

  void List1_Click();
  void List2_Click();
  void Image1_Click();
  void Image2_Click();
  void Image3_Click();

  // Reads the rules file into the program's rule tables and fills both lists from them.
  void ListISays();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPixmap face_;
  std::vector<std::size_t> ruleRows_;  // the rule table row of each list row
};
