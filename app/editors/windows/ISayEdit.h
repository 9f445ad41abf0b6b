// The rule edit window "I Say You Say Edit": the rule that the rule list window's Edit button
// hands over, in six boxes (triggers on the left, replies on the right), and a Save button that
// puts the changed rule in place of the old one in the rules file.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"

class ISayEdit : public Form {
  Q_OBJECT
 public:
  ISayEdit();
  void Form_Load() override;

  QLabel Label1;          // "Make your changes and click Save."
  QLabel Label6;          // "I Say..."
  QLabel Label7;          // "You Say..."
  TextBox Text1;          // I-say entry 1
  TextBox Text4;          // I-say entry 2
  TextBox Text6;          // I-say entry 3
  TextBox Text2;          // you-say entry 1
  TextBox Text3;          // you-say entry 2
  TextBox Text5;          // you-say entry 3
  QLabel Label2, Label4;  // "or" between the I-say boxes
  QLabel Label3, Label5;  // "or" between the you-say boxes
  QPushButton Command1;   // "Save"

  void Command1_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPixmap face_;
};
