// The detached chat window: its own reply box and input box beside the main window's.
#pragma once

#include "platform/Controls.h"
#include "platform/Forms.h"

class ChatWindow : public Form {
  Q_OBJECT
 public:
  ChatWindow();

  TextBox Text1;  // the character's replies
  TextBox Text2;  // the user's input

 protected:
  void paintEvent(QPaintEvent* event) override;
};
