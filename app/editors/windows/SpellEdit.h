// The spelling edit window "Spellchecker Edit": one pair of the spelling list in two boxes, with
// the pair as it was kept in two boxes below the window's visible area, and a Save button that
// puts the changed pair in place of the old one.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"

class SpellEdit : public Form {
  Q_OBJECT
 public:
  SpellEdit();

  QLabel Label1;         // "Make your changes and click Save."
  TextBox Text1;         // the misspelling, to be changed
  TextBox Text2;         // the correction, to be changed
  QPushButton Command1;  // "Save"
  TextBox Text3;         // the misspelling before the edit (not seen)
  TextBox Text4;         // the correction before the edit (not seen)

  void Command1_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPixmap face_;
};
