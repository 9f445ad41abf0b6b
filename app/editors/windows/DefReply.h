// The default-replies editor "Default Replies": sixteen one-line boxes, the ten replies to
// comments, the five replies to questions and the prefix of a guessed answer, each applied as
// it is typed (editors/DefaultReplies), and the check box Try to Force Response, which nothing
// reads. No command of the program opens it; closing it unloads it.
#pragma once

#include <QPixmap>
#include <array>

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"

class DefReply : public Form {
  Q_OBJECT
 public:
  DefReply();
  void Form_Load() override;

  // Text1 .. Text10 the replies to comments, Text11 .. Text15 the replies to questions, Text16
  // the guess prefix.
  TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12,
      Text13, Text14, Text15, Text16;
  CheckBox Check1;  // Try to Force Response

  // Box `box` (1 to 16).
  TextBox& Box(int box) { return *boxes_.at(static_cast<size_t>(box - 1)); }
  // Text1_Change .. Text16_Change.
  void Text_Change(int box);
  void Check1_Click() {}

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::array<TextBox*, 16> boxes_;
  QPixmap face_;
};
