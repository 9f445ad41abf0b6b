// The reply correction window "Message Replace": the character's three last replies, each
// with a check box and a Delete button, the Copy button, the correction box and the EXIT and
// DO IT buttons; and the notice window "DONE!" that a correction or deletion shows. The turn
// fills the reply boxes through PopulateReplaceMem, whether the window is shown or not.
#pragma once

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class MsgReplace : public Form {
  Q_OBJECT
 public:
  MsgReplace();
  void Form_Load() override;

  QWidget Picture1;                              // the face; holds every other control
  CheckBox Check3, Check4, Check6;               // select the oldest, middle, newest reply
  TextBox Text6, Text7, Text13;                  // the oldest, middle, newest reply (read-only)
  PictureImage Picture12, Picture13, Picture19;  // Delete of each row
  PictureImage Picture15;                        // Copy
  TextBox Text8;                                 // the correction
  PictureImage Image1;                           // EXIT
  PictureImage Image2;                           // DO IT

  void Check3_Click();
  void Check4_Click();
  void Check6_Click();
  void Picture15_Click();
  void Image2_Click();
  void Picture12_Click();
  void Picture13_Click();
  void Picture19_Click();
  void Image1_Click();

  // What the openers do: the initiative held, no row selected, an empty correction box, the
  // window shown modeless.
  void Open();

 private:
  void select(CheckBox& chosen, TextBox& reply, CheckBox& first, CheckBox& second);
  void remove(int row);
  QPixmap face_;
};

class Done : public Form {
  Q_OBJECT
 public:
  Done();
  void Form_Load() override;
  void Form_Click() { Hide(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap face_;
};

// Moves the turn's reply into the window's boxes (created hidden when needed): in reply modes
// "1", "2" and "R", when the turn drew one reply (always in mode "1", and for a reply of the
// scripted responders in every mode), the rows move up and the newest takes LastOutMessage;
// in mode "2" or "R", when the turn drew two, the middle takes the turn's second engine reply
// and the newest LastOutMessage. Other modes change nothing.
void PopulateReplaceMem(bool drewTwoReplies = false, const std::string& secondReply = {});
